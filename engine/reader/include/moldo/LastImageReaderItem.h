// The reading item of a rule's last reader: its children are the view and preview items that the
// reader adds when the item runs. A reader that is no LastImageReaderImpl adds nothing.
#pragma once

#include <axiomet/ILastImageReader.h>
#include <moldo/BranchItem.h>

class LastImageReaderItem : public BranchItem<ILastImageReader, IImageReadItem> {
public:
    // Takes the reader over.
    LastImageReaderItem(IImageReadItem* parent, ILastImageReader* reader, unsigned long expectTime);
    ~LastImageReaderItem() override;

protected:
    int createChildren(std::list<IImageReadItem*>& children) override;
};
