// The rule of the boring logs of the geology guideline of July 2003 (BORING.XML): its reader, check
// factory, views, reader of unlisted files, inspection list and catalogue; the relation and every
// other role are the engine's.
// Later boring packs construct the classes of this pack, so every class is exported whole.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

#include <new>

namespace mlit_doboku_sekkei_BORING_H15_07 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1 reader, 2 check factory, 3 and 4 views, 6 reader of unlisted files, 7 inspection
    // list, 8 catalogue; every other role is the engine's. Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

// The role objects of this pack's readers, views and inspection list (roles 1, 3, 4, 6, 7), which
// the later boring packs hand out as they stand; null for other kinds.
RZ_EXPORT IRuleOperator* createBoringLogRole(IRule* rule, unsigned int kind);

// Role `kind` of a boring-log rule: the version's check factory `Checks` for 2, its catalogue
// `Catalogue` for 8, the readers of createBoringLogRole, the engine's for the rest. Null when the
// object cannot be made.
template <class Checks, class Catalogue>
IRuleOperator* boringLogOperator(RuleImpl* rule, unsigned int kind) {
    try {
        if (kind == 2) return new Checks(rule);
        if (kind == 8) return new Catalogue(rule);
        if (IRuleOperator* role = createBoringLogRole(rule, kind)) return role;
        return rule->RuleImpl::getOperator(kind);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
