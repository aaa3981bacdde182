// The rule of the other geology files of the guideline of October 2016 (OTHRFLS.XML in
// BORING/OTHRS): NuklaA's reader and image view, the engine's check factory (the checks are the
// engine's: duplicates, existence and the 8.3 name of the listed files, the files of OTHRS that
// are not listed) and this pack's reader of unlisted files; every other role is the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_OTHRS_H28_10 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1, 2, 4 and 6 as above; every other role is the engine's. Null when the object cannot
    // be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_kouji_BORING_OTHRS_H28_10
