#include <moldo/FileRegisterItem.h>
#include <moldo/RuleCheckerImpl.h>

#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <axiomet/IRuleChecker.h>

#include <memory>

namespace {
const unsigned long kRegisterTime = 1000;
const unsigned long kCheckerTime = 5000;

// The rule's checker (role 2) set on the object; null when the rule gives none of the engine's
// family, which alone takes an object.
IRuleChecker* checkerFor(IRule* rule, IRoroz* object) {
    std::unique_ptr<IRuleOperator> role(rule == nullptr ? nullptr : rule->getOperator(OPERATOR_RULE_CHECKER));
    auto* checker = dynamic_cast<RuleCheckerImpl*>(role.get());
    if (checker == nullptr) return nullptr;
    checker->setIRoroz(object);
    role.release();
    return checker;
}
}  // namespace

FileRegisterItem::FileRegisterItem(IImageReadItem* parent, FileRegisterOperator* op)
    : BranchItem<FileRegisterOperator, IImageReadItem>(parent, op, kRegisterTime) {}

FileRegisterItem::~FileRegisterItem() = default;

int FileRegisterItem::createChildren(std::list<IImageReadItem*>& children) {
    appendCheckItem(this, m_operator, children);
    return static_cast<int>(children.size());
}

void FileRegisterItem::appendCheckItem(IImageReadItem* parent, FileRegisterOperator* op,
                                       std::list<IImageReadItem*>& children) {
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    TreeNode* node = op == nullptr ? nullptr : op->getCreateNode();
    if (!workArea.getProperties().getBoolProperty("DataCheck") || node == nullptr) return;
    if (IRuleChecker* checker = checkerFor(op->getIRule(), node->getReference())) {
        children.push_back(new LeafItem<IRuleChecker, IImageReadItem>(parent, checker, kCheckerTime));
    }
}
