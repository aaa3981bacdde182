// The check factory of the agency's own guideline (role 2): the engine's, with this pack's format
// check (4, WBS codes) and file comparison (129); no data comparison (8). No client scope applies.
#pragma once

#include <moldo/RuleCheckerImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

class RZ_EXPORT DataChecker : public RuleCheckerImpl {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
