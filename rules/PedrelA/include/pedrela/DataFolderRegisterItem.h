// The reading item of a data folder: the engine's registering item, whose children are those that
// its operator's createChildren makes (the folder's contents and check item) instead of the
// engine's check item alone.
#pragma once

#include <moldo/FileRegisterItem.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT DataFolderRegisterItem : public FileRegisterItem {
public:
    // Takes the operator over; expected time 1000.
    DataFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op);
    ~DataFolderRegisterItem() override;

protected:
    // The operator's children when it is a DataFolderRegisterOperator; the engine's otherwise.
    int createChildren(std::list<IImageReadItem*>& children) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
