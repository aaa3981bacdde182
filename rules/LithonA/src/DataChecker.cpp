#include <lithona/DataChecker.h>

#include <lithona/BoringDataFileChecker.h>
#include <lithona/BoringNamingChecker.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

DataChecker::DataChecker(IRule* rule) : RuleCheckerImpl(rule) {}

DataChecker::~DataChecker() = default;

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    if (checkID != 3) return RuleCheckerImpl::createCommonDataChecker(checkID);
    return newCheckerWithReporter<BoringNamingChecker>(getIRule());
}

IDataDiskLastChecker* DataChecker::createDiskLastChecker(uint32_t checkID) {
    if (checkID != 1001) return RuleCheckerImpl::createDiskLastChecker(checkID);
    return newCheckerWithReporter<BoringDataFileChecker>(getIRule());
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
