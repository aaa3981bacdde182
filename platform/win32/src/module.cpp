#include <win32/debug.h>
#include <win32/mbstring.h>
#include <win32/module.h>
#include <win32/ownedmodule.h>
#include <win32/path.h>
#include <win32/resource.h>

#include "binaries.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fstream>
#include <link.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

// A module entry lives as long as the process (handles may be kept after an unload); `alive` says
// whether it still stands for a loaded object.
struct RzModule {
    const link_map* map = nullptr;
    void* dl = nullptr;       // the handle of LoadLibrary's dlopen while `loads` > 0
    unsigned loads = 0;       // LoadLibrary calls not yet matched by FreeLibrary
    std::string path;         // real path, program form
    bool isProgram = false;
    bool alive = true;
    // A library opened as a data file: its string table read from the file, nothing mapped.
    bool dataFile = false;
    std::vector<std::string> texts;
    std::vector<RzStringResource> strings;
    std::unique_ptr<rz::StringTableRegistration> registration;
};

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<const link_map*, RzModule*> byMap;
    std::unordered_map<const RzModule*, bool> known;
};

// Never destroyed: libraries ask for their module while the process exits. The registry lock is
// never held while the dynamic linker runs (library constructors and destructors ask for their
// module from inside dlopen and dlclose).
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

const link_map* linkMapOf(void* handle) {
    link_map* map = nullptr;
    if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0) return nullptr;
    return map;
}

const link_map* programMap() {
    static const link_map* map = linkMapOf(dlopen(nullptr, RTLD_LAZY));
    return map;
}

// The real path of an OS path, in program form; empty when it does not exist.
std::string realProgramPath(const std::string& osPath) {
    char buf[PATH_MAX];
    if (!::realpath(osPath.c_str(), buf)) return std::string();
    return rz::programPath(buf);
}

RzModule* moduleFor(const link_map* map) {
    if (!map) return nullptr;
    Registry& r = registry();
    {
        // a module met before: its path is not looked up again (the checks ask per element)
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.byMap.find(map);
        if (it != r.byMap.end()) return it->second;
    }
    bool isProgram = map == programMap();
    std::string path = isProgram ? rz::detail::executablePath() : realProgramPath(map->l_name ? map->l_name : "");
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.byMap.find(map);
    if (it != r.byMap.end()) return it->second;
    auto* module = new RzModule;
    module->map = map;
    module->path = path;
    module->isProgram = isProgram;
    r.byMap.emplace(map, module);
    r.known.emplace(module, true);
    return module;
}

RzModule* programModule() { return moduleFor(programMap()); }

// The module behind a handle, or null with ERROR_INVALID_HANDLE.
RzModule* checked(HMODULE handle) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (handle && r.known.count(handle) && handle->alive) return handle;
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

// The one place where the dynamic linker's complaints become Windows errors.
DWORD dlErrorToWin32(const char* message) {
    std::string m = message ? message : "";
    auto has = [&m](const char* part) { return m.find(part) != std::string::npos; };
    if (has("invalid ELF header") || has("file too short") || has("wrong ELF class") ||
        has("ELF load command") || has("not an ELF") || has("cannot dynamically load"))
        return ERROR_BAD_FORMAT;
    if (has("undefined symbol")) return ERROR_PROC_NOT_FOUND;
    if (has("Permission denied")) return ERROR_ACCESS_DENIED;
    if (has("No such file")) return ERROR_MOD_NOT_FOUND;  // the library or one it needs
    if (has("cannot allocate memory")) return ERROR_NOT_ENOUGH_MEMORY;
    return ERROR_MOD_NOT_FOUND;
}

// Our file names for a Windows module name, in the order they are tried. A name without an
// extension is a library first ("X" → "X.so"), else a program.
std::vector<std::string> fileNamesFor(const std::string& name) {
    if (rz::detail::endsWithNoCase(name, ".exe")) return {rz::detail::programFileName(name)};
    std::string library = rz::detail::libraryFileName(name);
    if (library != rz::normaliseSeparators(name) && !rz::detail::endsWithNoCase(name, ".dll"))
        return {library, rz::normaliseSeparators(name)};
    return {library};
}

