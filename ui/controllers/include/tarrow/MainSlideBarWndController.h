// The main slide bar's controller (window type 1). It keeps the records of the windows the bar
// hosts (1: the folder bar) and destroys them with itself.
#pragma once

#include <tarrow/WndController.h>

#include "MainSlideBar.h"

#include <fennix/WindowManager.h>

#include <map>

class MainSlideBarWndController : public WndController<MainSlideBar> {
public:
    MainSlideBarWndController(unsigned int productID, Observer* observer);
    // The hosted windows go first.
    ~MainSlideBarWndController() override;

    // Replaces a record of the same key; true.
    virtual bool setChildWndType(int key, const WindowManager::WindowType& record);
    // A copy of the record; all zero for a key never set.
    virtual WindowManager::WindowType getChildWndType(int key);
    // Every hosted window unregistered and deleted with its subject and controller, in key
    // order; false at the first failure, which leaves the rest.
    virtual bool destroyChildWnd();

private:
    std::map<int, WindowManager::WindowType> m_children;
};
