// Base of the user interface's window factories: showing a window is making it (the window is
// made visible as it is created).
#pragma once

#include <fennix/WndFactory.h>

class ExtWndFactory : public WndFactory {
public:
    ~ExtWndFactory() override = default;

    WindowManager::WindowType showWindow(unsigned int key) override { return createWindow(key); }

protected:
    ExtWndFactory() = default;
};
