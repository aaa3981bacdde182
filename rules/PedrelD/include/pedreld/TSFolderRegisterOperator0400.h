// The register operator of a test folder of October 2016: December 2008's.
#pragma once

#include <pedrelc/TSFolderRegisterOperator0200.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT TSFolderRegisterOperator0400 : public mlit_doboku_kouji_BORING_TEST_H20_08::TSFolderRegisterOperator0200 {
public:
    TSFolderRegisterOperator0400(TreeNode* node, IRule* rule, IMaster* master);
    ~TSFolderRegisterOperator0400() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
