/*
 * Gives the test-folder operator a type of this edition; the master argument is ignored and null
 * goes to the base.
 */
#include <pedreld/TSFolderRegisterOperator0400.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

TSFolderRegisterOperator0400::TSFolderRegisterOperator0400(TreeNode* node, IRule* rule, IMaster*)
    : TSFolderRegisterOperator0200(node, rule, nullptr) {}

TSFolderRegisterOperator0400::~TSFolderRegisterOperator0400() = default;

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
