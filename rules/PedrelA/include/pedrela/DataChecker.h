// The check factory of the soil tests: the overlap (check id 1) and existence (2) last checks, the
// fixed-value (5) and comparison (8) checks, the naming check of the data folders (3), the range
// check of their coordinates (7), the soil-test list check (disk-last 1002) and the data-sheet
// check (1003), each with a reporter of its own; every other check is the engine's.
#pragma once

#include <moldo/RuleCheckerImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT DataChecker : public RuleCheckerImpl {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
