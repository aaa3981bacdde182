/*
 * Register items for survey records and survey results, which leave the creation of their children
 * to the shared step tamrik::itemChildren; the result item differs only in the operator type it
 * demands.
 */
#include <tamrika/RuleSurveyResultFileRegisterOperator.h>

#include <tamrika/SurveyInfoFileRegisterItem.h>
#include <tamrika/SurveySteps.h>

namespace mlit_doboku_sekkei_survey_H15_03 {

SurveyInfoFileRegisterItem::SurveyInfoFileRegisterItem(IImageReadItem* parent, FileRegisterOperator* op)
    : FileRegisterItem(parent, op) {}

SurveyInfoFileRegisterItem::~SurveyInfoFileRegisterItem() = default;

// The lambda names the base class explicitly; an unqualified call would come back to this override
// and recurse.
int SurveyInfoFileRegisterItem::createChildren(std::list<IImageReadItem*>& children) {
    return tamrik::itemChildren(m_operator, this, children,
                                [this, &children] { return FileRegisterItem::createChildren(children); });
}

SurveyResultFileRegisterItem::SurveyResultFileRegisterItem(IImageReadItem* parent,
                                                           RuleSurveyResultFileRegisterOperator* op)
    : SurveyInfoFileRegisterItem(parent, op) {}

SurveyResultFileRegisterItem::~SurveyResultFileRegisterItem() = default;

}  // namespace mlit_doboku_sekkei_survey_H15_03
