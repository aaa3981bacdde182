// The rule of the core photographs of the geology guideline of July 2003: its reader, check factory,
// image view and reader of unlisted files; every other role is the engine's.
// The later core-photograph packs hand out the classes of this pack, so every class is exported whole.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

#include <new>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1 reader, 2 check factory, 4 image view, 6 reader of unlisted files; every other role
    // is the engine's. Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

// The role objects of this pack's readers and view, which the later packs hand out as they stand;
// null for other kinds.
RZ_EXPORT IRuleOperator* createCorePhotoRole(IRule* rule, unsigned int kind);

// Role `kind` of a core-photograph rule: the version's check factory `Checks` for 2, the readers and
// view of createCorePhotoRole, the engine's for the rest. Null when the object cannot be made.
template <class Checks>
IRuleOperator* corePhotoOperator(RuleImpl* rule, unsigned int kind) {
    try {
        if (kind == 2) return new Checks(rule);
        if (IRuleOperator* role = createCorePhotoRole(rule, kind)) return role;
        return rule->RuleImpl::getOperator(kind);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
