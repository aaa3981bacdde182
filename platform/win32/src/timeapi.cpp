#include <win32/timeapi.h>
#include <win32/localtime.h>

#include "kernel.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kUnixEpochSeconds = 11644473600LL;  // 1601-01-01 to 1970-01-01
constexpr int64_t kSecondsPerDay = 86400;

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

bool validDate(int y, int m, int d) {
    return y >= 1601 && y <= 30827 && m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m);
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

int dayOfWeek(int y, int m, int d) {
    int64_t days = daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

void fillSystemTime(const struct tm& t, int ms, SYSTEMTIME* st) {
    st->wYear = static_cast<WORD>(t.tm_year + 1900);
    st->wMonth = static_cast<WORD>(t.tm_mon + 1);
    st->wDayOfWeek = static_cast<WORD>(t.tm_wday);
    st->wDay = static_cast<WORD>(t.tm_mday);
    st->wHour = static_cast<WORD>(t.tm_hour);
    st->wMinute = static_cast<WORD>(t.tm_min);
    st->wSecond = static_cast<WORD>(t.tm_sec);
    st->wMilliseconds = static_cast<WORD>(ms);
}

// The offset of local time from UTC, in seconds, at a given Unix time.
int64_t localOffsetAt(time_t t) {
    struct tm lt;
    if (!localtime_r(&t, &lt)) return 0;
    return lt.tm_gmtoff;
}

struct Era {
    int year, month, day;
    const char* name;
};

const Era kEras[] = {
    {2019, 5, 1, "令和"},
    {1989, 1, 8, "平成"},
    {1926, 12, 25, "昭和"},
    {1912, 7, 30, "大正"},
    {1868, 9, 8, "明治"},
};

const char* const kDayShort[] = {"日", "月", "火", "水", "木", "金", "土"};
const char* const kDayLong[] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};

bool isLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::string number(int v, bool twoDigits) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), twoDigits ? "%02d" : "%d", v);
    return buf;
}

}  // namespace

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

ULONGLONG GetTickCount64() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<ULONGLONG>(ts.tv_sec) * 1000 + static_cast<ULONGLONG>(ts.tv_nsec / 1000000);
}

