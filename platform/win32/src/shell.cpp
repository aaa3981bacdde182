// ShellExecute through one handler (see win32/shellapi.h). The checks that keep it from starting
// a program come first, whatever the handler.
#include <win32/display.h>
#include <win32/drives.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/registry.h>
#include <win32/shellapi.h>
#include <win32/sync.h>
#include <win32/text.h>
#include <win32/folders.h>
#include <win32/wingdi.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace rz::shell {

namespace {

struct HandlerState {
    std::mutex mu;
    OpenHandler handler;
    std::vector<OpenRequest> recorded;
};

HandlerState& handlerState() {
    static auto* s = new HandlerState;
    return *s;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Extensions of programs and scripts that the desktop would run rather than show.
bool programExtension(const std::string& path) {
    static const char* const kRun[] = {"exe", "com", "bat", "cmd", "pif", "scr", "msi", "vbs", "vbe", "js",  "jse",
                                       "wsf", "wsh", "ps1", "sh",  "bash", "csh", "ksh", "zsh", "py",  "pl",  "rb",
                                       "php", "jar", "desktop", "run", "bin", "appimage", "deb", "rpm", "lnk", "reg"};
    std::string ext = lower(rz::extension(path));
    return std::any_of(std::begin(kRun), std::end(kRun), [&](const char* e) { return ext == e; });
}

// A file the desktop would run: an execute bit, a "#!" or ELF start, or a program's extension.
bool runnable(const std::string& path) {
    std::string native = rz::toUtf8(path);
    struct stat st {};
    if (stat(native.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) return false;
    if (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) return true;
    if (programExtension(path)) return true;
    unsigned char head[4] = {0, 0, 0, 0};
    if (FILE* f = std::fopen(native.c_str(), "rb")) {
        size_t n = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
        if (n >= 2 && head[0] == '#' && head[1] == '!') return true;
        if (n == 4 && head[0] == 0x7F && head[1] == 'E' && head[2] == 'L' && head[3] == 'F') return true;
    }
    return false;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    std::string p(prefix);
    return s.size() >= p.size() && lower(s.substr(0, p.size())) == p;
}

// The desktop's opener hands the file on and ends within moments; one that runs the program
// itself is still running when the wait ends, and that program is then showing the file.
const DWORD kOpenerWait = 2000;

int defaultHandler(const OpenRequest& request) {
    if (rz::display::mode() == rz::display::Mode::Gtk) {
        return openerAnswer(rz::startHiddenProgram({"/usr/bin/xdg-open", request.target}), kOpenerWait);
    }
    HandlerState& s = handlerState();
    std::lock_guard<std::mutex> lock(s.mu);
    s.recorded.push_back(request);
    return 42;
}

}  // namespace

int openerAnswer(HANDLE process, DWORD wait) {
    if (!process) return SE_ERR_NOASSOC;
    int answer = 42;
    if (WaitForSingleObject(process, wait) == WAIT_OBJECT_0) {
        DWORD code = 0;
        if (!GetExitCodeProcess(process, &code)) code = 4;
        // the opener's own codes: 2 the file is gone, 3 no tool to open it, 4 opening failed
        if (code == 2) answer = SE_ERR_FNF;
        else if (code != 0) answer = SE_ERR_NOASSOC;
    }
    CloseHandle(process);
    return answer;
}

OpenHandler setOpenHandler(OpenHandler handler) {
    HandlerState& s = handlerState();
    std::lock_guard<std::mutex> lock(s.mu);
    OpenHandler old = std::move(s.handler);
    s.handler = std::move(handler);
    return old;
}

std::vector<OpenRequest> recordedOpens() {
    HandlerState& s = handlerState();
    std::lock_guard<std::mutex> lock(s.mu);
    return s.recorded;
}

void clearRecordedOpens() {
    HandlerState& s = handlerState();
    std::lock_guard<std::mutex> lock(s.mu);
    s.recorded.clear();
}

// Checks and hands on one request; the ShellExecute answer.
int open(const std::string& verbIn, const std::string& fileIn, const std::string& directory) {
    std::string verb = lower(verbIn);
    if (!verb.empty() && verb != "open" && verb != "explore") return SE_ERR_NOASSOC;
    if (fileIn.empty()) return SE_ERR_FNF;
    OpenRequest request;
    request.verb = verb.empty() ? "open" : verb;
    if (startsWithNoCase(fileIn, "http://") || startsWithNoCase(fileIn, "https://") ||
        startsWithNoCase(fileIn, "mailto:")) {
        // an address goes to the desktop as one argument; a control character could end it early
        if (std::any_of(fileIn.begin(), fileIn.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
            return SE_ERR_FNF;
        }
        request.address = true;
        request.target = fileIn;
    } else {
        std::string path = fileIn;
        if (startsWithNoCase(path, "file://")) path = path.substr(7);
        else if (path.find("://") != std::string::npos) return SE_ERR_ACCESSDENIED;  // other schemes may run things
        path = rz::normaliseSeparators(path);
        if (!rz::isAbsolute(path)) path = directory.empty() ? rz::absolutePath(path) : rz::join(directory, path);
        // the file as the disk spells it: the desktop resolves no letter case, and what is run
        // must be judged on the file that would be opened
        path = rz::diskSpelling(path);
        if (!rz::fileExists(path) && !rz::folderExists(path)) return SE_ERR_FNF;
        if (runnable(path)) return SE_ERR_ACCESSDENIED;
        request.target = path;
    }
    OpenHandler handler;
    {
        HandlerState& s = handlerState();
        std::lock_guard<std::mutex> lock(s.mu);
        handler = s.handler;
    }
    return handler ? handler(request) : defaultHandler(request);
}

}  // namespace rz::shell

HINSTANCE ShellExecute(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR directory, int) {
    int answer = rz::shell::open(verb ? verb : "", file ? file : "", directory ? directory : "");
    return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(answer));
}

BOOL ShellExecuteEx(SHELLEXECUTEINFOA* info) {
    if (!info) return FALSE;
    info->hProcess = nullptr;
    info->hInstApp = ShellExecute(info->hwnd, info->lpVerb, info->lpFile, info->lpParameters, info->lpDirectory, info->nShow);
    return reinterpret_cast<intptr_t>(info->hInstApp) > 32 ? TRUE : FALSE;
}

namespace {

// The default value of a key below HKEY_CLASSES_ROOT; empty when it is missing.
std::string classesDefault(const std::string& name) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    char buf[256] = {};
    DWORD size = sizeof buf - 1;
    DWORD type = 0;
    LONG rc = RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(buf), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
    return std::string(buf, strnlen(buf, size));
}

// The icon that the file types give the extension (with its dot), small or large; null when none.
HICON fileTypeIcon(const std::string& ext, bool small) {
    std::string progId = classesDefault(ext);
    if (progId.empty()) return nullptr;
    std::string source = classesDefault(progId + "\\DefaultIcon");
    if (source.empty()) {
        std::string current = classesDefault(progId + "\\CurVer");
        if (!current.empty()) source = classesDefault(current + "\\DefaultIcon");
    }
    if (source.empty()) return nullptr;
    size_t comma = source.rfind(',');
    std::string file = comma == std::string::npos ? source : source.substr(0, comma);
    int index = std::atoi(comma == std::string::npos ? source.c_str() : source.c_str() + comma + 1);
    HICON icon = nullptr;
    UINT got = small ? ExtractIconEx(file.c_str(), index, nullptr, &icon, 1)
                     : ExtractIconEx(file.c_str(), index, &icon, nullptr, 1);
    return got == 1 ? icon : nullptr;
}

}  // namespace

