#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/TableOutputController.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/cmdui.h>

#include <memory>

namespace {

bool catalogueReady() {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    return workArea.isCompleted() && workArea.getProperties().getBoolProperty("InspectCreate");
}

}  // namespace

TableOutputController::TableOutputController(unsigned int productID) : Controller(productID) {}

TableOutputController::~TableOutputController() = default;

int TableOutputController::OnCommand(unsigned int commandID, void*) {
    if (commandID != MenuCommand::Catalogue) return 0;
    return execute();
}

int TableOutputController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::Catalogue) return 0;
    return isEnabled(cmdUI) ? 1 : 0;
}

int TableOutputController::execute() {
    if (!catalogueReady()) return 1;
    return processCommandWithParameter(MenuCommand::Catalogue,
                                       new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::Catalogue, 0}))
               ? 1
               : 0;
}

bool TableOutputController::isEnabled(CCmdUI* cmdUI) {
    bool ready = false;
    try {
        ready = catalogueReady();
    } catch (...) {
        // asked on every update pass: a product without a work area has no reading
    }
    cmdUI->Enable(ready ? TRUE : FALSE);
    return true;
}
