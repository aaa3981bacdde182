// Base of the user interface's window manager (manager 105): the list of open windows, each
// known by a window type and a key, made, shown and destroyed through one WndFactory per type.
// An extension may put its own factory in front of the built-in one of a type. The derived
// manager fills the built-in factories, owns them and says how its windows are all closed; it
// closes its windows before it deletes its factories, since this base's destructor still asks
// the factories of the windows left listed.
#pragma once

#include <brume/RorozManager.h>
#include <fennix/MVC_Type.h>
#include <win32/types.h>

#include <list>
#include <map>

class CFrameWnd;
class CWnd;
class WndFactory;

class WindowManager : public RorozManager {
public:
    // One window; a record whose fields are all zero stands for no window.
    struct WindowType {
        unsigned int type;
        CWnd* wnd;
        unsigned int key;
        MVC_Type mvc;
    };
    typedef std::list<WindowType> WINDOW_LIST;
    typedef std::map<unsigned int, WndFactory*> FACTORY_MAP;

    ~WindowManager() override;

    // The window of (type, key): the one listed already, else one the type's factory makes and
    // shows; null when the type has no factory or the factory made no window.
    virtual CWnd* showWnd(unsigned int type, unsigned int key);
    // The factory destroys the first listed window of (type, key), which then leaves the list;
    // false when none is listed, its type has no factory, or the factory threw.
    virtual bool destroyWnd(unsigned int type, unsigned int key);
    virtual bool destroyWnd(CWnd* wnd);
    virtual bool destroyAllWnd() = 0;
    virtual CWnd* getWnd(unsigned int type, unsigned int key);
    virtual CWnd* getWnd(WindowType windowType);
    // A copy of the first matching record, or an all-zero one.
    virtual WindowType getWndType(unsigned int type, unsigned int key);
    virtual WindowType getWndType(HWND hWnd);
    virtual WindowType getWndType(CWnd* wnd);
    virtual WINDOW_LIST& getWndList();
    // The factory takes precedence over the type's built-in one; an earlier one is forgotten,
    // not deleted.
    virtual void setExtendWndFactory(unsigned int type, WndFactory* factory);
    // The extension factory of the type, now forgotten (not deleted), or null.
    virtual WndFactory* removeExtendWndFactory(unsigned int type);
    virtual CFrameWnd* getMainFrame() = 0;
    // Whether a window of the record's type and key is listed.
    virtual bool isCreateWindow(WindowType windowType);

    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

protected:
    explicit WindowManager(MANAGER_TYPE type);

    void initialize() override = 0;
    virtual WndFactory* getExtendWndFactory(unsigned int type);
    // The extension factory of the type, else the built-in one, else null.
    virtual WndFactory* getWndFactory(unsigned int type);
    // Destroys every listed window in list order; at the first that cannot be destroyed it stops,
    // leaves the list as it was and answers false.
    virtual bool deleteListData();
    virtual bool isWnd(WindowType windowType);
    virtual bool isWnd(CWnd* wnd);
    // Makes the window of (type, key) without showing it; null when the type has no factory or
    // the factory made no window. Throws BrumeException when (type, key) is listed already.
    CWnd* createWindow(unsigned int type, unsigned int key);

    WINDOW_LIST m_wndList;
    FACTORY_MAP m_wndFactories;
    FACTORY_MAP m_extendWndFactories;

private:
    const WindowType* findWnd(unsigned int type, unsigned int key) const;
    bool destroyListed(const WindowType& record);
};
