// The rule of the drawing management file (DRAWING.XML) of the client agency's guideline H19_04:
// the client readers of the management file and of unlisted files (the image and view folders),
// the client check factory and inspection list; every other role is the engine's. Later client drawing
// packs construct the classes of this pack, so every class is exported whole.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
