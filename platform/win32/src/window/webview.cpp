// The web view class (see display.h): which pages it may show, what it was asked to show, and
// the part of the screen it takes on the backend.
#include <win32/display.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/text.h>

#include "window/internal.h"
#include <win32/display_backend.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace {

struct View {
    std::vector<std::string> navigations;
    std::string uri;    // UTF-8
    std::string title;  // UTF-8
    unsigned prints = 0;
    bool onScreen = false;
};

struct Views {
    std::mutex mu;
    std::map<HWND, View> views;
    std::vector<std::string> roots;        // UTF-8, resolved
    std::vector<std::string> scriptRoots;  // UTF-8, resolved
    std::vector<rz::display::WebRequest> requests;
};

Views& views() {
    static Views* v = new Views;
    return *v;
}

const char kScheme[] = "rzfile://";

// The real path of a folder or file (UTF-8); empty when it does not exist.
std::string realPath(const std::string& utf8) {
    char* resolved = ::realpath(utf8.c_str(), nullptr);
    // the letter case of the data need not be the disk's: found as every file operation finds it
    if (!resolved) resolved = ::realpath(rz::osPath(rz::fromUtf8(utf8)).c_str(), nullptr);
    if (!resolved) return std::string();
    std::string out = resolved;
    std::free(resolved);
    return out;
}

bool under(const std::string& path, const std::string& root) {
    if (root.empty()) return false;
    if (path == root) return true;
    std::string prefix = root.back() == '/' ? root : root + "/";
    return path.compare(0, prefix.size(), prefix) == 0;
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

std::string encodePath(const std::string& utf8) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : utf8) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool decodePath(const std::string& encoded, std::string& out) {
    out.clear();
    for (size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        if (c == '?' || c == '#') break;  // a query or fragment names no other file
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 2 >= encoded.size()) return false;
        int a = hexValue(encoded[i + 1]), b = hexValue(encoded[i + 2]);
        if (a < 0 || b < 0 || (a == 0 && b == 0)) return false;
        out += static_cast<char>(a * 16 + b);
        i += 2;
    }
    return true;
}

// The "rzfile:" URI (UTF-8) of a page asked for in CP932: a path, such a URI, or about:blank.
bool pageUri(const std::string& page, std::string& uri) {
    std::string utf8 = rz::toUtf8(page);
    if (utf8 == "about:blank") {
        uri = utf8;
        return true;
    }
    if (utf8.compare(0, std::strlen(kScheme), kScheme) == 0) {
        uri = utf8;
        return true;
    }
    if (!utf8.empty() && utf8[0] == '/') {
        uri = kScheme + encodePath(utf8);
        return true;
    }
    return false;
}

void notifyParent(HWND view, UINT code) {
    HWND parent = GetParent(view);
    if (!parent) return;
    // posted with a record that lives as long as the view's registry entry is not touched again:
    // the parent reads it while handling the notification
    static thread_local NMHDR record;
    record = NMHDR{view, static_cast<UINT_PTR>(GetDlgCtrlID(view)), code};
    SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID(view)), reinterpret_cast<LPARAM>(&record));
}

LRESULT copyOut(const std::string& utf8, WPARAM size, LPARAM buffer) {
    std::string text = rz::fromUtf8(utf8);
    auto* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) return static_cast<LRESULT>(text.size());
    size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

}  // namespace

