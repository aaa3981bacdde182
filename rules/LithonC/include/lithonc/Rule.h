// The rule of the boring logs of the geology guideline of December 2008 (BORING.XML): LithonA's
// readers, views and inspection list, a check factory and a catalogue of its own; the relation and
// every other role are the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H20_08 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1, 3, 4, 6 and 7 as LithonA's, 2 this pack's check factory, 8 its own catalogue; every
    // other role is the engine's. Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_BORING_H20_08
