// Last check 1 of the survey agency variants: the engine's overlap checks and two of the survey
// packs. Check type "Y": a value may occur once in a folder (the folder of the record's parent, or
// of its grandparent when that one has no path); every later occurrence in the same folder is
// reported ("重複データチェック" "2" with the element, Evaluation::Error). After the engine's serial checks,
// every number from 1 to the count of serial values collected must occur as written; each that
// does not is one check record of the first target ("シリアル番号", Evaluation::Error, "4" as it stands;
// the missing number is not in it).
#pragma once

#include <tamrika/SurveyOverlapList.h>

#include <moldo/OverlapChecker.h>
#include <win32/module.h>

#include <string>

class CheckErrReporter;

namespace tamrik {

// The within-folder step of the survey overlap checkers of both generations: the value of the
// element is recorded with the folder of the record's parent (or grandparent), and reported as
// "重複データチェック" "2" when the list held it already. False for an empty value or a repeat.
RZ_EXPORT bool overlapWithinFolder(SurveyOverlapList& list, CheckErrReporter* reporter, IRoroz* object,
                                   const std::string& value, const std::string& element);

}  // namespace tamrik

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT OverlapSurveyChecker : public OverlapChecker {
public:
    OverlapSurveyChecker(IRule* rule, CheckErrReporter* reporter);
    ~OverlapSurveyChecker() override;

    // The engine's checks, then the serial-number completeness; true.
    bool action() const override;

protected:
    // Type "Y" only; any other type passes untouched.
    bool check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                            const std::string& element) const override;
    // False when a number is missing and the structure master cannot be read.
    virtual bool check_SeriestNum() const;
    // False for an empty value or an earlier equal one.
    virtual bool check_Overlap_SimpleEx(IRoroz* object, const std::string& value, const std::string& element) const;

    mutable tamrik::SurveyOverlapList m_SimpleExList;

private:
    // Whether the rule's schema master reads; asked once.
    bool schemaReadable() const;
    mutable int m_schemaReadable = -1;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
