#include "RuleSurveyResultFileRegisterOperator.h"
#include "SurveyRusultFolderRegister.h"

#include <tamrikc/RuleSurveyInfoFileRegisterOperator.h>
#include <tamrikc/SurveyInfoFileRegisterItem.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

namespace first = mlit_doboku_sekkei_survey_H15_03;

RuleSurveyInfoFileRegisterOperator::RuleSurveyInfoFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master)
    : first::RuleSurveyInfoFileRegisterOperator(node, rule, master) {}

RuleSurveyInfoFileRegisterOperator::~RuleSurveyInfoFileRegisterOperator() = default;

first::RuleSurveyResultFileRegisterOperator*
RuleSurveyInfoFileRegisterOperator::createSurveyResultFileRegisterOperator() {
    return new RuleSurveyResultFileRegisterOperator(nullptr, m_rule, nullptr);
}

first::SurveyInfoFileRegisterItem* RuleSurveyInfoFileRegisterOperator::createSurveyInfoFileRegisterItem(
    IImageReadItem* parent, first::RuleSurveyResultFileRegisterOperator* op) {
    return new SurveyInfoFileRegisterItem(parent, op);
}

std::unique_ptr<first::SurveyRusultFolderRegister> RuleSurveyInfoFileRegisterOperator::createResultFolderRegister() {
    return std::make_unique<SurveyRusultFolderRegister>(m_specNode, m_rule, m_master, this);
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
