// A window controller of a composed window: it keeps the records of the inner windows, keyed by
// their position. The records' objects belong to the window's factory, which tears them down.
#pragma once

#include <fennix/WindowManager.h>

#include <map>

template <class Base>
class WindowTypeStoredController : public Base {
public:
    typedef std::map<int, WindowManager::WindowType> WINDOWTYPE_MAP;

    explicit WindowTypeStoredController(unsigned int productID) : Base(productID) {}
    ~WindowTypeStoredController() override { m_windowTypes.clear(); }

    // The inner window at a position; a later record of the same position replaces it.
    virtual void setWindowType(int position, const WindowManager::WindowType& record) {
        m_windowTypes[position] = record;
    }
    virtual WINDOWTYPE_MAP& getWindowTypes() { return m_windowTypes; }

protected:
    WINDOWTYPE_MAP m_windowTypes;
};
