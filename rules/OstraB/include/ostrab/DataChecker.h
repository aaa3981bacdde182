// The check factory of the index file of June 2004: OstraA's fixed-value checker for check id 5,
// the engine's checkers (the standard check among them) for every other id.
#pragma once

#include <moldo/RuleCheckerImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_h16_06 {

class RZ_EXPORT DataChecker : public RuleCheckerImpl {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_inded_h16_06
