#include <win32/resource.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include "binaries.h"

#include <algorithm>
#include <memory>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// The version block as GetFileVersionInfo hands it out: self-contained, so that VerQueryValue
// answers pointers into the caller's copy.
//   "RZVI", total size (DWORD), VS_FIXEDFILEINFO, translation (DWORD), value count (DWORD),
//   then per value: key, 0, value, 0.
const char kMagic[4] = {'R', 'Z', 'V', 'I'};
const size_t kFixedOffset = 8;
const size_t kTranslationOffset = kFixedOffset + sizeof(VS_FIXEDFILEINFO);
const size_t kCountOffset = kTranslationOffset + 4;
const size_t kValuesOffset = kCountOffset + 4;
const DWORD kTranslation = 0x04B00411;  // language 0x0411, code page 1200: "041104b0"

struct Table {
    const void* owner;
    std::unordered_map<UINT, const char*> texts;
};

struct MenuTable {
    const void* owner;
    UINT id;
    std::vector<RzMenuResourceItem> items;
};

struct ToolBarTable {
    const void* owner;
    UINT id;
    rz::ToolBarResource toolBar;
};

struct DataTable {
    const void* owner;
    UINT type;
    UINT id;
    const unsigned char* data;
    size_t size;
};

struct ModuleResources {
    std::vector<DataTable> data;
    std::vector<Table> tables;
    std::vector<MenuTable> menus;
    std::vector<ToolBarTable> toolBars;
    const void* versionOwner = nullptr;
    std::string versionBlock;
};

struct Resources {
    std::mutex mutex;
    std::unordered_map<HMODULE, ModuleResources> modules;
};

// Never destroyed: libraries unregister while the process exits.
Resources& resources() {
    static Resources* r = new Resources;
    return *r;
}

void putDword(std::string& block, size_t offset, DWORD value) { std::memcpy(&block[offset], &value, 4); }

std::string buildVersionBlock(bool isProgram, ULONGLONG fileVersion, ULONGLONG productVersion,
                              const RzVersionValue* values, size_t count) {
    VS_FIXEDFILEINFO fixed{};
    fixed.dwSignature = 0xFEEF04BD;
    fixed.dwStrucVersion = 0x00010000;
    fixed.dwFileVersionMS = static_cast<DWORD>(fileVersion >> 32);
    fixed.dwFileVersionLS = static_cast<DWORD>(fileVersion);
    fixed.dwProductVersionMS = static_cast<DWORD>(productVersion >> 32);
    fixed.dwProductVersionLS = static_cast<DWORD>(productVersion);
    fixed.dwFileFlagsMask = 0x3F;
    fixed.dwFileOS = 0x00040004;                 // VOS_NT_WINDOWS32
    fixed.dwFileType = isProgram ? 1u : 2u;      // VFT_APP or VFT_DLL
    std::string block(kValuesOffset, '\0');
    std::memcpy(&block[0], kMagic, 4);
    std::memcpy(&block[kFixedOffset], &fixed, sizeof(fixed));
    putDword(block, kTranslationOffset, kTranslation);
    putDword(block, kCountOffset, static_cast<DWORD>(count));
    for (size_t i = 0; i < count; ++i) {
        block += values[i].key ? values[i].key : "";
        block += '\0';
        block += values[i].value ? values[i].value : "";
        block += '\0';
    }
    putDword(block, 4, static_cast<DWORD>(block.size()));
    return block;
}

// The module a version query names; null with the last error set.
HMODULE versionModule(LPCSTR fileName) {
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HMODULE module = GetModuleHandle(fileName);
    if (!module) SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return module;
}

bool findString(HMODULE module, UINT id, std::string& out) {
    if (!module) module = GetModuleHandle(nullptr);
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.modules.find(module);
    if (it == r.modules.end()) return false;
    for (const Table& table : it->second.tables) {
        auto text = table.texts.find(id);
        if (text != table.texts.end()) {
            out = text->second;
            return true;
        }
    }
    return false;
}

}  // namespace

