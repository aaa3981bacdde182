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
    std::string line = event->timeStamp.toString();
    line += ',';
    line += Priority::getPriorityName(event->priority);
    line += ',';
    line += garnox::escapeLogText(event->message);
    line += getContextVal(event);
    return line;
}

std::string SystemLogLayout::getContextVal(LoggingEvent* event) {
    std::string out;
    if (event == nullptr || event->properties == nullptr) {
        return out;
    }
    for (auto it = event->properties->begin(); it != event->properties->end(); ++it) {
        const std::string& key = it->first;
        const std::string value = it->second.toString();
        out += ",[";
        out += garnox::escapeLogText(key);
        out += ']';
        if (key.size() > 2 && key.compare(key.size() - 2, 2, ",x") == 0) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%x", static_cast<uint32_t>(std::atoi(value.c_str())));
            out += hex;
        } else {
            out += garnox::escapeLogText(value);
        }
    }
    return out;
}
