// The check factory of the boring logs: the naming check of the boring data files and columnar
// sections (check id 3) and the check of the boring exchange data files (disk-last id 1001); every
// other check is the engine's.
#pragma once

#include <moldo/RuleCheckerImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

class RZ_EXPORT DataChecker : public RuleCheckerImpl {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_BORING_H15_07
