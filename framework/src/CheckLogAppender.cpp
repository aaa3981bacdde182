#include <garnox/CheckLogAppender.h>
#include <garnox/IWorkAreaProperties.h>
#include <garnox/LoggingEvent.h>
#include <garnox/RorozNumbers.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {
const char* const kCounterKeys[4] = {"ファイル構成", "XML構成", "XML要素内容", "ファイル内容"};

// The work area's settings record; throws when there is no work-area manager or no work area.
Properties& workAreaProperties() {
    CoreMain* core = CoreMain::getInstance();
    if (core == nullptr) {
        throw BrumeException();
    }
    RorozManager* manager =
        core->getManager(MANAGER_TYPE{core->getActiveProductID(), MANAGER_WORKAREA});
    auto* workArea = dynamic_cast<IWorkAreaProperties*>(manager);
    if (workArea == nullptr) {
        throw BrumeException();
    }
    return workArea->getProperties();
}
}  // namespace

IWorkAreaProperties::~IWorkAreaProperties() = default;

CheckLogAppender::CheckLogAppender(const std::string& name) : SerializableAppender(name) {}

CheckLogAppender::~CheckLogAppender() {
    clear();
}

void CheckLogAppender::open() {}

void CheckLogAppender::reopen() {
    clear();
}

void CheckLogAppender::close() {}

bool CheckLogAppender::serialize() {
    return true;
}

bool CheckLogAppender::deserialize() {
    return true;
}

CheckLogAppender::ErrList& CheckLogAppender::getErrList() {
    return m_errList;
}

std::vector<Properties> CheckLogAppender::copyErrList() {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<Properties> copy;
    copy.reserve(m_errList.size());
    for (Properties* record : m_errList) {
        copy.push_back(*record);
    }
    return copy;
}

void CheckLogAppender::replaceErrList(ErrList reports) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_errList.swap(reports);
    for (Properties* record : reports) {
        delete record;
    }
}

void CheckLogAppender::append(LoggingEvent* event) {
    if (event == nullptr || event->properties == nullptr) {
        return;
    }
    // Keys made once: every check report passes here.
    static const std::string kCheckType = "CheckType";
    static const std::string kMediumNumber = "メディア番号";
    static const std::string kDone = "済";
    static const std::string kNumber = "NO";
    static const std::string kCounters[4] = {kCounterKeys[0], kCounterKeys[1], kCounterKeys[2], kCounterKeys[3]};

    int checkType = 0;
    if (const MasterItem* type = event->properties->findProperty(kCheckType)) {
        checkType = std::atoi(type->toString().c_str());
    }
    const bool numbered = checkType >= 0 && checkType <= 3;
    // The counters before the record is taken over: a derived appender that throws for want of
    // them leaves the record with the caller, who frees it.
    Properties* counters = numbered ? counterProperties() : nullptr;

    // The record is ours from here on, whether it is kept or not.
    std::unique_ptr<Properties> record(event->properties);
    event->properties = nullptr;

    if (!numbered) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_errList.push_back(record.release());
        return;
    }
    const MasterItem* medium = record->findProperty(kMediumNumber);
    if (medium != nullptr && std::atoi(medium->toString().c_str()) == 0) {
        record->removeProperty(kMediumNumber);
    }
    record->setProperty(kDone, MasterItem("0"));
    if (counters == nullptr) {
        // no work area to number it in: the report is dropped
        return;
    }
    // Numbering and keeping under one lock, so that two checks never give out the same number.
    std::lock_guard<std::mutex> guard(m_lock);
    // A counter not yet there reads as 0.
    MasterItem& counter = counters->getProperty(kCounters[checkType]);
    const std::string number = std::to_string(std::strtoul(counter.toString().c_str(), nullptr, 10) + 1);
    record->setProperty(kNumber, MasterItem(number));
    counter = MasterItem(number);
    m_errList.push_back(record.release());
}

Properties* CheckLogAppender::counterProperties() {
    try {
        return &workAreaProperties();
    } catch (...) {
        return nullptr;
    }
}

void CheckLogAppender::clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    for (Properties* record : m_errList) {
        delete record;
    }
    m_errList.clear();
}
