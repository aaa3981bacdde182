/*
 * Gives the edition its own type for a test folder's reading item; parent and operator pass
 * unchanged to the base, which holds the behaviour.
 */
#include <pedrelc/TSFolderRegisterItem.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

TSFolderRegisterItem::TSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op)
    : mlit_doboku_kouji_BORING_TEST_H15_07::TSFolderRegisterItem(parent, op) {}

TSFolderRegisterItem::~TSFolderRegisterItem() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
