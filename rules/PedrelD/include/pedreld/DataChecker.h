// The check factory of the soil tests of October 2016: the naming, comparison, soil-test
// list and data-sheet checks of this edition; every other check as December 2008's.
#pragma once

#include <pedrelc/DataChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT DataChecker : public mlit_doboku_kouji_BORING_TEST_H20_08::DataChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
