// Check id 8 of the first survey guideline: the engine's comparison, where "E" on the item
// "測量区域No" (any letter case) asks instead whether the record relates to a survey area (6003);
// a record that does not is reported by the engine ("データ比較チェック" "6").
#pragma once

#include <moldo/CompareDataChecker.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT CompareSurveyDataChecker : public CompareDataChecker {
public:
    CompareSurveyDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CompareSurveyDataChecker() override;

    bool check(IRoroz* object) const override;

protected:
    bool isExistAinB(IRoroz* object, const std::string& itemA, const std::string& itemB) const override;

private:
    // Whether a related object is a survey area; false without a relation role.
    bool isKuikiNoInKuikiBango(IRoroz* object) const;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
