// The rule of the soil tests of the geology guideline of July 2003 (GRNDTST.XML in BORING/TEST):
// its reader, check factory, views, inspection list, relation and reader of unlisted files; every
// other role is the engine's. Later soil-test packs construct the classes of this pack, so every class is exported
// whole.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1 reader, 2 check factory, 3 inspection view, 4 browsing view, 5 relation, 6 reader of
    // unlisted files, 7 inspection list; every other role is the engine's. Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
