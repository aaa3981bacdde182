// What a check-result page lists of the check log, told apart from the page's own gathering: the
// records of its check type, in the log's order, without the notes (情報) in the client edition.
#pragma once

#include <tarrow/Edition.h>

#include <brume/ManagerAccess.h>
#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/Evaluation.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarrow_test {

inline bool shownOnPage(const Properties* report, uint32_t type) {
    auto value = [report](const char* key) {
        const MasterItem* item = report->findProperty(key);
        return item != nullptr ? item->toString() : std::string();
    };
    if (std::atoi(value("CheckType").c_str()) != static_cast<int>(type)) return false;
    return !tarrow::kClientEdition || value("評価") != Evaluation::Info;
}

// The records of the active product's check log that the page of `type` lists; none without a log.
inline std::vector<Properties*> shownRecords(uint32_t type) {
    std::vector<Properties*> shown;
    Category* category = brume::activeManager<LoggingManager>(MANAGER_LOGGING).getCategory(LoggingManager::CHECK_LOG);
    auto* log = category != nullptr ? dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG))
                                    : nullptr;
    if (log == nullptr) return shown;
    for (Properties* report : log->getErrList())
        if (report != nullptr && shownOnPage(report, type)) shown.push_back(report);
    return shown;
}

}  // namespace tarrow_test
