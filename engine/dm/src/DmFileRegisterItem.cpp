#include <moldo/DmFileRegisterItem.h>

DmFileRegisterItem::DmFileRegisterItem(IImageReadItem* parent, DmFileRegisterOperator* op)
    : FileRegisterItem(parent, op) {}

DmFileRegisterItem::~DmFileRegisterItem() = default;

int DmFileRegisterItem::createChildren(std::list<IImageReadItem*>& children) {
    return static_cast<int>(children.size());
}
