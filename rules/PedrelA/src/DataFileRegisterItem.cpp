#include <pedrela/DataFileRegisterItem.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

DataFileRegisterItem::DataFileRegisterItem(IImageReadItem* parent, FileRegisterOperator* op)
    : DataFolderRegisterItem(parent, op) {}

DataFileRegisterItem::~DataFileRegisterItem() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
