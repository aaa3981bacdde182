#include <garnox/CheckLogAppender.h>
#include <garnox/IWorkAreaProperties.h>
#include <garnox/LoggingEvent.h>
#include <garnox/RorozNumbers.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>

#include <cstdlib>
#include <memory>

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
    // The record is ours from here on, whether it is kept or not.
    std::unique_ptr<Properties> record(event->properties);
    event->properties = nullptr;

    int checkType = 0;
    if (record->isExistPropety("CheckType")) {
        checkType = std::atoi(record->getProperty("CheckType").toString().c_str());
    }
    if (checkType >= 0 && checkType <= 3) {
        if (record->isExistPropety("メディア番号") &&
            std::atoi(record->getProperty("メディア番号").toString().c_str()) == 0) {
            record->removeProperty("メディア番号");
        }
        record->setProperty("済", MasterItem("0"));
        Properties* counters = counterProperties();
        if (counters == nullptr) {
            // no work area to number it in: the report is dropped
            return;
        }
        const std::string counterKey = kCounterKeys[checkType];
        if (!counters->isExistPropety(counterKey)) {
            counters->setProperty(counterKey, MasterItem("0"));
        }
        const unsigned long count = std::strtoul(counters->getProperty(counterKey).toString().c_str(), nullptr, 10) + 1;
        const std::string number = std::to_string(count);
        record->setProperty("NO", MasterItem(number));
        counters->setProperty(counterKey, MasterItem(number));
    }
    std::lock_guard<std::mutex> guard(m_lock);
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
