#include <pedrelc/CompareBoringTestDataChecker.h>

#include <pedrelc/Edition.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

CompareBoringTestDataChecker::CompareBoringTestDataChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_kouji_BORING_TEST_H15_07::CompareBoringTestDataChecker(rule, reporter) {}

CompareBoringTestDataChecker::~CompareBoringTestDataChecker() = default;

const std::string CompareBoringTestDataChecker::getBoringDataDTDFileName() const { return kEdition.boringDataDtd; }

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
