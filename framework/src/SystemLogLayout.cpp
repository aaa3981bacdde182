#include "LogText.h"

#include <garnox/LoggingEvent.h>
#include <garnox/Priority.h>
#include <garnox/Properties.h>
#include <garnox/SystemLogLayout.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

SystemLogLayout::SystemLogLayout() = default;
SystemLogLayout::~SystemLogLayout() = default;

std::string SystemLogLayout::format(LoggingEvent* event) {
    if (event == nullptr) {
        return std::string();
    }
    garnox::LogLine line;
    line.add(event->timeStamp.toString() + ',' + Priority::getPriorityName(event->priority) + ',');
    line.addEscaped(event->message);
    // the properties part is capped on its own
    return line.take() + getContextVal(event);
}

std::string SystemLogLayout::getContextVal(LoggingEvent* event) {
    garnox::LogLine out;
    if (event == nullptr || event->properties == nullptr) {
        return out.take();
    }
    for (auto it = event->properties->begin(); it != event->properties->end(); ++it) {
        const std::string& key = it->first;
        const std::string value = it->second.toString();
        out.add(",[");
        out.addEscaped(key);
        out.add("]");
        if (key.size() > 2 && key.compare(key.size() - 2, 2, ",x") == 0) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%x", static_cast<uint32_t>(std::atoi(value.c_str())));
            out.add(hex);
        } else {
            out.addEscaped(value);
        }
    }
    return out.take();
}