// A loaded module that a name denotes: by real path when it has a folder part, else by base name
// without regard to case. Under the dynamic linker's lock (dl_iterate_phdr) nothing unloads.
struct FindContext {
    std::string wantPath;  // real path, OS form
    std::string wantBase;
    std::string found;     // OS name of the object
    bool isProgram = false;
};

int findCallback(dl_phdr_info* info, size_t, void* data) {
    auto* ctx = static_cast<FindContext*>(data);
    bool first = info->dlpi_name == nullptr || *info->dlpi_name == '\0';
    std::string name = first ? rz::osPath(rz::detail::executablePath()) : info->dlpi_name;
    bool match;
    if (!ctx->wantPath.empty()) {
        char buf[PATH_MAX];
        match = ::realpath(name.c_str(), buf) && ctx->wantPath == buf;
    } else {
        match = _mbsicmp(rz::fileName(rz::programPath(name)), ctx->wantBase) == 0;
    }
    if (!match) return 0;
    ctx->found = name;
    ctx->isProgram = first;
    return 1;
}

RzModule* findLoadedFile(const std::string& file) {
    FindContext ctx;
    if (rz::detail::hasFolderPart(file)) {
        char buf[PATH_MAX];
        if (!::realpath(rz::osPath(file).c_str(), buf)) return nullptr;
        ctx.wantPath = buf;
    } else {
        ctx.wantBase = file;
    }
    dl_iterate_phdr(findCallback, &ctx);
    if (ctx.found.empty()) return nullptr;
    if (ctx.isProgram) return programModule();
    void* probe = dlopen(ctx.found.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!probe) return nullptr;
    RzModule* module = moduleFor(linkMapOf(probe));
    dlclose(probe);
    return module;
}

// The loaded module a Windows name denotes, or null (no error set).
RzModule* findLoaded(const std::string& name) {
    for (const std::string& file : fileNamesFor(name))
        if (RzModule* module = findLoadedFile(file)) return module;
    return nullptr;
}

// A dlopen handle for looking up symbols, and whether the caller must close it.
void* symbolHandle(RzModule* module, bool& temporary) {
    temporary = false;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        if (module->dl) return module->dl;
    }
    temporary = true;
    if (module->isProgram) return dlopen(nullptr, RTLD_LAZY);
    return dlopen(rz::osPath(module->path).c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

// A symbol of the module itself, not of a library it depends on.
void* ownSymbol(void* handle, const link_map* map, const char* name) {
    void* symbol = dlsym(handle, name);
    if (!symbol) return nullptr;
    // the object whose mapping holds the address: a look-up in the loader's sorted table, where
    // dladdr would also search the object's symbols for the nearest one
    dl_find_object found;
    if (_dl_find_object(symbol, &found) != 0 || found.dlfo_link_map != map) return nullptr;
    return symbol;
}

// The bytes of the file's section of that name, read from its section headers (nothing of the
// file runs); false when the file is no 64-bit ELF file, has no such section or a larger one.
bool readFileSection(const std::string& osPath, const char* name, size_t limit, std::string& out) {
    std::ifstream file(osPath, std::ios::binary);
    Elf64_Ehdr header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum)
        return false;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    file.seekg(static_cast<std::streamoff>(header.e_shoff));
    if (!file.read(reinterpret_cast<char*>(sections.data()),
                   static_cast<std::streamsize>(sections.size() * sizeof(Elf64_Shdr))))
        return false;
    const Elf64_Shdr& names = sections[header.e_shstrndx];
    if (names.sh_size > (1u << 20)) return false;
    std::string table(names.sh_size, '\0');
    file.seekg(static_cast<std::streamoff>(names.sh_offset));
    if (!file.read(&table[0], static_cast<std::streamsize>(table.size()))) return false;
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_name >= table.size() || section.sh_type != SHT_PROGBITS) continue;
        if (std::strcmp(table.c_str() + section.sh_name, name) != 0) continue;
        if (section.sh_size > limit) return false;
        out.assign(section.sh_size, '\0');
        file.seekg(static_cast<std::streamoff>(section.sh_offset));
        return static_cast<bool>(file.read(&out[0], static_cast<std::streamsize>(out.size())));
    }
    return false;
}

