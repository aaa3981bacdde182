// The inspection view of the survey agency variant of edition H20_05, for the packs that build on
// it: the first agency variant's view, leaving out image files registered outside the guideline's
// folders (isOutsideImageFile) unless the survey rule is of the ministry ("国土交通省") and of one
// of its eight cadastral versions; without a survey rule they are left out.
#pragma once

#include <tamrika/InspectViewCreaterDepend.h>

#include <win32/module.h>

class IRoroz;

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

// A file registered outside the guideline's folders (999001) whose extension is "SAF", "TIF" or
// "JPG", in any case.
RZ_EXPORT bool isOutsideImageFile(IRoroz* object);

class RZ_EXPORT InspectViewCreaterDepend : public maff_doboku_sekkei_survey_depend_H15_09::InspectViewCreaterDepend {
public:
    explicit InspectViewCreaterDepend(IRule* rule);
    ~InspectViewCreaterDepend() override;

protected:
    // The base's test, then the exclusion; the survey rule is looked up only for an outside image
    // file. BrumeException without the work-area manager or the rules factory.
    bool checkTargetNode(TreeNode* node, ViewNode* viewNode) override;
    using maff_doboku_sekkei_survey_depend_H15_09::InspectViewCreaterDepend::checkTargetNode;
};

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