namespace rz::display {

void setWebRoots(const std::vector<std::string>& roots, const std::vector<std::string>& scriptRoots) {
    Views& v = views();
    std::lock_guard<std::mutex> lock(v.mu);
    v.roots.clear();
    v.scriptRoots.clear();
    for (const std::string& r : roots) {
        std::string real = realPath(rz::toUtf8(r));
        if (!real.empty()) v.roots.push_back(real);
    }
    for (const std::string& r : scriptRoots) {
        std::string real = realPath(rz::toUtf8(r));
        if (!real.empty()) {
            v.roots.push_back(real);
            v.scriptRoots.push_back(real);
        }
    }
}

void addWebRoot(const std::string& root) {
    std::string real = realPath(rz::toUtf8(root));
    if (real.empty()) return;
    Views& v = views();
    std::lock_guard<std::mutex> lock(v.mu);
    if (std::find(v.roots.begin(), v.roots.end(), real) == v.roots.end()) v.roots.push_back(real);
}

void addWebScriptRoot(const std::string& root) {
    std::string real = realPath(rz::toUtf8(root));
    if (real.empty()) return;
    Views& v = views();
    std::lock_guard<std::mutex> lock(v.mu);
    v.roots.push_back(real);
    v.scriptRoots.push_back(real);
}

unsigned webPrints(HWND view) {
    Views& v = views();
    std::lock_guard<std::mutex> lock(v.mu);
    auto it = v.views.find(view);
    return it == v.views.end() ? 0u : it->second.prints;
}

void removeWebRoot(const std::string& root) {
    std::string real = realPath(rz::toUtf8(root));
    if (real.empty()) return;
    Views& v = views();
    std::lock_guard<std::mutex> lock(v.mu);
    v.roots.erase(std::remove(v.roots.begin(), v.roots.end(), real), v.roots.end());
    v.scriptRoots.erase(std::remove(v.scriptRoots.begin(), v.scriptRoots.end(), real), v.scriptRoots.end());
}

std::vector<std::string> webNavigations(HWND view) {
    Views& v = views();
    std::lock_guard<std::mutex> lock(v.mu);
    auto it = v.views.find(view);
    return it == v.views.end() ? std::vector<std::string>() : it->second.navigations;
}

namespace {

void logRequest(const std::string& uri, const std::string& path) {
    Views& v = views();
    std::lock_guard<std::mutex> lock(v.mu);
    // bounded: a page that asks for ever more files cannot grow it without end
    if (v.requests.size() < 10000) v.requests.push_back(WebRequest{uri, path});
}

}  // namespace

namespace {

bool resolveUnlogged(const std::string& uri, std::string& utf8Path, bool& scripts) {
    scripts = false;
    size_t n = std::strlen(kScheme);
    if (uri.compare(0, n, kScheme) != 0) return false;
    std::string path;
    if (!decodePath(uri.substr(n), path) || path.empty() || path[0] != '/') return false;
    // no step up, however it is written
    size_t at = 0;
    while (at <= path.size()) {
        size_t next = path.find('/', at);
        if (next == std::string::npos) next = path.size();
        if (path.compare(at, next - at, "..") == 0 && next - at == 2) return false;
        at = next + 1;
    }
    std::string real = realPath(path);
    if (real.empty()) return false;
    std::vector<std::string> roots, scriptRoots;
    {
        Views& v = views();
        std::lock_guard<std::mutex> lock(v.mu);
        roots = v.roots;
        scriptRoots = v.scriptRoots;
    }
    std::string temp = realPath(rz::toUtf8(rz::tempFolder()));
    if (!temp.empty()) roots.push_back(temp);
    bool allowed = false;
    for (const std::string& r : roots) allowed = allowed || under(real, r);
    if (!allowed) return false;
    for (const std::string& r : scriptRoots) scripts = scripts || under(real, r);
    utf8Path = real;
    return true;
}

}  // namespace

std::vector<WebRequest> webRequests() {
    Views& v = views();
    std::lock_guard<std::mutex> lock(v.mu);
    return v.requests;
}

void clearWebRequests() {
    Views& v = views();
    std::lock_guard<std::mutex> lock(v.mu);
    v.requests.clear();
}

bool resolveWebPage(const std::string& uri, std::string& utf8Path, bool& scripts) {
    const bool allowed = resolveUnlogged(uri, utf8Path, scripts);
    logRequest(uri, allowed ? utf8Path : std::string());
    return allowed;
}

namespace host {

void webLoaded(HWND view, const std::string& uri) {
    {
        Views& v = views();
        std::lock_guard<std::mutex> lock(v.mu);
        v.views[view].uri = uri;
    }
    notifyParent(view, RZWVN_LOADED);
}

void webRefused(HWND view, const std::string&) {
    notifyParent(view, RZWVN_REFUSED);
}

void webTitle(HWND view, const std::string& utf8) {
    {
        Views& v = views();
        std::lock_guard<std::mutex> lock(v.mu);
        v.views[view].title = utf8;
    }
    notifyParent(view, RZWVN_TITLE);
}

}  // namespace host

}  // namespace rz::display

