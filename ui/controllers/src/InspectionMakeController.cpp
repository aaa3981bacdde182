#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/InspectionMakeController.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/cmdui.h>

InspectionMakeController::InspectionMakeController(unsigned int productID) : Controller(productID) {}

InspectionMakeController::~InspectionMakeController() = default;

int InspectionMakeController::OnCommand(unsigned int commandID, void*) {
    if (commandID != MenuCommand::InspectionMake) return 0;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::InspectionMake, 0});
    return processCommandWithParameter(MenuCommand::InspectionMake, parameter) ? 1 : 0;
}

int InspectionMakeController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::InspectionMake) return 0;
    bool completed = false;
    try {
        completed = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted();
    } catch (...) {
        // asked on every update pass: a product without a work area has no reading
    }
    cmdUI->Enable(completed ? TRUE : FALSE);
    return 1;
}
