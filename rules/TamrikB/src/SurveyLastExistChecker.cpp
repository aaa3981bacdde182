#include <tamrikb/SurveyLastExistChecker.h>

namespace mlit_doboku_sekkei_survey_depend_H16_06 {

SurveyLastExistChecker::SurveyLastExistChecker(IRule* rule, CheckErrReporter* reporter)
    : maff_doboku_sekkei_survey_depend_H15_09::SurveyLastExistChecker(rule, reporter) {}

SurveyLastExistChecker::~SurveyLastExistChecker() = default;

bool SurveyLastExistChecker::isOutsideDataNoCheck(const Entry&) const { return false; }

std::string SurveyLastExistChecker::getCheckID() const { return "6"; }

}  // namespace mlit_doboku_sekkei_survey_depend_H16_06
