// A log appender for tests: keeps a copy of every event it sees (category, message, priority
// and the record's keys), and frees the record when it stands in for the check list.
#pragma once

#include <garnox/Appender.h>
#include <garnox/LoggingEvent.h>
#include <garnox/Properties.h>

#include <map>
#include <string>
#include <vector>

namespace moldo_test {

struct CapturedEvent {
    std::string category;
    std::string message;
    int priority = 0;
    bool hadRecord = false;
    std::map<std::string, std::string> record;
};

class CaptureAppender : public Appender {
public:
    // `ownsRecords`: the appender takes the records over, as the check list does.
    CaptureAppender(std::vector<CapturedEvent>& sink, bool ownsRecords)
        : Appender("capture"), m_sink(sink), m_owns(ownsRecords) {}
    void open() override {}
    void reopen() override {}
    void close() override {}

protected:
    void append(LoggingEvent* event) override {
        CapturedEvent copy;
        copy.category = event->categoryName;
        copy.message = event->message;
        copy.priority = event->priority;
        copy.hadRecord = event->properties != nullptr;
        if (event->properties != nullptr) {
            for (auto& entry : *event->properties) copy.record[entry.first] = entry.second.toString();
            if (m_owns) delete event->properties;
        }
        m_sink.push_back(copy);
    }

private:
    std::vector<CapturedEvent>& m_sink;
    bool m_owns;
};

}  // namespace moldo_test
