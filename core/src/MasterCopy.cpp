#include <brume/MasterCopy.h>

#include <brume/BrumeException.h>
#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <brume/MsgLoader.h>
#include <brume/StringUtil.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {
const char kStampFile[] = "MASTERVERSION.TXT";
// A shipped master is a few levels deep; a deeper tree means a folder link loops.
const int kMaxDepth = 32;

std::string stampOf(const std::string& folder) { return rz::join(folder, kStampFile); }

[[noreturn]] void throwMessage(unsigned int id) {
    std::string text;
    MsgLoader::LoadMsg(id, text);
    throw BrumeException(text);
}

[[noreturn]] void throwSystemError(DWORD code) {
    throw BrumeException(MsgLoader::getMessageStringFromWinAPI(code));
}

// Copies the folder's tree into `target` (made here); the stamp file of the top folder goes
// last, so a copy cut short is seen as one without a stamp. A link where a file goes is refused,
// never written through. False with the last error set.
bool copyTree(const std::string& source, const std::string& target, int depth) {
    if (depth > kMaxDepth) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (!rz::folderExists(target) && !CreateDirectory(target.c_str(), nullptr)) return false;
    std::vector<rz::FolderEntry> entries;
    if (!rz::listFolder(source, entries)) return false;
    bool hasStamp = false;
    std::vector<std::string> files;
    for (const rz::FolderEntry& entry : entries) {
        if (entry.folder) continue;
        if (depth == 0 && entry.name == kStampFile) {
            hasStamp = true;
        } else {
            files.push_back(entry.name);
        }
    }
    // the files through the two folders opened once, not each path walked from the root
    {
        rz::FolderCopy copy(source, target);
        if (!copy.copyEach(files, false)) {
            SetLastError(copy.failedError());
            return false;
        }
    }
    for (const rz::FolderEntry& entry : entries) {
        if (entry.folder && !copyTree(rz::join(source, entry.name), rz::join(target, entry.name), depth + 1)) return false;
    }
    return !hasStamp || rz::copyFileNoFollow(stampOf(source), stampOf(target), false);
}

// A per-user master may be deleted only when it is one (it holds a stamp) and deleting it
// cannot take the application, a home or a shell folder with it.
bool mayReplace(const std::string& folder) {
    std::string real;
    if (!rz::resolvedPath(folder, real) || real == "/" || !rz::fileExists(stampOf(real))) return false;
    std::vector<std::string> keep = {CoreMain::getApplicationPath(), rz::tempFolder()};
    for (int csidl : {CSIDL_PROFILE, CSIDL_PERSONAL, CSIDL_DESKTOPDIRECTORY, CSIDL_APPDATA, CSIDL_LOCAL_APPDATA,
                      CSIDL_COMMON_APPDATA, CSIDL_PROGRAM_FILES}) {
        std::string shellFolder;
        if (rz::specialFolder(csidl, shellFolder)) keep.push_back(shellFolder);
    }
    try {
        keep.push_back(CoreMain::getMasterPath());
    } catch (const BrumeException&) {
        // no application-data folder: nothing of it to protect
    }
    for (const std::string& path : keep) {
        if (!path.empty() && rz::isSameOrInside(path, real)) return false;
    }
    return true;
}

// A name beside `folder` that nothing uses yet: ".<name>.<what><n>".
std::string siblingName(const std::string& folder, const char* what) {
    const std::string base = rz::join(rz::parentPath(folder), "." + rz::fileName(folder) + "." + what);
    for (unsigned int n = 0;; ++n) {
        const std::string candidate = base + std::to_string(n);
        if (!rz::pathExists(candidate)) return candidate;
    }
}

void makeSureFolderExists(const std::string& folder) {
    if (!rz::pathExists(folder) && !rz::createFolderTree(folder)) throwSystemError(GetLastError());
}

// Runs a copy step so that every failure leaves as BrumeException.
template <typename Step>
bool guarded(Step step) {
    try {
        return step();
    } catch (const BrumeException& e) {
        throw BrumeException(std::string(e.what()));
    } catch (...) {
        throw BrumeException();
    }
}
}  // namespace

MasterCopy::MasterCopy(unsigned int productID) : m_productID(productID) {}

MasterCopy::~MasterCopy() = default;

std::string MasterCopy::getMasterFolder() const {
    const std::string app = CoreMain::getApplicationPath();
    if (app.empty()) return std::string();
    return formatString("%s/Master/%u", app.c_str(), m_productID);
}

