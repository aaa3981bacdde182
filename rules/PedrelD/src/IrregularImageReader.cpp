/*
 * Supplies the reader of unlisted files with this edition's two sheet DTD names and its
 * test-folder operator and item, through four overridden hooks.
 */
#include <pedreld/IrregularImageReader.h>

#include <pedreld/Edition.h>
#include <pedreld/TSFolderRegisterItem.h>
#include <pedreld/TSFolderRegisterOperator0400.h>

#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

IrregularImageReader::IrregularImageReader(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H20_08::IrregularImageReader(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

std::string IrregularImageReader::getBoringTestIndDtdFileName() { return kEdition.individualDtd; }

std::string IrregularImageReader::getBoringTestGrpDtdFileName() { return kEdition.groupedDtd; }

// Can return null, as the allocation does not throw; the master is passed as null.
FileRegisterOperator* IrregularImageReader::createTSFolderRegisterOperator(TreeNode* node) {
    return new (std::nothrow) TSFolderRegisterOperator0400(node, getIRule(), nullptr);
}

// Unlike the operator above, a failed allocation here throws std::bad_alloc.
FileRegisterItem* IrregularImageReader::createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op) {
    return new TSFolderRegisterItem(parent, op);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
