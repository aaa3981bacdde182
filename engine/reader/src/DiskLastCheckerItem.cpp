#include <moldo/DataCheckProgress.h>
#include <moldo/DiskLastCheckerItem.h>

#include <axiomet/IDataDiskLastChecker.h>
#include <brume/ManagerAccess.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <string>

namespace {

const unsigned long kStageTime = 20000;

// What the progress shows after the target's name, by check id.
const char* captionOf(int checkID) {
    switch (checkID) {
        case 1001: return "：ボーリング交換用データファイルのチェック";
        case 1002: return "：STLIST.XMLファイルのチェック";
        case 1003: return "：データシート交換用データファイルのチェック";
        case 1004: return "：CAD製図基準適合チェック";
        case 1005: return "：オリジナルファイル禁則文字チェック";
        case 1007: return "：写真ファイルに対するEXIFチェック";
        case 1008: return "：PDFファイルチェック";
        case 1009: return "：電子簡略柱状図ファイルのチェック";
        case 1010: return "：道路工事完成図ファイルのチェック";
        default: return "";
    }
}

typedef LeafItem<IDataDiskLastChecker, IImageReadItem> CheckerLeaf;

}  // namespace

DiskLastCheckerItem::DiskLastCheckerItem(IImageReadItem* parent, DiskLastCheckerOperator* op)
    : BranchItem<DiskLastCheckerOperator, IImageReadItem>(parent, op, kStageTime) {}

DiskLastCheckerItem::~DiskLastCheckerItem() = default;

int DiskLastCheckerItem::createChildren(std::list<IImageReadItem*>& children) {
    if (m_operator == nullptr) return static_cast<int>(children.size());
    return m_operator->createChildren(this, children);
}

// A child that fails stops the pass: it and the ones after it stay with their leaves, which
// delete their checkers with the tree.
bool DiskLastCheckerItem::childrenAction() {
    for (auto child = m_children.begin(); child != m_children.end();) {
        auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        auto* leaf = dynamic_cast<CheckerLeaf*>(*child);
        IDataDiskLastChecker* checker = leaf == nullptr ? nullptr : leaf->getOperator();
        if (checker != nullptr && workArea.isDataCheck()) {
            IRoroz* target = checker->getTarget();
            DataCheckProgress::report((target == nullptr ? std::string() : target->getName()) +
                                      captionOf(checker->getCheckID()));
        }
        if (!(*child)->action()) return false;
        if (checker != nullptr && checker->getReturnValue() == IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM &&
            DiskLastCheckerOperator::keepForNextMedium(checker)) {
            // back in the list for the next medium: the leaf stays, holding nothing
            leaf->releaseOperator();
            ++child;
            continue;
        }
        delete *child;
        child = m_children.erase(child);
    }
    return true;
}
