// Window type 3: the main frame's status bar with its conversion progress bar, built once at
// start and destroyed with the window manager.
#pragma once

#include <tarrow/ExtWndFactory.h>

class StatusBarWndFactory : public ExtWndFactory {
public:
    StatusBarWndFactory();
    ~StatusBarWndFactory() override;

    // The bar, docked at the bottom of the main frame, registered with the change and
    // controller managers. GarnoxException when the bar cannot be made (all it made is
    // released), BrumeException when a manager is missing.
    WindowManager::WindowType createWindow(unsigned int key) override;
    // Unregisters and deletes the bar and its objects; false when that fails.
    bool destroyWindow(WindowManager::WindowType windowType) override;
};
