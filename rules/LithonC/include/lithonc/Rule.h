// The rule of the boring logs of the geology guideline of December 2008 (BORING.XML): LithonA's
// readers and a check factory of its own; the views, the inspection list, the catalogue, the
// relation and every other role are the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H20_08 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1 and 6 as LithonA's, 2 this pack's check factory; every other role is the engine's.
    // Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_BORING_H20_08
