#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/SchemaMstController.h>

#include <fennix/CommandParameter.h>

#include <mfc/cmdui.h>

SchemaMstController::SchemaMstController(unsigned int productID) : Controller(productID) {}

SchemaMstController::~SchemaMstController() = default;

int SchemaMstController::OnCommand(unsigned int commandID, void*) {
    if (commandID != MenuCommand::SchemaMst) return 0;
    return execute();
}

int SchemaMstController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::SchemaMst) return 0;
    return isEnabled(cmdUI) ? 1 : 0;
}

int SchemaMstController::execute() {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::SchemaMst, 0});
    return processCommandWithParameter(MenuCommand::SchemaMst, parameter) ? 1 : 0;
}

bool SchemaMstController::isEnabled(CCmdUI* cmdUI) {
    cmdUI->Enable(TRUE);
    return true;
}
