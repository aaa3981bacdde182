#include <pedrela/SketchFileRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

SketchFileRegisterOperator::SketchFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master)
    : TSImageFileRegisterOperator(node, rule, master) {}

SketchFileRegisterOperator::~SketchFileRegisterOperator() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
