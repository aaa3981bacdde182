#include <tamrikc/OverlapSurveyChecker.h>

#include "SurveyChecks0300.h"

#include <tamrika/OverlapSurveyChecker.h>
#include <tamrika/SurveyCheckSupport.h>

#include <moldo/CheckerSupport.h>

#include <garnox/CheckerItems.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

#include <algorithm>
#include <list>
#include <memory>

namespace mlit_doboku_sekkei_survey_H20_05 {

OverlapSurveyChecker::OverlapSurveyChecker(IRule* rule, CheckErrReporter* reporter)
    : OverlapChecker(rule, reporter), m_resultName(std::make_shared<ResultNameElement>()) {}

OverlapSurveyChecker::~OverlapSurveyChecker() = default;

bool OverlapSurveyChecker::check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                                              const std::string& element) const {
    if (type != "X" && type != "Y") return true;
    const std::list<std::string> conditions =
        m_pCheckerItems == nullptr ? std::list<std::string>() : m_pCheckerItems->getValues("チェック条件データ");
    std::string nameElement;
    if (!m_resultName->get(m_pRule, nameElement)) return false;
    IRoroz* parent = tamrik::parentObject(object);
    if (parent == nullptr || !parent->hasRole(ROLE_XMLDATA)) return false;
    if (type == "Y") return check_Overlap_SimpleEx(object, value, element);
    RorozXmlData* parentData = moldo::xmlDataOf(parent);
    const std::string resultName = parentData == nullptr ? std::string() : parentData->getData(nameElement);
    const bool withinFolder = std::find(conditions.begin(), conditions.end(), resultName) != conditions.end();
    return withinFolder ? check_Overlap_SimpleEx(object, value, element) : check_Overlap_Simple(object, value, element);
}

bool OverlapSurveyChecker::check_Overlap_SimpleEx(IRoroz* object, const std::string& value,
                                                  const std::string& element) const {
    return tamrik::overlapWithinFolder(m_SimpleExList, m_pReporter, object, value, element);
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
