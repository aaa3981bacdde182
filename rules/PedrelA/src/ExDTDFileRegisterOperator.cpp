#include <pedrela/ExDTDFileRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

ExDTDFileRegisterOperator::ExDTDFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master)
    : DataFolderRegisterOperator(node, rule, master) {}

ExDTDFileRegisterOperator::~ExDTDFileRegisterOperator() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
