// The rule of the survey management file (SURVEY.XML) of edition H20_05: its own reader, reader of
// files outside the guideline, check factory, views and inspection list, and the first survey
// pack's catalogue; every other role is the engine's.
#pragma once

#include <moldo/RuleImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Roles 1 reader, 2 check factory, 3 inspection view, 4 image view, 6 reader of files outside
    // the guideline, 7 inspection list and 8 catalogue; every other role is the engine's. Null
    // when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
