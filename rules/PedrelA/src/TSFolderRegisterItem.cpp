#include <pedrela/TSFolderRegisterItem.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

TSFolderRegisterItem::TSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op)
    : DataFolderRegisterItem(parent, op) {}

TSFolderRegisterItem::~TSFolderRegisterItem() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
