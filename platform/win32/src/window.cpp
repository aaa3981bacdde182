// The retained window tree and the per-thread message queues (see window.h).
#include <win32/debug.h>
#include <win32/mbstring.h>
#include <win32/menu.h>
#include <win32/thread.h>
#include <win32/window.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "controls.h"

namespace {

struct Window {
    HWND h = nullptr;
    std::string cls;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;  // WS_CHILD windows
    HWND owner = nullptr;   // top-level windows
    std::vector<HWND> children;
    std::string text;
    RECT rect{0, 0, 0, 0};    // parent's client coordinates (screen for top-level windows)
    RECT normal{0, 0, 0, 0};  // the restored rectangle while minimised or maximised
    POINT minPos{-1, -1};
    POINT maxPos{-1, -1};
    UINT placementFlags = 0;
    LONG_PTR id = 0;
    HMENU menu = nullptr;
    LONG_PTR userData = 0;
    DWORD thread = 0;
    bool destroying = false;
};

struct ClassInfo {
    std::string name;
    WNDCLASS wc;
};

struct SentMessage;

struct ThreadQueue {
    std::mutex mu;
    std::condition_variable cv;
    std::deque<MSG> posted;
    std::deque<SentMessage*> sent;
    bool quit = false;
    int quitCode = 0;
    // Touched by the owning thread only.
    int inSend = 0;
    HWND focus = nullptr;
    HWND active = nullptr;
    std::vector<std::pair<HHOOK, HOOKPROC>> cbtHooks;
};

struct SentMessage {
    HWND h;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
    std::shared_ptr<ThreadQueue> sender;
};

struct State {
    std::recursive_mutex mu;
    std::unordered_map<HWND, std::unique_ptr<Window>> windows;
    std::map<std::string, ClassInfo> classes;  // by upper-cased name
    std::map<std::string, UINT> registeredMessages;
    std::map<DWORD, std::shared_ptr<ThreadQueue>> queues;
    uintptr_t nextHandle = 0x10000;
    uintptr_t nextHook = 1;
    RECT screen{0, 0, 1920, 1080};
    RECT workArea{0, 0, 1920, 1040};
    std::function<int(const rz::MessageBoxCall&)> messageBoxScript;
};

// Never destroyed: windows may still be touched while other globals are torn down at exit.
State& state() {
    static State* s = new State;
    return *s;
}

std::string upper(const std::string& s) {
    std::string u = s;
    for (char& c : u) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return u;
}

Window* find(HWND h) {
    auto& s = state();
    auto it = s.windows.find(h);
    return it == s.windows.end() ? nullptr : it->second.get();
}

std::shared_ptr<ThreadQueue> queueOf(DWORD thread) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    auto& q = s.queues[thread];
    if (!q) q = std::make_shared<ThreadQueue>();
    return q;
}

ThreadQueue& myQueue() {
    thread_local std::shared_ptr<ThreadQueue> q = queueOf(GetCurrentThreadId());
    return *q;
}

std::shared_ptr<ThreadQueue> mySharedQueue() {
    return queueOf(GetCurrentThreadId());
}

bool registerBuiltins() {
    static const char* const names[] = {"Button",        "Static",          "Edit",
                                        "ComboBox",      "ListBox",         "MDIClient",
                                        "ReBarWindow32", "ToolbarWindow32", "msctls_statusbar32",
                                        "#32770"};
    for (const char* n : names) {
        WNDCLASS wc{};
        wc.lpfnWndProc = rz::detail::controlProc(n);
        wc.lpszClassName = n;
        RegisterClass(&wc);
    }
    return true;
}

void ensureBuiltins() {
    static bool done = registerBuiltins();
    (void)done;
}

// Calls the window's current procedure on this thread.
LRESULT callProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC proc = nullptr;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(h);
        if (!w) return 0;
        proc = w->proc;
    }
    return proc ? proc(h, message, wParam, lParam) : DefWindowProc(h, message, wParam, lParam);
}

