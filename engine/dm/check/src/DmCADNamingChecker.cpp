#include <moldo/CADNamingSteps.h>
#include <moldo/CheckerSupport.h>
#include <moldo/DmCADNamingChecker.h>
#include <moldo/DrawingNameChecks.h>

#include <garnox/CheckerItems.h>

DmCADNamingChecker::DmCADNamingChecker(IRule* rule, CheckErrReporter* reporter) : NamingChecker(rule, reporter) {}

DmCADNamingChecker::~DmCADNamingChecker() = default;

bool DmCADNamingChecker::check(IRoroz* object) const { return moldo::CADNamingSteps<DmCADNamingChecker>::check(*this, object); }

bool DmCADNamingChecker::check_CADNamingRule(const std::string& name) const {
    return moldo::CADNamingSteps<DmCADNamingChecker>::followsRule(*this, name);
}

bool DmCADNamingChecker::DrawAnalysisStr(const std::string& name, std::map<std::string, std::string>& fields) const {
    return moldo::CADNamingSteps<DmCADNamingChecker>::fields(*this, name, fields);
}

bool DmCADNamingChecker::check_LifeCycleNamingRule(const std::string& lifeCycle) const {
    return moldo::knownLifeCycle(lifeCycle);
}

bool DmCADNamingChecker::check_DrawingKindNamingRule(const std::string& drawingKind) const {
    return moldo::listedDrawingKind(m_pRule, drawingKind);
}
