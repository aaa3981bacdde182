// An MDI main frame that, as the shell's does, hands the user interface's commands (MenuCommand::FileDomain to
// 0xB000) and their states to the command target, the controller manager, when neither its active
// child nor its own map takes them; so a menu tracked for the main window offers those items and
// its choice reaches the controllers. A request (WM_USER) other than the shell's own numbers is a
// command too, as the side bar posts its items.
#pragma once

#include <tarrow/Command.h>
#include <brume/ManagerAccess.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

#include <mfc/cmdui.h>
#include <mfc/frame.h>

namespace tarrow_test {

class ShellFrame : public CMDIFrameWnd {
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
        if (nID < MenuCommand::FileDomain || nID > 0xB000) return FALSE;
        if (nCode == static_cast<int>(CN_COMMAND) && pHandlerInfo != nullptr) return TRUE;  // asked for a handler
        auto* target = brume::findActiveManager<ControllerManager>(MANAGER_CONTROLLER);
        if (target == nullptr) return FALSE;
        if (nCode == static_cast<int>(CN_COMMAND)) target->OnCmdMsg(nID, WM_COMMAND, nullptr, nullptr);
        if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) target->OnCmdMsg(nID, nCode, pExtra, nullptr);
        return TRUE;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER && wParam >= MenuCommand::FileDomain && wParam <= 0xB000) {
            auto* target = brume::findActiveManager<ControllerManager>(MANAGER_CONTROLLER);
            return target != nullptr ? target->OnCmdMsg(static_cast<UINT>(wParam), WM_COMMAND,
                                                        reinterpret_cast<void*>(lParam), nullptr)
                                     : 0;
        }
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace tarrow_test
