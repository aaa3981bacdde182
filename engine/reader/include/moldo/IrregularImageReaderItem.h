// The reading item of a reader of what no management file lists: its children are the
// registration items that the reader makes when the item runs.
#pragma once

#include <moldo/BranchItem.h>
#include <moldo/IrregularImageReaderImpl.h>

class IrregularImageReaderItem : public BranchItem<IrregularImageReaderImpl, IImageReadItem> {
public:
    // Takes the reader over.
    IrregularImageReaderItem(IImageReadItem* parent, IrregularImageReaderImpl* reader, unsigned long expectTime);
    ~IrregularImageReaderItem() override;

protected:
    int createChildren(std::list<IImageReadItem*>& children) override;
};
