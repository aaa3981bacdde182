#include <moldo/ImageReaderImpl.h>
#include <moldo/ImageReaderItem.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleCheckerImpl.h>

#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/OperatorRole.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozXmlData.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <memory>

namespace {

const unsigned long kCheckerTime = 5000;
const char* const kInitFailed = "初期化に失敗しました。";

// The object of the reader's own management file below the guideline's node: a guideline node that two
// guidelines share (a chapter's folder) holds the management files of both. Without one of its
// own, the first management file down the chain of first children.
IRoroz* managementFileBelow(TreeNode* node, ControlXmlFile* own) {
    if (node != nullptr && own != nullptr) {
        RoleTypeFilter filter(ROLE_CONTROLFILE);
        NodeIterator walk(node, true, &filter);
        for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
            auto* data = getRole<RorozXmlData>(found->getReference(), ROLE_XMLDATA);
            if (data != nullptr && data->getControlFile() == own) return found->getReference();
        }
    }
    for (TreeNode* at = node; at != nullptr; at = at->getFirstChild()) {
        IRoroz* object = at->getReference();
        if (object != nullptr && object->hasRole(ROLE_CONTROLFILE)) return object;
    }
    return nullptr;
}

}  // namespace

ImageReaderItem::ImageReaderItem(IImageReadItem* parent, IImageReader* reader, unsigned long expectTime)
    : BranchItem<IImageReader, IImageReadItem>(parent, reader, expectTime) {}

ImageReaderItem::~ImageReaderItem() = default;

int ImageReaderItem::createChildren(std::list<IImageReadItem*>& children) {
    auto* reader = dynamic_cast<ImageReaderImpl*>(m_operator);
    if (reader == nullptr || reader->getSpecNode() == nullptr) return 1;
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (workArea.getProperties().getBoolProperty("DataCheck") && reader->getCheckFlg()) {
        IRule* rule = reader->getIRule();
        std::unique_ptr<IRuleOperator> role(rule == nullptr ? nullptr : rule->getOperator(OPERATOR_RULE_CHECKER));
        auto* checker = dynamic_cast<RuleCheckerImpl*>(role.get());
        if (checker == nullptr) return 0;
        IRoroz* target = managementFileBelow(reader->getSpecNode(), reader->getControlXmlFile());
        if (target == nullptr) {
            CommonFunction::errorLogging(kInitFailed);
            return 0;
        }
        checker->setIRoroz(target);
        role.release();
        children.push_back(new LeafItem<IRuleChecker, IImageReadItem>(this, checker, kCheckerTime));
    }
    if (!reader->getIsReadFlg()) reader->createChildren(this, children);
    return static_cast<int>(children.size());
}

bool ImageReaderItem::childrenAction() {
    if (isCancel()) return true;
    // a child may append further items as it runs: they come in their turn
    while (!m_children.empty()) {
        IImageReadItem* child = m_children.front();
        if (!child->action()) return false;
        m_children.pop_front();
        delete child;
    }
    return true;
}
