#include <testkit/testkit.h>
#include <win32/timeapi.h>

#include <cstdlib>
#include <ctime>

namespace {

SYSTEMTIME date(int y, int m, int d) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(y);
    st.wMonth = static_cast<WORD>(m);
    st.wDay = static_cast<WORD>(d);
    return st;
}

std::string format(const SYSTEMTIME& st, const char* picture, DWORD flags = DATE_USE_ALT_CALENDAR) {
    char buf[260];
    int n = GetDateFormatA(1041, flags, &st, picture, buf, sizeof(buf));
    return n > 0 ? std::string(buf) : std::string("<failed>");
}

}  // namespace

TEST(Era, BoundariesBetweenEras) {
    struct {
        int y, m, d;
        const char* era;
        int year;
    } cases[] = {
        {2019, 4, 30, "平成", 31}, {2019, 5, 1, "令和", 1},  {2024, 1, 1, "令和", 6},
        {1989, 1, 7, "昭和", 64},  {1989, 1, 8, "平成", 1},  {1926, 12, 24, "大正", 15},
        {1926, 12, 25, "昭和", 1}, {1912, 7, 29, "明治", 45}, {1912, 7, 30, "大正", 1},
        {1868, 9, 8, "明治", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        std::string name;
        int year = 0;
        ASSERT_TRUE(rz::japaneseEra(c.y, c.m, c.d, name, year));
        EXPECT_EQ(name, c.era);
        EXPECT_EQ(year, c.year);
    }
    std::string name;
    int year;
    EXPECT_FALSE(rz::japaneseEra(1868, 9, 7, name, year));
    EXPECT_FALSE(rz::japaneseEra(2019, 2, 30, name, year));
}

TEST(Era, DateFormatPictures) {
    const char* contract = "ggg y' 年 'M' 月 'd' 日'";
    EXPECT_EQ(format(date(2019, 4, 30), contract), "平成 31 年 4 月 30 日");
    EXPECT_EQ(format(date(2019, 5, 1), contract), "令和 1 年 5 月 1 日");
    EXPECT_EQ(format(date(1989, 1, 7), "ggyy.MM.dd"), "昭和64.01.07");
    EXPECT_EQ(format(date(1989, 1, 8), "gg yy/M/d"), "平成 01/1/8");
    EXPECT_EQ(format(date(2019, 5, 1), "yyyy/MM/dd ddd dddd", 0), "2019/05/01 水 水曜日");
    EXPECT_EQ(format(date(2005, 3, 9), "yy y MMMM", 0), "05 5 3月");
    EXPECT_EQ(format(date(2005, 3, 9), "'it''s' d"), "it's 9");
    // Double-byte characters whose trail bytes are d, M, g and y (0x64, 0x4D, 0x67, 0x79) stay text.
    EXPECT_EQ(format(date(2005, 3, 9), "ヅギトペd"), "ヅギトペ9");
    EXPECT_EQ(format(date(1800, 1, 1), "gg"), "<failed>");
    EXPECT_EQ(format(date(2019, 2, 29), "yyyy"), "<failed>");

    SYSTEMTIME st = date(2019, 5, 1);
    char small[4];
    EXPECT_EQ(GetDateFormatA(1041, 0, &st, "yyyy/MM/dd", nullptr, 0), 11);
    EXPECT_EQ(GetDateFormatA(1041, 0, &st, "yyyy/MM/dd", small, sizeof(small)), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(format(st, nullptr, DATE_SHORTDATE), "2019/05/01");
}

TEST(FileTime, ConversionsRoundTrip) {
    SYSTEMTIME st = date(2019, 5, 1);
    st.wHour = 13;
    st.wMinute = 14;
    st.wSecond = 15;
    st.wMilliseconds = 678;
    FILETIME ft;
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
    // 2019-05-01 13:14:15.678 UTC as Unix time 1556716455.678.
    EXPECT_EQ(rz::fileTimeToU64(ft), (1556716455ULL + 11644473600ULL) * 10000000ULL + 6780000ULL);
    EXPECT_EQ(rz::unixFromFileTime(ft), 1556716455);
    SYSTEMTIME back{};
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
    EXPECT_EQ(back.wYear, 2019);
    EXPECT_EQ(back.wMonth, 5);
    EXPECT_EQ(back.wDay, 1);
    EXPECT_EQ(back.wDayOfWeek, 3);  // Wednesday
    EXPECT_EQ(back.wHour, 13);
    EXPECT_EQ(back.wMinute, 14);
    EXPECT_EQ(back.wSecond, 15);
    EXPECT_EQ(back.wMilliseconds, 678);

    FILETIME zero = rz::fileTimeFromU64(0);
    ASSERT_TRUE(FileTimeToSystemTime(&zero, &back));
    EXPECT_EQ(back.wYear, 1601);
    EXPECT_EQ(back.wDayOfWeek, 1);  // 1601-01-01 was a Monday
    SYSTEMTIME bad = date(2019, 13, 1);
    EXPECT_FALSE(SystemTimeToFileTime(&bad, &ft));

    FILETIME later = rz::fileTimeFromUnix(1556716456);
    FILETIME earlier = rz::fileTimeFromUnix(1556716455);
    EXPECT_EQ(CompareFileTime(&earlier, &later), -1);
    EXPECT_EQ(CompareFileTime(&later, &earlier), 1);
    EXPECT_EQ(CompareFileTime(&later, &later), 0);
}

TEST(FileTime, LocalTimeUsesTheZoneOffset) {
    const char* old = std::getenv("TZ");
    std::string saved = old ? old : "";
    ::setenv("TZ", "JST-9", 1);
    ::tzset();
    FILETIME utc = rz::fileTimeFromUnix(1556716455), local, back;
    ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
    EXPECT_EQ(rz::unixFromFileTime(local) - 1556716455, 9 * 3600);
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &back));
    EXPECT_EQ(CompareFileTime(&utc, &back), 0);
    if (old) ::setenv("TZ", saved.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

TEST(Ticks, AreMonotonicAndSleepWaits) {
    ULONGLONG a = GetTickCount64();
    Sleep(20);
    ULONGLONG b = GetTickCount64();
    EXPECT_GE(b - a, 20u);
    // The 32-bit count is the low part of the 64-bit one (read second, it may be a tick later).
    const DWORD low = static_cast<DWORD>(GetTickCount64());
    EXPECT_LE(GetTickCount() - low, 1u);
    SYSTEMTIME now;
    GetSystemTime(&now);
    EXPECT_GE(now.wYear, 2024);
}
