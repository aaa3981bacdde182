#include <tarrow/IconImageList.h>

#include <tarrow/Edition.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>

#include <mfc/imagelist.h>
#include <win32/registry.h>
#include <win32/resource.h>
#include <win32/shellapi.h>
#include <win32/wingdi.h>

#include "TarrowModule.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The built-in icons in the order they are listed; each is keyed by its string of the same number.
const unsigned int kBuiltInIcons[] = {194, 193, 195, 176, 197, 196, 191, 174, 256};

// The default value of a key below HKEY_CLASSES_ROOT, read into 256 bytes; false when the key
// does not open or the value cannot be read.
bool readClassesDefault(const std::string& name, std::string& value) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    char buf[256] = {};
    DWORD size = sizeof buf - 1;
    LONG rc = RegQueryValueEx(key, nullptr, nullptr, nullptr, reinterpret_cast<LPBYTE>(buf), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) return false;
    value.assign(buf, strnlen(buf, size));
    return true;
}

HMODULE libraryModule() {
    CoreMain* core = CoreMain::getInstance();
    HMODULE module = core != nullptr ? core->getLibraryHandle(tarrow::kLibraryFile) : nullptr;
    return module != nullptr ? module : tarrow::moduleHandle();
}

}  // namespace

IconImageList::IconImageList() = default;

IconImageList::~IconImageList() {
    for (auto& entry : m_entries) DestroyIcon(entry.second.icon);
    delete m_imageList;
}

bool IconImageList::ensureList() {
    if (!m_built) {
        m_built = true;
        initIconList(false);
    }
    return m_imageList != nullptr;
}

CImageList* IconImageList::getImageList() {
    ensureList();
    return m_imageList;
}

unsigned int IconImageList::getIconIndex(const std::string& key) {
    if (key.empty()) return 0;
    ensureList();
    auto found = m_entries.find(key);
    if (found != m_entries.end()) return found->second.index;
    unsigned int index = 0;
    getIconFromReg(key, index);
    return index;
}

HICON IconImageList::getIcon(unsigned int index) {
    ensureList();
    auto found = m_byIndex.find(index);
    return found != m_byIndex.end() ? found->second : nullptr;
}

CImageList* IconImageList::create(bool large) {
    const int edge = large ? 32 : 16;
    CImageList* list = new (std::nothrow) CImageList;
    if (list == nullptr) return nullptr;
    if (!list->Create(edge, edge, 0xFF, 20, 20)) {
        delete list;
        return nullptr;
    }
    m_large = large;
    return list;
}

bool IconImageList::initIconList(bool large) {
    CImageList* list = create(large);
    if (list == nullptr) return false;
    delete m_imageList;
    m_imageList = list;
    for (unsigned int number : kBuiltInIcons) loadResourceIcon(number);
    return true;
}

void IconImageList::loadResourceIcon(unsigned int number) {
    HMODULE module = libraryModule();
    const int edge = m_large ? 32 : 16;
    HICON icon = static_cast<HICON>(LoadImage(module, MAKEINTRESOURCE(number), IMAGE_ICON, edge, edge, 0));
    if (icon == nullptr) return;
    char key[260] = {};
    if (LoadString(module, number, key, 259) > 0) {
        HICON copy = CopyIcon(icon);
        addIcon(copy, key);
        if (!owns(key, copy)) DestroyIcon(copy);
    }
    DestroyIcon(icon);
}

unsigned int IconImageList::addIcon(HICON icon, const std::string& key) {
    if (key.empty() || icon == nullptr) return 0;
    auto found = m_entries.find(key);
    if (found != m_entries.end()) return found->second.index;
    if (!ensureList()) return 0;
    const int added = m_imageList->Add(icon);
    if (added < 0) return 0;
    const unsigned int index = static_cast<unsigned int>(added);
    m_entries[key] = Entry{index, icon};
    m_byIndex[index] = icon;
    return index;
}

unsigned int IconImageList::addIcon(const std::string& path, const std::string& key) {
    auto found = m_entries.find(key);
    if (!key.empty() && found != m_entries.end()) return found->second.index;
    if (path.empty()) {
        unsigned int index = 0;
        getIconFromReg(key, index);
        return index;
    }
    std::string name = key;
    if (name.empty()) {
        name = getExt(path);
        if (name.empty()) return 0;
        found = m_entries.find(name);
        if (found != m_entries.end()) return found->second.index;
    }
    HICON icon = getIcon(path);
    if (icon == nullptr) return 0;
    const unsigned int index = addIcon(icon, name);
    if (!owns(name, icon)) DestroyIcon(icon);
    return index;
}

HICON IconImageList::getIcon(const std::string& path) {
    SHFILEINFO info{};
    if (SHGetFileInfo(path.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON) == 0) return nullptr;
    return info.hIcon;
}

HICON IconImageList::getIconFromReg(const std::string& extension) {
    unsigned int index = 0;
    return getIconFromReg(extension, index);
}

HICON IconImageList::getIconFromReg(const std::string& extension, unsigned int& index) {
    index = 0;
    if (extension.empty()) return nullptr;
    const std::string name = extension[0] == '.' ? extension : "." + extension;
    std::string progId;
    if (!readClassesDefault(name, progId)) return nullptr;
    std::string source;
    if (!readClassesDefault(progId + "\\DefaultIcon", source)) {
        std::string current;
        if (!readClassesDefault(progId + "\\CurVer", current)) return nullptr;
        if (!readClassesDefault(current + "\\DefaultIcon", source)) return nullptr;
    }
    const size_t comma = source.rfind(',');
    const std::string file = comma == std::string::npos ? source : source.substr(0, comma);
    const int number = std::atoi(comma == std::string::npos ? source.c_str() : source.c_str() + comma + 1);
    HICON icon = nullptr;
    if (ExtractIconEx(file.c_str(), number, nullptr, &icon, 1) != 1 || icon == nullptr) return nullptr;
    index = addIcon(icon, extension);
    if (owns(extension, icon)) return icon;
    DestroyIcon(icon);
    return nullptr;
}

bool IconImageList::owns(const std::string& key, HICON icon) const {
    auto found = m_entries.find(key);
    return found != m_entries.end() && found->second.icon == icon;
}

std::string IconImageList::getExt(const std::string& path) {
    return FileInfoGetter::getExt(path);
}