void MasterCopy::afterCopy() const {}

std::string MasterCopy::getAppDataFolder() const { return CoreMain::getMasterPath(m_productID); }

std::string MasterCopy::getProductID() const { return formatString("%u", m_productID); }

unsigned int MasterCopy::getLastUpdate(std::string path) const {
    std::string content;
    if (!rz::readWholeFile(path, content)) return 0;
    const std::string line = content.substr(0, std::min(content.find('\n'), static_cast<size_t>(31)));
    // atoi's reading, without its overflow: blanks, a sign, then digits up to the first other byte
    const long long value = std::strtoll(line.c_str(), nullptr, 10);
    return static_cast<unsigned int>(value);
}

std::string MasterCopy::getProductKey() const {
    try {
        CRegistryKey products(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow", 0x20019);
        const char* text = nullptr;
        if (!products.QueryValue(getProductID().c_str(), &text) || !text) return std::string();
        const std::string name(text);
        std::free(const_cast<char*>(text));
        return name;
    } catch (...) {
        return std::string();
    }
}

int MasterCopy::compareWith(const std::string& userFolder, bool userStampZeroIsCurrent) const {
    if (userFolder.empty()) return 0;
    if (!rz::fileExists(stampOf(userFolder))) return 1;
    const std::string master = getMasterFolder();
    if (master.empty() || !rz::fileExists(stampOf(master))) return 0;
    const unsigned int shipped = getLastUpdate(stampOf(master));
    const unsigned int current = getLastUpdate(stampOf(userFolder));
    if ((userStampZeroIsCurrent ? current : shipped) == 0) return 3;
    return shipped == current ? 3 : 2;
}

int MasterCopy::checkVersion() const { return compareWith(getAppDataFolder(), false); }

int MasterCopy::checkVersionEx() const { return compareWith(CoreMain::getDefaultMasterPath(m_productID), true); }

// state 1: the target has no stamp; 2: its stamp differs from the shipped one.
bool MasterCopy::refresh(const std::string& target, int state) const {
    const std::string master = getMasterFolder();
    if (master.empty()) throwMessage(61239);
    const std::string parent = rz::parentPath(target);
    if (!rz::pathExists(parent)) rz::createFolderTree(parent);

    if (rz::pathExists(target) && !(state == 2 && rz::fileExists(stampOf(target)))) {
        // A folder that is not a master is never deleted: the shipped files are copied over it.
        if (!copyTree(master, target, 0)) throwSystemError(GetLastError());
        afterCopy();
        return true;
    }
    const bool replace = rz::pathExists(target);
    if (replace && !mayReplace(target)) throwSystemError(ERROR_ACCESS_DENIED);

    const std::string fresh = siblingName(target, "new");
    if (!copyTree(master, fresh, 0)) {
        const DWORD error = GetLastError();
        rz::removeTree(fresh, parent);
        throwSystemError(error);
    }
    if (replace) {
        const std::string old = siblingName(target, "old");
        if (!MoveFile(target.c_str(), old.c_str())) {
            const DWORD error = GetLastError();
            rz::removeTree(fresh, parent);
            throwSystemError(error);
        }
        if (!MoveFile(fresh.c_str(), target.c_str())) {
            const DWORD error = GetLastError();
            MoveFile(old.c_str(), target.c_str());
            rz::removeTree(fresh, parent);
            throwSystemError(error);
        }
        rz::removeTree(old, parent);
    } else if (!MoveFile(fresh.c_str(), target.c_str())) {
        const DWORD error = GetLastError();
        rz::removeTree(fresh, parent);
        throwSystemError(error);
    }
    afterCopy();
    return true;
}

bool MasterCopy::copyMaster() {
    return guarded([this] {
        const std::string target = getAppDataFolder();
        if (target.empty()) throwMessage(61238);
        const int state = checkVersion();
        if (state == 0) return false;
        if (state == 3) return true;
        if (state == 2) makeSureFolderExists(CoreMain::getMasterPath());
        return refresh(target, state);
    });
}

bool MasterCopy::copyMasterEx() {
    return guarded([this] {
        const std::string target = CoreMain::getDefaultMasterPath(m_productID);
        if (target.empty()) throwMessage(61238);
        makeSureFolderExists(CoreMain::getMasterPath());
        const int state = checkVersion();
        if (state == 0) return false;
        if (state == 3) return true;
        return refresh(target, state);
    });
}
