// The check factory of the index file of May 2008: its own standard checker (check id 0), OstraA's
// fixed-value checker (check id 5), the engine's checkers for every other id.
#pragma once

#include <moldo/RuleCheckerImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_H20_05 {

class RZ_EXPORT DataChecker : public RuleCheckerImpl {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
    IDataChecker* createCommonStandardCheker() override;
};

}  // namespace mlit_doboku_sekkei_inded_H20_05
