#include "PackedRecords.h"

#include <garnox/CheckLogAppender.h>
#include <garnox/IWorkAreaProperties.h>
#include <garnox/LoggingEvent.h>
#include <garnox/RorozNumbers.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace {
const char* const kCounterKeys[4] = {"ファイル構成", "XML構成", "XML要素内容", "ファイル内容"};

// A counter's value as strtoul reads it. Counters are written as plain digits, which are read
// here directly; anything else goes to strtoul.
unsigned long counterValue(const std::string& text) {
    if (text.empty() || text.size() > 9) {
        return std::strtoul(text.c_str(), nullptr, 10);
    }
    unsigned long value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return std::strtoul(text.c_str(), nullptr, 10);
        }
        value = value * 10 + static_cast<unsigned long>(digit - '0');
    }
    return value;
}

// The check type as atoi reads it; it is nearly always one digit.
int checkTypeOf(const std::string& text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        return text[0] - '0';
    }
    return std::atoi(text.c_str());
}

// The work area's settings record; throws when there is no work-area manager or no work area.
Properties& workAreaProperties() {
    CoreMain* core = CoreMain::getInstance();
    if (core == nullptr) {
        throw BrumeException();
    }
    RorozManager* manager =
        core->getManager(MANAGER_TYPE{core->getActiveProductID(), MANAGER_WORKAREA});
    if (manager == nullptr) {
        throw BrumeException();
    }
    // The cross-cast costs more than the rest of numbering a report. Its answer depends only on
    // the object and its class, so the last one is kept per thread for the same object of the
    // same class.
    thread_local RorozManager* lastManager = nullptr;
    thread_local const std::type_info* lastClass = nullptr;
    thread_local IWorkAreaProperties* lastWorkArea = nullptr;
    const std::type_info* managerClass = &typeid(*manager);
    if (manager != lastManager || managerClass != lastClass) {
        lastWorkArea = dynamic_cast<IWorkAreaProperties*>(manager);
        lastManager = manager;
        lastClass = managerClass;
    }
    IWorkAreaProperties* workArea = lastWorkArea;
    if (workArea == nullptr) {
        throw BrumeException();
    }
    return workArea->getProperties();
}
}  // namespace

IWorkAreaProperties::~IWorkAreaProperties() = default;

CheckLogAppender::CheckLogAppender(const std::string& name)
    : SerializableAppender(name), m_packed(std::make_unique<garnox::PackedRecords>()) {}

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
    std::lock_guard<std::mutex> guard(m_lock);
    unpackAll();
    m_listHandedOut = true;
    return m_errList;
}

std::vector<Properties> CheckLogAppender::copyErrList() {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<Properties> copy;
    copy.reserve(m_errList.size() + m_packed->size());
    for (Properties* record : m_errList) {
        copy.push_back(*record);
    }
    m_packed->unpackTo(copy);
    return copy;
}

bool CheckLogAppender::visitErrList(const std::function<bool(std::vector<Properties>&)>& visit,
                                    size_t partSize) {
    size_t listed = 0;
    garnox::PackedRecords::Position packed;
    for (;;) {
        std::vector<Properties> part;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            part.reserve(partSize);
            while (listed < m_errList.size() && part.size() < partSize) part.push_back(*m_errList[listed++]);
            if (part.size() < partSize) m_packed->unpackFrom(packed, partSize - part.size(), part);
        }
        if (part.empty()) return true;
        if (!visit(part)) return false;
    }
}

void CheckLogAppender::replaceErrList(ErrList reports) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_errList.swap(reports);
    m_packed->clear();
    for (Properties* record : reports) {
        delete record;
    }
}

void CheckLogAppender::unpackAll() {
    if (m_packed->size() == 0) {
        return;
    }
    m_packed->unpackTo(m_errList);
    m_packed->clear();
}

void CheckLogAppender::keep(std::unique_ptr<Properties> record, const std::string* number) {
    static const std::string kMediumNumber = "メディア番号";
    static const std::string kDone = "済";
    static const std::string kNotDone = "0";
    static const std::string kNumber = "NO";
    // A record of a class of its own is kept as it is, after the packed ones.
    if (m_listHandedOut || typeid(*record) != typeid(Properties)) {
        unpackAll();
        if (number != nullptr) {
            const MasterItem* medium = record->findProperty(kMediumNumber);
            if (medium != nullptr && std::atoi(medium->toString().c_str()) == 0) {
                record->removeProperty(kMediumNumber);
            }
            record->setProperty(kDone, MasterItem(kNotDone));
            record->setProperty(kNumber, MasterItem(*number));
        }
        m_errList.push_back(record.get());
        record.release();
        return;
    }
    // in the byte order of the keys, as the record keeps them
    const garnox::PackedRecords::Entry numbering[] = {{&kNumber, number}, {&kDone, &kNotDone}};
    if (number != nullptr) {
        m_packed->append(*record, numbering, 2, &kMediumNumber);
    } else {
        m_packed->append(*record, nullptr, 0, nullptr);
    }
}

void CheckLogAppender::append(LoggingEvent* event) {
    if (event == nullptr || event->properties == nullptr) {
        return;
    }
    // Keys made once: every check report passes here.
    static const std::string kCheckType = "CheckType";
    static const std::string kCounters[4] = {kCounterKeys[0], kCounterKeys[1], kCounterKeys[2], kCounterKeys[3]};

    int checkType = 0;
    if (const MasterItem* type = event->properties->findProperty(kCheckType)) {
        checkType = checkTypeOf(type->text());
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
        keep(std::move(record), nullptr);
        return;
    }
    if (counters == nullptr) {
        // no work area to number it in: the report is dropped
        return;
    }
    // Numbering and keeping under one lock, so that two checks never give out the same number.
    std::lock_guard<std::mutex> guard(m_lock);
    // A counter not yet there reads as 0.
    MasterItem& counter = counters->getProperty(kCounters[checkType]);
    const std::string number = std::to_string(counterValue(counter.text()) + 1);
    keep(std::move(record), &number);
    counter = MasterItem(number);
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
    m_packed->clear();
}