// Serves the messages that other threads sent to this thread's windows.
void serveSent(ThreadQueue& q) {
    for (;;) {
        SentMessage* m = nullptr;
        {
            std::lock_guard<std::mutex> lock(q.mu);
            if (q.sent.empty()) return;
            m = q.sent.front();
            q.sent.pop_front();
        }
        ++q.inSend;
        LRESULT r = callProc(m->h, m->message, m->wParam, m->lParam);
        --q.inSend;
        auto sender = m->sender;
        {
            std::lock_guard<std::mutex> lock(sender->mu);
            m->result = r;
            m->done = true;
        }
        sender->cv.notify_all();
    }
}

bool matches(const MSG& m, HWND h, UINT lo, UINT hi) {
    if (h && m.hwnd != h && !IsChild(h, m.hwnd)) return false;
    if (lo == 0 && hi == 0) return true;
    return m.message >= lo && m.message <= hi;
}

// Takes (or looks at) the first posted message that fits; WM_QUIT once nothing else fits.
bool takePosted(ThreadQueue& q, LPMSG msg, HWND h, UINT lo, UINT hi, bool remove) {
    std::lock_guard<std::mutex> lock(q.mu);
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
        if (!matches(*it, h, lo, hi)) continue;
        if (msg) *msg = *it;
        if (remove) q.posted.erase(it);
        return true;
    }
    if (q.quit) {
        if (msg) *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, 0, {0, 0}};
        if (remove) q.quit = false;
        return true;
    }
    return false;
}

bool post(const std::shared_ptr<ThreadQueue>& q, HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    {
        std::lock_guard<std::mutex> lock(q->mu);
        q->posted.push_back(MSG{h, message, wParam, lParam, 0, {0, 0}});
    }
    q->cv.notify_all();
    return true;
}

RECT screenRect(HWND h) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    RECT r{0, 0, 0, 0};
    Window* w = find(h);
    if (!w) return r;
    r = w->rect;
    for (Window* p = find(w->parent); p; p = find(p->parent)) {
        r.left += p->rect.left;
        r.right += p->rect.left;
        r.top += p->rect.top;
        r.bottom += p->rect.top;
    }
    return r;
}

// Moves or sizes and tells the window, as SetWindowPos would.
void place(HWND h, const RECT& r, UINT sizeKind) {
    RECT old{};
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(h);
        if (!w) return;
        old = w->rect;
        w->rect = r;
    }
    if (old.left != r.left || old.top != r.top) SendMessage(h, WM_MOVE, 0, MAKELPARAM(r.left, r.top));
    if (old.right - old.left != r.right - r.left || old.bottom - old.top != r.bottom - r.top || sizeKind != SIZE_RESTORED)
        SendMessage(h, WM_SIZE, sizeKind, MAKELPARAM(r.right - r.left, r.bottom - r.top));
}

void setVisible(HWND h, bool visible) {
    bool changed = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(h);
        if (!w) return;
        bool was = (w->style & WS_VISIBLE) != 0;
        changed = was != visible;
        if (visible)
            w->style |= WS_VISIBLE;
        else
            w->style &= ~WS_VISIBLE;
    }
    if (changed) SendMessage(h, WM_SHOWWINDOW, visible ? TRUE : FALSE, 0);
}

}  // namespace

