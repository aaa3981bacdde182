/*
 * Supplies the two data-sheet DTD names from kEdition through overrides, so the base reader's code
 * runs with this edition's names and a changed name is edited in Edition.h alone.
 */
#include <pedrelb/IrregularImageReader.h>

#include <pedrelb/Edition.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

IrregularImageReader::IrregularImageReader(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H15_07::IrregularImageReader(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

std::string IrregularImageReader::getBoringTestIndDtdFileName() { return kEdition.individualDtd; }

std::string IrregularImageReader::getBoringTestGrpDtdFileName() { return kEdition.groupedDtd; }

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
