#include <tamrika/LocationSurveyDataChecker.h>
#include <tamrika/SurveyCheckSupport.h>

#include <moldo/CheckerSupport.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozXmlData.h>

namespace mlit_doboku_sekkei_survey_H15_03 {

namespace {

const char* const kKinds = "場所情報チェック対象項目種類";
const unsigned long kComplete = 1;
const unsigned long kNone = 2;
const unsigned long kPartly = 4;

}  // namespace

LocationSurveyDataChecker::LocationSurveyDataChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataChecker(rule, reporter) {}

LocationSurveyDataChecker::~LocationSurveyDataChecker() = default;

bool LocationSurveyDataChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCurItems = row;
        // a row that does not apply ends the check: the rows after it are not looked at
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) return result;
        if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return result;
        m_pXmlData = moldo::xmlDataOf(object);
        if (m_pXmlData == nullptr) return false;
        const unsigned long flags = checkLocationData(kKinds);
        if ((flags & kComplete) != 0) continue;
        const char* number = (flags & kNone) != 0 ? "1" : "2";
        m_pReporter->createReport_XMLContents(object, Evaluation::Error, row->getValue("項目名"), std::string(),
                                              tamrik::messageText(CheckErrMsgOperator::CDM_LOCATION, number));
        result = false;
    }
    return result;
}

unsigned long LocationSurveyDataChecker::checkLocationData(const std::string& kindKey) const {
    unsigned long flags = 0;
    for (const std::string& kind : m_pCurItems->getValues(kindKey)) {
        flags |= checkTargetData(moldo::toVector(m_pCurItems->getValues(kind)));
        if ((flags & kComplete) != 0) return kComplete;
    }
    return (flags & kPartly) != 0 ? kPartly : kNone;
}

unsigned long LocationSurveyDataChecker::checkTargetData(const std::vector<std::string>& names) const {
    if (names.empty()) return kNone;
    bool empty = false;
    bool entered = false;
    for (const std::string& name : names) {
        if (m_pXmlData->getData(name).empty()) {
            empty = true;
        } else {
            entered = true;
        }
    }
    if (!empty) return kComplete;
    return entered ? kPartly : kNone;
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
