// Window type 32, the XML preview of one management file (keyed by its object id; several may be
// open): an MDI child frame with the XmlPreview view and the XML preview tool bar. The frame's
// table holds the view under 0.
#pragma once

#include <tarrow/ChildFrameWndFactory.h>

class XmlPreviewWndFactory : public ChildFrameWndFactory {
public:
    XmlPreviewWndFactory();
    ~XmlPreviewWndFactory() override;

    // The frame's record; all zero (the frame and all made for it gone, the resource handle put
    // back) when the view or its bar cannot be made.
    WindowManager::WindowType createWindow(unsigned int key) override;
    WindowManager::WindowType showWindow(unsigned int key) override;
    unsigned int getWndType() override { return 32; }
    // The view deletes itself with its window (its record's key is 0): only forgotten here.
    void deleteWnd(WindowManager::WindowType& windowType) override;
};
