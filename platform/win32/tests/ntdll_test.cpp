// "ntdll.dll" answers RtlGetVersion as the system of today does, for either record size, and
// refuses a record of another size.
#include <testkit/testkit.h>

#include <win32/module.h>
#include <win32/osversion.h>

#include <gtest/gtest.h>

namespace {

TEST(SystemLibrary, RtlGetVersionAnswersTen) {
    HMODULE ntdll = LoadLibrary(RZ_TEST_NTDLL);
    ASSERT_NE(ntdll, nullptr);
    auto get = reinterpret_cast<RtlGetVersionProc>(GetProcAddress(ntdll, "RtlGetVersion"));
    ASSERT_NE(get, nullptr);

    OSVERSIONINFOEXW ex{};
    ex.dwOSVersionInfoSize = sizeof ex;
    EXPECT_EQ(get(reinterpret_cast<RTL_OSVERSIONINFOW*>(&ex)), STATUS_SUCCESS);
    EXPECT_EQ(ex.dwMajorVersion, 10u);
    EXPECT_EQ(ex.dwMinorVersion, 0u);
    EXPECT_EQ(ex.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    EXPECT_EQ(ex.wProductType, VER_NT_WORKSTATION);

    OSVERSIONINFOW plain{};
    plain.dwOSVersionInfoSize = sizeof plain;
    EXPECT_EQ(get(&plain), STATUS_SUCCESS);
    EXPECT_EQ(plain.dwMajorVersion, 10u);

    OSVERSIONINFOW odd{};
    odd.dwOSVersionInfoSize = 100;
    EXPECT_EQ(get(&odd), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(odd.dwMajorVersion, 0u) << "untouched";
    EXPECT_EQ(get(nullptr), STATUS_INVALID_PARAMETER);
    EXPECT_TRUE(FreeLibrary(ntdll));
}

}  // namespace
