// Last check 1 of the agency check factory of edition H20_05: the engine's overlap checks and two
// of the survey packs, with no serial-number completeness pass. Type "Y": a value may occur once in
// a folder (as the first survey pack's). Type "X": the same within the folder when the parent
// record's result name (6010, 1089) is one of the item's "チェック条件データ" (exactly), otherwise once over
// the whole medium as the engine's simple check. Both need the rule's schema master and the
// parent's XML data; without them the value is neither recorded nor reported.
#pragma once

#include <tamrika/SurveyOverlapList.h>

#include <moldo/OverlapChecker.h>
#include <win32/module.h>

#include <memory>
#include <string>

namespace mlit_doboku_sekkei_survey_H20_05 {

class ResultNameElement;

class RZ_EXPORT OverlapSurveyChecker : public OverlapChecker {
public:
    OverlapSurveyChecker(IRule* rule, CheckErrReporter* reporter);
    ~OverlapSurveyChecker() override;

protected:
    bool check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                            const std::string& element) const override;
    // False for an empty value or an earlier equal one in the same folder.
    virtual bool check_Overlap_SimpleEx(IRoroz* object, const std::string& value, const std::string& element) const;

    mutable tamrik::SurveyOverlapList m_SimpleExList;

private:
    // The result name's element in the rule's schema master, read once.
    mutable std::shared_ptr<ResultNameElement> m_resultName;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
