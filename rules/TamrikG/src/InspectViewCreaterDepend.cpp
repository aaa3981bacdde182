#include <tamrikg/InspectViewCreaterDepend.h>

#include <tamrikc/InspectViewCreaterDepend.h>

#include <garnox/TreeNode.h>

namespace mlit_doboku_sekkei_survey_chikei_H20_05 {

InspectViewCreaterDepend::InspectViewCreaterDepend(IRule* rule)
    : mlit_doboku_sekkei_survey_chikei_H15_03::InspectViewCreaterDepend(rule) {}
InspectViewCreaterDepend::~InspectViewCreaterDepend() = default;

bool InspectViewCreaterDepend::checkTargetNode(TreeNode* node, ViewNode* viewNode) {
    if (!mlit_doboku_sekkei_survey_chikei_H15_03::InspectViewCreaterDepend::checkTargetNode(node, viewNode)) return false;
    return node == nullptr || !mlit_doboku_sekkei_survey_depend_H20_05::isOutsideImageFile(node->getReference());
}

}  // namespace mlit_doboku_sekkei_survey_chikei_H20_05
