// One log record on its way from a caller to the appenders of its category.
#pragma once

#include <garnox/TimeStamp.h>

#include <string>

class Properties;

class LoggingEvent {
public:
    // The properties are not owned by the event (the check-report appender takes them over).
    LoggingEvent(const std::string& categoryName, const std::string& message, int priority,
                 Properties* properties);

    std::string categoryName;
    std::string message;
    int priority;
    Properties* properties;
    TimeStamp timeStamp;
};
