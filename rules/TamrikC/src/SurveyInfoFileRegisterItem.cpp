#include "RuleSurveyResultFileRegisterOperator.h"

#include <tamrikc/SurveyInfoFileRegisterItem.h>

#include <atomic>

namespace mlit_doboku_sekkei_survey_H20_05 {

namespace {
// this pack's items are numbered apart from the engine's and the first survey pack's
std::atomic<unsigned long> g_itemCounter{0};
}  // namespace

SurveyInfoFileRegisterItem::SurveyInfoFileRegisterItem(IImageReadItem* parent, FileRegisterOperator* op)
    : mlit_doboku_sekkei_survey_H15_03::SurveyInfoFileRegisterItem(parent, op) {
    m_itemNumber = ++g_itemCounter;
}

SurveyInfoFileRegisterItem::~SurveyInfoFileRegisterItem() = default;

SurveyResultFileRegisterItem::SurveyResultFileRegisterItem(IImageReadItem* parent,
                                                           RuleSurveyResultFileRegisterOperator* op)
    : SurveyInfoFileRegisterItem(parent, op) {}

SurveyResultFileRegisterItem::~SurveyResultFileRegisterItem() = default;

}  // namespace mlit_doboku_sekkei_survey_H20_05
