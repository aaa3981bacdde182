// Check id 5 of the first survey guideline: the engine's fixed values, and for a row of check type
// "等級" (any letter case) the grade check of a survey information record: when its "測量区分" is
// exactly the row's "その他", its "等級" must be one of the row's "固定データ" ("固定データチェック"
// "1", Evaluation::Error, content the grade). An object without XML data ends the check with false.
#pragma once

#include <moldo/FixedDataChecker.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT FixedSurveyDataChecker : public FixedDataChecker {
public:
    FixedSurveyDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~FixedSurveyDataChecker() override;

    bool check(IRoroz* object) const override;

    // The grade check of the current row; true when the division is not the row's or a value is
    // missing.
    virtual bool Survey_TFixedDataCheck(IRoroz* object, const std::string& otherValue) const;
    // The grade check on the management file's own document (every "測量情報" element); nothing
    // of this system calls it.
    virtual bool ruleCheckA(IRoroz* object) const;
    // Whether a "等級" row of the division lists the grade (as atoi reads both); true when no row
    // is of the division.
    virtual bool ruleCheckASub(IRoroz* object, const std::string& division, const std::string& grade) const;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
