// The rule of the soil tests of the geology guideline of December 2008: the relation
// of July 2003 with this pack's reader, check factory and reader of unlisted files; every other role is the
// engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
