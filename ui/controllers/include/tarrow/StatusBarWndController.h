// The status bar's controller (window type 3): a right click on the progress bar while a
// conversion runs opens the conversion menu (command 0x7005); it shows no guidance.
#pragma once

#include <tarrow/WndController.h>

#include "StatusBarWithProgress.h"

#include <mfc/geometry.h>

class StatusBarWndController : public WndController<StatusBarWithProgress> {
public:
    StatusBarWndController(unsigned int productID, Observer* observer);
    ~StatusBarWndController() override;

    // WM_CONTEXTMENU goes to onContextMenu and is consumed; every other message goes on.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Command 0x7005 ("GeneralUint" 9999, "CWnd", "CPoint") when the point lies on the progress
    // bar of a running conversion; false otherwise.
    virtual bool onContextMenu(CWnd* wnd, CPoint point);
    // Whether the screen point lies in the progress control's window rectangle.
    virtual bool isPointOnProgress(CPoint point);
    // The conversion manager's isActive; BrumeException without the manager.
    virtual bool isConverting();
    // Whether a conversion runs; a conversion stopped before completing tells the windows
    // (Command::ConvertStop) and answers false.
    virtual bool isConvertRunning();
};
