#include <lithonc/DataChecker.h>

#include <lithonc/BoringDataFileChecker0300.h>
#include <lithonc/BoringDraFileChecker0300.h>

namespace mlit_doboku_sekkei_BORING_H20_08 {

DataChecker::DataChecker(IRule* rule) : mlit_doboku_sekkei_BORING_H15_07::DataChecker(rule) {}

DataChecker::~DataChecker() = default;

IDataDiskLastChecker* DataChecker::createDiskLastChecker(uint32_t checkID) {
    IDataDiskLastChecker* own = newBoringLogChecker<BoringDataFileChecker0300, BoringDraFileChecker0300>(getIRule(), checkID);
    return own != nullptr ? own : RuleCheckerImpl::createDiskLastChecker(checkID);
}

}  // namespace mlit_doboku_sekkei_BORING_H20_08
