// The check factory of the index file: the pack's standard checker (check id 0) and fixed-value
// checker (check id 5); every other check is the engine's.
#pragma once

#include <moldo/RuleCheckerImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

class RZ_EXPORT DataChecker : public RuleCheckerImpl {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
    IDataChecker* createCommonStandardCheker() override;
};

}  // namespace mlit_doboku_sekkei_inded_h13_08
