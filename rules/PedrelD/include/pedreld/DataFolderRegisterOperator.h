// The register operator of a data folder of October 2016: December 2008's, with this edition's
// test-folder operator and item.
#pragma once

#include <pedrelc/DataFolderRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class TSFolderRegisterOperator0400;

class RZ_EXPORT DataFolderRegisterOperator : public mlit_doboku_kouji_BORING_TEST_H20_08::DataFolderRegisterOperator {
public:
    DataFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~DataFolderRegisterOperator() override;

protected:
    mlit_doboku_kouji_BORING_TEST_H15_07::TSFolderRegisterOperator* createTSFolderRegisterOperator() override;
    FileRegisterItem* createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op) override;
    virtual TSFolderRegisterOperator0400* createTSFolderRegisterOperator0400();
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
