/*
 * Adds no checking here: the constructor passes the rule and the reporter on to the H15_03
 * checker.
 */
#include <tamrikc/SurveyOriginalChecker.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

SurveyOriginalChecker::SurveyOriginalChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_sekkei_survey_H15_03::SurveyOriginalChecker(rule, reporter) {}

SurveyOriginalChecker::~SurveyOriginalChecker() = default;

}  // namespace mlit_doboku_sekkei_survey_H20_05
