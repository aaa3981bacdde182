// Test library without any of the entry points that start-up looks for.
#include "StartupProbeLog.h"

namespace {
struct UnloadTrace {
    ~UnloadTrace() { startupRecord("unload plain"); }
} unloadTrace;
}  // namespace

extern "C" int startupPlainAnswer() { return 42; }