namespace rz::win {

void webViewsMoved(HWND h) {
    rz::display::Backend* b = backend();
    if (!b || !onGuiThread()) return;
    std::vector<HWND> list;
    {
        Views& v = views();
        std::lock_guard<std::mutex> lock(v.mu);
        for (auto& [view, info] : v.views) {
            if (info.onScreen && (view == h || IsChild(h, view))) list.push_back(view);
        }
    }
    for (HWND view : list) {
        RECT area{};
        std::vector<RECT> seen;
        {
            auto& s = state();
            std::lock_guard<std::recursive_mutex> lock(s.mu);
            Window* w = find(view);
            if (!w || w->destroying) continue;
            POINT o = originInTop(*w);
            area = RECT{o.x + w->client.left, o.y + w->client.top, o.x + w->client.right, o.y + w->client.bottom};
            seen = seenRegion(*w).rects();
        }
        b->webPlace(view, area, seen);
    }
}

LRESULT webViewProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        HWND top = GetAncestor(h, GA_ROOT);
        bool screen = false;
        {
            auto& s = state();
            std::lock_guard<std::recursive_mutex> lock(s.mu);
            Window* t = find(top);
            screen = t && t->onScreen && onGuiThread();
        }
        {
            Views& v = views();
            std::lock_guard<std::mutex> lock(v.mu);
            v.views[h].onScreen = screen;
        }
        if (screen) {
            backend()->webCreate(h, top);
            webViewsMoved(h);
        }
        return 0;
    }
    case WM_NCDESTROY: {
        bool screen = false;
        {
            Views& v = views();
            std::lock_guard<std::mutex> lock(v.mu);
            auto it = v.views.find(h);
            if (it != v.views.end()) {
                screen = it->second.onScreen;
                v.views.erase(it);
            }
        }
        if (screen && onGuiThread()) backend()->webDestroy(h);
        return 0;
    }
    case RZWV_NAVIGATE: {
        std::string uri, path;
        bool scripts = false;
        const char* page = reinterpret_cast<const char*>(lParam);
        bool allowed = page && pageUri(page, uri) && (uri == "about:blank" || rz::display::resolveWebPage(uri, path, scripts));
        if (!allowed) {
            notifyParent(h, RZWVN_REFUSED);
            return FALSE;
        }
        bool screen = false;
        {
            Views& v = views();
            std::lock_guard<std::mutex> lock(v.mu);
            View& view = v.views[h];
            view.navigations.push_back(uri);
            screen = view.onScreen;
            if (!screen) view.uri = uri;
        }
        if (screen && onGuiThread())
            backend()->webLoad(h, uri, scripts);
        else
            notifyParent(h, RZWVN_LOADED);
        return TRUE;
    }
    case RZWV_PRINT: {
        bool screen = false;
        {
            Views& v = views();
            std::lock_guard<std::mutex> lock(v.mu);
            View& view = v.views[h];
            ++view.prints;
            screen = view.onScreen;
        }
        if (screen && onGuiThread()) backend()->webPrint(h);
        return TRUE;
    }
    case RZWV_GETTITLE:
    case RZWV_GETURI: {
        std::string text;
        {
            Views& v = views();
            std::lock_guard<std::mutex> lock(v.mu);
            auto it = v.views.find(h);
            if (it != v.views.end()) text = message == RZWV_GETTITLE ? it->second.title : it->second.uri;
        }
        return copyOut(text, wParam, lParam);
    }
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::win
