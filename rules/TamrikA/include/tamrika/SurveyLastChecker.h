// Last check 103 of the survey packs: every value of the row's element ("項目名") in the records of
// the targeted kinds must name a file registered below the folder "SURVEY" of the current medium.
// Each that does not is one check record written straight to the check log: Evaluation::Error,
// "測量固有チェック" "1" as it stands, "ファイル名" the kind's name in the structure master and
// "ObjectID" "0".
#pragma once

#include <axiomet/IDataLastChecker.h>
#include <win32/module.h>

#include <string>

class CheckerItems;

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT SurveyLastChecker : public IDataLastChecker {
public:
    SurveyLastChecker(IRule* rule, CheckErrReporter* reporter);
    ~SurveyLastChecker() override;

    // Nothing; the records are examined by action.
    bool check(IRoroz* object) const override;
    // Check_Main of every targeted record and row; the answer of the last, true without any.
    // BrumeException without a work area.
    bool action() const override;

protected:
    // False only when the record's XML data cannot be had.
    virtual bool Check_Main(IRoroz* target) const;
    virtual bool AppendErrProperties(IRoroz* target, const std::string& itemName, const std::string& value,
                                     const std::string& messageNo, bool withObjectID) const;
    // The kind's name in the rule's structure master; empty when it cannot be read.
    virtual std::string getRegFileName(IRoroz* target) const;

    bool createErrProperties(IRoroz* target, const std::string& itemName, const std::string& value,
                             const std::string& message, bool withObjectID) const;

    mutable CheckerItems* m_pCurItems = nullptr;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
