// The reading item of one management file's reader (role 1 of its rule). Once the reader has
// loaded the file, the item's first child is the rule's checker over the management file's object
// (while "DataCheck" is on and the reader asks for checks), then come the registration items that
// the reader makes (none when an earlier medium's file was read already).
// Message: "初期化に失敗しました。" when no node below the reader's guideline node holds the management file.
#pragma once

#include <axiomet/IImageReader.h>
#include <moldo/BranchItem.h>

class ImageReaderItem : public BranchItem<IImageReader, IImageReadItem> {
public:
    // Takes the reader over.
    ImageReaderItem(IImageReadItem* parent, IImageReader* reader, unsigned long expectTime);
    ~ImageReaderItem() override;

protected:
    // 1 without a guideline node (nothing added); 0 when the checker cannot be made.
    int createChildren(std::list<IImageReadItem*>& children) override;
    // The children in order, each deleted once it has run: the registration items of a medium's
    // thousands of records are not all held until the reader's end. The first that fails stops
    // the run and stays, with those after it, until the item goes.
    bool childrenAction() override;
};
