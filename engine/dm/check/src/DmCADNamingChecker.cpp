#include <moldo/CheckerSupport.h>
#include <moldo/DmCADNamingChecker.h>
#include <moldo/DrawingNameChecks.h>

#include <garnox/CheckerItems.h>

DmCADNamingChecker::DmCADNamingChecker(IRule* rule, CheckErrReporter* reporter) : NamingChecker(rule, reporter) {}

DmCADNamingChecker::~DmCADNamingChecker() = default;

bool DmCADNamingChecker::check(IRoroz* object) const {
    const auto isTarget = [&](const CheckerItems& row) {
        return isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(row));
    };
    const auto followsRule = [this](const std::string& name) { return check_CADNamingRule(name); };
    const auto is83 = [this](const std::string& name) { return check83Format(name); };
    return moldo::checkDrawingNames(object, moldo::rowsOf(m_pParam), m_pCheckerItems, m_itemName, isTarget, followsRule,
                                    is83, *m_pReporter);
}

bool DmCADNamingChecker::check_CADNamingRule(const std::string& name) const {
    std::map<std::string, std::string> fields;
    return DrawAnalysisStr(name, fields) && check_LifeCycleNamingRule(fields["ライフサイクル"]) &&
           check_DrawingKindNamingRule(fields["図面種類"]) && checkChgString(name);
}

bool DmCADNamingChecker::DrawAnalysisStr(const std::string& name, std::map<std::string, std::string>& fields) const {
    return m_pCheckerItems == nullptr ||
           moldo::drawingFields(getChgString(m_pCheckerItems->getValue("命名規則"), true), name, fields);
}

bool DmCADNamingChecker::check_LifeCycleNamingRule(const std::string& lifeCycle) const {
    return moldo::knownLifeCycle(lifeCycle);
}

bool DmCADNamingChecker::check_DrawingKindNamingRule(const std::string& drawingKind) const {
    return moldo::listedDrawingKind(m_pRule, drawingKind);
}
