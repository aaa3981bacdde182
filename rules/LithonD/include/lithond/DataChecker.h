// The check factory of the boring logs of October 2016: LithonA's (naming, check id 3), with this
// guideline's checkers of the boring data files (disk-last id 1001) and of the boring drawings
// (1009); every other check is the engine's.
#pragma once

#include <lithonc/DataChecker.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H28_10 {

class RZ_EXPORT DataChecker : public mlit_doboku_sekkei_BORING_H20_08::DataChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_BORING_H28_10
