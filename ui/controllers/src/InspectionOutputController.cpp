#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/Edition.h>
#include <tarrow/InspectionOutputController.h>

#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/cmdui.h>
#include <win32/mbstring.h>

namespace {

const char* const kAutomatic = "AutoInspectOutput";

}  // namespace

InspectionOutputController::InspectionOutputController(unsigned int productID) : Controller(productID) {}

InspectionOutputController::~InspectionOutputController() = default;

int InspectionOutputController::OnCommand(unsigned int commandID, void* data) {
    if (commandID != MenuCommand::InspectionOutput) return 0;
    return execute(data);
}

int InspectionOutputController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::InspectionOutput) return 0;
    return isEnabled(cmdUI) ? 1 : 0;
}

int InspectionOutputController::execute(void* data) {
    if (tarrow::kClientEdition) {
        // the client always shows the dialog: no automatic output, the work area untouched
        auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::InspectionOutput, 0});
        parameter->setParameter("Generalbool", new TParameter<bool>(data == nullptr));
        return executeCommand(MenuCommand::InspectionOutput, parameter) ? 1 : 0;
    }
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    Properties& properties = workArea.getProperties();
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::InspectionOutput, 0});
    parameter->setParameter("Generalbool", new TParameter<bool>(data == nullptr));
    if (properties.isExistPropety(kAutomatic)) {
        if (rz::mbEqualsNoCase(properties.getProperty(kAutomatic).toString(), "1"))
            parameter->setParameter("GeneralStr", new TParameter<std::string>("出力"));
        // the automatic run happens once
        properties.setProperty(kAutomatic, MasterItem(std::string("0")));
    }
    return executeCommand(MenuCommand::InspectionOutput, parameter) ? 1 : 0;
}

bool InspectionOutputController::isEnabled(CCmdUI* cmdUI) {
    bool completed = false;
    try {
        completed = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted();
    } catch (...) {
        // asked on every update pass: a product without a work area has no reading
    }
    cmdUI->Enable(completed ? TRUE : FALSE);
    return true;
}
