// The soil tests' reader of unlisted files of October 2016: December 2008's with this edition's
// data-sheet DTD names and test-folder operator.
#pragma once

#include <pedrelc/IrregularImageReader.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT IrregularImageReader : public mlit_doboku_kouji_BORING_TEST_H20_08::IrregularImageReader {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

protected:
    std::string getBoringTestIndDtdFileName() override;
    std::string getBoringTestGrpDtdFileName() override;
    FileRegisterOperator* createTSFolderRegisterOperator(TreeNode* node) override;
    FileRegisterItem* createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
