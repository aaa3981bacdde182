#include <pedrelc/IrregularImageReader.h>

#include <pedrelc/Edition.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

IrregularImageReader::IrregularImageReader(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H16_06::IrregularImageReader(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

std::string IrregularImageReader::getBoringTestIndDtdFileName() { return kEdition.individualDtd; }

std::string IrregularImageReader::getBoringTestGrpDtdFileName() { return kEdition.groupedDtd; }

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
