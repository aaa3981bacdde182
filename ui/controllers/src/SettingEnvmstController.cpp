#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/SettingEnvmstController.h>

#include <fennix/CommandParameter.h>

#include <mfc/cmdui.h>

SettingEnvmstController::SettingEnvmstController(unsigned int productID) : Controller(productID) {}

SettingEnvmstController::~SettingEnvmstController() = default;

int SettingEnvmstController::OnCommand(unsigned int commandID, void*) {
    if (commandID != MenuCommand::SysSet) return 0;
    return execute();
}

int SettingEnvmstController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::SysSet) return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

int SettingEnvmstController::execute() {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::SysSet, 0});
    return processCommandWithParameter(MenuCommand::SysSet, parameter) ? 1 : 0;
}
