#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/ExtSettingController.h>

#include <fennix/CommandParameter.h>

#include <mfc/cmdui.h>

ExtSettingController::ExtSettingController(unsigned int productID) : Controller(productID) {}

ExtSettingController::~ExtSettingController() = default;

int ExtSettingController::OnCommand(unsigned int commandID, void*) {
    if (commandID != MenuCommand::ExtSetting) return 0;
    return execute();
}

int ExtSettingController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::ExtSetting) return 0;
    return isEnabled(cmdUI) ? 1 : 0;
}

int ExtSettingController::execute() {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::ExtSetting, 0});
    return processCommandWithParameter(MenuCommand::ExtSetting, parameter) ? 1 : 0;
}

bool ExtSettingController::isEnabled(CCmdUI* cmdUI) {
    cmdUI->Enable(TRUE);
    return true;
}
