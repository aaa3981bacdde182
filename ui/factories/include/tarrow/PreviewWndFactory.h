// Window type 33, the preview of one object (keyed by its id): an MDI child frame split into the
// preview pane, the attribute pane and the related-file column, with the preview tool bar. The
// frame's table holds the splitter under 0 (with the window's key) and the panes under 1 to 3.
#pragma once

#include <tarrow/ChildFrameWndFactory.h>

class PreviewWndFactory : public ChildFrameWndFactory {
public:
    PreviewWndFactory();
    ~PreviewWndFactory() override;

    // The frame's record; all zero (the frame and all made for it gone, the resource handle put
    // back) when a pane cannot be made.
    WindowManager::WindowType createWindow(unsigned int key) override;
    WindowManager::WindowType showWindow(unsigned int key) override;
    // The closing notice (WM_USER + 1) to the preview pane, then to the active view when that is
    // another, so each offers its unsaved changes; then the frame's tear-down, and last the
    // splitter object with its panes (whatever the window's key).
    bool destroyWindow(WindowManager::WindowType windowType) override;
    unsigned int getWndType() override { return 33; }
    // Only forgets the window: the views go with their windows, the splitter in destroyWindow.
    void deleteWnd(WindowManager::WindowType& windowType) override;
};
