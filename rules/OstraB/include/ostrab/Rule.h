// The rule of the design-index guideline of June 2004: OstraA's readers, image view and inspection
// list, its own check factory (the engine's standard check, OstraA's fixed-value check) and
// catalogue; every other role is the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_h16_06 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_inded_h16_06
