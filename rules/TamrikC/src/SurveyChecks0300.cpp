#include "SurveyChecks0300.h"

#include <tamrika/SurveyMessages.h>

#include <survey/SurveyRule.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>

#include <memory>

namespace mlit_doboku_sekkei_survey_H20_05 {

bool bySubClass(IRoroz* folder, const std::string& subClass) {
    auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    auto* governing = dynamic_cast<AbstractIRule*>(rules.getIRuleByRorozID(moldo::rorozIDOf(folder)));
    if (governing == nullptr) {
        CommonFunction::errorLogging(formatString(tamrik::message::kNotFound, "IRule"));
        return false;
    }
    return !subClass.empty() && survey::isMinistryVersion(governing, survey::Versions::SevenWithoutH17_06);
}

bool ResultNameElement::get(IRule* rule, std::string& name) {
    if (m_readable < 0) {
        std::unique_ptr<SchemaMasterOperator> schema =
            moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(rule, MASTER_SCHEMA));
        m_readable = schema ? 1 : 0;
        if (schema) m_name = schema->getElementName(6010, 1089);
    }
    name = m_name;
    return m_readable == 1;
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
