// The check factory of the soil tests of June 2004: the data-sheet check of this edition (disk-last
// 1003); every other check as July 2003's.
#pragma once

#include <pedrela/DataChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

class RZ_EXPORT DataChecker : public mlit_doboku_kouji_BORING_TEST_H15_07::DataChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
