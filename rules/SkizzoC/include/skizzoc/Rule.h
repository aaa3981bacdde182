// The rule of the drawing management file (DRAWING.XML) of the CAD drafting standard of May 2008:
// its reader (attribute and raster files of their own), check factory, relation (an object may
// take part in several relations) and reader of unlisted files; every other role is the engine's. SkizzoD constructs the classes of this pack,
// so every class is exported whole.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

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

}  // namespace mlit_doboku_sekkei_drawing_H20_05
