#include <garnox/TimeStamp.h>

#include <win32/timeapi.h>

#include <cstdio>

namespace {
int64_t now() {
    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    return rz::unixFromFileTime(ft);
}
}  // namespace

const TimeStamp TimeStamp::_startStamp;

TimeStamp::TimeStamp() : m_seconds(now()) {}

TimeStamp::TimeStamp(int64_t seconds) : m_seconds(seconds) {}

TimeStamp::~TimeStamp() = default;

std::string TimeStamp::toString() const {
    const FILETIME utc = rz::fileTimeFromUnix(m_seconds);
    FILETIME local;
    SYSTEMTIME st{};
    if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &st)) {
        return "0000/00/00 00:00:00";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%04u/%02u/%02u %02u:%02u:%02u", st.wYear, st.wMonth, st.wDay, st.wHour,
                  st.wMinute, st.wSecond);
    return text;
}

const TimeStamp& TimeStamp::getStartTime() {
    return _startStamp;
}
