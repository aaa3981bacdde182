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

    // The check item of the object that `op` registered, appended to `children` under `parent`
    // while "DataCheck" is on; nothing without an object or a checker of the engine's family.
    // Operators that make their own children end with it. BrumeException without the work-area
    // manager.
    static void appendCheckItem(IImageReadItem* parent, FileRegisterOperator* op, std::list<IImageReadItem*>& children);

protected:
    int createChildren(std::list<IImageReadItem*>& children) override;
};
