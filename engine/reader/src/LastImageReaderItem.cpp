#include <moldo/LastImageReaderImpl.h>
#include <moldo/LastImageReaderItem.h>

LastImageReaderItem::LastImageReaderItem(IImageReadItem* parent, ILastImageReader* reader, unsigned long expectTime)
    : BranchItem<ILastImageReader, IImageReadItem>(parent, reader, expectTime) {}

LastImageReaderItem::~LastImageReaderItem() = default;

int LastImageReaderItem::createChildren(std::list<IImageReadItem*>& children) {
    auto* reader = dynamic_cast<LastImageReaderImpl*>(m_operator);
    if (reader == nullptr) return 0;
    return reader->createChildren(children, this);
}
