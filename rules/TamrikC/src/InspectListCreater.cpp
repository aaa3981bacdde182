#include <tamrikc/InspectListCreater.h>

#include <tamrika/InspectListCreater.h>
#include <tamrika/SurveySteps.h>

#include <moldo/CheckerSupport.h>

#include <new>

namespace mlit_doboku_sekkei_survey_H20_05 {

InspectListEx::InspectListEx(Properties* options) : InspectListFilter(options) {}
InspectListEx::~InspectListEx() = default;

bool InspectListEx::isMatch(const TreeNode& node) {
    return mlit_doboku_sekkei_survey_H15_03::InspectListEx::isSurveyListed(*this, node, true);
}

InspectListCreater::InspectListCreater(IRule* rule) : InspectListCreaterImpl(rule) {}
InspectListCreater::~InspectListCreater() = default;

Filter* InspectListCreater::createInspectionListFilter() { return new (std::nothrow) InspectListEx(m_pProperties); }

std::string InspectListCreater::getTitle(IRoroz* object) {
    if (moldo::rorozIDOf(object) == tamrik::kDocFileKind) return getDocFileTitle(object);
    return InspectListCreaterImpl::getTitle(object);
}

std::string InspectListCreater::getDocFileTitle(IRoroz* object) {
    return mlit_doboku_sekkei_survey_H15_03::InspectListCreater::docFileTitle(getIRule(), object);
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
