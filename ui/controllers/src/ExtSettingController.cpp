#include <tarrow/CommandFunctions.h>
#include <tarrow/ExtSettingController.h>

#include <fennix/CommandParameter.h>

#include <mfc/cmdui.h>

namespace {

const unsigned int kExtSetting = 0x612E;

}  // namespace

ExtSettingController::ExtSettingController(unsigned int productID) : Controller(productID) {}

ExtSettingController::~ExtSettingController() = default;

int ExtSettingController::OnCommand(unsigned int commandID, void*) {
    if (commandID != kExtSetting) return 0;
    return execute();
}

int ExtSettingController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != kExtSetting) return 0;
    return isEnabled(cmdUI) ? 1 : 0;
}

int ExtSettingController::execute() {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, kExtSetting, 0});
    return processCommandWithParameter(kExtSetting, parameter) ? 1 : 0;
}

bool ExtSettingController::isEnabled(CCmdUI* cmdUI) {
    cmdUI->Enable(TRUE);
    return true;
}
