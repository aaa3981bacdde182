// Last check 11 of the survey documents: a document's extension must be one that the survey class
// master allows for the class of its name's first five characters (an 8.3 name of eight) in the
// folder "/SURVEY/<its folder>". A stem of five characters or fewer fails; a name whose first "."
// is not its ninth character passes unlooked. The first survey pack reports the failures.
#pragma once

#include <tamrikc/ExtensionSurveyChecker.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_sruvey_DOC_H20_05 {

class RZ_EXPORT ExtensionSurveyChecker : public mlit_doboku_sekkei_survey_H20_05::ExtensionSurveyChecker {
public:
    ExtensionSurveyChecker(IRule* rule, CheckErrReporter* reporter);
    ~ExtensionSurveyChecker() override;

protected:
    // True for a file without path or parent; false without the survey class master.
    bool checkFileExt(IRoroz* file) const override;
};

}  // namespace mlit_doboku_sekkei_sruvey_DOC_H20_05
