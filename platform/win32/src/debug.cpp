#include <win32/debug.h>
#include <win32/text.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
// Never destroyed: libraries trace their unloading while the process exits.
struct DebugSink {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
};
DebugSink& state() {
    static DebugSink* s = new DebugSink;
    return *s;
}
}  // namespace

namespace rz {

void setDebugSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().sink = std::move(sink);
}

bool debugEnabled() {
    const char* v = std::getenv("ROROZ_DEBUG");
    return v && *v;
}

void debugLineForPeople(const std::string& line) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (state().sink) state().sink(line);
    std::string utf8 = rz::toUtf8(line);
    if (utf8.empty() || utf8.back() != '\n') utf8 += '\n';
    std::fputs(utf8.c_str(), stderr);
}

}  // namespace rz

void OutputDebugString(LPCSTR text) {
    if (!text) return;
    std::lock_guard<std::mutex> lock(state().mutex);
    if (state().sink) {
        state().sink(text);
        return;
    }
    if (!rz::debugEnabled()) return;
    std::string line = rz::toUtf8(text);
    if (line.empty() || line.back() != '\n') line += '\n';
    std::fputs(line.c_str(), stderr);
}
