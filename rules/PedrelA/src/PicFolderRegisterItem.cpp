#include <pedrela/PicFolderRegisterItem.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

PicFolderRegisterItem::PicFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op)
    : DataFolderRegisterItem(parent, op) {}

PicFolderRegisterItem::~PicFolderRegisterItem() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
