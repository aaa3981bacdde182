// The register operator of a test folder from December 2008 on: July 2003's, with the test-method
// sketches ("SH" and four digits) registered by group (the files listed one after the other that
// share their first four bytes): a group led by a "00" file registers that file alone, any other
// group the files whose numbers run 01, 02, ... in list order; a one-file group only a "00" file.
// Other sketch names register one by one.
#pragma once

#include <pedrela/TSFolderRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT TSFolderRegisterOperator0200 : public mlit_doboku_kouji_BORING_TEST_H15_07::TSFolderRegisterOperator {
public:
    TSFolderRegisterOperator0200(TreeNode* node, IRule* rule, IMaster* master);
    ~TSFolderRegisterOperator0200() override;

protected:
    // False when the folder cannot be listed.
    bool registSketchFile(Xcs270XmlNode& record) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
