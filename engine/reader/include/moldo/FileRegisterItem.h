// The reading item of one registration: its action registers the object (the operator's
// action); while the work area's "DataCheck" is on it then adds one child, the rule's checker
// (role 2) over the new object, so each object is checked right after it is registered.
#pragma once

#include <moldo/BranchItem.h>
#include <moldo/FileRegisterOperator.h>

class IRuleChecker;

class FileRegisterItem : public BranchItem<FileRegisterOperator, IImageReadItem> {
public:
    // Takes the operator over; expected time 1000.
    FileRegisterItem(IImageReadItem* parent, FileRegisterOperator* op);
    ~FileRegisterItem() override;

protected:
    int createChildren(std::list<IImageReadItem*>& children) override;
};
