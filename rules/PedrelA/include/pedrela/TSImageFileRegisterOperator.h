// What the register operators of a test folder's graph and sketch files share: the engine's
// registration (the object keeps the name the engine gives it), placed below the test folder
// registered last in the data folder rather than the first, and no XML data.
#pragma once

#include <pedrela/DataFolderRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT TSImageFileRegisterOperator : public DataFolderRegisterOperator {
public:
    TSImageFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~TSImageFileRegisterOperator() override;

    TreeNode* registFile(unsigned int kind, const std::string& path) override;

protected:
    // The main node of the last object of the kind below the data folder; null when there is none.
    TreeNode* getNode(unsigned int kind) override;
    // True: these files have no XML data.
    bool setDataToRorozXml(IRoroz* object) override;
    using DataFolderRegisterOperator::getNode;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