UINT ExtractIconEx(LPCSTR file, int index, HICON* large, HICON* small, UINT icons) {
    if (!file || !*file) return 0;
    std::string path = rz::normaliseSeparators(file);
    if (!rz::isAbsolute(path)) path = rz::join(rz::applicationFolder(), path);
    // one icon a file: load it once to know that it reads
    HANDLE probe = LoadImage(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE);
    if (!probe) return 0;
    if (index == -1 && !large && !small) {
        DestroyIcon(static_cast<HICON>(probe));
        return 1;
    }
    DestroyIcon(static_cast<HICON>(probe));
    if (index != 0 || icons == 0) return 0;
    UINT got = 0;
    if (large) {
        large[0] = static_cast<HICON>(LoadImage(nullptr, path.c_str(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
        if (large[0]) got = 1;
    }
    if (small) {
        small[0] = static_cast<HICON>(LoadImage(nullptr, path.c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE));
        if (small[0]) got = 1;
    }
    return got;
}

DWORD_PTR SHGetFileInfo(LPCSTR path, DWORD attributes, SHFILEINFOA* info, UINT size, UINT flags) {
    if (!path || !info || size < sizeof(SHFILEINFOA)) return 0;
    *info = SHFILEINFOA{};
    bool folder = false;
    std::string p = rz::normaliseSeparators(path);
    if (flags & SHGFI_USEFILEATTRIBUTES) {
        folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    } else {
        struct stat st;  // the file is looked at, never opened
        if (::stat(p.c_str(), &st) != 0) return 0;
        folder = S_ISDIR(st.st_mode);
    }
    if (flags & SHGFI_DISPLAYNAME) {
        std::string name;
        bool root = false;
        std::string asked = path;
        if (asked.empty() || asked.back() != '/') asked += '/';
        for (const rz::MediumRoot& medium : rz::mediumRoots()) {
            if (medium.path != asked) continue;
            name = medium.label;
            root = true;
            break;
        }
        if (!root && p == "/") {
            name = "ファイル システム";  // the file system's root, as a fixed disk is named
        } else if (!root) {
            std::string trimmed = path;
            while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
            const size_t slash = trimmed.rfind('/');
            name = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
        }
        std::snprintf(info->szDisplayName, sizeof info->szDisplayName, "%s", name.c_str());
    }
    if (!(flags & SHGFI_ICON)) return 1;
    bool small = (flags & SHGFI_SMALLICON) != 0;
    HICON icon = nullptr;
    std::string ext = folder ? std::string() : rz::extensionWithDot(p);
    if (!ext.empty()) icon = fileTypeIcon(ext, small);
    if (!icon) icon = CopyIcon(LoadIcon(nullptr, IDI_APPLICATION));
    if (!icon) return 0;
    info->hIcon = icon;
    return 1;
}
