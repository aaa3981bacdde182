#include <pedrela/DataChecker.h>

#include <pedrela/BoringTestOverlapChecker.h>
#include <pedrela/CompareBoringTestDataChecker.h>
#include <pedrela/ExistBoringTestChecker.h>
#include <pedrela/FixedBoringTestDataChecker.h>
#include <pedrela/NamingBoringTestChecker.h>
#include <pedrela/NumRangeBoringTestChecker.h>
#include <pedrela/STListFileChecker.h>
#include <pedrela/SoilRoles.h>
#include <pedrela/TSFileChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

DataChecker::DataChecker(IRule* rule) : RuleCheckerImpl(rule) {}

DataChecker::~DataChecker() = default;

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    switch (checkID) {
        case 3: return newSoilChecker<NamingBoringTestChecker>(getIRule());
        case 5: return newSoilChecker<FixedBoringTestDataChecker>(getIRule());
        case 7: return newSoilChecker<NumRangeBoringTestChecker>(getIRule());
        case 8: return newSoilChecker<CompareBoringTestDataChecker>(getIRule());
        default: return RuleCheckerImpl::createCommonDataChecker(checkID);
    }
}

IDataLastChecker* DataChecker::createLastChecker(uint32_t checkID) {
    switch (checkID) {
        case 1: return newSoilChecker<BoringTestOverlapChecker>(getIRule());
        case 2: return newSoilChecker<ExistBoringTestChecker>(getIRule());
        default: return RuleCheckerImpl::createLastChecker(checkID);
    }
}

IDataDiskLastChecker* DataChecker::createDiskLastChecker(uint32_t checkID) {
    if (checkID == 1002) return newSoilChecker<STListFileChecker>(getIRule());
    if (checkID == 1003) return newSoilChecker<TSFileChecker>(getIRule());
    return RuleCheckerImpl::createDiskLastChecker(checkID);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
