#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/Edition.h>
#include <tarrow/ReferenceController.h>
#include <tarrow/ViewSwitch.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/cmdui.h>
#include <mfc/winapp.h>
#include <mfc/wnd.h>
#include <win32/window.h>

#include <memory>

namespace {

const int kInspectionView = 0;
const int kSearchView = 2;

// Whether the active view is of the type; false when it cannot be told.
bool activeViewIs(int type) {
    try {
        ViewHierarchy* view = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getActiveView();
        return view != nullptr && view->getViewType() == type;
    } catch (...) {
        return false;
    }
}

}  // namespace

ReferenceController::ReferenceController(unsigned int productID) : Controller(productID) { m_condition.clear(); }

ReferenceController::~ReferenceController() = default;

int ReferenceController::OnCommand(unsigned int commandID, void* data) {
    switch (commandID) {
    case MenuCommand::Reference: return onReference(data) ? 1 : 0;
    case MenuCommand::ReferenceRelease: return onReferenceRelease(data) ? 1 : 0;
    case MenuCommand::ReferenceConditionClear: onConditionClear(data); return 1;
    default: return 0;
    }
}

int ReferenceController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr) return 0;
    if (cmdUI->m_nID == MenuCommand::Reference) {
        onUpdateReference(cmdUI);
        return 1;
    }
    if (cmdUI->m_nID == MenuCommand::ReferenceRelease) {
        onUpdateReferenceRelease(cmdUI);
        return 1;
    }
    return 0;
}

bool ReferenceController::onReference(void*) {
    CommandUtils& factory = brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY);
    ICommand* command = factory.createCommand(MenuCommand::Reference);
    if (command == nullptr) throw BrumeException();
    auto* parameter = new CommandParameter(command->getType());
    parameter->setParameter("GeneralUint", new TParameter<ReferenceCondition*>(&m_condition));
    command->setParameter(parameter);
    // the factory deletes the command once it ran
    return factory.processCommand(command);
}

bool ReferenceController::onReferenceRelease(void*) {
    m_condition.clear();
    const bool switched = tarrow::switchInspectionView(m_productID, kInspectionView);
    CWinThread* thread = AfxGetThread();
    CWnd* main = thread != nullptr ? thread->GetMainWnd() : nullptr;
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::PostMessage(main->GetSafeHwnd(), WM_USER, MenuCommand::WindowAllClose, 0);
    return switched;
}

bool ReferenceController::onConditionClear(void*) {
    m_condition.clear();
    return true;
}

bool ReferenceController::onUpdateReference(CCmdUI* cmdUI) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    bool enable = workArea.isCompleted();
    // the client edition searches only while the search view is shown
    if (tarrow::kClientEdition && enable) enable = activeViewIs(kSearchView);
    cmdUI->Enable(enable ? TRUE : FALSE);
    return true;
}

bool ReferenceController::onUpdateReferenceRelease(CCmdUI* cmdUI) {
    bool enable = false;
    try {
        WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        enable = workArea.isCompleted() && activeViewIs(kSearchView);
    } catch (...) {
        enable = false;
    }
    cmdUI->Enable(enable ? TRUE : FALSE);
    return true;
}
