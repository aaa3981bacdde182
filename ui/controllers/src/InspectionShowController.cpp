#include <tarrow/InspectionShowController.h>
#include <tarrow/Command.h>
#include <tarrow/ViewSwitch.h>

#include <brume/ManagerAccess.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/cmdui.h>
#include <mfc/frame.h>
#include <mfc/winapp.h>
#include <win32/window.h>

namespace {

const char* const kCloseQuestion =
    "検査ビューを切換えるにはすべてのウィンドウを閉じる必要があります。\nウィンドウを閉じて検査ビューを切換えますか?";

CWnd* mainWindow() {
    CWinThread* thread = AfxGetThread();
    return thread != nullptr ? thread->GetMainWnd() : nullptr;
}

}  // namespace

InspectionShowController::InspectionShowController(unsigned int productID) : Controller(productID) {}

InspectionShowController::~InspectionShowController() = default;

int InspectionShowController::OnCommand(unsigned int commandID, void*) {
    if (commandID != MenuCommand::InspectionShow) return 0;
    return execute();
}

int InspectionShowController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::InspectionShow) return 0;
    return isEnabled(cmdUI) ? 1 : 0;
}

int InspectionShowController::execute() {
    CWnd* main = mainWindow();
    auto* frame = dynamic_cast<CMDIFrameWnd*>(main);
    if (frame != nullptr && frame->MDIGetActive() != nullptr) {
        if (AfxMessageBox(kCloseQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return 1;
        if (::SendMessage(main->GetSafeHwnd(), WM_USER, MenuCommand::WindowAllClose, 0) == 0) return 1;
    }
    ViewHierarchy* active = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getActiveView();
    if (active == nullptr) return 0;
    const int next = active->getViewType() == ViewHierarchy::INSPECTION_VIEW ? ViewHierarchy::IMAGE_VIEW
                                                                             : ViewHierarchy::INSPECTION_VIEW;
    return tarrow::switchInspectionView(m_productID, next) ? 1 : 0;
}

bool InspectionShowController::isEnabled(CCmdUI* cmdUI) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    ViewHierarchyManager& views = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
    try {
        ViewHierarchy* active = views.getActiveView();
        if (active != nullptr && active->getViewType() == ViewHierarchy::SEARCH_VIEW) {
            cmdUI->Enable(FALSE);
            return true;
        }
        if (workArea.isCompleted() && workArea.getProperties().getBoolProperty("InspectCreate") && active != nullptr) {
            cmdUI->Enable(TRUE);
            cmdUI->SetCheck(active->getViewType() == ViewHierarchy::INSPECTION_VIEW ? 1 : 0);
            return true;
        }
    } catch (...) {
        // falls to the disabled item
    }
    cmdUI->SetCheck(0);
    cmdUI->Enable(FALSE);
    return true;
}
