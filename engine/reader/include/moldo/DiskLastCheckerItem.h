// The item of the disk-last-checker stage of one medium. Its pass tells the data-check progress
// the target and the kind of each checker, runs the checkers in order and stops at the first that
// fails; a checker that returned 11 goes back into the list for the next medium, every other one
// is deleted with its leaf as soon as it has run.
#pragma once

#include <moldo/BranchItem.h>
#include <moldo/DiskLastCheckerOperator.h>

class DiskLastCheckerItem : public BranchItem<DiskLastCheckerOperator, IImageReadItem> {
public:
    // Takes the operator over; expected time 20000.
    DiskLastCheckerItem(IImageReadItem* parent, DiskLastCheckerOperator* op);
    ~DiskLastCheckerItem() override;

    bool childrenAction() override;

protected:
    int createChildren(std::list<IImageReadItem*>& children) override;
};
