// The register operator of a data folder of December 2008: July 2003's, with this edition's
// test-folder operator and item.
#pragma once

#include <pedrela/DataFolderRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class TSFolderRegisterOperator0200;

class RZ_EXPORT DataFolderRegisterOperator : public mlit_doboku_kouji_BORING_TEST_H15_07::DataFolderRegisterOperator {
public:
    DataFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~DataFolderRegisterOperator() override;

protected:
    mlit_doboku_kouji_BORING_TEST_H15_07::TSFolderRegisterOperator* createTSFolderRegisterOperator() override;
    FileRegisterItem* createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op) override;
    virtual TSFolderRegisterOperator0200* createTSFolderRegisterOperator0200();
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
