#include <tamrikc/ExtensionSurveyChecker.h>

#include "SurveyChecks0300.h"

#include <moldo/CheckerSupport.h>

#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SurveyClassMasterOperator.h>

#include <memory>

namespace mlit_doboku_sekkei_survey_H20_05 {

ExtensionSurveyChecker::ExtensionSurveyChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_sekkei_survey_H15_03::ExtensionSurveyChecker(rule, reporter),
      m_resultName(std::make_shared<ResultNameElement>()) {}

ExtensionSurveyChecker::~ExtensionSurveyChecker() = default;

bool ExtensionSurveyChecker::checkFileExt(IRoroz* file) const {
    return checkFileExtWith(
        file, kSurveyInfoKind0300,
        [this](SurveyClassMasterOperator& classes, const ExtPlace& place, std::list<MasterItem>& allowed) {
            if (place.record == nullptr) return static_cast<int>(classes.getExtListEx(place.code, place.path, allowed));
            if (moldo::rorozIDOf(place.record) == kSurveyInfoKind0300) {
                std::string nameElement;
                if (!m_resultName->get(m_pRule, nameElement)) return -1;
                RorozXmlData* parentData = moldo::xmlDataOf(place.parent);
                const std::string className =
                    parentData == nullptr ? std::string() : parentData->getData(nameElement);
                return static_cast<int>(classes.getExtListEx(className, place.code, place.path, allowed));
            }
            if (bySubClass(place.parent, place.subDivision)) {
                return static_cast<int>(
                    classes.getExtListExTypeSubClass(place.subDivision, place.code, place.path, allowed));
            }
            return static_cast<int>(classes.getExtListEx(place.code, place.path, allowed));
        });
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
