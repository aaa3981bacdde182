// Dropped files (see shellapi.h): URIs from the desktop become one WM_DROPFILES with the local
// files whose names have a CP932 form.
#include <win32/shellapi.h>
#include <win32/text.h>

#include "window/internal.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

struct HDROP__ {
    std::vector<std::string> files;  // CP932
    POINT point;
};

namespace rz::win {
HWND windowAt(HWND top, POINT inTop);
}

namespace {

std::mutex g_dropsMu;
std::set<HDROP> g_drops;

HDROP__* live(HDROP drop) {
    std::lock_guard<std::mutex> lock(g_dropsMu);
    return g_drops.count(drop) ? drop : nullptr;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The local path (UTF-8) of a "file:" URI; false for any other URI or a malformed one.
bool localPath(const std::string& uri, std::string& path) {
    const std::string scheme = "file://";
    if (uri.size() <= scheme.size() || uri.compare(0, scheme.size(), scheme) != 0) return false;
    std::string rest = uri.substr(scheme.size());
    // an empty host or "localhost": this machine
    size_t slash = rest.find('/');
    if (slash == std::string::npos) return false;
    std::string host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return false;
    std::string decoded;
    for (size_t i = slash; i < rest.size(); ++i) {
        if (rest[i] == '%') {
            int a = i + 2 < rest.size() ? hexValue(rest[i + 1]) : -1, b = i + 2 < rest.size() ? hexValue(rest[i + 2]) : -1;
            if (a < 0 || b < 0) return false;
            char c = static_cast<char>(a * 16 + b);
            if (c == '\0') return false;
            decoded += c;
            i += 2;
        } else {
            decoded += rest[i];
        }
    }
    path = decoded;
    return !path.empty();
}

}  // namespace

namespace rz::win {

void dropInput(ThreadQueue& q, const InputEvent& e) {
    if (!IsWindow(e.top)) return;
    HWND target = windowAt(e.top, e.pt);
    while (target && !(GetWindowLong(target, GWL_EXSTYLE) & WS_EX_ACCEPTFILES)) target = GetAncestor(target, GA_PARENT);
    if (!target) return;
    auto* drop = new HDROP__;
    for (const std::string& uri : e.uris) {
        std::string utf8, cp932;
        // only files of this machine whose names have a CP932 form
        if (localPath(uri, utf8) && rz::utf8ToCp932(utf8, cp932)) drop->files.push_back(cp932);
    }
    if (drop->files.empty()) {
        delete drop;
        return;
    }
    RECT tr{};
    GetWindowRect(e.top, &tr);
    POINT p{tr.left + e.pt.x, tr.top + e.pt.y};
    ScreenToClient(target, &p);
    drop->point = p;
    {
        std::lock_guard<std::mutex> lock(g_dropsMu);
        g_drops.insert(drop);
    }
    q.made.push_back(MSG{target, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0, e.time, {0, 0}});
}

}  // namespace rz::win

UINT DragQueryFile(HDROP drop, UINT index, LPSTR file, UINT size) {
    HDROP__* d = live(drop);
    if (!d) return 0;
    if (index == 0xFFFFFFFFu) return static_cast<UINT>(d->files.size());
    if (index >= d->files.size()) return 0;
    const std::string& f = d->files[index];
    if (!file) return static_cast<UINT>(f.size());
    if (size == 0) return 0;
    size_t n = std::min<size_t>(f.size(), size - 1);
    std::memcpy(file, f.data(), n);
    file[n] = '\0';
    return static_cast<UINT>(n);
}

BOOL DragQueryPoint(HDROP drop, LPPOINT point) {
    HDROP__* d = live(drop);
    if (!d || !point) return FALSE;
    *point = d->point;
    return TRUE;
}

void DragFinish(HDROP drop) {
    {
        std::lock_guard<std::mutex> lock(g_dropsMu);
        if (!g_drops.erase(drop)) return;
    }
    delete drop;
}

void DragAcceptFiles(HWND hWnd, BOOL accept) {
    DWORD ex = static_cast<DWORD>(GetWindowLong(hWnd, GWL_EXSTYLE));
    SetWindowLong(hWnd, GWL_EXSTYLE, static_cast<LONG>(accept ? (ex | WS_EX_ACCEPTFILES) : (ex & ~WS_EX_ACCEPTFILES)));
}
