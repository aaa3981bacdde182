// Window type 2: the work-name bar, docked at the top of the main frame, built once at start
// and destroyed with the window manager.
#pragma once

#include <tarrow/ExtWndFactory.h>

class WorkBarWndFactory : public ExtWndFactory {
public:
    WorkBarWndFactory();
    ~WorkBarWndFactory() override;

    // The bar showing the placeholder, registered with the change and controller managers.
    // GarnoxException when it cannot be made (all it made is released), BrumeException when a
    // manager is missing.
    WindowManager::WindowType createWindow(unsigned int key) override;
    // Unregisters and deletes the bar, its caption and its objects; false when that fails.
    bool destroyWindow(WindowManager::WindowType windowType) override;
};
