// The rule of the core photographs of the geology guideline of October 2016: NuklaA's reader, image
// view and reader of unlisted files, and a check factory of its own; every other role is the
// engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H28_10 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1, 4 and 6 as NuklaA's, 2 this pack's check factory; every other role is the engine's.
    // Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H28_10
