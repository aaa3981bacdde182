// A dialog's controller that keeps inner windows (their records by an integer key) and releases
// them, objects and window, when it goes or deleteListData is called.
#pragma once

#include <tarrow/WindowRelease.h>

#include <fennix/WindowManager.h>

#include <map>

namespace tarrow {

template <class Base>
class ChildWindowsController : public Base {
public:
    using Base::Base;
    ~ChildWindowsController() override { releaseChildWindows(m_childWindows); }

    virtual void setWindowType(int key, const WindowManager::WindowType& record) { m_childWindows[key] = record; }
    // An empty record for a key not stored.
    virtual WindowManager::WindowType getWindowType(int key) {
        auto found = m_childWindows.find(key);
        return found == m_childWindows.end() ? WindowManager::WindowType{} : found->second;
    }
    // Every inner window's subject and controller out of their managers and deleted, with its
    // window; false when any of it failed.
    virtual bool deleteListData() { return releaseChildWindows(m_childWindows); }

private:
    std::map<int, WindowManager::WindowType> m_childWindows;
};

}  // namespace tarrow