ATOM RegisterClass(const WNDCLASS* wndClass) {
    if (!wndClass || !wndClass->lpszClassName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    std::string key = upper(wndClass->lpszClassName);
    if (s.classes.count(key)) {
        SetLastError(ERROR_ALREADY_EXISTS);  // ERROR_CLASS_ALREADY_EXISTS on Windows
        return 0;
    }
    ClassInfo& ci = s.classes[key];
    ci.name = wndClass->lpszClassName;
    ci.wc = *wndClass;
    ci.wc.lpszClassName = nullptr;
    ci.wc.lpszMenuName = nullptr;
    return static_cast<ATOM>(0xC000 + s.classes.size());
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    return className && s.classes.erase(upper(className)) ? TRUE : FALSE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wndClass) {
    ensureBuiltins();
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    auto it = className ? s.classes.find(upper(className)) : s.classes.end();
    if (it == s.classes.end()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (wndClass) {
        *wndClass = it->second.wc;
        wndClass->lpszClassName = it->second.name.c_str();
    }
    return TRUE;
}

int GetClassName(HWND hWnd, LPSTR className, int maxCount) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !className || maxCount <= 0) return 0;
    size_t n = std::min<size_t>(w->cls.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(className, w->cls.data(), n);
    className[n] = '\0';
    return static_cast<int>(n);
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    ensureBuiltins();
    auto& s = state();
    HWND h = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        auto it = className ? s.classes.find(upper(className)) : s.classes.end();
        if (it == s.classes.end()) {
            SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
            return nullptr;
        }
        if ((style & WS_CHILD) && !find(parent)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        s.nextHandle += 4;
        h = reinterpret_cast<HWND>(s.nextHandle);
        auto w = std::make_unique<Window>();
        w->h = h;
        w->cls = it->second.name;
        w->proc = it->second.wc.lpfnWndProc;
        w->instance = instance;
        w->style = style & ~WS_VISIBLE;
        w->exStyle = exStyle;
        w->thread = GetCurrentThreadId();
        bool child = (style & WS_CHILD) != 0;
        if (child) {
            w->parent = parent;
            w->id = reinterpret_cast<LONG_PTR>(menuOrId);
            find(parent)->children.push_back(h);
        } else {
            w->owner = find(parent) ? parent : nullptr;
            w->menu = menuOrId;
        }
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) {
            width = child ? 0 : 800;
            height = child ? 0 : 600;
        }
        w->rect = RECT{x, y, x + width, y + height};
        w->normal = w->rect;
        s.windows[h] = std::move(w);
    }

    CREATESTRUCT cs{param,  instance, menuOrId, parent,    height,    width,
                    y,      x,        static_cast<LONG>(style), windowName, className, exStyle};
    // The creation hook sees the window before its first message (frameworks attach their object here).
    std::vector<std::pair<HHOOK, HOOKPROC>> hooks = myQueue().cbtHooks;
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        CBT_CREATEWNDA cbt{&cs, nullptr};
        if (it->second(HCBT_CREATEWND, reinterpret_cast<WPARAM>(h), reinterpret_cast<LPARAM>(&cbt)) != 0) {
            DestroyWindow(h);
            return nullptr;
        }
    }
    if (!SendMessage(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
        SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (!IsWindow(h)) return nullptr;
    if (style & WS_MAXIMIZE) ShowWindow(h, SW_SHOWMAXIMIZED);
    if (style & WS_VISIBLE) ShowWindow(h, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    return h;
}

BOOL IsWindow(HWND hWnd) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    return find(hWnd) ? TRUE : FALSE;
}

BOOL DestroyWindow(HWND hWnd) {
    auto& s = state();
    std::vector<HWND> owned;
    std::vector<HWND> children;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if (w->destroying) return TRUE;
        if (w->thread != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);  // only the owning thread destroys a window
            return FALSE;
        }
        w->destroying = true;
        for (auto& [h, other] : s.windows) {
            if (other->owner == hWnd) owned.push_back(h);
        }
    }
    // Owned windows go first; then the window hears WM_DESTROY before its children do, and
    // WM_NCDESTROY after them.
    for (HWND o : owned) DestroyWindow(o);
    setVisible(hWnd, false);
    SendMessage(hWnd, WM_DESTROY, 0, 0);
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        if (Window* w = find(hWnd)) children = w->children;
    }
    for (HWND c : children) DestroyWindow(c);
    SendMessage(hWnd, WM_NCDESTROY, 0, 0);
    HMENU menu = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (w) {
            if (!(w->style & WS_CHILD)) menu = w->menu;  // a window's menu goes with it
            if (Window* p = find(w->parent)) {
                p->children.erase(std::remove(p->children.begin(), p->children.end(), hWnd), p->children.end());
            }
            s.windows.erase(hWnd);
        }
    }
    if (menu) DestroyMenu(menu);
    ThreadQueue& q = myQueue();
    if (q.focus == hWnd) q.focus = nullptr;
    if (q.active == hWnd) q.active = nullptr;
    return TRUE;
}

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<LPCREATESTRUCT>(lParam);
        if (cs && cs->lpszName) {
            auto& s = state();
            std::lock_guard<std::recursive_mutex> lock(s.mu);
            if (Window* w = find(hWnd)) w->text = cs->lpszName;
        }
        return TRUE;
    }
    case WM_SETTEXT: {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return FALSE;
        w->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        return TRUE;
    }
    case WM_GETTEXT: {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        auto* out = reinterpret_cast<LPSTR>(lParam);
        if (!w || !out || wParam == 0) return 0;
        size_t n = std::min<size_t>(w->text.size(), wParam - 1);
        std::memcpy(out, w->text.data(), n);
        out[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        return w ? static_cast<LRESULT>(w->text.size()) : 0;
    }
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    default:
        return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hWnd, message, wParam, lParam) : DefWindowProc(hWnd, message, wParam, lParam);
}

