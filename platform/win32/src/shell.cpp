// ShellExecute through one handler (see win32/shellapi.h). The checks that keep it from starting
// a program come first, whatever the handler.
#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/shellapi.h>
#include <win32/text.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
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

int defaultHandler(const OpenRequest& request) {
    if (rz::display::mode() == rz::display::Mode::Gtk) {
        HANDLE process = rz::startHiddenProgram({"/usr/bin/xdg-open", request.target});
        if (!process) return SE_ERR_NOASSOC;
        CloseHandle(process);
        return 42;
    }
    HandlerState& s = handlerState();
    std::lock_guard<std::mutex> lock(s.mu);
    s.recorded.push_back(request);
    return 42;
}

}  // namespace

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
