// The rule of the soil tests of the geology guideline of June 2004: the reader, relation and views
// of July 2003 with this pack's check factory and reader of unlisted files; every other role is the
// engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
