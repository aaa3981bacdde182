#include <tamrikc/OverlapSurveyChecker.h>

#include <tamrika/OverlapSurveyChecker.h>
#include <tamrika/SurveyCheckSupport.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RuleStructure.h>

#include <garnox/CheckerItems.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>

#include <algorithm>
#include <list>
#include <memory>

namespace mlit_doboku_sekkei_survey_H20_05 {

namespace {
const unsigned int kResultSection = 6010;
const unsigned int kResultName = 1089;
}  // namespace

OverlapSurveyChecker::OverlapSurveyChecker(IRule* rule, CheckErrReporter* reporter) : OverlapChecker(rule, reporter) {}

OverlapSurveyChecker::~OverlapSurveyChecker() = default;

bool OverlapSurveyChecker::check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                                              const std::string& element) const {
    if (type != "X" && type != "Y") return true;
    const std::list<std::string> conditions =
        m_pCheckerItems == nullptr ? std::list<std::string>() : m_pCheckerItems->getValues("チェック条件データ");
    std::string nameElement;
    if (!resultNameElement(nameElement)) return false;
    IRoroz* parent = tamrik::parentObject(object);
    if (parent == nullptr || !parent->hasRole(ROLE_XMLDATA)) return false;
    if (type == "Y") return check_Overlap_SimpleEx(object, value, element);
    RorozXmlData* parentData = moldo::xmlDataOf(parent);
    const std::string resultName = parentData == nullptr ? std::string() : parentData->getData(nameElement);
    const bool withinFolder = std::find(conditions.begin(), conditions.end(), resultName) != conditions.end();
    return withinFolder ? check_Overlap_SimpleEx(object, value, element) : check_Overlap_Simple(object, value, element);
}

bool OverlapSurveyChecker::resultNameElement(std::string& name) const {
    if (m_schemaReadable < 0) {
        std::unique_ptr<SchemaMasterOperator> schema =
            moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(m_pRule, MASTER_SCHEMA));
        m_schemaReadable = schema ? 1 : 0;
        if (schema) m_resultNameElement = schema->getElementName(kResultSection, kResultName);
    }
    name = m_resultNameElement;
    return m_schemaReadable == 1;
}

bool OverlapSurveyChecker::check_Overlap_SimpleEx(IRoroz* object, const std::string& value,
                                                  const std::string& element) const {
    return tamrik::overlapWithinFolder(m_SimpleExList, m_pReporter, object, value, element);
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
