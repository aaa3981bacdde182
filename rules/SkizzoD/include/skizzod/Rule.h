// The rule of the drawing management file (DRAWING.XML) of the CAD drafting standard of March
// 2017: its check factory, and the May 2008 pack's reader, relation and reader of unlisted files;
// every other role is the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_H29_03 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1 reader, 2 check factory, 5 relation, 6 reader of unlisted files; every other role
    // is the engine's. Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_drawing_H29_03