// The entries of a string-data section: "RZST" marks (one per table), then decimal id and text,
// each ended by a zero. False when the data is malformed.
bool parseStringData(const std::string& data, std::vector<std::pair<UINT, std::string>>& entries) {
    size_t at = 0;
    bool marked = false;
    while (at < data.size()) {
        size_t end = data.find('\0', at);
        if (end == std::string::npos) return false;
        std::string word = data.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;  // padding between tables
        if (word == "RZST") {
            marked = true;
            continue;
        }
        if (!marked || word.size() > 10 || word.find_first_not_of("0123456789") != std::string::npos) return false;
        const unsigned long long id = std::stoull(word);
        end = data.find('\0', at);
        if (id > 0xFFFFFFFFull || end == std::string::npos) return false;
        entries.emplace_back(static_cast<UINT>(id), data.substr(at, end - at));
        at = end + 1;
    }
    return true;
}

// A library opened as a data file: a module of its own whose string table comes from the file.
HMODULE loadDataFile(const std::string& name) {
    std::vector<std::string> candidates = fileNamesFor(name);
    candidates.push_back(rz::normaliseSeparators(name));
    std::string os;
    for (const std::string& file : candidates) {
        std::string path = rz::detail::hasFolderPart(file) ? file : rz::detail::executableFolder() + "/" + file;
        std::string candidate = rz::osPath(path);
        struct stat st;
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            os = candidate;
            break;
        }
    }
    if (os.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::string data;
    std::vector<std::pair<UINT, std::string>> entries;
    const bool hasTable = readFileSection(os, RZ_STRING_DATA_SECTION, 1u << 24, data);
    if (!hasTable) {
        // a file that is no library of ours has no strings; one that cannot be read is refused
        std::ifstream probe(os, std::ios::binary);
        char magic[SELFMAG];
        if (!probe.read(magic, SELFMAG) || std::memcmp(magic, ELFMAG, SELFMAG) != 0) {
            SetLastError(probe ? ERROR_BAD_FORMAT : ERROR_ACCESS_DENIED);
            return nullptr;
        }
    } else if (!parseStringData(data, entries)) {
        SetLastError(ERROR_BAD_FORMAT);
        return nullptr;
    }
    auto* module = new RzModule;
    module->dataFile = true;
    module->loads = 1;
    module->path = realProgramPath(os);
    module->texts.reserve(entries.size());
    for (auto& entry : entries) module->texts.push_back(std::move(entry.second));
    for (size_t i = 0; i < entries.size(); ++i) module->strings.push_back({entries[i].first, module->texts[i].c_str()});
    if (!module->strings.empty())
        module->registration = std::make_unique<rz::StringTableRegistration>(module, module->strings.data(),
                                                                             module->strings.size());
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.known.emplace(module, true);
    return module;
}

}  // namespace

HMODULE RzModuleFromAddress(const void* address) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 35))
    // The object that holds the address, without the search for its nearest symbol that dladdr
    // makes: libraries ask for their own module many times while they start.
    dl_find_object found;
    if (address && _dl_find_object(const_cast<void*>(address), &found) == 0 && found.dlfo_link_map) {
        return moduleFor(found.dlfo_link_map);
    }
#endif
    Dl_info info;
    link_map* map = nullptr;
    if (!address || !dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return moduleFor(map);
}

