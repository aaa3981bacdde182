// The register operator of an exchange-data DTD of a data folder (kinds 5030, 5031, 5040): a data
// folder's registration (the object named after the file) with nothing below it.
#pragma once

#include <pedrela/DataFolderRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class ExDTDFileRegisterOperator : public DataFolderRegisterOperator {
public:
    ExDTDFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~ExDTDFileRegisterOperator() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
