#include <tarrow/DmCloseReceiver.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/NodeIterator.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmWorkAreaManager.h>

#include <exception>
#include <functional>

namespace {

const char kMissing[] = "発注図書の作業を閉じる管理オブジェクトがありません。[No]%u";

// One step of the close on manager `number`; a missing manager is logged and the close goes on.
template <class M>
void onManager(unsigned int number, const std::function<void(M&)>& step) {
    try {
        step(brume::activeManager<M>(number));
    } catch (const BrumeException&) {
        CommonFunction::generalLogging(formatString(kMissing, number), PRIORITY_WARNING, nullptr);
    } catch (const std::exception& error) {
        CommonFunction::errorLogging(error.what());
    }
}

}  // namespace

DmCloseReceiver::DmCloseReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

DmCloseReceiver::~DmCloseReceiver() = default;

bool DmCloseReceiver::action() {
    onManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY, [](DmHierarchyManager& tree) {
        TreeNode* root = tree.getRoot();
        if (root == nullptr) return;
        RoleTypeFilter discarded(ROLE_DM_CANCELDRAWINGFILE);
        NodeIterator walk(root, true, &discarded);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            IRoroz* object = node->getReference();
            if (object != nullptr && object->hasRole(ROLE_DM_CANCELDRAWINGFILE))
                object->eraseRole(ROLE_DM_CANCELDRAWINGFILE);
        }
    });
    onManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA, [](DmWorkAreaManager& work) {
        if (!work.getTNXSaveMode()) work.destroyWorkArea();
        work.reInitialize();
    });
    onManager<RulesFactory>(MANAGER_RULES_FACTORY, [](RulesFactory& rules) { rules.reInitializeDm(); });
    onManager<DmLoggingManager>(MANAGER_DM_LOGGING, [](DmLoggingManager& logging) { logging.reInitialize(); });
    onManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY, [](DmHierarchyManager& tree) { tree.reInitialize(); });
    onManager<DmObjectManager>(MANAGER_DM_OBJECT, [](DmObjectManager& objects) { objects.reInitialize(); });
    try {
        const unsigned int product = getProductID();
        runDefaultCommand(product, Command::DmPagesReset,
                          new CommandParameter(COMMAND_TYPE{product, Command::DmPagesReset, 0}));
    } catch (const std::exception& error) {
        CommonFunction::errorLogging(error.what());
    }
    return true;
}
