// The reading item of one ordering-documents registration: it owns its operator and registers
// the object when it runs; it adds no children (the Dm checks run after the reading).
#pragma once

#include <moldo/DmFileRegisterOperator.h>
#include <moldo/FileRegisterItem.h>

class DmFileRegisterItem : public FileRegisterItem {
public:
    // Takes the operator over; item size 1000.
    DmFileRegisterItem(IImageReadItem* parent, DmFileRegisterOperator* op);
    ~DmFileRegisterItem() override;

protected:
    int createChildren(std::list<IImageReadItem*>& children) override;
};