namespace rz {

StringTableRegistration::StringTableRegistration(HMODULE module, const RzStringResource* entries, size_t count)
    : module_(module) {
    Table table{this, {}};
    for (size_t i = 0; i < count; ++i) table.texts.emplace(entries[i].id, entries[i].text ? entries[i].text : "");
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.modules[module_].tables.push_back(std::move(table));
}

StringTableRegistration::~StringTableRegistration() {
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.modules.find(module_);
    if (it == r.modules.end()) return;
    auto& tables = it->second.tables;
    for (auto t = tables.begin(); t != tables.end(); ++t) {
        if (t->owner == this) {
            tables.erase(t);
            break;
        }
    }
}

namespace {
template <class T>
void dropOwned(HMODULE module, std::vector<T> ModuleResources::*list, const void* owner) {
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.modules.find(module);
    if (it == r.modules.end()) return;
    auto& v = it->second.*list;
    v.erase(std::remove_if(v.begin(), v.end(), [owner](const T& t) { return t.owner == owner; }), v.end());
}

ModuleResources* moduleResources(HMODULE module) {
    if (!module) module = GetModuleHandle(nullptr);
    auto it = resources().modules.find(module);
    return it == resources().modules.end() ? nullptr : &it->second;
}
}  // namespace

MenuRegistration::MenuRegistration(HMODULE module, UINT id, const RzMenuResourceItem* items, size_t count)
    : module_(module) {
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.modules[module_].menus.push_back(MenuTable{this, id, std::vector<RzMenuResourceItem>(items, items + count)});
}

MenuRegistration::~MenuRegistration() {
    dropOwned(module_, &ModuleResources::menus, this);
}

ToolBarRegistration::ToolBarRegistration(HMODULE module, UINT id, int width, int height, const UINT* items,
                                         size_t count)
    : module_(module) {
    ToolBarTable table{this, id, {}};
    table.toolBar.width = width;
    table.toolBar.height = height;
    table.toolBar.items.assign(items, items + count);
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.modules[module_].toolBars.push_back(std::move(table));
}

ToolBarRegistration::~ToolBarRegistration() {
    dropOwned(module_, &ModuleResources::toolBars, this);
}

bool loadMenuResource(HMODULE module, UINT id, std::vector<RzMenuResourceItem>& items) {
    std::lock_guard<std::mutex> lock(resources().mutex);
    if (ModuleResources* m = moduleResources(module)) {
        for (const MenuTable& t : m->menus) {
            if (t.id == id) {
                items = t.items;
                return true;
            }
        }
    }
    return false;
}

bool loadToolBarResource(HMODULE module, UINT id, ToolBarResource& toolBar) {
    std::lock_guard<std::mutex> lock(resources().mutex);
    if (ModuleResources* m = moduleResources(module)) {
        for (const ToolBarTable& t : m->toolBars) {
            if (t.id == id) {
                toolBar = t.toolBar;
                return true;
            }
        }
    }
    return false;
}

DataRegistration::DataRegistration(HMODULE module, UINT type, UINT id, const unsigned char* data, size_t size)
    : module_(module) {
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.modules[module_].data.push_back(DataTable{this, type, id, data, size});
}

DataRegistration::~DataRegistration() {
    dropOwned(module_, &ModuleResources::data, this);
}

bool findResourceData(HMODULE module, UINT type, UINT id, const unsigned char*& data, size_t& size) {
    std::lock_guard<std::mutex> lock(resources().mutex);
    if (ModuleResources* m = moduleResources(module)) {
        for (const DataTable& t : m->data) {
            if (t.type == type && t.id == id) {
                data = t.data;
                size = t.size;
                return true;
            }
        }
    }
    return false;
}

VersionRegistration::VersionRegistration(HMODULE module, ULONGLONG fileVersion, ULONGLONG productVersion,
                                         const RzVersionValue* values, size_t count)
    : module_(module) {
    std::string block = buildVersionBlock(module == GetModuleHandle(nullptr), fileVersion, productVersion,
                                          values, count);
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    ModuleResources& m = r.modules[module_];
    m.versionOwner = this;
    m.versionBlock = std::move(block);
}

VersionRegistration::~VersionRegistration() {
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.modules.find(module_);
    if (it == r.modules.end() || it->second.versionOwner != this) return;
    it->second.versionOwner = nullptr;
    it->second.versionBlock.clear();
}

std::string loadString(HMODULE module, UINT id) {
    std::string text;
    findString(module, id, text);
    return text;
}

}  // namespace rz

// A found resource: the handle points at its entry (module, type, id) kept here for ever, so a
// stale handle never points at freed memory.
struct HRSRC__ {
    HMODULE module;
    UINT type;
    UINT id;
};

