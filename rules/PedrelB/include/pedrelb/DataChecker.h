// The check factory of the soil tests of June 2004: the comparison (8), soil-test list (disk-last
// 1002) and data-sheet (disk-last 1003) checks of this edition; every other check as July 2003's.
#pragma once

#include <pedrela/DataChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

class RZ_EXPORT DataChecker : public mlit_doboku_kouji_BORING_TEST_H15_07::DataChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
