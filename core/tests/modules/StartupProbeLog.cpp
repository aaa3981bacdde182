#include "StartupProbeLog.h"

namespace {
std::string& events() {
    // never destroyed: libraries record while the process exits
    static std::string* log = new std::string;
    return *log;
}
}  // namespace

extern "C" void startupRecord(const char* event) {
    events() += event;
    events() += ';';
}

std::string startupEvents() { return events(); }

void startupClearEvents() { events().clear(); }
