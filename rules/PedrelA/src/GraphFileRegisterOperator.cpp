#include <pedrela/GraphFileRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

GraphFileRegisterOperator::GraphFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master)
    : TSImageFileRegisterOperator(node, rule, master) {}

GraphFileRegisterOperator::~GraphFileRegisterOperator() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