namespace {
struct Found {
    std::mutex mu;
    std::vector<std::unique_ptr<HRSRC__>> entries;
};
Found& found() {
    static Found* f = new Found;
    return *f;
}
UINT numberOf(LPCSTR name) {
    return IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)) : 0;
}
}  // namespace

HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type) {
    UINT id = numberOf(name), kind = numberOf(type);
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!id || !kind || !rz::findResourceData(module, kind, id, data, size)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    if (!module) module = GetModuleHandle(nullptr);
    Found& f = found();
    std::lock_guard<std::mutex> lock(f.mu);
    for (auto& e : f.entries) {
        if (e->module == module && e->type == kind && e->id == id) return e.get();
    }
    f.entries.push_back(std::make_unique<HRSRC__>(HRSRC__{module, kind, id}));
    return f.entries.back().get();
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    if (!resource) return nullptr;
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!rz::findResourceData(resource->module, resource->type, resource->id, data, size)) return nullptr;
    return const_cast<unsigned char*>(data);
}

LPVOID LockResource(HGLOBAL data) {
    return data;
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
    if (!resource) return 0;
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!rz::findResourceData(resource->module, resource->type, resource->id, data, size)) return 0;
    return static_cast<DWORD>(size);
}

BOOL FreeResource(HGLOBAL) {
    return FALSE;
}

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string text;
    if (!findString(instance, id, text)) {
        buffer[0] = '\0';
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    size_t room = static_cast<size_t>(size) - 1, n = 0;
    while (n < text.size()) {
        size_t len = rz::isLeadByte(static_cast<unsigned char>(text[n])) && n + 1 < text.size() ? 2 : 1;
        if (n + len > room) break;
        n += len;
    }
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

DWORD GetFileVersionInfoSize(LPCSTR fileName, LPDWORD handle) {
    if (handle) *handle = 0;
    HMODULE module = versionModule(fileName);
    if (!module) return 0;
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.modules.find(module);
    if (it == r.modules.end() || it->second.versionBlock.empty()) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return 0;
    }
    return static_cast<DWORD>(it->second.versionBlock.size());
}

BOOL GetFileVersionInfo(LPCSTR fileName, DWORD, DWORD size, LPVOID data) {
    if (!data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    HMODULE module = versionModule(fileName);
    if (!module) return FALSE;
    Resources& r = resources();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.modules.find(module);
    if (it == r.modules.end() || it->second.versionBlock.empty()) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return FALSE;
    }
    const std::string& block = it->second.versionBlock;
    if (size < block.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(data, block.data(), block.size());
    return TRUE;
}

BOOL VerQueryValue(LPCVOID blockData, LPCSTR subBlock, LPVOID* buffer, UINT* length) {
    if (length) *length = 0;
    const char* block = static_cast<const char*>(blockData);
    DWORD total = 0;
    if (!block || !subBlock || !buffer || std::memcmp(block, kMagic, 4) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::memcpy(&total, block + 4, 4);
    std::string query = rz::normaliseSeparators(subBlock);
    if (query.empty() || query == "/") {
        *buffer = const_cast<char*>(block + kFixedOffset);
        if (length) *length = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    if (0 == _mbsicmp(query.c_str(), "/VarFileInfo/Translation")) {
        *buffer = const_cast<char*>(block + kTranslationOffset);
        if (length) *length = 4;
        return TRUE;
    }
    DWORD translation = 0;
    std::memcpy(&translation, block + kTranslationOffset, 4);
    char prefix[32];
    std::snprintf(prefix, sizeof(prefix), "/StringFileInfo/%04x%04x/", translation & 0xFFFF, translation >> 16);
    size_t prefixLength = std::strlen(prefix);
    if (query.size() > prefixLength && 0 == _mbsicmp(query.substr(0, prefixLength).c_str(), prefix)) {
        std::string key = query.substr(prefixLength);
        DWORD count = 0;
        std::memcpy(&count, block + kCountOffset, 4);
        const char* end = block + total;
        const char* p = block + kValuesOffset;
        for (DWORD i = 0; i < count && p < end; ++i) {
            const char* k = p;
            const char* v = k + std::strlen(k) + 1;
            if (v >= end) break;
            p = v + std::strlen(v) + 1;
            if (0 == _mbsicmp(k, key.c_str())) {
                *buffer = const_cast<char*>(v);
                if (length) *length = static_cast<UINT>(std::strlen(v) + 1);
                return TRUE;
            }
        }
    }
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return FALSE;
}
