/*
 * Supplies the check-result window's view, tab and page subjects with their filters, and the
 * functions that turn the check log into pages and captions. The filters decline all requests; the
 * work happens when a page starts, where initUpdate has gatherFindings fill the subject's list
 * with the log records of its check type. The lists hold the log's own record pointers, not
 * copies, so a change to a record shows wherever it is used. Tab captions carry the number of
 * findings, which is later read back from the text.
 */
#include <tarrow/DataCheckResultSubjectFilters.h>
#include <tarrow/DataCheckResultSubjects.h>

#include <tarrow/Edition.h>

#include <brume/ManagerAccess.h>

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <cstdlib>
#include <cstring>

namespace {

const char* const kNoCheckLog = "チェック結果のログがありません。";

// The text under `key`, empty when the record has none (never creates the entry).
std::string text(const Properties& record, const char* key) {
    const MasterItem* value = record.findProperty(key);
    return value != nullptr ? value->toString() : std::string();
}

}  // namespace

DataCheckResultViewSubject::DataCheckResultViewSubject(unsigned int productID) : Subject(productID) {}
DataCheckResultViewSubject::~DataCheckResultViewSubject() = default;
SubjectFilter* DataCheckResultViewSubject::createFilter() { return new DataCheckResultViewSubjectFilter(this); }

DataCheckResultTabSubject::DataCheckResultTabSubject(unsigned int productID) : Subject(productID) {}
DataCheckResultTabSubject::~DataCheckResultTabSubject() = default;
SubjectFilter* DataCheckResultTabSubject::createFilter() { return new DataCheckResultTabSubjectFilter(this); }

DataCheckResultPageSubject::DataCheckResultPageSubject(unsigned int productID) : Subject(productID) {}
DataCheckResultPageSubject::~DataCheckResultPageSubject() = default;
SubjectFilter* DataCheckResultPageSubject::createFilter() { return new DataCheckResultPageSubjectFilter(this); }

DataCheckResultViewSubjectFilter::DataCheckResultViewSubjectFilter(Subject* subject) : SubjectFilter(subject) {}
DataCheckResultViewSubjectFilter::~DataCheckResultViewSubjectFilter() = default;
bool DataCheckResultViewSubjectFilter::get(CommandParameter*) { return false; }
bool DataCheckResultViewSubjectFilter::isInclude(CommandParameter*) { return false; }

DataCheckResultTabSubjectFilter::DataCheckResultTabSubjectFilter(Subject* subject) : SubjectFilter(subject) {}
DataCheckResultTabSubjectFilter::~DataCheckResultTabSubjectFilter() = default;
bool DataCheckResultTabSubjectFilter::get(CommandParameter*) { return false; }
bool DataCheckResultTabSubjectFilter::isInclude(CommandParameter*) { return false; }
bool DataCheckResultTabSubjectFilter::initUpdate() { return true; }

DataCheckResultPageSubjectFilter::DataCheckResultPageSubjectFilter(Subject* subject) : SubjectFilter(subject) {}
DataCheckResultPageSubjectFilter::~DataCheckResultPageSubjectFilter() = default;
bool DataCheckResultPageSubjectFilter::get(CommandParameter*) { return false; }
bool DataCheckResultPageSubjectFilter::isInclude(CommandParameter*) { return false; }

bool DataCheckResultPageSubjectFilter::initUpdate() {
    // The cast relies on this filter being made for a page subject, as that subject's createFilter
    // does.
    auto* subject = static_cast<DataCheckResultPageSubject*>(m_pSubject);
    // False means there is no check log at all; a log without findings of this type gives an empty
    // list and a normal start.
    if (!checkresult::gatherFindings(subject->getCheckType(), subject->getResultList())) {
        CommonFunction::generalLogging(kNoCheckLog, PRIORITY_WARNING, nullptr);
        return false;
    }
    // the client's pages number what they show, so a finding's "NO" is the row it was first shown in
    if (tarrow::kClientEdition) {
        unsigned int number = 0;
        // Numbering runs after the notes were left out, so the rows shown count 1, 2, 3 without
        // gaps. It overwrites "NO" in the log's record itself, and a later start of the page
        // numbers again from 1 in log order.
        for (Properties* record : subject->getResultList()) record->setProperty("NO", MasterItem(std::to_string(++number)));
    }
    return true;
}

namespace checkresult {

bool gatherFindings(uint32_t checkType, std::vector<Properties*>& out) {
    // Cleared before the log is looked up, so a failure leaves an empty list rather than the
    // previous findings.
    out.clear();
    LoggingManager& logging = brume::activeManager<LoggingManager>(MANAGER_LOGGING);
    Category* category = logging.getCategory(LoggingManager::CHECK_LOG);
    // A missing category and an appender of another type both end as null here and share the one
    // failure answer below.
    auto* appender = category != nullptr
                         ? dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG))
                         : nullptr;
    if (appender == nullptr) return false;
    for (Properties* record : appender->getErrList()) {
        // A record without "CheckType" reads as 0 and so falls to the first page.
        if (record == nullptr || std::atoi(text(*record, "CheckType").c_str()) != static_cast<int>(checkType)) continue;
        // the client edition leaves notes out of its pages
        if (tarrow::kClientEdition && text(*record, "評価") == Evaluation::Info) continue;
        out.push_back(record);
    }
    return true;
}

std::string pageCaption(uint32_t checkType) {
    // Indexed by check type, so the order must match the type numbers that pageColumns switches
    // on.
    static const char* const captions[PAGE_COUNT] = {"ファイル構成", "ＸＭＬ構成", "ＸＭＬ要素内容", "ファイル内容"};
    return checkType < PAGE_COUNT ? captions[checkType] : std::string();
}

unsigned int countFindings(const std::vector<Properties*>& results) {
    unsigned int count = 0;
    for (const Properties* record : results) {
        if (record == nullptr) continue;
        const std::string evaluation = text(*record, "評価");
        // Notes do not count: an error, a note and a warning give 2.
        if (evaluation == Evaluation::Error || evaluation == Evaluation::Warning) ++count;
    }
    return count;
}

std::string tabCaption(uint32_t checkType, unsigned int count) {
    // The count must stay in half-width brackets, because captionCount searches for them: type 0
    // with 3 findings gives "ファイル構成(3)", which reads back as 3.
    return pageCaption(checkType) + "(" + std::to_string(count) + ")";
}

unsigned int captionCount(const std::string& caption) {
    // The first bracket is taken as the count's, so a page caption must not contain '(' itself.
    const size_t open = caption.find('(');
    if (open == std::string::npos) return 0;
    const size_t close = caption.find(')', open + 1);
    if (close == std::string::npos) return 0;
    const int value = std::atoi(caption.substr(open + 1, close - open - 1).c_str());
    // Text that is no number gives 0 from atoi, and a negative number is also answered as 0.
    return value > 0 ? static_cast<unsigned int>(value) : 0;
}

int firstTabWithFindings(const std::vector<std::string>& captions) {
    for (size_t i = 0; i < captions.size(); ++i) {
        // With counts 0, 2 and 5 this answers index 1; when no tab has findings, or there are no
        // tabs, the answer is 0.
        if (captionCount(captions[i]) > 0) return static_cast<int>(i);
    }
    return 0;
}

int evaluationImage(const std::string& evaluation) {
    if (evaluation == Evaluation::Error) return 0;
    if (evaluation == Evaluation::Warning) return 1;
    if (evaluation == Evaluation::Info) return 2;
    // Any other text, an empty one included, has no image.
    return -1;
}

}  // namespace checkresult