void Sleep(DWORD milliseconds) {
    if (milliseconds != 0) rz::detail::beforeBlockingWait();
    if (milliseconds == 0xFFFFFFFFu) {
        for (;;) {
            struct timespec ts {3600, 0};
            nanosleep(&ts, nullptr);
        }
    }
    struct timespec ts;
    ts.tv_sec = milliseconds / 1000;
    ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000;
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

namespace {
std::atomic<rz::LocalTimeSource> g_localTimeSource{nullptr};
}  // namespace

void rz::setLocalTimeSource(LocalTimeSource source) { g_localTimeSource.store(source); }

void GetLocalTime(LPSYSTEMTIME time) {
    if (!time) return;
    if (rz::LocalTimeSource source = g_localTimeSource.load()) {
        source(time);
        return;
    }
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm t;
    localtime_r(&ts.tv_sec, &t);
    fillSystemTime(t, static_cast<int>(ts.tv_nsec / 1000000), time);
}

void GetSystemTime(LPSYSTEMTIME time) {
    if (!time) return;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm t;
    gmtime_r(&ts.tv_sec, &t);
    fillSystemTime(t, static_cast<int>(ts.tv_nsec / 1000000), time);
}

void GetSystemTimeAsFileTime(LPFILETIME time) {
    if (!time) return;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    *time = rz::fileTimeFromUnix(ts.tv_sec, ts.tv_nsec);
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME st) {
    if (!fileTime || !st) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    uint64_t ticks = rz::fileTimeToU64(*fileTime);
    if (ticks >= 0x8000000000000000ULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int64_t seconds = static_cast<int64_t>(ticks / kTicksPerSecond);
    int64_t days = seconds / kSecondsPerDay;
    int64_t rest = seconds % kSecondsPerDay;
    int y, m, d;
    civilFromDays(days - kUnixEpochSeconds / kSecondsPerDay, y, m, d);
    st->wYear = static_cast<WORD>(y);
    st->wMonth = static_cast<WORD>(m);
    st->wDay = static_cast<WORD>(d);
    st->wDayOfWeek = static_cast<WORD>(dayOfWeek(y, m, d));
    st->wHour = static_cast<WORD>(rest / 3600);
    st->wMinute = static_cast<WORD>(rest / 60 % 60);
    st->wSecond = static_cast<WORD>(rest % 60);
    st->wMilliseconds = static_cast<WORD>(ticks % kTicksPerSecond / 10000);
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* st, LPFILETIME fileTime) {
    if (!st || !fileTime || !validDate(st->wYear, st->wMonth, st->wDay) || st->wHour > 23 ||
        st->wMinute > 59 || st->wSecond > 59 || st->wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int64_t days = daysFromCivil(st->wYear, st->wMonth, st->wDay) + kUnixEpochSeconds / kSecondsPerDay;
    int64_t seconds = days * kSecondsPerDay + st->wHour * 3600 + st->wMinute * 60 + st->wSecond;
    *fileTime = rz::fileTimeFromU64(static_cast<uint64_t>(seconds) * kTicksPerSecond +
                                    static_cast<uint64_t>(st->wMilliseconds) * 10000);
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME local) {
    if (!fileTime || !local) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int64_t offset = localOffsetAt(static_cast<time_t>(rz::unixFromFileTime(*fileTime)));
    *local = rz::fileTimeFromU64(rz::fileTimeToU64(*fileTime) + static_cast<uint64_t>(offset * kTicksPerSecond));
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* local, LPFILETIME fileTime) {
    if (!local || !fileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Read the local fields as if they were UTC, then let mktime find the offset that applied.
    time_t asUtc = static_cast<time_t>(rz::unixFromFileTime(*local));
    struct tm t;
    gmtime_r(&asUtc, &t);
    t.tm_isdst = -1;
    time_t real = mktime(&t);
    int64_t offset = static_cast<int64_t>(asUtc) - static_cast<int64_t>(real);
    *fileTime = rz::fileTimeFromU64(rz::fileTimeToU64(*local) - static_cast<uint64_t>(offset * kTicksPerSecond));
    return TRUE;
}

LONG CompareFileTime(const FILETIME* a, const FILETIME* b) {
    uint64_t x = rz::fileTimeToU64(*a), y = rz::fileTimeToU64(*b);
    return x < y ? -1 : x > y ? 1 : 0;
}

int GetDateFormatA(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCSTR picture, LPSTR out, int size) {
    if ((locale != 1041 && locale != LOCALE_USER_DEFAULT && locale != LOCALE_SYSTEM_DEFAULT) || size < 0 ||
        (size > 0 && !out)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    SYSTEMTIME st;
    if (date) st = *date;
    else GetLocalTime(&st);
    if (!validDate(st.wYear, st.wMonth, st.wDay)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const bool alt = (flags & DATE_USE_ALT_CALENDAR) != 0;
    std::string eraName = "西暦";
    int year = st.wYear;
    if (alt && !rz::japaneseEra(st.wYear, st.wMonth, st.wDay, eraName, year)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string pic;
    if (picture) pic = picture;
    else if (flags & DATE_LONGDATE) pic = alt ? "ggy'年'M'月'd'日'" : "yyyy'年'M'月'd'日'";
    else pic = alt ? "ggy/MM/dd" : "yyyy/MM/dd";

    const int wday = dayOfWeek(st.wYear, st.wMonth, st.wDay);
    std::string r;
    for (size_t i = 0; i < pic.size();) {
        unsigned char c = static_cast<unsigned char>(pic[i]);
        if (isLead(c) && i + 1 < pic.size()) {  // a trail byte may look like a picture letter
            r.append(pic, i, 2);
            i += 2;
            continue;
        }
        if (c == '\'') {
            ++i;
            while (i < pic.size()) {
                unsigned char q = static_cast<unsigned char>(pic[i]);
                if (isLead(q) && i + 1 < pic.size()) {
                    r.append(pic, i, 2);
                    i += 2;
                } else if (q == '\'') {
                    if (i + 1 < pic.size() && pic[i + 1] == '\'') {
                        r += '\'';
                        i += 2;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    r += static_cast<char>(q);
                    ++i;
                }
            }
            continue;
        }
        if (c != 'd' && c != 'M' && c != 'y' && c != 'g') {
            r += static_cast<char>(c);
            ++i;
            continue;
        }
        size_t n = 1;
        while (i + n < pic.size() && pic[i + n] == static_cast<char>(c)) ++n;
        i += n;
        switch (c) {
        case 'd':
            if (n <= 2) r += number(st.wDay, n == 2);
            else r += n == 3 ? kDayShort[wday] : kDayLong[wday];
            break;
        case 'M':
            if (n <= 2) r += number(st.wMonth, n == 2);
            else r += number(st.wMonth, false) + (n == 3 ? "" : "月");
            break;
        case 'y':
            if (alt) r += number(year, n == 2);
            else if (n <= 2) r += number(year % 100, n == 2);
            else r += number(year, false);
            break;
        default:  // 'g'
            r += eraName;
            break;
        }
    }
    int needed = static_cast<int>(r.size()) + 1;
    if (size == 0) return needed;
    if (size < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    r.copy(out, r.size());
    out[r.size()] = '\0';
    return needed;
}

namespace rz {

uint64_t fileTimeToU64(const FILETIME& ft) {
    return (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

FILETIME fileTimeFromU64(uint64_t ticks) {
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
    ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return ft;
}

FILETIME fileTimeFromUnix(int64_t seconds, int64_t nanoseconds) {
    int64_t ticks = (seconds + kUnixEpochSeconds) * kTicksPerSecond + nanoseconds / 100;
    return fileTimeFromU64(ticks < 0 ? 0 : static_cast<uint64_t>(ticks));
}

int64_t unixFromFileTime(const FILETIME& ft) {
    return static_cast<int64_t>(fileTimeToU64(ft) / kTicksPerSecond) - kUnixEpochSeconds;
}

bool japaneseEra(int year, int month, int day, std::string& eraName, int& eraYear) {
    if (!validDate(year, month, day)) return false;
    for (const Era& e : kEras) {
        if (year > e.year || (year == e.year && (month > e.month || (month == e.month && day >= e.day)))) {
            eraName = e.name;
            eraYear = year - e.year + 1;
            return true;
        }
    }
    return false;
}

}  // namespace rz
