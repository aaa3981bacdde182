// The folder bar's controller: every click on the bar is handled here (the control's own button
// handlers do nothing). An item runs its command through the main window, a folder opens, the
// scroll arrows scroll the open folder while they are held.
#pragma once

#include <tarrow/WndController.h>

#include <outbar/GfxOutBarCtrl.h>

class OutBarWndController : public WndController<CGfxOutBarCtrl> {
public:
    OutBarWndController(unsigned int productID, Observer* observer);
    ~OutBarWndController() override;

    // WM_LBUTTONDOWN goes to onLButtonDown; the message always goes on to the control.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void onLButtonDown(UINT flags, CPoint point);

    // The timer of the held scroll arrows.
    static constexpr UINT_PTR kScrollTimer = 2;
    static constexpr UINT kScrollPeriod = 300;

private:
    // Each runs its own loop until the mouse capture ends.
    void pressItem(int index);
    void pressFolder(int index);
    void pressArrow(bool up);
    bool canScroll(bool up);
};
