// Disk-last check 1004 of the survey packs: the CAD drafting-standard check of survey drawings as
// the file-kind checks run it, with the survey drawing kind "LC" and the work types of the CAD
// definition master's "対象工種" records marked "001" (their "条件") instead of the user's choice.
#pragma once

#include <sentrel/CADDrawingStandardChecker.h>
#include <win32/module.h>

namespace maff_doboku_sekkei_survey_depend_H15_09 {

class RZ_EXPORT CADSurveyStandardChecker : public CADDrawingStandardChecker {
public:
    // BrumeException when the active product has no work area.
    CADSurveyStandardChecker(IRule* rule, CheckErrReporter* reporter);
    ~CADSurveyStandardChecker() override;

protected:
    std::string getDrawKind() const override;
    // Appends the work types; RED_CHECK when the list then holds any, else RED_NOT_MADE.
    RED_SETTING_CREATE_RET getCommonConstKind(std::list<std::string>& kinds) const override;
};

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
