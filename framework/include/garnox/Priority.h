// Log priorities: integers with one name per hundred (300 errors, 400 warnings, 600 normal).
#pragma once

#include <string>

class Priority {
public:
    // The name in front of a log line: (value + 1) / 100 picks it; out of range gives "その他".
    static const std::string& getPriorityName(int priority);
    // The value of a table name, "EMERG" or a whole decimal text; std::invalid_argument otherwise.
    static int getPriorityValue(const std::string& name);
};
