#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DrawFileTypeChoiceController.h>

#include <fennix/CommandParameter.h>

#include <mfc/cmdui.h>

DrawFileTypeChoiceController::DrawFileTypeChoiceController(unsigned int productID) : Controller(productID) {}

DrawFileTypeChoiceController::~DrawFileTypeChoiceController() = default;

int DrawFileTypeChoiceController::OnCommand(unsigned int commandID, void*) {
    if (commandID != MenuCommand::DrawFileTypeChoice) return 0;
    return onDrawFileTypeChoice() ? 1 : 0;
}

int DrawFileTypeChoiceController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::DrawFileTypeChoice) return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool DrawFileTypeChoiceController::onDrawFileTypeChoice() {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::DrawFileTypeChoice, 0});
    return processCommandWithParameter(MenuCommand::DrawFileTypeChoice, parameter);
}
