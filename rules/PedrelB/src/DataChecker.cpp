/*
 * Chooses checkers by check id: three ids get this edition's classes, and the rest go on to the
 * factory of July 2003, so a check that is the same in both editions needs no line here.
 */
#include <pedrelb/DataChecker.h>

#include <pedrelb/CompareBoringTestDataChecker.h>
#include <pedrelb/STListFileChecker0210.h>
#include <pedrelb/TSFileChecker0200.h>

#include <pedrela/SoilRoles.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

DataChecker::DataChecker(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H15_07::DataChecker(rule) {}

DataChecker::~DataChecker() = default;

// Only id 8 is caught here; 1002 and 1003 passed to this method would go to the base, as they are
// matched among the disk-last checks.
IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    if (checkID == 8) return mlit_doboku_kouji_BORING_TEST_H15_07::newSoilChecker<CompareBoringTestDataChecker>(getIRule());
    return mlit_doboku_kouji_BORING_TEST_H15_07::DataChecker::createCommonDataChecker(checkID);
}

IDataDiskLastChecker* DataChecker::createDiskLastChecker(uint32_t checkID) {
    if (checkID == 1002) return mlit_doboku_kouji_BORING_TEST_H15_07::newSoilChecker<STListFileChecker0210>(getIRule());
    if (checkID == 1003) return mlit_doboku_kouji_BORING_TEST_H15_07::newSoilChecker<TSFileChecker0200>(getIRule());
    return mlit_doboku_kouji_BORING_TEST_H15_07::DataChecker::createDiskLastChecker(checkID);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
