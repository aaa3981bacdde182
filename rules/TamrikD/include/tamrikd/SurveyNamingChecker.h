// Check id 3 of the survey documents: each value of a row's "項目名" against the row's naming rule
// (TamrikC's character types of "命名規則", "例外" and "その他"), never the survey class master.
// Messages of "命名チェック": "1" Evaluation::Error the naming rule, "2" Evaluation::Error not 8.3, in that order.
#pragma once

#include <tamrikc/SurveyNamingChecker.h>

#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_sruvey_DOC_H20_05 {

class RZ_EXPORT SurveyNamingChecker : public mlit_doboku_sekkei_survey_H20_05::SurveyNamingChecker {
public:
    SurveyNamingChecker(IRule* rule, CheckErrReporter* reporter);
    ~SurveyNamingChecker() override;

    // False when something was reported; an object without XML data ends it with true.
    bool check(IRoroz* object) const override;

protected:
    // NAMING_ERROR when the naming rule fails the value, NAMING_OK otherwise.
    mlit_doboku_sekkei_survey_H15_03::CheckReturnTyp check_SurveyNamingRule(IRoroz* object,
                                                                           const std::string& fileName) const override;
};

}  // namespace mlit_doboku_sekkei_sruvey_DOC_H20_05
