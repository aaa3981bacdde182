// Check id 3 of the agency check factory of edition H20_05: the first survey pack's naming check,
// with this guideline's survey-class test and naming rule. A name's compared part ("SCHM…" and
// "CODE…" as those keys) must equal the key of a format of its place, a "?" of the key standing for
// any one character; the first position of the format's serial run takes a digit or an upper-case
// letter ("_" too for TIF and JPG), the others digits; the holding folder must be one of the
// format's classes. The naming rule, or "例外" for a name whose "." stands at its length, gives each
// run of one lower-case letter a character type: "N", "C", "NC", "NCA" or "D" (with "その他" as its
// decimal position).
#pragma once

#include <tamrika/SurveyNamingChecker.h>

#include <win32/module.h>

#include <list>
#include <string>

namespace mlit_doboku_sekkei_survey_H20_05 {

class RZ_EXPORT SurveyNamingChecker : public mlit_doboku_sekkei_survey_H15_03::SurveyNamingChecker {
public:
    SurveyNamingChecker(IRule* rule, CheckErrReporter* reporter);
    ~SurveyNamingChecker() override;

protected:
    mlit_doboku_sekkei_survey_H15_03::CheckReturnTyp check_SurveyClassMaster(
        IRoroz* object, const std::string& fileName) const override;
    bool checkChgString(const std::string& name) const override;
    // The runs of the pattern against their character types; a part shorter than its run fails.
    virtual bool checkChgStringSub(const std::string& name, const std::string& pattern, const std::string& other) const;

private:
    // Records of kind 6212 count too; the formats are the sub-class's under the later cadastral
    // versions of the folder's rule.
    mlit_doboku_sekkei_survey_H15_03::CheckReturnTyp getFormatStringFromMaster(IRoroz* object,
                                                                               std::list<std::string>& formats,
                                                                               std::string& suffix) const override;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
