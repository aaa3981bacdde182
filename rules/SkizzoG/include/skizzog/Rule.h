// The rule of the drawing management file (DRAWING.XML) of the client agency's guideline H30_04:
// the client roles of SkizzoE, each of this pack's classes (see ClientClasses.h); every other
// role is the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H30_04 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H30_04
