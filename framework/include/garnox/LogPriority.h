// Log priorities: one value per hundred; Priority::getPriorityName gives the word shown in front
// of a log line.
#pragma once

enum LogPriority : int {
    PRIORITY_FATAL = 0,
    PRIORITY_ALERT = 100,
    PRIORITY_CRITICAL = 200,
    PRIORITY_ERROR = 300,
    PRIORITY_WARNING = 400,
    PRIORITY_NOTICE = 500,
    PRIORITY_INFO = 600,
    PRIORITY_DEBUG = 700,
};
