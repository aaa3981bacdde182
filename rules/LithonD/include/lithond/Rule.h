// The rule of the boring logs of the geology guideline of October 2016 (BORING.XML): LithonA's
// readers, views and inspection list, LithonC's catalogue and a check factory of its own; the
// relation and every other role are the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H28_10 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1, 3, 4, 6 and 7 as LithonA's, 2 this pack's check factory, 8 LithonC's; every
    // other role is the engine's. Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_BORING_H28_10
