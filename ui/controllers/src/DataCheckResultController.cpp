#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DataCheckResultController.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/cmdui.h>
#include <mfc/winapp.h>

namespace {

const char* const kBrowsingOnly = "データの閲覧の場合チェック結果は存在しません。\nXML構成のみ表示します。";

}  // namespace

DataCheckResultController::DataCheckResultController(unsigned int productID) : Controller(productID) {}

DataCheckResultController::~DataCheckResultController() = default;

int DataCheckResultController::OnCommand(unsigned int commandID, void* data) {
    if (commandID != MenuCommand::DataCheckResult) return 0;
    return onDataCheckResult(data) ? 1 : 0;
}

int DataCheckResultController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::DataCheckResult) return 0;
    return isDataCheckResult(cmdUI) ? 1 : 0;
}

bool DataCheckResultController::onDataCheckResult(void*) {
    if (!isWorkAreaCompleted()) return true;
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (!workArea.getProperties().getBoolProperty("DataCheck")) AfxMessageBox(kBrowsingOnly, MB_OK);
    return executeCommand(MenuCommand::DataCheckResult, new CommandParameter());
}

bool DataCheckResultController::isDataCheckResult(CCmdUI* cmdUI) {
    cmdUI->Enable(isWorkAreaCompleted() ? TRUE : FALSE);
    return true;
}

bool DataCheckResultController::isWorkAreaCompleted() {
    // asked on every update pass of the menus and tool bars, where an exception would end the
    // program: a product without a work area has no reading either
    try {
        return brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted();
    } catch (...) {
        return false;
    }
}
