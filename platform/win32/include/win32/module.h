// Modules: the program and the shared libraries loaded into it, with Windows handles.
// A Windows library name names our file: "Garnox.dll" (any case) is "Garnox.so", a name without
// extension gets ".so", "Morphex.exe" is the program "Morphex". A name with a folder part is taken
// as that path; a bare name is first matched (without regard to case) against the modules already
// loaded, then looked up in the running program's folder. One file has one HMODULE, counted like
// Windows: every LoadLibrary needs its FreeLibrary, and the library is unloaded with the last one.
// Libraries linked at start have handles too (made on first use, never unloaded by FreeLibrary).
//
// Libraries are loaded with their own symbols kept local (RTLD_LOCAL): every pack exports the
// same entry names, which must resolve to the pack's own code. Types shared across libraries get
// one identity from their key function in their own library (default visibility).
#pragma once

#include <win32/types.h>

#include <string>

#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008u
// A library opened as a data file is never loaded: its string table is read from the file (the
// resource compiler writes it into a section of its own as well), LoadString answers its texts,
// GetProcAddress finds nothing and FreeLibrary drops it. Each open is a handle of its own.
#define LOAD_LIBRARY_AS_DATAFILE 0x00000002u
#define LOAD_LIBRARY_AS_DATAFILE_EXCLUSIVE 0x00000040u

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1

// An ordinal passed where a name is expected, as on Windows: a pointer value below 0x10000.
#define MAKEINTRESOURCE(i) (reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)

HMODULE LoadLibrary(LPCSTR name);
// Other flags change nothing here: a library's own dependencies are found beside it anyway.
HMODULE LoadLibraryEx(LPCSTR name, HANDLE reserved, DWORD flags);
BOOL FreeLibrary(HMODULE module);
// By name, or by ordinal (MAKEINTRESOURCE(n)) through the module's ordinal table. Only the
// module's own exports are found, not those of the libraries it depends on.
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// Null names the program. A loaded module by path or by bare name; does not change the count.
HMODULE GetModuleHandle(LPCSTR name);
// The module's file path (program form). Truncates to size - 1 bytes plus a zero and then answers
// `size` with ERROR_INSUFFICIENT_BUFFER, as Windows does; otherwise the length.
DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size);

// The module that holds `address` (code or data); null when no module does.
HMODULE RzModuleFromAddress(const void* address);

// The module of the library (or program) that calls it: each binary gets its own copy.
static inline HMODULE RzThisModule() {
    static const char anchor = 0;
    return RzModuleFromAddress(&anchor);
}

namespace rz {
std::string moduleFileName(HMODULE module);
// The file name of our library that a Windows library name denotes ("X.dll" or "X" → "X.so");
// other names are kept as they are.
std::string libraryFileName(const std::string& name);
// A library name that a master or a setting may give: a plain file name (rz::isPlainFileName)
// without ".." anywhere in it, that names a library file ("X.dll", "X" or "X.so", any case).
bool isPlainLibraryName(const std::string& name);
// Calls the `int ()` export of a library by ordinal and answers its result; 0 when the library or
// the export cannot be found. The library is loaded for the call and released afterwards.
int callOrdinal(const char* library, unsigned int ordinal);
}

// What a library built with hidden visibility (a rule pack) exports: its entry points and the
// classes that other libraries derive from or cast to.
#define RZ_EXPORT __attribute__((visibility("default")))

// Exports by ordinal: a library called by ordinal declares its table once, in one source file:
//     RZ_ORDINAL_TABLE({1, "runtest"}, {2, "Initialize"});
// Each name is an extern "C" export of the library. The table itself is local to its library, so
// no library's table can stand in for another's (a same-named exported object would be bound to
// one copy process-wide); the library exports only the function RzOrdinals that answers it, and
// GetProcAddress calls the one of the module asked.
struct RzOrdinalEntry {
    WORD ordinal;
    const char* name;
};
#define RZ_ORDINAL_TABLE(...) \
    extern "C" RZ_EXPORT const RzOrdinalEntry* RzOrdinals() { \
        static const RzOrdinalEntry table[] = {__VA_ARGS__, {0, nullptr}}; \
        return table; \
    } \
    extern "C" RZ_EXPORT const RzOrdinalEntry* RzOrdinals()

// Load and unload trace of a library: "<Name>.DLL Initializing!" and "<Name>.DLL Terminating!" to
// the debug sink. One line in one source file of the library: RZ_LIBRARY_TRACE("Brume");
namespace rz {
class LibraryTrace {
public:
    explicit LibraryTrace(const char* name);
    ~LibraryTrace();
    LibraryTrace(const LibraryTrace&) = delete;
    LibraryTrace& operator=(const LibraryTrace&) = delete;

private:
    const char* name_;
};
}  // namespace rz
#define RZ_LIBRARY_TRACE(name) \
    namespace { \
    const ::rz::LibraryTrace rzLibraryTrace(name); \
    }

// The edition that a library of the user interface belongs to ("general" or "client"), one line
// beside RZ_LIBRARY_TRACE: RZ_LIBRARY_EDITION("client");. The two editions' libraries hold classes
// of the same names with other layouts, which bind to whichever came first, so a process holds
// one edition's only. LoadLibrary reads the claim from the file before it maps it: a library of
// the other edition than the one the process holds is not loaded, and the call fails with
// ERROR_DLL_INIT_FAILED. The claim of a library linked at start holds from the program's start.
namespace rz {
class LibraryEdition {
public:
    explicit LibraryEdition(const char* edition);
    ~LibraryEdition();
    LibraryEdition(const LibraryEdition&) = delete;
    LibraryEdition& operator=(const LibraryEdition&) = delete;

private:
    const char* edition_;
    bool held_;
};
// The edition that the loaded libraries claim; empty while none does.
std::string heldLibraryEdition();
// The edition that a library file claims; empty for one that claims none.
std::string libraryFileEdition(const std::string& osPath);
}  // namespace rz
#define RZ_LIBRARY_EDITION_SECTION "rz_library_edition"
#define RZ_LIBRARY_EDITION(edition) \
    namespace { \
    __attribute__((section(RZ_LIBRARY_EDITION_SECTION), used)) const char rzLibraryEditionTag[] = edition; \
    __attribute__((init_priority(101))) const ::rz::LibraryEdition rzLibraryEdition(edition); \
    }
