#include <moldo/CADLocationDataChecker.h>
#include <moldo/DrawingNameChecks.h>

#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>

#include <map>

CADLocationDataChecker::CADLocationDataChecker(IRule* rule, CheckErrReporter* reporter)
    : CADNamingChecker(rule, reporter) {}

CADLocationDataChecker::~CADLocationDataChecker() = default;

bool CADLocationDataChecker::check(IRoroz* object) const {
    if (object == nullptr || !object->hasRole(ROLE_REALFILE)) return true;
    return moldo::checkDrawingLocation(object, moldo::rowsOf(m_pParam), m_pCheckerItems, m_data,
                                       [this](const std::string& drawing) {
                                           std::map<std::string, std::string> fields;
                                           DrawAnalysisStr(drawing, fields);
                                           return fields["図面種類"];
                                       },
                                       *m_pReporter);
}

bool CADLocationDataChecker::isTargetDrawingKind(const std::string& drawingName) const {
    std::map<std::string, std::string> fields;
    DrawAnalysisStr(drawingName, fields);
    return moldo::isTargetKind(*m_pCheckerItems, fields["図面種類"]);
}

bool CADLocationDataChecker::checkItemGroups(const std::string& key) const {
    return moldo::someGroupFilled(*m_pCheckerItems, key, m_data);
}

bool CADLocationDataChecker::isItemGroupFilled(const std::vector<std::string>& elements) const {
    return moldo::isGroupFilled(elements, m_data);
}
