#include <lithonb/DataChecker.h>

#include <lithonb/BoringDataFileChecker0210.h>

namespace mlit_doboku_sekkei_BORING_H16_06 {

DataChecker::DataChecker(IRule* rule) : mlit_doboku_sekkei_BORING_H15_07::DataChecker(rule) {}

DataChecker::~DataChecker() = default;

IDataDiskLastChecker* DataChecker::createDiskLastChecker(uint32_t checkID) {
    if (checkID != 1001) return RuleCheckerImpl::createDiskLastChecker(checkID);
    return mlit_doboku_sekkei_BORING_H15_07::newCheckerWithReporter<BoringDataFileChecker0210>(getIRule());
}

}  // namespace mlit_doboku_sekkei_BORING_H16_06
