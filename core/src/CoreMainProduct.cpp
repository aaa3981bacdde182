// Product information, paths and the master folder choice of the core object.
#include <brume/CoreMain.h>

#include "BrumeModule.h"

#include <brume/BrumeException.h>
#include <brume/CRegistryKey.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <win32/debug.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/profile.h>
#include <win32/resource.h>

#include <cerrno>
#include <cstdlib>

namespace {
const char kProductsKey[] = "SOFTWARE\\Orvane\\Tamsk\\Rillow";
const char kRegKeySection[] = "roroz_reg_key";
const char kRelativeMasterPath[] = "MASTERPATH.TXTのマスタフォルダが絶対パスではありません。";

std::string withoutFinalSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The user's application-data folder; BrumeException when there is none.
std::string appDataFolder() {
    std::string folder;
    if (!rz::specialFolder(CSIDL_APPDATA, folder) || folder.empty()) throw BrumeException();
    return withoutFinalSlash(folder);
}

// A value of an ini file, of any length.
std::string profileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                          const std::string& file) {
    std::string buffer(1024, '\0');
    for (;;) {
        const DWORD got = GetPrivateProfileString(section.c_str(), key.c_str(), defaultValue.c_str(), &buffer[0],
                                                  static_cast<DWORD>(buffer.size()), file.c_str());
        // A value cut to fit is one or two bytes short of the buffer (never half a character).
        if (got + 2 < buffer.size()) return buffer.substr(0, got);
        buffer.assign(buffer.size() * 2, '\0');
    }
}

// A string value of the running program's version block, Japanese block; empty when missing.
std::string programVersionString(const char* key) {
    const std::string program = rz::moduleFileName(GetModuleHandle(nullptr));
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(program.c_str(), &handle);
    if (size == 0) return std::string();
    std::string block(size, '\0');
    if (!GetFileVersionInfo(program.c_str(), handle, size, &block[0])) return std::string();
    LPVOID value = nullptr;
    UINT length = 0;
    const std::string query = std::string("\\StringFileInfo\\041104b0\\") + key;
    if (!VerQueryValue(block.data(), query.c_str(), &value, &length) || !value) return std::string();
    return std::string(static_cast<const char*>(value));
}

bool isDecimal(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}
}  // namespace

std::string CoreMain::getApplicationPath() {
    const std::string override = rz::applicationFolderOverride();
    if (!override.empty()) return withoutFinalSlash(override);
    const std::string module = rz::moduleFileName(brumeModule());
    const size_t slash = rz::mbReverseFind(module, '/');
    if (slash == std::string::npos) return std::string();
    return module.substr(0, slash);
}

std::string CoreMain::getDefaultMasterPath(unsigned int productID) {
    // asked for each list a check opens: put together without a format
    return appDataFolder() + "/ROROZ/" + std::to_string(productID);
}

std::string CoreMain::getMasterPath() { return formatString("%s/%s", appDataFolder().c_str(), "ROROZ"); }

std::string CoreMain::getMasterPath(unsigned int productID) {
    CoreMain* core = getInstance();
    if (core && core->isMasterPath(productID)) return core->m_masterPaths[productID];
    return getDefaultMasterPath(productID);
}

bool CoreMain::isMasterPath(unsigned int productID) { return m_masterPaths.find(productID) != m_masterPaths.end(); }

bool CoreMain::settingMasterPath(unsigned int productID, const std::string& folder) {
    // false tells the caller that the master folder was moved, or that the file was refused
    std::string refusal;
    return applyMasterPathFile(productID, folder, refusal) == MASTERPATH_NONE;
}

CoreMain::MASTERPATH_RESULT CoreMain::applyMasterPathFile(unsigned int productID, const std::string& folder,
                                                           std::string& refusal) {
    try {
        const std::string file = rz::join(folder, "MASTERPATH.TXT");
        if (!FileInfoGetter::isExist(file)) return MASTERPATH_NONE;
        std::string content;
        if (!rz::readWholeFile(file, content)) return MASTERPATH_FAILED;
        std::string line = content.substr(0, content.find('\n'));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string changed = getChangePath(productID, line);
        if (changed.empty()) return MASTERPATH_NONE;
        // a relative folder would be taken from whatever the current folder happens to be
        if (!rz::isAbsolute(changed)) {
            refusal = formatString("%s: %s", kRelativeMasterPath, changed.c_str());
            OutputDebugString(refusal.c_str());
            return MASTERPATH_RELATIVE;
        }
        m_masterPaths[productID] = changed;
        return MASTERPATH_MOVED;
    } catch (...) {
        return MASTERPATH_FAILED;
    }
}

