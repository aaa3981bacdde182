// The check factory of the soil tests of December 2008: the naming, comparison, soil-test
// list and data-sheet checks of this edition; every other check as June 2004's.
#pragma once

#include <pedrelb/DataChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT DataChecker : public mlit_doboku_kouji_BORING_TEST_H16_06::DataChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
