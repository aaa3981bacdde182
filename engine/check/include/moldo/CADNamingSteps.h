// Steps that the CAD drawing naming checkers of the delivered data (CADNamingChecker) and of the
// ordering documents (DmCADNamingChecker) take alike. The two derive from NamingChecker apart, so
// their operations call these with the checker itself, which lets CADNamingSteps reach its
// protected members.
#pragma once

#include <moldo/CheckerSupport.h>
#include <moldo/DrawingNameChecks.h>

#include <garnox/CheckerItems.h>

#include <map>
#include <string>

class IRoroz;

namespace moldo {

template <class Checker>
struct CADNamingSteps {
    // check: every drawing name of the targeted rows, against the rule and the 8.3 form.
    static bool check(const Checker& checker, IRoroz* object) {
        const auto isTarget = [&](const CheckerItems& row) {
            return checker.isCheckTarget(rorozIDOf(object), targetsOf(row));
        };
        const auto followsRule = [&](const std::string& name) { return checker.check_CADNamingRule(name); };
        const auto is83 = [&](const std::string& name) { return checker.check83Format(name); };
        return checkDrawingNames(object, rowsOf(checker.m_pParam), checker.m_pCheckerItems, checker.m_itemName,
                                 isTarget, followsRule, is83, *checker.m_pReporter);
    }

    // check_CADNamingRule: the name's fields, its life cycle and drawing kind, then its changing parts.
    static bool followsRule(const Checker& checker, const std::string& name) {
        std::map<std::string, std::string> fields;
        return checker.DrawAnalysisStr(name, fields) && checker.check_LifeCycleNamingRule(fields["ライフサイクル"]) &&
               checker.check_DrawingKindNamingRule(fields["図面種類"]) && checker.checkChgString(name);
    }

    // DrawAnalysisStr: the fields of the name by the row's naming rule; true without a row.
    static bool fields(const Checker& checker, const std::string& name, std::map<std::string, std::string>& fields) {
        return checker.m_pCheckerItems == nullptr ||
               drawingFields(checker.getChgString(checker.m_pCheckerItems->getValue("命名規則"), true), name, fields);
    }
};

}  // namespace moldo
