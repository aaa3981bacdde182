#include <moldo/DrawingNameChecks.h>
#include <moldo/RuleMasterCache.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Evaluation.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <cstdlib>

namespace moldo {

namespace {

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

bool drawingFields(const NamingChecker::ChgStringList& runs, const std::string& name,
                   std::map<std::string, std::string>& fields) {
    for (const auto& run : runs) {
        const size_t position = static_cast<size_t>(run.second.first);
        if (position > name.size()) return false;
        if (const char* field = fieldOf(run.first[0])) {
            fields[field] = name.substr(position, static_cast<size_t>(run.second.second));
        }
    }
    return true;
}

bool knownLifeCycle(const std::string& lifeCycle) {
    for (const char phase : {'S', 'D', 'C', 'M'}) {
        if (containsChar(lifeCycle, phase)) return true;
    }
    return false;
}

bool listedDrawingKind(IRule* rule, const std::string& drawingKind) {
    const std::shared_ptr<const std::vector<std::string>> kinds = RuleMasterCache::drawingKinds(rule);
    return kinds && std::find(kinds->begin(), kinds->end(), drawingKind) != kinds->end();
}

void reportDrawingName(CheckErrReporter& reporter, IRoroz* object, const std::string& itemName,
                       const std::string& name, const char* number, const char* evaluation) {
    std::string message;
    if (!composeMessage(CheckErrMsgOperator::CDM_CADNAMING, number, {}, message)) return;
    reporter.createReport_XMLContents(object, evaluation, itemName, name, message);
}

bool isTargetKind(const CheckerItems& row, const std::string& drawingKind) {
    for (const std::string& target : row.getValues("チェック対象")) {
        if (rz::mbEqualsNoCase(target, drawingKind)) return true;
    }
    return false;
}

bool someGroupFilled(const CheckerItems& row, const std::string& key, const RecordData& data) {
    const std::list<std::string> groups = row.getValues(key);
    if (groups.empty()) return true;
    for (const std::string& group : groups) {
        if (isGroupFilled(toVector(row.getValues(group)), data)) return true;
    }
    return false;
}

bool isGroupFilled(const std::vector<std::string>& elements, const RecordData& data) {
    if (elements.empty()) return false;
    for (const std::string& element : elements) {
        if (data.first(element).empty()) return false;
    }
    return true;
}

bool isExemptKind(const CheckerItems& row, unsigned int rorozID) {
    for (const std::string& exempt : row.getValues("例外")) {
        if (static_cast<unsigned int>(std::strtol(exempt.c_str(), nullptr, 10)) == rorozID) return true;
    }
    return false;
}

void reportMissingLocation(CheckErrReporter& reporter, IRoroz* object, const char* itemName, const char* number) {
    std::string message;
    if (!composeMessage(CheckErrMsgOperator::CDM_CADLOCATION, number, {}, message)) return;
    reporter.createReport_XMLContents(object, Evaluation::Error, itemName, std::string(), message);
}

}  // namespace moldo
