// The reading item of one ordering-documents management file: its worker is the file's Dm reader
// (role 11), whose registration items become the item's children once it has read the file. A
// reader without a guideline node, or one whose file an earlier medium read already, adds none.
#pragma once

#include <moldo/ImageReaderItem.h>

class DmImageReaderItem : public ImageReaderItem {
public:
    // Takes the reader over.
    DmImageReaderItem(IImageReadItem* parent, IImageReader* reader, unsigned long expectTime);
    ~DmImageReaderItem() override;

protected:
    // 1 without a guideline node (nothing added); otherwise the number of items in the list.
    int createChildren(std::list<IImageReadItem*>& children) override;
};
