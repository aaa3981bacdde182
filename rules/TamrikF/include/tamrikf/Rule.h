// The rule of the topographic survey sub-file of edition H16_06: the topographic reader and view
// builders of H15_03, the H16_06 agency check factory and the agency inspection list; every other
// role is the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_chikei_H16_06 {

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

}  // namespace mlit_doboku_sekkei_survey_chikei_H16_06
