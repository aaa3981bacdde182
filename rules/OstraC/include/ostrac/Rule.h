// The rule of the client edition's design-index guideline of April 2007: OstraA's readers, image
// view and inspection list, OstraB's catalogue, its own check factory (OstraB's, switched off by
// the client's pair master); every other role is the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_indedvesk_h19_04 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_indedvesk_h19_04
