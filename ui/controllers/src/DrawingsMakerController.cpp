#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DmDrawingFiles.h>
#include <tarrow/DrawingsMakerController.h>
#include <tarrow/Edition.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <tholm/DrawingConvertMasterOperator.h>

#include <mfc/cmdui.h>

#include <exception>

namespace {

// The sheet index of page 10, where the ordering documents begin.
const int kDrawingSelectIndex = 9;

}  // namespace

DrawingsMakerController::DrawingsMakerController(unsigned int productID) : Controller(productID) {}

DrawingsMakerController::~DrawingsMakerController() = default;

int DrawingsMakerController::OnCommand(unsigned int commandID, void*) {
    if (commandID != MenuCommand::DrawingsMaker) return 0;
    return onHacchuzu() ? 1 : 0;
}

int DrawingsMakerController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::DrawingsMaker) return 0;
    return isMediaRead(cmdUI) ? 1 : 0;
}

bool DrawingsMakerController::onHacchuzu() {
    if (tarrow::kClientEdition) {
        // the client's medium-reading wizard: it starts on its own first page and reads nothing
        // from the parameter; the work area must be there all the same
        (void)brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        executeCommand(MenuCommand::MediaRead,
                       new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::MediaRead, 0}));
        return true;
    }
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::MediaRead, 0});
    parameter->setParameter("GeneralInt", new TParameter<int>(kDrawingSelectIndex));
    executeCommand(MenuCommand::MediaRead, parameter);
    return true;
}

bool DrawingsMakerController::onUpdateHacchuzu(CCmdUI*) { return true; }

bool DrawingsMakerController::isMediaRead(CCmdUI* cmdUI) {
    const bool completed = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted();
    bool enable = false;
    if (completed) {
        try {
            enable = IsDrawingFileExist();
        } catch (const std::exception&) {
            enable = false;
        }
    }
    cmdUI->Enable(enable ? TRUE : FALSE);
    return true;
}

bool DrawingsMakerController::IsDrawingFileExist() {
    DrawingConvertMasterOperator conversion(CommonFunction::getCommonMaster(MASTER_DRAWING_CONVERT), false);
    if (!conversion.initData()) return false;
    TreeNode* root = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY).getRoot();
    if (root == nullptr) return false;
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    RoleTypeFilter filter(ROLE_CONTROLFILE);
    NodeIterator walk(root, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr || !IsDrawingFile(object)) continue;
        auto* rule = dynamic_cast<AbstractIRule*>(rules.getDmIRuleByRorozID(object->getType().rorozID));
        // a drawing file without an ordering rule ends the search
        if (rule == nullptr) return false;
        SPEC_INFO query;
        query.specClass = rule->getSpecClass();
        query.specKey = rule->getSpecKey();
        SPEC_INFO converted;
        if (conversion.getSpecConvert(query, converted)) return true;
    }
    return false;
}

bool DrawingsMakerController::IsDrawingFile(IRoroz* object) { return tarrow::isDrawingFile(object); }
