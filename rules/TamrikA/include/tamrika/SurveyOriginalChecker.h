// Check id 104 of the survey packs: the folder elements of a survey information record against
// the survey class master. A record or result folder path (the wordings of label kinds 2 and 3)
// must end in a folder the master knows, directly or as a level-3 format of its parent path, and
// a numbered folder's suffix must be digits and upper-case letters not starting with "0"; each
// division folder name (wording of kind 6) must be a regulation the master knows. Failures:
// "測量固有チェック" "3" with the value, Evaluation::Error. The rows are read in order up to the first that
// does not target the record. CompareFolderPathCheck ("2": a folder level that no medium holds)
// is for the later packs.
#pragma once

#include <axiomet/IDataChecker.h>
#include <win32/module.h>

#include <string>

class CheckerItems;

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT SurveyOriginalChecker : public IDataChecker {
public:
    SurveyOriginalChecker(IRule* rule, CheckErrReporter* reporter);
    ~SurveyOriginalChecker() override;

    bool check(IRoroz* object) const override;

protected:
    // The path element of the current row; `offending` the value when it fails.
    virtual bool FolderPathMasterCheck(IRoroz* object, std::string& offending) const;
    // The folder name of `element` as a regulation of the survey rule's class master; without
    // survey rule or class master it fails with `offending` left as it is.
    virtual bool FolderNameMasterCheck(IRoroz* object, const std::string& element, std::string& offending) const;
    // Every folder level of the current row's elements (outermost first, below "SURVEY") on some
    // medium of the run; reports the levels no medium holds. False only when the XML data cannot
    // be had.
    virtual bool CompareFolderPathCheck(IRoroz* object) const;
    // The Evaluation::Error report of message `number` formatted with the value; the reporter's answer.
    virtual bool AppendErrProperties(IRoroz* object, const std::string& item, const std::string& value,
                                     const std::string& number) const;

    mutable CheckerItems* m_pCurItems = nullptr;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
