// Resources compiled into each binary as C++ tables and registered under the binary's own module
// when it loads (and dropped when it unloads), so the same id in two libraries gives each its own
// text. One source file of a library declares, at namespace scope:
//     RZ_STRING_TABLE({61258, "Rillow"}, {61259, "..."});
//     RZ_VERSION_INFO(RZ_VERSION(1, 0, 0, 1), RZ_VERSION(1, 0, 0, 1),
//                     {"FileDescription", "..."}, {"ProductName", "..."});
// The version block's string values sit in the language block "041104b0" (Japanese, Unicode).
// Version queries find only modules that are loaded (the block lives in the module's memory).
#pragma once

#include <win32/module.h>
#include <win32/types.h>

#include <cstddef>
#include <string>

#ifndef ERROR_RESOURCE_DATA_NOT_FOUND
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#endif
#ifndef ERROR_RESOURCE_TYPE_NOT_FOUND
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#endif
#ifndef ERROR_RESOURCE_NAME_NOT_FOUND
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#endif

struct RzStringResource {
    UINT id;
    const char* text;  // CP932
};

struct RzVersionValue {
    const char* key;
    const char* value;  // CP932
};

// Four 16-bit parts, most significant first.
#define RZ_VERSION(a, b, c, d) \
    ((static_cast<ULONGLONG>(a) << 48) | (static_cast<ULONGLONG>(b) << 32) | (static_cast<ULONGLONG>(c) << 16) | \
     static_cast<ULONGLONG>(d))

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;  // 0xFEEF04BD
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

// Win32 truncation: at most size - 1 bytes (never half a double-byte character) and a zero;
// answers the length copied, 0 (ERROR_RESOURCE_NAME_NOT_FOUND) when the module has no such
// entry. A null module is the program.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);

// The version block of a loaded module named by path or by bare name ("X.dll", "X.exe").
DWORD GetFileVersionInfoSize(LPCSTR fileName, LPDWORD handle);
BOOL GetFileVersionInfo(LPCSTR fileName, DWORD handle, DWORD size, LPVOID data);
// "\\" gives the VS_FIXEDFILEINFO, "\\VarFileInfo\\Translation" the language and code page pairs
// (DWORDs, language in the low half), "\\StringFileInfo\\041104b0\\<key>" a string value (length
// with its zero). Keys and language blocks compare without regard to case.
BOOL VerQueryValue(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length);

namespace rz {

// The text of a string entry; empty when the module has none.
std::string loadString(HMODULE module, UINT id);

class StringTableRegistration {
public:
    StringTableRegistration(HMODULE module, const RzStringResource* entries, size_t count);
    ~StringTableRegistration();
    StringTableRegistration(const StringTableRegistration&) = delete;
    StringTableRegistration& operator=(const StringTableRegistration&) = delete;

private:
    HMODULE module_;
};

class VersionRegistration {
public:
    VersionRegistration(HMODULE module, ULONGLONG fileVersion, ULONGLONG productVersion,
                        const RzVersionValue* values, size_t count);
    ~VersionRegistration();
    VersionRegistration(const VersionRegistration&) = delete;
    VersionRegistration& operator=(const VersionRegistration&) = delete;

private:
    HMODULE module_;
};

}  // namespace rz

#define RZ_STRING_TABLE(...) \
    namespace { \
    const RzStringResource rzStringTable[] = {__VA_ARGS__}; \
    const ::rz::StringTableRegistration rzStringTableRegistration( \
        RzThisModule(), rzStringTable, sizeof(rzStringTable) / sizeof(rzStringTable[0])); \
    }

#define RZ_VERSION_INFO(fileVersion, productVersion, ...) \
    namespace { \
    const RzVersionValue rzVersionValues[] = {__VA_ARGS__}; \
    const ::rz::VersionRegistration rzVersionRegistration( \
        RzThisModule(), fileVersion, productVersion, rzVersionValues, \
        sizeof(rzVersionValues) / sizeof(rzVersionValues[0])); \
    }
