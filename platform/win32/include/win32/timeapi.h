// Time: tick counts, sleeping, the system time as SYSTEMTIME and FILETIME (100 ns ticks since
// 1601-01-01 UTC, as on Windows), and dates in the Japanese era calendar.
#pragma once

#include <win32/types.h>

#include <cstdint>
#include <string>

typedef struct _FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME;
typedef _FILETIME* PFILETIME;
typedef _FILETIME* LPFILETIME;

typedef struct _SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;  // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
} SYSTEMTIME;
typedef _SYSTEMTIME* PSYSTEMTIME;
typedef _SYSTEMTIME* LPSYSTEMTIME;

// Milliseconds since an arbitrary start, monotonic; the 32-bit form wraps after 49.7 days.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
void Sleep(DWORD milliseconds);  // 0xFFFFFFFF sleeps for ever

void GetLocalTime(LPSYSTEMTIME time);
void GetSystemTime(LPSYSTEMTIME time);
void GetSystemTimeAsFileTime(LPFILETIME time);

// wDayOfWeek is ignored on input and computed on output. FALSE (ERROR_INVALID_PARAMETER) for
// dates outside 1601-30827 or invalid fields.
BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime);
// Local time uses the time-zone offset in force at that instant.
BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime);
BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, LPFILETIME fileTime);
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);  // -1, 0 or 1

// Dates as text. Locale: 1041 (Japanese) or the user's or system's default, which are Japanese
// here. Pictures: d dd ddd dddd, M MM MMM MMMM, y yy yyyy, g/gg (era name), 'quoted text'.
// With DATE_USE_ALT_CALENDAR the years are era years and g gives the era name. A null picture
// takes the short or long date form. A null time means today. Answers the characters written
// including the terminating zero; with size 0 the size needed.
#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define DATE_SHORTDATE 0x00000001
#define DATE_LONGDATE 0x00000002
#define DATE_USE_ALT_CALENDAR 0x00000004
#define CAL_JAPAN 3
typedef DWORD LCID;
int GetDateFormatA(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCSTR picture, LPSTR out, int size);
inline int GetDateFormat(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCSTR picture, LPSTR out,
                         int size) {
    return GetDateFormatA(locale, flags, date, picture, out, size);
}

namespace rz {

// 64-bit views of FILETIME and conversions with Unix time (seconds and nanoseconds since 1970).
uint64_t fileTimeToU64(const FILETIME& ft);
FILETIME fileTimeFromU64(uint64_t ticks);
FILETIME fileTimeFromUnix(int64_t seconds, int64_t nanoseconds = 0);
int64_t unixFromFileTime(const FILETIME& ft);  // whole seconds, rounded down

// The Japanese era of a date (明治 from 1868-09-08, 大正, 昭和, 平成, 令和 from 2019-05-01):
// the era name in CP932 and the year within the era (1 for the first year). False before Meiji
// or for an invalid date.
bool japaneseEra(int year, int month, int day, std::string& eraName, int& eraYear);

}  // namespace rz
