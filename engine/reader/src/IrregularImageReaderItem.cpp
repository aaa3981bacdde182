#include <moldo/IrregularImageReaderItem.h>

IrregularImageReaderItem::IrregularImageReaderItem(IImageReadItem* parent, IrregularImageReaderImpl* reader,
                                                   unsigned long expectTime)
    : BranchItem<IrregularImageReaderImpl, IImageReadItem>(parent, reader, expectTime) {}

IrregularImageReaderItem::~IrregularImageReaderItem() = default;

int IrregularImageReaderItem::createChildren(std::list<IImageReadItem*>& children) {
    if (m_operator == nullptr) return static_cast<int>(children.size());
    return m_operator->createChildren(this, children);
}
