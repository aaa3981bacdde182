// Window type 1: the main slide bar on the left of the main frame, with the folder bar, the
// inspection tree as its folder "検査" and the guidance pane, built once at start and destroyed
// with the window manager.
#pragma once

#include <tarrow/ExtWndFactory.h>

#include <mfc/imagelist.h>

class MainSlideBarWndFactory : public ExtWndFactory {
public:
    MainSlideBarWndFactory();
    ~MainSlideBarWndFactory() override;

    // The bar docked at the left with its folder bar, everything registered and started.
    // BrumeException when a manager is missing or a window cannot be made (all that was made is
    // released once).
    WindowManager::WindowType createWindow(unsigned int key) override;
    // The hosted windows, then the bar's subject, controller and window; false when the record
    // has no slide bar or deleting fails.
    bool destroyWindow(WindowManager::WindowType windowType) override;

private:
    CImageList m_outBarImages;  // bitmap 107: the folder bar's item pictures
    CImageList m_treeImages;    // bitmap 157: the inspection tree's node pictures, file icons behind them
};
