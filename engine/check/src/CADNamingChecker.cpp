#include <moldo/CADNamingChecker.h>
#include <moldo/CheckerSupport.h>
#include <moldo/RuleMasterCache.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/IRoroz.h>

#include <algorithm>
#include <vector>

namespace {

const char* const kCaution = "注意";
const char* const kError = "エラー";

const char* fieldOf(char letter) {
    switch (letter) {
        case 'a': return "ライフサイクル";
        case 'n': return "整理番号";
        case 'b': return "図面種類";
        case 'm': return "図面番号";
        case 'k': return "改訂履歴";
        default: return nullptr;
    }
}

}  // namespace

CADNamingChecker::CADNamingChecker(IRule* rule, CheckErrReporter* reporter) : NamingChecker(rule, reporter) {}

CADNamingChecker::~CADNamingChecker() = default;

bool CADNamingChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        RorozXmlData* data = moldo::xmlDataOf(object);
        if (data == nullptr) return false;
        m_itemName = row->getValue("項目名");
        const std::vector<std::string> values = moldo::recordValues(*data, m_itemName);
        for (const std::string& value : values) {
            if (value.empty()) continue;
            if (!check_CADNamingRule(value)) {
                report(object, value, "1", kCaution);
                result = false;
            }
            if (!check83Format(value)) {
                report(object, value, "2", kError);
                result = false;
            }
        }
    }
    return result;
}

bool CADNamingChecker::check_CADNamingRule(const std::string& name) const {
    std::map<std::string, std::string> fields;
    if (!DrawAnalysisStr(name, fields)) return false;
    if (!check_LifeCycleNamingRule(fields["ライフサイクル"])) return false;
    if (!check_DrawingKindNamingRule(fields["図面種類"])) return false;
    return checkChgString(name);
}

bool CADNamingChecker::DrawAnalysisStr(const std::string& name, std::map<std::string, std::string>& fields) const {
    if (m_pCheckerItems == nullptr) return true;
    for (const auto& run : getChgString(m_pCheckerItems->getValue("命名規則"), true)) {
        const size_t position = static_cast<size_t>(run.second.first);
        if (position > name.size()) return false;
        if (const char* field = fieldOf(run.first[0])) {
            fields[field] = name.substr(position, static_cast<size_t>(run.second.second));
        }
    }
    return true;
}

bool CADNamingChecker::check_LifeCycleNamingRule(const std::string& lifeCycle) const {
    for (const char phase : {'S', 'D', 'C', 'M'}) {
        if (moldo::containsChar(lifeCycle, phase)) return true;
    }
    return false;
}

bool CADNamingChecker::check_DrawingKindNamingRule(const std::string& drawingKind) const {
    const std::shared_ptr<const std::vector<std::string>> kinds = RuleMasterCache::drawingKinds(m_pRule);
    return kinds && std::find(kinds->begin(), kinds->end(), drawingKind) != kinds->end();
}

void CADNamingChecker::report(IRoroz* object, const std::string& value, const char* number,
                              const char* evaluation) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_CADNAMING, number, {}, message)) return;
    m_pReporter->createReport_XMLContents(object, evaluation, m_itemName, value, message);
}
