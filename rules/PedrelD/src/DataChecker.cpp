/*
 * Chooses the checker object for a check id. Ids 3 and 8 among the common checks and 1002 and 1003
 * among the disk-last checks get this edition's classes; other ids fall through to the December
 * 2008 factory, which decides what they yield.
 */
#include <pedreld/DataChecker.h>

#include <pedreld/CompareBoringTestDataChecker.h>
#include <pedreld/NamingBoringTestChecker.h>
#include <pedreld/STListFileChecker0400.h>
#include <pedreld/TSFileChecker0400.h>

#include <pedrela/SoilRoles.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

DataChecker::DataChecker(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H20_08::DataChecker(rule) {}

DataChecker::~DataChecker() = default;

// Compare before delegating: the base must not see 3 or 8, or it would answer for its own edition.
IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    if (checkID == 3) return mlit_doboku_kouji_BORING_TEST_H15_07::newSoilChecker<NamingBoringTestChecker>(getIRule());
    if (checkID == 8) return mlit_doboku_kouji_BORING_TEST_H15_07::newSoilChecker<CompareBoringTestDataChecker>(getIRule());
    return mlit_doboku_kouji_BORING_TEST_H20_08::DataChecker::createCommonDataChecker(checkID);
}

// 1002 is the soil-test list, 1003 the data sheets; both need this edition's DTD names, which
// these classes carry.
IDataDiskLastChecker* DataChecker::createDiskLastChecker(uint32_t checkID) {
    if (checkID == 1002) return mlit_doboku_kouji_BORING_TEST_H15_07::newSoilChecker<STListFileChecker0400>(getIRule());
    if (checkID == 1003) return mlit_doboku_kouji_BORING_TEST_H15_07::newSoilChecker<TSFileChecker0400>(getIRule());
    return mlit_doboku_kouji_BORING_TEST_H20_08::DataChecker::createDiskLastChecker(checkID);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
