// The register operator of a sketch file of a test folder (four characters ending in two digits, kind 5037).
#pragma once

#include <pedrela/TSImageFileRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT SketchFileRegisterOperator : public TSImageFileRegisterOperator {
public:
    SketchFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~SketchFileRegisterOperator() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
