#include <lithond/DataChecker.h>

#include <lithond/BoringDataFileChecker0400.h>
#include <lithond/BoringDraFileChecker0400.h>

namespace mlit_doboku_sekkei_BORING_H28_10 {

DataChecker::DataChecker(IRule* rule) : mlit_doboku_sekkei_BORING_H20_08::DataChecker(rule) {}

DataChecker::~DataChecker() = default;

IDataDiskLastChecker* DataChecker::createDiskLastChecker(uint32_t checkID) {
    IDataDiskLastChecker* own = mlit_doboku_sekkei_BORING_H20_08::newBoringLogChecker<BoringDataFileChecker0400, BoringDraFileChecker0400>(
        getIRule(), checkID);
    return own != nullptr ? own : RuleCheckerImpl::createDiskLastChecker(checkID);
}

}  // namespace mlit_doboku_sekkei_BORING_H28_10
