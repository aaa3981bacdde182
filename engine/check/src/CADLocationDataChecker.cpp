#include <moldo/CADLocationDataChecker.h>
#include <moldo/CheckerSupport.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozXmlData.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <map>

CADLocationDataChecker::CADLocationDataChecker(IRule* rule, CheckErrReporter* reporter)
    : CADNamingChecker(rule, reporter) {}

CADLocationDataChecker::~CADLocationDataChecker() = default;

bool CADLocationDataChecker::check(IRoroz* object) const {
    if (object == nullptr || !object->hasRole(ROLE_REALFILE)) return true;
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        // Here "例外" lists object kinds.
        for (const std::string& exempt : row->getValues("例外")) {
            if (static_cast<unsigned int>(std::strtol(exempt.c_str(), nullptr, 10)) == moldo::rorozIDOf(object)) return true;
        }
        m_pXmlData = object->hasRole(ROLE_XMLDATA) ? moldo::xmlDataOf(object) : nullptr;
        if (m_pXmlData == nullptr) return false;
        const std::string drawing = m_pXmlData->getData(row->getValue("項目名"));
        if (drawing.empty()) continue;
        if (!isTargetDrawingKind(drawing)) return true;
        if (!checkItemGroups("場所情報チェック対象項目種類")) {
            reportMissing(object, "場所情報", "1");
            result = false;
        }
        if (!checkItemGroups("基準点チェック対象項目種類")) {
            reportMissing(object, "基準点情報", "2");
            result = false;
        }
    }
    return result;
}

bool CADLocationDataChecker::isTargetDrawingKind(const std::string& drawingName) const {
    std::map<std::string, std::string> fields;
    DrawAnalysisStr(drawingName, fields);
    const std::string kind = fields["図面種類"];
    // Here "チェック対象" lists drawing kinds.
    for (const std::string& target : m_pCheckerItems->getValues("チェック対象")) {
        if (rz::mbEqualsNoCase(target, kind)) return true;
    }
    return false;
}

bool CADLocationDataChecker::checkItemGroups(const std::string& key) const {
    const std::list<std::string> groups = m_pCheckerItems->getValues(key);
    if (groups.empty()) return true;
    for (const std::string& group : groups) {
        if (isItemGroupFilled(moldo::toVector(m_pCheckerItems->getValues(group)))) return true;
    }
    return false;
}

bool CADLocationDataChecker::isItemGroupFilled(const std::vector<std::string>& elements) const {
    if (elements.empty()) return false;
    for (const std::string& element : elements) {
        if (m_pXmlData->getData(element).empty()) return false;
    }
    return true;
}

void CADLocationDataChecker::reportMissing(IRoroz* object, const char* itemName, const char* number) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_CADLOCATION, number, {}, message)) return;
    m_pReporter->createReport_XMLContents(object, "エラー", itemName, std::string(), message);
}
