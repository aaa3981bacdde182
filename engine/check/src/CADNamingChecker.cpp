#include <moldo/CADNamingChecker.h>
#include <moldo/CADNamingSteps.h>
#include <moldo/CheckerSupport.h>
#include <moldo/DrawingNameChecks.h>

#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/IRoroz.h>

#include <vector>

CADNamingChecker::CADNamingChecker(IRule* rule, CheckErrReporter* reporter) : NamingChecker(rule, reporter) {}

CADNamingChecker::~CADNamingChecker() = default;

bool CADNamingChecker::check(IRoroz* object) const { return moldo::CADNamingSteps<CADNamingChecker>::check(*this, object); }

bool CADNamingChecker::check_CADNamingRule(const std::string& name) const {
    return moldo::CADNamingSteps<CADNamingChecker>::followsRule(*this, name);
}

bool CADNamingChecker::DrawAnalysisStr(const std::string& name, std::map<std::string, std::string>& fields) const {
    return moldo::CADNamingSteps<CADNamingChecker>::fields(*this, name, fields);
}

bool CADNamingChecker::check_LifeCycleNamingRule(const std::string& lifeCycle) const {
    return moldo::knownLifeCycle(lifeCycle);
}

bool CADNamingChecker::check_DrawingKindNamingRule(const std::string& drawingKind) const {
    return moldo::listedDrawingKind(m_pRule, drawingKind);
}
