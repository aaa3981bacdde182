// The rule of the design-index guideline of August 2001 (INDEX_D.XML): its own readers, check
// factory, image view, inspection list and catalogue; the inspection view, the relation and every
// other role are the engine's.
// Later index packs construct the classes of this pack, so every class is exported whole.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1 reader, 2 check factory, 4 image view, 6 reader of unlisted files, 7 inspection list,
    // 8 catalogue; every other role is the engine's. Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_inded_h13_08
