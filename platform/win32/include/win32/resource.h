// Resources compiled into each binary and registered under the binary's own module when it
// loads (and dropped when it unloads), so the same id in two libraries gives each its own text.
// A library keeps them in one script of ours, res/<Name>.rzrc, which the resource compiler
// (tools/rzrc, CMake's roroz_resources) turns into a C++ source of these registrations: string
// tables, menus, accelerators, tool bars, dialogs, bitmaps, icons, cursors and the version block.
// The RZ_ macros below are what that source uses; code may also declare small tables by hand:
//     RZ_STRING_TABLE({61258, "Rillow"}, {61259, "..."});
//     RZ_MENU(128,
//         RZ_POPUP("ファイル(&F)"), RZ_MENUITEM("終了(&X)", 0xE141), RZ_SEPARATOR, RZ_END_POPUP);
//     RZ_TOOLBAR(128, 16, 15, 0x6001, 0x6066, RZ_TOOLBAR_SEPARATOR, 0x6259);
// A tool bar's bitmap is the BITMAP resource of the same number.
// The version block's string values sit in the language block "041104b0" (Japanese, Unicode).
// Version queries find only modules that are loaded (the block lives in the module's memory).
#pragma once

#include <win32/module.h>
#include <win32/types.h>

#include <cstddef>
#include <string>
#include <vector>

#ifndef ERROR_RESOURCE_DATA_NOT_FOUND
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#endif
#ifndef ERROR_RESOURCE_TYPE_NOT_FOUND
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#endif
#ifndef ERROR_RESOURCE_NAME_NOT_FOUND
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#endif

// Resource types of FindResource. A BITMAP resource holds a DIB (a BMP file without its file
// header), an ICON or CURSOR resource (RT_GROUP_ICON, RT_GROUP_CURSOR) the whole ICO or CUR
// file, a DIALOG resource a dialog template (dialog.h), an ACCELERATORS resource entries of
// four WORDs (flags, key, command, 0; the last with flag 0x80).
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)
#define RT_TOOLBAR MAKEINTRESOURCE(241)

struct HRSRC__;
typedef HRSRC__* HRSRC;
typedef HANDLE HGLOBAL;
// A module's binary resource by number and type (null module: the program); null when absent.
HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The resource's bytes, which live as long as the module.
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
BOOL FreeResource(HGLOBAL data);

struct RzStringResource {
    UINT id;
    const char* text;  // CP932
};

// One entry of a menu template: an item (flags as AppendMenu's MF_ values, command id, text), a
// pop-up that opens (MF_POPUP; its items follow up to its RZ_END_POPUP), or the end of a pop-up.
struct RzMenuResourceItem {
    UINT flags;
    UINT id;
    const char* text;  // CP932
};
#define RZ_MENU_END_POPUP_FLAG 0x80000000u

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

class MenuRegistration {
public:
    MenuRegistration(HMODULE module, UINT id, const RzMenuResourceItem* items, size_t count);
    ~MenuRegistration();
    MenuRegistration(const MenuRegistration&) = delete;
    MenuRegistration& operator=(const MenuRegistration&) = delete;

private:
    HMODULE module_;
};

// A tool-bar resource: the image size of its buttons and their command ids, 0 for a separator.
struct ToolBarResource {
    int width = 0;
    int height = 0;
    std::vector<UINT> items;
};

class ToolBarRegistration {
public:
    ToolBarRegistration(HMODULE module, UINT id, int width, int height, const UINT* items, size_t count);
    ~ToolBarRegistration();
    ToolBarRegistration(const ToolBarRegistration&) = delete;
    ToolBarRegistration& operator=(const ToolBarRegistration&) = delete;

private:
    HMODULE module_;
};

// The entries of a module's menu or tool-bar resource (null module: the program); false when
// the module has none of that id.
bool loadMenuResource(HMODULE module, UINT id, std::vector<RzMenuResourceItem>& items);
bool loadToolBarResource(HMODULE module, UINT id, ToolBarResource& toolBar);

// A binary resource of a module (the resource compiler's output registers them).
class DataRegistration {
public:
    DataRegistration(HMODULE module, UINT type, UINT id, const unsigned char* data, size_t size);
    ~DataRegistration();
    DataRegistration(const DataRegistration&) = delete;
    DataRegistration& operator=(const DataRegistration&) = delete;

private:
    HMODULE module_;
};
// The bytes of a module's binary resource (null module: the program); false when it has none.
bool findResourceData(HMODULE module, UINT type, UINT id, const unsigned char*& data, size_t& size);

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

// The section in which the resource compiler writes a library's string table as plain data too,
// for LoadLibraryEx(LOAD_LIBRARY_AS_DATAFILE).
#define RZ_STRING_DATA_SECTION "rz_string_data"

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

#define RZ_RESOURCE_CAT2(a, b) a##b
#define RZ_RESOURCE_CAT(a, b) RZ_RESOURCE_CAT2(a, b)

#define RZ_POPUP(text) {0x10u, 0u, text}
#define RZ_MENUITEM(text, id) {0u, static_cast<UINT>(id), text}
#define RZ_SEPARATOR {0x800u, 0u, nullptr}
#define RZ_END_POPUP {RZ_MENU_END_POPUP_FLAG, 0u, nullptr}

#define RZ_MENU(id, ...) RZ_MENU_N(id, __COUNTER__, __VA_ARGS__)
#define RZ_MENU_N(id, n, ...) \
    namespace { \
    const RzMenuResourceItem RZ_RESOURCE_CAT(rzMenu, n)[] = {__VA_ARGS__}; \
    const ::rz::MenuRegistration RZ_RESOURCE_CAT(rzMenuRegistration, n)( \
        RzThisModule(), id, RZ_RESOURCE_CAT(rzMenu, n), \
        sizeof(RZ_RESOURCE_CAT(rzMenu, n)) / sizeof(RZ_RESOURCE_CAT(rzMenu, n)[0])); \
    }

#define RZ_TOOLBAR_SEPARATOR 0u
#define RZ_TOOLBAR(id, width, height, ...) RZ_TOOLBAR_N(id, width, height, __COUNTER__, __VA_ARGS__)
#define RZ_TOOLBAR_N(id, width, height, n, ...) \
    namespace { \
    const UINT RZ_RESOURCE_CAT(rzToolBar, n)[] = {__VA_ARGS__}; \
    const ::rz::ToolBarRegistration RZ_RESOURCE_CAT(rzToolBarRegistration, n)( \
        RzThisModule(), id, width, height, RZ_RESOURCE_CAT(rzToolBar, n), \
        sizeof(RZ_RESOURCE_CAT(rzToolBar, n)) / sizeof(RZ_RESOURCE_CAT(rzToolBar, n)[0])); \
    }