LONG_PTR GetWindowLongPtr(HWND hWnd, int index) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_ID: return w->id;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_USERDATA: return w->userData;
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int index, LONG_PTR value) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    LONG_PTR old = GetWindowLongPtr(hWnd, index);
    switch (index) {
    case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWLP_ID: w->id = value; break;
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWLP_USERDATA: w->userData = value; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
    }
    return old;
}

LONG GetWindowLong(HWND hWnd, int index) {
    return static_cast<LONG>(GetWindowLongPtr(hWnd, index));
}

LONG SetWindowLong(HWND hWnd, int index, LONG value) {
    LONG_PTR v = (index == GWL_STYLE || index == GWL_EXSTYLE) ? static_cast<LONG_PTR>(static_cast<DWORD>(value)) : value;
    return static_cast<LONG>(SetWindowLongPtr(hWnd, index, v));
}

HWND GetParent(HWND hWnd) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) return nullptr;
    return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND SetParent(HWND hWnd, HWND newParent) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    Window* np = find(newParent);
    if (!w || (newParent && !np) || hWnd == newParent || (newParent && IsChild(hWnd, newParent))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HWND old = w->parent;
    if (Window* op = find(old)) op->children.erase(std::remove(op->children.begin(), op->children.end(), hWnd), op->children.end());
    w->parent = newParent;
    if (np) {
        np->children.push_back(hWnd);
        w->style |= WS_CHILD;
    } else {
        w->style &= ~WS_CHILD;
    }
    return old;
}

HWND GetWindow(HWND hWnd, UINT relation) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) return nullptr;
    if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    Window* p = find(w->parent);
    if (!p) return nullptr;  // top-level windows have no sibling order here
    auto& sib = p->children;
    auto it = std::find(sib.begin(), sib.end(), hWnd);
    switch (relation) {
    case GW_HWNDFIRST: return sib.front();
    case GW_HWNDLAST: return sib.back();
    case GW_HWNDNEXT: return (it == sib.end() || it + 1 == sib.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == sib.begin() || it == sib.end()) ? nullptr : *(it - 1);
    default: return nullptr;
    }
}

HWND GetTopWindow(HWND hWnd) {
    return GetWindow(hWnd, GW_CHILD);
}

BOOL IsChild(HWND parent, HWND hWnd) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    if (!parent) return FALSE;
    Window* w = find(hWnd);
    while (w && (w->style & WS_CHILD)) {
        if (w->parent == parent) return TRUE;
        w = find(w->parent);
    }
    return FALSE;
}

HWND GetAncestor(HWND hWnd, UINT flags) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) return nullptr;
    if (flags == GA_PARENT) return w->parent;
    while ((w->style & WS_CHILD) && find(w->parent)) w = find(w->parent);
    return w->h;
}

HWND GetDesktopWindow() {
    return nullptr;
}

HWND GetDlgItem(HWND parent, int id) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* p = find(parent);
    if (!p) return nullptr;
    for (HWND c : p->children) {
        if (find(c)->id == id) return c;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    return w && (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    std::vector<HWND> all;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        std::vector<HWND> stack;
        if (Window* p = find(parent)) stack.assign(p->children.rbegin(), p->children.rend());
        while (!stack.empty()) {
            HWND h = stack.back();
            stack.pop_back();
            all.push_back(h);
            if (Window* w = find(h)) stack.insert(stack.end(), w->children.rbegin(), w->children.rend());
        }
    }
    for (HWND h : all) {
        if (IsWindow(h) && !proc(h, lParam)) break;
    }
    return TRUE;
}

DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD processId) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) return 0;
    if (processId) *processId = GetCurrentProcessId();
    return w->thread;
}

