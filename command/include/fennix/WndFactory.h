// Makes and destroys the windows of one window type, each with its observer, subject and
// controller, for the window manager.
#pragma once

#include <fennix/WindowManager.h>

class WndFactory {
public:
    virtual ~WndFactory();
    // The window of the factory's type for the key, not shown yet.
    virtual WindowManager::WindowType createWindow(unsigned int key) = 0;
    // The window made and shown. The base has nothing to show and throws BrumeException: a
    // factory used through showWnd overrides it.
    virtual WindowManager::WindowType showWindow(unsigned int key);
    // Destroys the record's window and what belongs to it; true on success.
    virtual bool destroyWindow(WindowManager::WindowType windowType) = 0;

    WndFactory(const WndFactory&) = delete;
    WndFactory& operator=(const WndFactory&) = delete;

protected:
    WndFactory();
};
