#include <moldo/DmCADLocationDataChecker.h>
#include <moldo/DrawingNameChecks.h>

#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>

DmCADLocationDataChecker::DmCADLocationDataChecker(IRule* rule, CheckErrReporter* reporter)
    : DmCADNamingChecker(rule, reporter) {}

DmCADLocationDataChecker::~DmCADLocationDataChecker() = default;

bool DmCADLocationDataChecker::check(IRoroz* object) const {
    if (object == nullptr || !object->hasRole(ROLE_REALFILE)) return true;
    const auto kindOf = [this](const std::string& drawing) {
        std::map<std::string, std::string> fields;
        DrawAnalysisStr(drawing, fields);
        return fields["図面種類"];
    };
    return moldo::checkDrawingLocation(object, moldo::rowsOf(m_pParam), m_pCheckerItems, m_data, kindOf, *m_pReporter);
}