BOOL ShowWindow(HWND hWnd, int cmdShow) {
    bool wasVisible = false;
    bool maximize = false, minimize = false, restore = false;
    RECT target{};
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return FALSE;
        wasVisible = (w->style & WS_VISIBLE) != 0;
        bool isMax = (w->style & WS_MAXIMIZE) != 0, isMin = (w->style & WS_MINIMIZE) != 0;
        switch (cmdShow) {
        case SW_SHOWMAXIMIZED: maximize = !isMax; break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE: minimize = !isMin; break;
        case SW_SHOWNORMAL:
        case SW_RESTORE: restore = isMax || isMin; break;
        default: break;
        }
        if (maximize || minimize) {
            if (!isMax && !isMin) w->normal = w->rect;
            w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
            w->style |= maximize ? WS_MAXIMIZE : WS_MINIMIZE;
            if (maximize) {
                target = (w->style & WS_CHILD) ? RECT{0, 0, 0, 0} : s.workArea;
                if (Window* p = find(w->parent)) target = RECT{0, 0, p->rect.right - p->rect.left, p->rect.bottom - p->rect.top};
            } else {
                target = w->rect;  // an icon keeps no size of its own here
            }
        } else if (restore) {
            w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
            target = w->normal;
        }
    }
    if (maximize) place(hWnd, target, SIZE_MAXIMIZED);
    if (minimize) place(hWnd, target, SIZE_MINIMIZED);
    if (restore) place(hWnd, target, SIZE_RESTORED);
    setVisible(hWnd, cmdShow != SW_HIDE);
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hWnd) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) return FALSE;
    for (; w; w = (w->style & WS_CHILD) ? find(w->parent) : nullptr) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
    }
    return TRUE;
}

