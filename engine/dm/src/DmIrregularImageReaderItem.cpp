#include <moldo/DmIrregularImageReaderItem.h>

DmIrregularImageReaderItem::DmIrregularImageReaderItem(IImageReadItem* parent, DmIrregularImageReaderImpl* reader,
                                                       unsigned long expectTime)
    : BranchItem<DmIrregularImageReaderImpl, IImageReadItem>(parent, reader, expectTime) {}

DmIrregularImageReaderItem::~DmIrregularImageReaderItem() = default;

int DmIrregularImageReaderItem::createChildren(std::list<IImageReadItem*>& children) {
    if (m_operator == nullptr) return static_cast<int>(children.size());
    return m_operator->createChildren(this, children);
}
