#include <moldo/LastCheckerItem.h>

namespace {
const unsigned long kStageTime = 20000;
}  // namespace

LastCheckerItem::LastCheckerItem(IImageReadItem* parent, LastCheckerOperator* op)
    : BranchItem<LastCheckerOperator, IImageReadItem>(parent, op, kStageTime) {}

LastCheckerItem::~LastCheckerItem() = default;

int LastCheckerItem::createChildren(std::list<IImageReadItem*>& children) {
    if (m_operator == nullptr) return static_cast<int>(children.size());
    return m_operator->createChildren(this, children);
}
