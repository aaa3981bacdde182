// The soil tests' reader of unlisted files of December 2008: it takes up only test folders (with
// this edition's operator, which registers their graphs and sketches) and the DTDs of data folders,
// by this edition's names; every other object, graph and sketch files outside a test folder and
// the list files among them, goes back to the engine.
#pragma once

#include <pedrelb/IrregularImageReader.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT IrregularImageReader : public mlit_doboku_kouji_BORING_TEST_H16_06::IrregularImageReader {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

protected:
    bool registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                           WorkAreaManager::WorkAreaObject* object) override;
    std::string getBoringTestIndDtdFileName() override;
    std::string getBoringTestGrpDtdFileName() override;
    FileRegisterOperator* createTSFolderRegisterOperator(TreeNode* node) override;
    FileRegisterItem* createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
