// The rule of the boring logs of the geology guideline of June 2004 (BORING.XML): the readers of July
// 2003 and a check factory of its own; its views, inspection list and catalogue are LithonA's, the
// relation and every other role the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H16_06 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1, 3, 4, 6 and 7 as LithonA's, 2 this pack's check factory, 8 LithonA's; every
    // other role is the engine's. Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_BORING_H16_06
