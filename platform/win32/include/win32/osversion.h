// The system version records that "ntdll.dll"'s RtlGetVersion fills (Windows layout: 276 and
// 284 bytes).
#pragma once

#include <win32/types.h>

typedef LONG NTSTATUS;
#define STATUS_SUCCESS (static_cast<NTSTATUS>(0x00000000L))
#define STATUS_INVALID_PARAMETER (static_cast<NTSTATUS>(0xC000000DL))
#define VER_PLATFORM_WIN32_NT 2
#define VER_NT_WORKSTATION 0x0000001

struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char16_t szCSDVersion[128];
};
// Repeats the fields of OSVERSIONINFOW in the same order and appends 8 bytes, so the leading part
// of both records lies at the same offsets; a change to one must be made to the other.
struct OSVERSIONINFOEXW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char16_t szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
};
typedef OSVERSIONINFOW RTL_OSVERSIONINFOW;
typedef OSVERSIONINFOEXW RTL_OSVERSIONINFOEXW;
typedef OSVERSIONINFOEXW* LPOSVERSIONINFOEXW;
// Five DWORDs (20 bytes) and 128 two-byte characters (256) make 276; a four-byte wchar_t, as on
// Linux, would break this.
static_assert(sizeof(OSVERSIONINFOW) == 276, "Windows layout");
static_assert(sizeof(OSVERSIONINFOEXW) == 284, "Windows layout");

// Takes the shorter record, so a caller holding the longer one casts its pointer; by the Windows
// contract dwOSVersionInfoSize, set before the call, tells them apart.
typedef NTSTATUS (*RtlGetVersionProc)(RTL_OSVERSIONINFOW* info);
