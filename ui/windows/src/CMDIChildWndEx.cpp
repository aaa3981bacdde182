#include "CMDIChildWndEx.h"

#include <tarrow/Command.h>
#include <brume/ManagerAccess.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

IMPLEMENT_DYNCREATE(CMDIChildWndEx, CMDIChildWnd)

namespace {

ControllerManager* controllerManager() {
    return brume::findActiveManager<ControllerManager>(MANAGER_CONTROLLER);
}

}  // namespace

CMDIChildWndEx::CMDIChildWndEx() = default;

CMDIChildWndEx::~CMDIChildWndEx() = default;

BOOL CMDIChildWndEx::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (nCode == -1) {
        ControllerManager* controllers = controllerManager();
        if (controllers != nullptr && controllers->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIChildWndEx::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (wParam != MenuCommand::FileClose) {
        ControllerManager* controllers = controllerManager();
        if (controllers != nullptr &&
            controllers->OnCmdMsg(static_cast<UINT>(wParam), WM_COMMAND, reinterpret_cast<void*>(lParam), nullptr))
            return TRUE;
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

void CMDIChildWndEx::RecalcLayout(BOOL bNotify) {
    CMDIChildWnd::RecalcLayout(bNotify);
    CMDIChildWnd::RecalcLayout(bNotify);
}
