#include <tamrika/InspectViewCreater.h>
#include <tamrika/SurveyCheckSupport.h>

namespace mlit_doboku_sekkei_survey_H15_03 {

InspectViewCreater::InspectViewCreater(IRule* rule) : InspectViewSurveyCreater(rule) { createViewDefMaster(); }

InspectViewCreater::~InspectViewCreater() = default;

IMaster* InspectViewCreater::getViewDefMasterExtend() {
    return extendByAreas([this](RorozXmlData* xml, ViewDefMasterOperator& op) { return setFieldInfo(xml, op); });
}

bool InspectViewCreater::setFieldInfo(RorozXmlData* xml, ViewDefMasterOperator& op) { return addAreaFolder(xml, op); }

bool InspectViewCreater::sortFolder(ViewDefMasterOperator& op) { return moveSurveyFoldersLast(op); }

bool InspectViewCreater::checkTargetNode(TreeNode* node) { return !isUserFile(node) || checkRegistUserFile(node); }

bool InspectViewCreater::checkRegistUserFile(TreeNode* node) {
    return !tamrik::isAtOrBelowKind(node, tamrik::userHidingKinds());
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
