// The register operator of a graph file of a test folder (GRnnnn, kind 5035).
#pragma once

#include <pedrela/TSImageFileRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT GraphFileRegisterOperator : public TSImageFileRegisterOperator {
public:
    GraphFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~GraphFileRegisterOperator() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
