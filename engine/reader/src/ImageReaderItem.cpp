#include <moldo/ImageReaderImpl.h>
#include <moldo/ImageReaderItem.h>
#include <moldo/RuleCheckerImpl.h>

#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <memory>

namespace {

const unsigned long kCheckerTime = 5000;
const char* const kInitFailed = "初期化に失敗しました。";

// The management file's node: from the spec node down the chain of first children.
IRoroz* managementFileBelow(TreeNode* node) {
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
        std::unique_ptr<IRuleOperator> role(rule == nullptr ? nullptr : rule->getOperator(2));
        auto* checker = dynamic_cast<RuleCheckerImpl*>(role.get());
        if (checker == nullptr) return 0;
        IRoroz* target = managementFileBelow(reader->getSpecNode());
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
