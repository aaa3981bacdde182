// Check id 3 of the survey agency variant: the file names of a record's element against the
// format strings that the survey class master gives for the record's place (its parent record's
// division and result class folders and the related survey information record's sub-division),
// the serial-number positions of the matching format, the parent's name against the format's class
// name, and the 8.3 form. Messages of "命名チェック": "1" Evaluation::Error (serial positions, the class
// master, a one-byte sub-division, the naming rule's character classes), "3" Evaluation::Warning no format for
// the place, "10" Evaluation::Warning the parent is not the class (item "測量成果名称", content the parent's
// name), "11" Evaluation::Warning no format fits, "2" Evaluation::Error not 8.3.
#pragma once

#include <moldo/NamingChecker.h>
#include <win32/module.h>

#include <functional>
#include <list>
#include <string>

namespace mlit_doboku_sekkei_survey_H15_03 {

// The verdicts of the survey naming tests.
enum CheckReturnTyp {
    NAMING_OK = 0,             // follows a format whose class is the parent's name
    NAMING_ERROR = 1,          // serial positions, class master, one-byte sub-division, character classes
    NAMING_NO_FORMAT = 2,      // the master gives no format for the place
    NAMING_NOTHING = 3,        // nothing to check
    NAMING_OTHER_CLASS = 4,    // the parent's name is not the format's class
    NAMING_NO_MATCH = 5,       // no format fits
};

class RZ_EXPORT SurveyNamingChecker : public NamingChecker {
public:
    SurveyNamingChecker(IRule* rule, CheckErrReporter* reporter);
    ~SurveyNamingChecker() override;

    // True when nothing was reported; an object without XML data ends it with true.
    bool check(IRoroz* object) const override;

    // The compared part of the name: up to and including the position of the last "a" of the
    // current row's "命名規則"; empty when the rule has none.
    std::string AnalysisStr(const std::string& fileName) const;

protected:
    virtual CheckReturnTyp check_SurveyNamingRule(IRoroz* object, const std::string& fileName) const;
    virtual CheckReturnTyp check_SurveyClassMaster(IRoroz* object, const std::string& fileName) const;
    // The level-4 format strings of the place and the sub-division's suffix character.
    virtual CheckReturnTyp getFormatStringFromMaster(IRoroz* object, std::list<std::string>& formats,
                                                     std::string& suffix) const;

    // The format look-up of getFormatStringFromMaster, with the survey information records of
    // `alsoKind` too (0: none more) and the formats by sub-division when `bySubDivision` says so
    // for the parent record and the sub-division.
    CheckReturnTyp formatsOfPlace(IRoroz* object, std::list<std::string>& formats, std::string& suffix,
                                  unsigned int alsoKind,
                                  const std::function<bool(IRoroz*, const std::string&)>& bySubDivision) const;

    // Calls `visit` with the row's "項目名" and each of its values, for every row whose targets take
    // the object's kind, the row made current first; true when every visit was. An object without
    // XML data ends it with true.
    bool forEachNamedValue(IRoroz* object,
                           const std::function<bool(const std::string& item, const std::string& value)>& visit) const;
    // Reports "2" Evaluation::Error for a value that is not 8.3; false then.
    bool report83Format(IRoroz* object, const std::string& item, const std::string& value) const;

private:
    // The first "?" of the text replaced; nothing without one.
    void replaceQuestionMark(IRoroz* object, std::string& text, const std::string& replacement) const;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
