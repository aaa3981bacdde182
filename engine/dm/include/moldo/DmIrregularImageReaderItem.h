// The reading item of an ordering-documents irregular-file reader: its children are the
// registration items that the reader makes when the item runs.
#pragma once

#include <moldo/BranchItem.h>
#include <moldo/DmIrregularImageReaderImpl.h>

class DmIrregularImageReaderItem : public BranchItem<DmIrregularImageReaderImpl, IImageReadItem> {
public:
    // Takes the reader over.
    DmIrregularImageReaderItem(IImageReadItem* parent, DmIrregularImageReaderImpl* reader, unsigned long expectTime);
    ~DmIrregularImageReaderItem() override;

protected:
    int createChildren(std::list<IImageReadItem*>& children) override;
};
