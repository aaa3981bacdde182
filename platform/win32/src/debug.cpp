#include <win32/debug.h>
#include <win32/text.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
std::mutex g_mutex;
std::function<void(const std::string&)> g_sink;
}  // namespace

namespace rz {

void setDebugSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_sink = std::move(sink);
}

bool debugEnabled() {
    const char* v = std::getenv("ROROZ_DEBUG");
    return v && *v;
}

}  // namespace rz

void OutputDebugString(LPCSTR text) {
    if (!text) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_sink) {
        g_sink(text);
        return;
    }
    if (!rz::debugEnabled()) return;
    std::string line = rz::toUtf8(text);
    if (line.empty() || line.back() != '\n') line += '\n';
    std::fputs(line.c_str(), stderr);
}