BOOL IsIconic(HWND hWnd) {
    return (GetWindowLong(hWnd, GWL_STYLE) & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hWnd) {
    return (GetWindowLong(hWnd, GWL_STYLE) & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hWnd, BOOL enable) {
    bool wasDisabled = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return FALSE;
        wasDisabled = (w->style & WS_DISABLED) != 0;
        if (enable)
            w->style &= ~WS_DISABLED;
        else
            w->style |= WS_DISABLED;
    }
    if (wasDisabled == (enable != FALSE)) SendMessage(hWnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd) {
    return IsWindow(hWnd) && !(GetWindowLong(hWnd, GWL_STYLE) & WS_DISABLED) ? TRUE : FALSE;
}

BOOL SetWindowText(HWND hWnd, LPCSTR text) {
    if (!IsWindow(hWnd)) return FALSE;
    return SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowText(HWND hWnd, LPSTR text, int maxCount) {
    if (maxCount <= 0) return 0;
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLength(HWND hWnd) {
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

HWND SetFocus(HWND hWnd) {
    ThreadQueue& q = myQueue();
    HWND old = q.focus;
    if (hWnd && !IsWindow(hWnd)) return nullptr;
    if (old == hWnd) return old;
    q.focus = hWnd;
    if (old && IsWindow(old)) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    if (hWnd) SendMessage(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() {
    HWND f = myQueue().focus;
    return IsWindow(f) ? f : nullptr;
}

HWND SetActiveWindow(HWND hWnd) {
    ThreadQueue& q = myQueue();
    HWND old = q.active;
    q.active = IsWindow(hWnd) ? GetAncestor(hWnd, GA_ROOT) : nullptr;
    return old;
}

HWND GetActiveWindow() {
    HWND a = myQueue().active;
    return IsWindow(a) ? a : nullptr;
}

HMENU GetMenu(HWND hWnd) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    return w && !(w->style & WS_CHILD) ? w->menu : nullptr;
}

BOOL SetMenu(HWND hWnd, HMENU menu) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || (w->style & WS_CHILD)) return FALSE;
    w->menu = menu;
    return TRUE;
}

// Nothing is drawn headless.
BOOL DrawMenuBar(HWND hWnd) {
    return IsWindow(hWnd);
}
BOOL UpdateWindow(HWND hWnd) {
    return IsWindow(hWnd);
}
BOOL InvalidateRect(HWND hWnd, LPCRECT, BOOL) {
    return IsWindow(hWnd);
}

BOOL GetWindowRect(HWND hWnd, LPRECT rect) {
    if (!IsWindow(hWnd) || !rect) return FALSE;
    *rect = screenRect(hWnd);
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT rect) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !rect) return FALSE;
    *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int width, int height, BOOL) {
    if (!IsWindow(hWnd)) return FALSE;
    place(hWnd, RECT{x, y, x + width, y + height}, SIZE_RESTORED);
    return TRUE;
}

BOOL SetWindowPos(HWND hWnd, HWND, int x, int y, int cx, int cy, UINT flags) {
    RECT r{};
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return FALSE;
        r = w->rect;
    }
    if (!(flags & SWP_NOMOVE)) {
        r.right += x - r.left;
        r.bottom += y - r.top;
        r.left = x;
        r.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + cx;
        r.bottom = r.top + cy;
    }
    if (!(flags & (SWP_NOMOVE | SWP_NOSIZE)) || (flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
        place(hWnd, r, SIZE_RESTORED);
    if (flags & SWP_SHOWWINDOW) setVisible(hWnd, true);
    if (flags & SWP_HIDEWINDOW) setVisible(hWnd, false);
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT point) {
    if (!IsWindow(hWnd) || !point) return FALSE;
    RECT r = screenRect(hWnd);
    point->x += r.left;
    point->y += r.top;
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT point) {
    if (!IsWindow(hWnd) || !point) return FALSE;
    RECT r = screenRect(hWnd);
    point->x -= r.left;
    point->y -= r.top;
    return TRUE;
}

BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* placement) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !placement) return FALSE;
    bool isMax = (w->style & WS_MAXIMIZE) != 0, isMin = (w->style & WS_MINIMIZE) != 0;
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = w->placementFlags;
    placement->showCmd = !(w->style & WS_VISIBLE) ? (isMax ? SW_SHOWMAXIMIZED : isMin ? SW_SHOWMINIMIZED : SW_HIDE)
                         : isMax                  ? SW_SHOWMAXIMIZED
                         : isMin                  ? SW_SHOWMINIMIZED
                                                  : SW_SHOWNORMAL;
    placement->ptMinPosition = w->minPos;
    placement->ptMaxPosition = w->maxPos;
    placement->rcNormalPosition = (isMax || isMin) ? w->normal : w->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* placement) {
    if (!placement || !IsWindow(hWnd)) return FALSE;
    bool minOrMax = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        w->placementFlags = placement->flags;
        w->minPos = placement->ptMinPosition;
        w->maxPos = placement->ptMaxPosition;
        w->normal = placement->rcNormalPosition;
        minOrMax = (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) != 0;
    }
    if (!minOrMax) place(hWnd, placement->rcNormalPosition, SIZE_RESTORED);
    ShowWindow(hWnd, static_cast<int>(placement->showCmd));
    return TRUE;
}

BOOL SystemParametersInfo(UINT action, UINT, LPVOID value, UINT) {
    if (action != SPI_GETWORKAREA || !value) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    *static_cast<RECT*>(value) = s.workArea;
    return TRUE;
}

int GetSystemMetrics(int index) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    if (index == SM_CXSCREEN) return s.screen.right - s.screen.left;
    if (index == SM_CYSCREEN) return s.screen.bottom - s.screen.top;
    return 0;
}

void RzSetDesktopWorkArea(const RECT& screen, const RECT& workArea) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    s.screen = screen;
    s.workArea = workArea;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD owner = 0;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        owner = w->thread;
    }
    if (owner == GetCurrentThreadId()) return callProc(hWnd, message, wParam, lParam);

    // Another thread's window: queue it there and wait, serving what is sent to us meanwhile.
    ThreadQueue& me = myQueue();
    SentMessage m{hWnd, message, wParam, lParam, 0, false, mySharedQueue()};
    auto target = queueOf(owner);
    {
        std::lock_guard<std::mutex> lock(target->mu);
        target->sent.push_back(&m);
    }
    target->cv.notify_all();
    for (;;) {
        serveSent(me);
        std::unique_lock<std::mutex> lock(me.mu);
        if (m.done) return m.result;
        me.cv.wait(lock, [&] { return m.done || !me.sent.empty(); });
        if (m.done) return m.result;
    }
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hWnd) return post(mySharedQueue(), nullptr, message, wParam, lParam) ? TRUE : FALSE;
    DWORD owner = 0;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        owner = w->thread;
    }
    return post(queueOf(owner), hWnd, message, wParam, lParam) ? TRUE : FALSE;
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    return post(queueOf(threadId), nullptr, message, wParam, lParam) ? TRUE : FALSE;
}

