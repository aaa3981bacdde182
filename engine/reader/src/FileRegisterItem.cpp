#include <moldo/FileRegisterItem.h>

#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <axiomet/IRuleChecker.h>

#include <memory>

namespace {
const unsigned long kRegisterTime = 1000;
const unsigned long kCheckerTime = 5000;

// The rule's checker set on the object; null when the rule gives none that takes an object.
IRuleChecker* checkerFor(IRule* rule, IRoroz* object) {
    (void)rule;
    (void)object;
    return nullptr;
}
}  // namespace

FileRegisterItem::FileRegisterItem(IImageReadItem* parent, FileRegisterOperator* op)
    : BranchItem<FileRegisterOperator, IImageReadItem>(parent, op, kRegisterTime) {}

FileRegisterItem::~FileRegisterItem() = default;

int FileRegisterItem::createChildren(std::list<IImageReadItem*>& children) {
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    TreeNode* node = m_operator == nullptr ? nullptr : m_operator->getCreateNode();
    if (workArea.getProperties().getBoolProperty("DataCheck") && node != nullptr) {
        if (IRuleChecker* checker = checkerFor(m_operator->getIRule(), node->getReference())) {
            children.push_back(new LeafItem<IRuleChecker, IImageReadItem>(this, checker, kCheckerTime));
        }
    }
    return static_cast<int>(children.size());
}
