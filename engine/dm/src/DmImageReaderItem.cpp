#include <moldo/DmImageReaderImpl.h>
#include <moldo/DmImageReaderItem.h>

DmImageReaderItem::DmImageReaderItem(IImageReadItem* parent, IImageReader* reader, unsigned long expectTime)
    : ImageReaderItem(parent, reader, expectTime) {}

DmImageReaderItem::~DmImageReaderItem() = default;

int DmImageReaderItem::createChildren(std::list<IImageReadItem*>& children) {
    auto* reader = dynamic_cast<DmImageReaderImpl*>(m_operator);
    if (reader == nullptr || reader->getSpecNode() == nullptr) return 1;
    if (!reader->getIsReadFlg()) reader->createChildren(this, children);
    return static_cast<int>(children.size());
}
