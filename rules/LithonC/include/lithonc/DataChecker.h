// The check factory of the boring logs of December 2008: LithonA's (naming, check id 3), with this
// guideline's checkers of the boring data files (disk-last id 1001) and of the boring drawings
// (1009); every other check is the engine's.
#pragma once

#include <lithona/DataChecker.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H20_08 {

class RZ_EXPORT DataChecker : public mlit_doboku_sekkei_BORING_H15_07::DataChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

// The version's checker of the boring data files for 1001 and of the boring drawings for 1009;
// null for any other id.
template <class DataFile, class Drawing>
IDataDiskLastChecker* newBoringLogChecker(IRule* rule, uint32_t checkID) {
    switch (checkID) {
        case 1001: return mlit_doboku_sekkei_BORING_H15_07::newCheckerWithReporter<DataFile>(rule);
        case 1009: return mlit_doboku_sekkei_BORING_H15_07::newCheckerWithReporter<Drawing>(rule);
        default: return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_BORING_H20_08
