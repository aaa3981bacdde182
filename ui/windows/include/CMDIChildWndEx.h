// The frame of every MDI child window of the user interface: commands and command-state
// requests go to the product's controller manager (manager 104) before the frame's own routing,
// so the controllers of the child's windows answer them.
#pragma once

#include <mfc/frame.h>

class CMDIChildWndEx : public CMDIChildWnd {
    DECLARE_DYNCREATE(CMDIChildWndEx)
public:
    CMDIChildWndEx();
    ~CMDIChildWndEx() override;

    // A command-state request (code -1) the controller manager accepts ends here.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Every command but MenuCommand::FileClose (closing the delivery, which the main frame handles) is offered
    // to the controller manager first.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The standard layout, twice: the second pass sees the sizes the first gave the bars.
    void RecalcLayout(BOOL bNotify = TRUE) override;
};
