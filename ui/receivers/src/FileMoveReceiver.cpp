#include <tarrow/FileMoveReceiver.h>
#include <tarrow/RorozCasts.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/ROROZ_TYPE.h>
#include <garnox/TreeNode.h>

#include <tholm/DmHierarchyManager.h>

namespace {

bool isWithin(TreeNode* node, TreeNode* ancestor) {
    for (TreeNode* at = node; at != nullptr; at = at->getParentNode())
        if (at == ancestor) return true;
    return false;
}

}  // namespace

FileMoveReceiver::FileMoveReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

FileMoveReceiver::~FileMoveReceiver() = default;

bool FileMoveReceiver::action() {
    DmObjectManager& objects = getManager<DmObjectManager>();
    auto& hierarchy = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY);
    IRoroz* object = getTParameter<IRoroz*>(m_pParameter, "IRoroz")->getValue();
    TreeNode* node = object != nullptr ? object->getTreeMainRef() : nullptr;
    if (node == nullptr || node->getParentNode() == nullptr) return false;

    TreeNode* target = nullptr;
    if (m_pParameter->isExistParameter("RorozObjectID")) {
        IRoroz* before = objects.getIRoroz(getTParameter<unsigned int>(m_pParameter, "RorozObjectID")->getValue());
        if (before != nullptr) target = before->getTreeMainRef();
    } else {
        for (TreeNode* sibling = node->getNextSibling(); sibling != nullptr; sibling = sibling->getNextSibling()) {
            IRoroz* next = sibling->getReference();
            if (next != nullptr && next->hasRole(ROLE_FOLDER)) {
                target = sibling;
                break;
            }
        }
    }
    if (target != nullptr && target != node) {
        // a node placed below itself would leave the tree
        if (isWithin(target, node)) return false;
        hierarchy.insertBefore(node, target);
    } else if (target == nullptr) {
        hierarchy.appendChild(node->getParentNode(), node);
    }
    if (!ruleVisitor()) return false;
    Reciver::action();
    return afterAction_ruleVisitor();
}

bool FileMoveReceiver::ruleVisitor() { return true; }

bool FileMoveReceiver::afterAction_ruleVisitor() { return true; }
