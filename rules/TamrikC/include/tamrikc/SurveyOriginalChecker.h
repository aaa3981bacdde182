// Check id 104 of both check factories of edition H20_05: the first survey pack's survey-folder
// check under this pack's name, unchanged.
#pragma once

#include <tamrika/SurveyOriginalChecker.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

class RZ_EXPORT SurveyOriginalChecker : public mlit_doboku_sekkei_survey_H15_03::SurveyOriginalChecker {
public:
    SurveyOriginalChecker(IRule* rule, CheckErrReporter* reporter);
    ~SurveyOriginalChecker() override;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
