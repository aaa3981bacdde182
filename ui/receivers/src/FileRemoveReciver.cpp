#include <tarrow/FileRemoveReciver.h>
#include <tarrow/RorozCasts.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/TreeNode.h>

#include <tholm/DmHierarchyManager.h>

#include <vector>

namespace {

// The objects of the node and of every node below it, the node's own first.
void collect(TreeNode* node, std::vector<IRoroz*>& out) {
    if (IRoroz* object = node->getReference()) out.push_back(object);
    for (TreeNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling())
        collect(child, out);
}

}  // namespace

FileRemoveReciver::FileRemoveReciver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

FileRemoveReciver::~FileRemoveReciver() = default;

bool FileRemoveReciver::action() {
    DmObjectManager& objects = getManager<DmObjectManager>();
    auto& hierarchy = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY);
    IRoroz* object = getTParameter<IRoroz*>(m_pParameter, "IRoroz")->getValue();
    TreeNode* node = object != nullptr ? object->getTreeMainRef() : nullptr;
    if (node == nullptr || node->getParentNode() == nullptr) return false;
    if (!ruleVisitor()) return false;

    std::vector<IRoroz*> leaving;
    collect(node, leaving);
    if (!hierarchy.remove(node)) return false;
    // the windows still resolve the object while they react
    Reciver::action();
    // nothing below it stays behind in the manager without a place in the tree
    for (IRoroz* gone : leaving) objects.remove(gone);
    return true;
}

bool FileRemoveReciver::beforeAction_ruleVisitor() { return true; }

bool FileRemoveReciver::afterAction_ruleVisitor(IRoroz*, unsigned int) { return true; }

bool FileRemoveReciver::ruleVisitor() { return true; }
