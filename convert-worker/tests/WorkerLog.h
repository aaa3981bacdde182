// The worker's log as the tests read it: its lines without their CR LF ends.
#pragma once

#include "ConvertLog.h"

#include <testkit/testkit.h>

#include <string>
#include <vector>

namespace morphex_test {

inline std::vector<std::string> logLines() {
    const std::string text = rz::test::readFile(ConvertLog::path());
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The lines that begin with `prefix`.
inline size_t logged(const std::string& prefix) {
    size_t n = 0;
    for (const std::string& line : logLines()) n += line.compare(0, prefix.size(), prefix) == 0;
    return n;
}

}  // namespace morphex_test
