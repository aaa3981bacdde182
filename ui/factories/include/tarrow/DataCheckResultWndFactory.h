// Window type 31, the check-result window (key 0): an MDI child frame "チェック結果" whose view
// is filled by a tab control with one page per check type, and the window's tool bar. The
// frame's table holds the view under 0, the tab control under 1 and the page of check type p
// under p + 2. The tab control's font is made once, with the first window, and shared by every
// later one; it goes with the factory.
#pragma once

#include <tarrow/ChildFrameWndFactory.h>

class CFont;

class DataCheckResultWndFactory : public ChildFrameWndFactory {
public:
    enum { TAB_CONTROL_ID = 1060, FRAME_ICON = 210, PAGE_DIALOG = 142 };

    DataCheckResultWndFactory();
    ~DataCheckResultWndFactory() override;

    // The frame's record; all zero (the frame and all made for it gone, the resource handle put
    // back) when the view or the tab control cannot be made. A page that cannot be made is left out.
    WindowManager::WindowType createWindow(unsigned int key) override;
    WindowManager::WindowType showWindow(unsigned int key) override;
    // The view forgets its tab control before the frame's tear-down deletes it: the frame may
    // still lay out its view afterwards.
    bool destroyWindow(WindowManager::WindowType windowType) override;
    unsigned int getWndType() override { return 31; }
    // The view, tab control and pages go with their windows: none is deleted here.
    bool isDeleteWnd(unsigned int key) override;
    void deleteWnd(WindowManager::WindowType& windowType) override;

    // The shared tab font; null before the first window.
    CFont* getFont() const { return m_pFont; }

private:
    CFont* m_pFont = nullptr;
};
