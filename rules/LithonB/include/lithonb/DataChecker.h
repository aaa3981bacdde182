// The check factory of the boring logs of June 2004: LithonA's (naming, check id 3), with this
// guideline's boring data file checker for disk-last id 1001; every other check, the boring drawings
// of id 1009 among them, is the engine's.
#pragma once

#include <lithona/DataChecker.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H16_06 {

class RZ_EXPORT DataChecker : public mlit_doboku_sekkei_BORING_H15_07::DataChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_BORING_H16_06