HMODULE LoadLibraryEx(LPCSTR name, HANDLE, DWORD flags) {
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (flags & (LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_DATAFILE_EXCLUSIVE)) return loadDataFile(name);
    std::string os;
    if (!rz::detail::hasFolderPart(name)) {
        if (RzModule* loaded = findLoaded(name)) {
            if (loaded->isProgram) return loaded;
            os = rz::osPath(loaded->path);
        }
    }
    for (const std::string& file : fileNamesFor(name)) {
        if (!os.empty()) break;
        std::string path = rz::detail::hasFolderPart(file) ? file : rz::detail::executableFolder() + "/" + file;
        std::string candidate = rz::osPath(path);
        struct stat st;
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode)) os = candidate;
    }
    if (os.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    char real[PATH_MAX];
    if (!::realpath(os.c_str(), real)) {
        SetLastError(RzErrnoToWin32(errno));
        return nullptr;
    }
    if (rz::programPath(real) == rz::detail::executablePath())
        return programModule();  // the program itself, as Windows answers for its own file
    const std::string edition = rz::libraryFileEdition(real);
    if (!edition.empty()) {
        const std::string held = rz::heldLibraryEdition();
        if (!held.empty() && held != edition) {
            SetLastError(ERROR_DLL_INIT_FAILED);
            return nullptr;
        }
    }
    void* handle = dlopen(real, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        SetLastError(dlErrorToWin32(dlerror()));
        return nullptr;
    }
    RzModule* module = moduleFor(linkMapOf(handle));
    if (!module) {
        dlclose(handle);
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(registry().mutex);
    module->dl = handle;  // the dynamic linker answers one handle per object
    ++module->loads;
    return module;
}

HMODULE LoadLibrary(LPCSTR name) { return LoadLibraryEx(name, nullptr, 0); }

BOOL FreeLibrary(HMODULE handle) {
    RzModule* module = checked(handle);
    if (!module) return FALSE;
    Registry& r = registry();
    void* dl = nullptr;
    bool last = false;
    // a data file's table is dropped outside the lock, its registration before the texts it names
    std::vector<std::string> dataTexts;
    std::unique_ptr<rz::StringTableRegistration> dataRegistration;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        if (module->loads == 0) return TRUE;  // the program, or a library linked at start
        if (module->dataFile) {
            if (--module->loads == 0) {
                module->alive = false;
                dataRegistration = std::move(module->registration);
                dataTexts.swap(module->texts);
                module->strings.clear();
            }
            return TRUE;
        }
        dl = module->dl;
        last = --module->loads == 0;
        if (last) module->dl = nullptr;
    }
    dlclose(dl);
    if (!last) return TRUE;
    // Still mapped when another library needs it; then the entry stays valid.
    void* probe = dlopen(rz::osPath(module->path).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (probe) {
        dlclose(probe);
        return TRUE;
    }
    std::lock_guard<std::mutex> lock(r.mutex);
    if (module->loads == 0 && module->alive) {
        auto it = r.byMap.find(module->map);
        if (it != r.byMap.end() && it->second == module) r.byMap.erase(it);
        module->alive = false;
    }
    return TRUE;
}

FARPROC GetProcAddress(HMODULE handle, LPCSTR name) {
    RzModule* module = checked(handle);
    if (!module) return nullptr;
    if (!name || module->dataFile) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    bool temporary = false;
    void* dl = symbolHandle(module, temporary);
    if (!dl) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    void* symbol = nullptr;
    if (IS_INTRESOURCE(name)) {
        WORD ordinal = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
        typedef const RzOrdinalEntry* (*Ordinals)();
        auto ordinals = reinterpret_cast<Ordinals>(ownSymbol(dl, module->map, "RzOrdinals"));
        const RzOrdinalEntry* table = ordinals ? ordinals() : nullptr;
        for (; table && table->name; ++table) {
            if (table->ordinal == ordinal) {
                symbol = ownSymbol(dl, module->map, table->name);
                break;
            }
        }
    } else {
        symbol = ownSymbol(dl, module->map, name);
    }
    if (temporary) dlclose(dl);
    if (!symbol) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

HMODULE GetModuleHandle(LPCSTR name) {
    if (!name) return programModule();
    if (RzModule* module = findLoaded(name)) return module;
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

DWORD GetModuleFileName(HMODULE handle, LPSTR buffer, DWORD size) {
    RzModule* module = handle ? checked(handle) : programModule();
    if (!module) return 0;
    if (!buffer || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const std::string& path = module->path;
    if (path.size() >= size) {
        std::memcpy(buffer, path.data(), size - 1);
        buffer[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(path.size());
}

namespace rz {

std::string moduleFileName(HMODULE handle) {
    RzModule* module = handle ? checked(handle) : programModule();
    return module ? module->path : std::string();
}

std::string libraryFileName(const std::string& name) { return detail::libraryFileName(name); }

bool isPlainLibraryName(const std::string& name) {
    return isPlainFileName(name) && name.find("..") == std::string::npos &&
           detail::endsWithNoCase(detail::libraryFileName(name), ".so");
}

int callOrdinal(const char* library, unsigned int ordinal) {
    const OwnedModule module(library);
    const auto entry = module.function<int (*)()>(MAKEINTRESOURCE(ordinal));
    return entry ? entry() : 0;
}

OwnedModule::OwnedModule(const std::string& name) : module_(LoadLibrary(name.c_str())) {}

OwnedModule::~OwnedModule() { reset(); }

OwnedModule::OwnedModule(OwnedModule&& other) noexcept : module_(other.release()) {}

OwnedModule& OwnedModule::operator=(OwnedModule&& other) noexcept {
    if (this != &other) {
        reset();
        module_ = other.release();
    }
    return *this;
}

OwnedModule OwnedModule::adopt(HMODULE module) {
    OwnedModule owner;
    owner.module_ = module;
    return owner;
}

HMODULE OwnedModule::release() {
    HMODULE module = module_;
    module_ = nullptr;
    return module;
}

void OwnedModule::reset() {
    if (module_ != nullptr) FreeLibrary(release());
}

LibraryTrace::LibraryTrace(const char* name) : name_(name) {
    OutputDebugString((std::string(name_) + ".DLL Initializing!\n").c_str());
}

LibraryTrace::~LibraryTrace() { OutputDebugString((std::string(name_) + ".DLL Terminating!\n").c_str()); }

namespace {
struct EditionClaims {
    std::mutex mutex;
    std::string edition;
    unsigned count = 0;
};
// Never destroyed: libraries give their claim back while the process exits.
EditionClaims& editionClaims() {
    static EditionClaims* claims = new EditionClaims;
    return *claims;
}
}  // namespace

LibraryEdition::LibraryEdition(const char* edition) : edition_(edition), held_(false) {
    EditionClaims& claims = editionClaims();
    std::lock_guard<std::mutex> lock(claims.mutex);
    // a library of the other edition mapped anyway (as another library's dependency) claims nothing
    if (claims.count != 0 && claims.edition != edition_) return;
    claims.edition = edition_;
    ++claims.count;
    held_ = true;
}

LibraryEdition::~LibraryEdition() {
    if (!held_) return;
    EditionClaims& claims = editionClaims();
    std::lock_guard<std::mutex> lock(claims.mutex);
    if (--claims.count == 0) claims.edition.clear();
}

std::string heldLibraryEdition() {
    EditionClaims& claims = editionClaims();
    std::lock_guard<std::mutex> lock(claims.mutex);
    return claims.edition;
}

std::string libraryFileEdition(const std::string& osPath) {
    std::string text;
    if (!readFileSection(osPath, RZ_LIBRARY_EDITION_SECTION, 64, text) || text.empty()) return std::string();
    return text.substr(0, text.find('\0'));
}

}  // namespace rz
