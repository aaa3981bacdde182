// The rule of the drawing management file (DRAWING.XML) of the CAD drafting standard of June 2004:
// its drawing reader with sub-folders, check factory and reader of unlisted files with folders of
// other data; every other role is the engine's. Later drawing packs construct the classes of this
// pack, so every class is exported whole.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1 reader, 2 check factory, 6 reader of unlisted files; every other role is the
    // engine's. Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