void PostQuitMessage(int exitCode) {
    ThreadQueue& q = myQueue();
    {
        std::lock_guard<std::mutex> lock(q.mu);
        q.quit = true;
        q.quitCode = exitCode;
    }
    q.cv.notify_all();
}

BOOL GetMessage(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax) {
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    ThreadQueue& q = myQueue();
    for (;;) {
        serveSent(q);
        if (takePosted(q, msg, hWnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        std::unique_lock<std::mutex> lock(q.mu);
        q.cv.wait(lock, [&] {
            return !q.sent.empty() || q.quit ||
                   std::any_of(q.posted.begin(), q.posted.end(),
                               [&](const MSG& m) { return matches(m, hWnd, filterMin, filterMax); });
        });
    }
}

BOOL PeekMessage(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
    ThreadQueue& q = myQueue();
    serveSent(q);
    return takePosted(q, msg, hWnd, filterMin, filterMax, (removeMsg & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL WaitMessage() {
    ThreadQueue& q = myQueue();
    std::unique_lock<std::mutex> lock(q.mu);
    q.cv.wait(lock, [&] { return !q.sent.empty() || q.quit || !q.posted.empty(); });
    return TRUE;
}

BOOL TranslateMessage(const MSG*) {
    return FALSE;  // no keyboard here: nothing to translate
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    return callProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL InSendMessage() {
    return myQueue().inSend > 0 ? TRUE : FALSE;
}

UINT RegisterWindowMessage(LPCSTR name) {
    if (!name || !*name) return 0;
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    auto& v = s.registeredMessages[upper(name)];
    if (!v) v = static_cast<UINT>(0xC000 + s.registeredMessages.size());
    return v;
}

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId) {
    if (idHook != WH_CBT || !proc || (threadId != 0 && threadId != GetCurrentThreadId())) {
        SetLastError(ERROR_NOT_SUPPORTED);  // only the calling thread's creation hook exists here
        return nullptr;
    }
    HHOOK h = nullptr;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        h = reinterpret_cast<HHOOK>(s.nextHook++);
    }
    myQueue().cbtHooks.emplace_back(h, proc);
    return h;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    auto& hooks = myQueue().cbtHooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [&](const auto& p) { return p.first == hook; });
    if (it == hooks.end()) return FALSE;
    hooks.erase(it);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK, int, WPARAM, LPARAM) {
    return 0;  // the hooks are called in turn by CreateWindowEx itself
}

int rz::defaultMessageBoxAnswer(UINT type) {
    static const std::vector<int> buttons[] = {
        {IDOK}, {IDOK, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO}, {IDRETRY, IDCANCEL}, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}};
    UINT kind = type & MB_TYPEMASK;
    const std::vector<int>& b = kind < 7 ? buttons[kind] : buttons[0];
    size_t def = (type & MB_DEFMASK) >> 8;
    return def < b.size() ? b[def] : b[0];
}

void rz::setMessageBoxScript(std::function<int(const MessageBoxCall&)> script) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    s.messageBoxScript = std::move(script);
}

int MessageBox(HWND hWnd, LPCSTR text, LPCSTR caption, UINT type) {
    rz::MessageBoxCall call{hWnd, text ? text : "", caption ? caption : "Error", type};
    std::function<int(const rz::MessageBoxCall&)> script;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        script = s.messageBoxScript;
    }
    bool scripted = static_cast<bool>(script);
    int answer = scripted ? script(call) : rz::defaultMessageBoxAnswer(type);
    std::string line = std::string("MessageBox [") + call.caption + "] " + call.text + " -> " +
                       std::to_string(answer) + (scripted ? " (scripted)" : " (default)") + "\n";
    // Without a display nobody saw the box (a start-up failure, say): its text must still
    // reach a person.
    if (scripted)
        OutputDebugString(line.c_str());
    else
        rz::debugLineForPeople(line);
    return answer;
}

int MessageBeep(UINT) {
    return TRUE;
}
