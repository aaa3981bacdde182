// The topographic inspection view of edition H20_05: the topographic placing of result files, and
// image files registered outside the guideline (SAF, TIF, JPG of kind 999001) left out whatever
// the guideline version.
#pragma once

#include <tamrike/ViewCreaters.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_chikei_H20_05 {

class RZ_EXPORT InspectViewCreaterDepend : public mlit_doboku_sekkei_survey_chikei_H15_03::InspectViewCreaterDepend {
public:
    explicit InspectViewCreaterDepend(IRule* rule);
    ~InspectViewCreaterDepend() override;

protected:
    // The topographic test, then the exclusion.
    bool checkTargetNode(TreeNode* node, ViewNode* viewNode) override;
    using mlit_doboku_sekkei_survey_chikei_H15_03::InspectViewCreaterDepend::checkTargetNode;
};

}  // namespace mlit_doboku_sekkei_survey_chikei_H20_05
