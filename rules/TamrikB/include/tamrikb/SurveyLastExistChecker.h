// The final-existence check (105) of the survey agency variant of edition H16_06: the first
// variant's, reporting the "OTHRS" result classes like any other and with message "6" of
// "測量固有チェック".
#pragma once

#include <tamrika/SurveyLastExistChecker.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_depend_H16_06 {

class RZ_EXPORT SurveyLastExistChecker : public maff_doboku_sekkei_survey_depend_H15_09::SurveyLastExistChecker {
public:
    SurveyLastExistChecker(IRule* rule, CheckErrReporter* reporter);
    ~SurveyLastExistChecker() override;

protected:
    bool isOutsideDataNoCheck(const Entry& entry) const override;
    std::string getCheckID() const override;
};

}  // namespace mlit_doboku_sekkei_survey_depend_H16_06
