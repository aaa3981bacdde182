// The item of the last-checker stage: its children are the leaves of the last checkers.
#pragma once

#include <moldo/BranchItem.h>
#include <moldo/LastCheckerOperator.h>

class LastCheckerItem : public BranchItem<LastCheckerOperator, IImageReadItem> {
public:
    // Takes the operator over; expected time 20000.
    LastCheckerItem(IImageReadItem* parent, LastCheckerOperator* op);
    ~LastCheckerItem() override;

protected:
    int createChildren(std::list<IImageReadItem*>& children) override;
};
