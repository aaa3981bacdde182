#include <tarrow/CommandFunctions.h>
#include <tarrow/SettingEnvmstController.h>

#include <fennix/CommandParameter.h>

#include <mfc/cmdui.h>

namespace {

const unsigned int kSettings = 0x612D;

}  // namespace

SettingEnvmstController::SettingEnvmstController(unsigned int productID) : Controller(productID) {}

SettingEnvmstController::~SettingEnvmstController() = default;

int SettingEnvmstController::OnCommand(unsigned int commandID, void*) {
    if (commandID != kSettings) return 0;
    return execute();
}

int SettingEnvmstController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != kSettings) return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

int SettingEnvmstController::execute() {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, kSettings, 0});
    return processCommandWithParameter(kSettings, parameter) ? 1 : 0;
}
