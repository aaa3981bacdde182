#include <pedrelc/IrregularImageReader.h>

#include <pedrelc/Edition.h>
#include <pedrelc/TSFolderRegisterItem.h>
#include <pedrelc/TSFolderRegisterOperator0200.h>

#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

IrregularImageReader::IrregularImageReader(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H16_06::IrregularImageReader(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

bool IrregularImageReader::registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                             WorkAreaManager::WorkAreaObject* object) {
    return object != nullptr && registTSFolderOrDTD(item, children, object->path);
}

std::string IrregularImageReader::getBoringTestIndDtdFileName() { return kEdition.individualDtd; }

std::string IrregularImageReader::getBoringTestGrpDtdFileName() { return kEdition.groupedDtd; }

FileRegisterOperator* IrregularImageReader::createTSFolderRegisterOperator(TreeNode* node) {
    return new (std::nothrow) TSFolderRegisterOperator0200(node, getIRule(), nullptr);
}

FileRegisterItem* IrregularImageReader::createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op) {
    return new TSFolderRegisterItem(parent, op);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
