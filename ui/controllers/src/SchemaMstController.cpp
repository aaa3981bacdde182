#include <tarrow/CommandFunctions.h>
#include <tarrow/SchemaMstController.h>

#include <fennix/CommandParameter.h>

#include <mfc/cmdui.h>

namespace {

const unsigned int kSchemaMst = 0x612F;

}  // namespace

SchemaMstController::SchemaMstController(unsigned int productID) : Controller(productID) {}

SchemaMstController::~SchemaMstController() = default;

int SchemaMstController::OnCommand(unsigned int commandID, void*) {
    if (commandID != kSchemaMst) return 0;
    return execute();
}

int SchemaMstController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != kSchemaMst) return 0;
    return isEnabled(cmdUI) ? 1 : 0;
}

int SchemaMstController::execute() {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, kSchemaMst, 0});
    return processCommandWithParameter(kSchemaMst, parameter) ? 1 : 0;
}

bool SchemaMstController::isEnabled(CCmdUI* cmdUI) {
    cmdUI->Enable(TRUE);
    return true;
}
