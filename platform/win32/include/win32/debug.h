// Debug output: the process's one debug sink. Silent unless ROROZ_DEBUG is set in the environment;
// then every line goes to standard error (as UTF-8).
#pragma once

#include <win32/types.h>

#include <functional>
#include <string>

void OutputDebugString(LPCSTR text);

namespace rz {
// Tests may capture the sink; an empty function restores the default.
void setDebugSink(std::function<void(const std::string&)> sink);
bool debugEnabled();
// A line (CP932) that people must see although no window shows it: written once to standard
// error (UTF-8) whether or not ROROZ_DEBUG is set, and given to a test's sink when one is set.
void debugLineForPeople(const std::string& line);
}  // namespace rz
