// The rule of a role-table survey pack (levelling, river and route sub-files): the agency variant's
// reader, views and inspection list, and the pack's check factory. The pack's build names the
// namespace (TAMRIK_ROLE_NAMESPACE); every other role is the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace TAMRIK_ROLE_NAMESPACE {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1 reader, 2 check factory, 3 inspection view, 4 image view and 7 inspection list; every
    // other role is the engine's. Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace TAMRIK_ROLE_NAMESPACE