std::string CoreMain::getChangePath(unsigned int, const std::string& line) {
    if (line.size() <= 3) return std::string();
    const size_t open = line.find('%');
    // Files written on Windows separate with '\'.
    if (open == std::string::npos) return rz::normaliseSeparators(line);
    const size_t close = line.find('%', open + 1);
    const std::string name = line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    if (name.empty()) return std::string();
    std::string folder;
    if (isDecimal(name)) {
        errno = 0;
        const unsigned long csidl = std::strtoul(name.c_str(), nullptr, 10);
        if (errno != 0 || csidl > 0x7FFF || !rz::specialFolder(static_cast<int>(csidl), folder)) throw BrumeException();
        folder = withoutFinalSlash(folder);
    } else if (name == "APP") {
        folder = getApplicationPath();
    } else {
        return std::string();
    }
    return rz::normaliseSeparators(replaceAll(line, "%" + name + "%", folder));
}

std::string CoreMain::getRegDataByMaster(unsigned int productID, const std::string& section, const std::string& key,
                                         const std::string& defaultValue) {
    const std::string file =
        getApplicationPath() + formatString("/Master/%d", static_cast<int>(productID)) + "/CONF/RegKey.ini";
    if (!FileInfoGetter::isExist(file)) return std::string();
    return profileString(section, key, defaultValue, file);
}

std::string CoreMain::getProductName(unsigned int productID) {
    const std::string name = getRegDataByMaster(productID, kRegKeySection, "AppName", "");
    if (!name.empty()) return name;
    std::string text = programVersionString("FileDescription");
    const std::string comments = programVersionString("Comments");
    if (!comments.empty()) text += " " + comments;
    return text;
}

std::string CoreMain::getProductVersion(unsigned int productID) {
    const std::string version = getRegDataByMaster(productID, kRegKeySection, "Version", "");
    if (!version.empty()) return version;
    try {
        CRegistryKey key(HKEY_LOCAL_MACHINE, getProductRegistryKey(productID).c_str(), KEY_READ);
        const char* text = nullptr;
        if (!key.QueryValue("Version", &text)) return std::string();
        const std::string result(text);
        std::free(const_cast<char*>(text));
        return result;
    } catch (...) {
        return std::string();
    }
}

std::string CoreMain::getProductRegistryKey(unsigned int productID) {
    if (productID != 4001 && !findSwitch("-C").empty()) productID = 4001;
    const std::string path = getRegDataByMaster(productID, kRegKeySection, "path", "");
    if (!path.empty()) return path;
    try {
        CRegistryKey products(HKEY_LOCAL_MACHINE, kProductsKey, KEY_READ);
        std::string name;
        try {
            const char* text = nullptr;
            if (products.QueryValue(formatString("%u", productID).c_str(), &text)) {
                name = text;
                std::free(const_cast<char*>(text));
            }
        } catch (const CRegistryKey::Exception&) {
            // no value for the product: it uses the default key
        }
        return std::string(kProductsKey) + "\\" + (name.empty() ? std::string("OrderDefault") : name);
    } catch (...) {
        return std::string();
    }
}

bool CoreMain::IsVeskChksys() {
    const unsigned int product = getActiveProductID_ORG();
    return product == 4003 || product == 4004;
}

void CoreMain::setHokan(unsigned int productID, unsigned int appType, const char* user, const char* password) {
    CoreMain* core = getInstance();
    if (!core || core->m_hokan.find(productID) != core->m_hokan.end()) return;
    core->m_hokan[productID] = HOKAN_INFO{appType, user ? user : "", password ? password : ""};
}

unsigned int CoreMain::getAppType(unsigned int productID) {
    const auto it = m_hokan.find(productID);
    return it == m_hokan.end() ? 0 : it->second.appType;
}

std::string CoreMain::getHokanUser(unsigned int productID) {
    const auto it = m_hokan.find(productID);
    return it == m_hokan.end() ? std::string() : it->second.user;
}

std::string CoreMain::getHokanPass(unsigned int productID) {
    const auto it = m_hokan.find(productID);
    return it == m_hokan.end() ? std::string() : it->second.password;
}
