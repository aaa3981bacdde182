// The rule of the design-index guideline of May 2008: OstraA's readers, image view and inspection
// list, OstraB's catalogue, its own check factory (its own standard check, OstraA's fixed-value
// check); every other role is the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_H20_05 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_inded_H20_05
