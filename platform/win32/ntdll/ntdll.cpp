// The system's version as programs that load "ntdll.dll" ask for it: 10.0, build 19045.
#include <win32/osversion.h>

extern "C" __attribute__((visibility("default"))) NTSTATUS RtlGetVersion(RTL_OSVERSIONINFOW* info) {
    if (info == nullptr) return STATUS_INVALID_PARAMETER;
    const DWORD size = info->dwOSVersionInfoSize;
    // The caller must fill in dwOSVersionInfoSize before the call, since it selects which
    // structure is written. Any other size returns with nothing changed.
    if (size != sizeof(RTL_OSVERSIONINFOW) && size != sizeof(RTL_OSVERSIONINFOEXW)) return STATUS_INVALID_PARAMETER;
    info->dwMajorVersion = 10;
    info->dwMinorVersion = 0;
    info->dwBuildNumber = 19045;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    for (char16_t& c : info->szCSDVersion) c = u'\0';
    // These fields lie past the end of the smaller structure, so they are written only when the
    // caller declared the larger one.
    if (size == sizeof(RTL_OSVERSIONINFOEXW)) {
        auto* ex = reinterpret_cast<RTL_OSVERSIONINFOEXW*>(info);
        ex->wServicePackMajor = 0;
        ex->wServicePackMinor = 0;
        ex->wSuiteMask = 0;
        ex->wProductType = VER_NT_WORKSTATION;
        ex->wReserved = 0;
    }
    return STATUS_SUCCESS;
}
