// The window tree: classes, creation and destruction, window longs, properties and the tree's
// queries (see window.h).
#include <win32/dialog.h>
#include <win32/menu.h>
#include <win32/thread.h>
#include <win32/wingdi.h>

#include "controls.h"
#include "gdi/recording.h"
#include "window/internal.h"

#include <algorithm>
#include <cstring>

namespace rz::win {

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

bool isChild(const Window& w) {
    return (w.style & WS_CHILD) != 0;
}

Window* topOf(Window* w) {
    while (w && isChild(*w)) {
        Window* p = find(w->parent);
        if (!p) break;
        w = p;
    }
    return w;
}

}  // namespace rz::win

using namespace rz::win;

namespace {

bool registerBuiltins() {
    struct Builtin {
        const char* name;
        WNDPROC proc;
        UINT style;
        int cursor;
        int background;  // COLOR_ + 1, or 0
        int extra;
    };
    const Builtin builtins[] = {
        {"Button", &buttonProc, CS_DBLCLKS | CS_PARENTDC, 32512, 0, 0},
        {"Static", &staticProc, CS_PARENTDC, 32512, 0, 0},
        {"Edit", nullptr, CS_DBLCLKS, 32513, COLOR_WINDOW + 1, 0},
        {"ComboBox", nullptr, CS_DBLCLKS, 32512, 0, 0},
        {"ListBox", nullptr, CS_DBLCLKS, 32512, COLOR_WINDOW + 1, 0},
        {"MDIClient", &mdiClientProc, 0, 32512, COLOR_APPWORKSPACE + 1, 0},
        {"ReBarWindow32", nullptr, CS_DBLCLKS, 32512, COLOR_BTNFACE + 1, 0},
        {"ToolbarWindow32", nullptr, CS_DBLCLKS, 32512, COLOR_BTNFACE + 1, 0},
        {"msctls_statusbar32", nullptr, CS_DBLCLKS, 32512, COLOR_BTNFACE + 1, 0},
        {"tooltips_class32", nullptr, CS_SAVEBITS, 32512, COLOR_INFOBK + 1, 0},
        {"SysTreeView32", nullptr, CS_DBLCLKS, 32512, 0, 0},
        {"SysHeader32", nullptr, CS_DBLCLKS, 32512, 0, 0},
        {"SysListView32", nullptr, CS_DBLCLKS, 32512, 0, 0},
        {"msctls_progress32", nullptr, 0, 32512, 0, 0},
        {"SysAnimate32", nullptr, 0, 32512, 0, 0},
        {"msctls_trackbar32", nullptr, 0, 32512, 0, 0},
        {"SysTabControl32", nullptr, CS_DBLCLKS, 32512, 0, 0},
        {"ScrollBar", nullptr, CS_DBLCLKS, 32512, 0, 0},
        {"#32770", &dialogClassProc, CS_DBLCLKS | CS_SAVEBITS, 32512, COLOR_BTNFACE + 1, DLGWINDOWEXTRA},
        {"#32768", &menuWindowProc, CS_DBLCLKS | CS_SAVEBITS, 32512, COLOR_MENU + 1, 0},
        {RZ_WEBVIEW_CLASS, &webViewProc, 0, 32512, COLOR_WINDOW + 1, 0},
    };
    for (const Builtin& b : builtins) {
        WNDCLASSEX wc{};
        wc.cbSize = sizeof wc;
        wc.style = b.style;
        wc.lpfnWndProc = b.proc ? b.proc : rz::detail::controlProc(b.name);
        wc.cbWndExtra = b.extra;
        wc.hCursor = LoadCursor(nullptr, MAKEINTRESOURCE(b.cursor));
        wc.hbrBackground = b.background ? reinterpret_cast<HBRUSH>(static_cast<intptr_t>(b.background)) : nullptr;
        wc.lpszClassName = b.name;
        RegisterClassEx(&wc);
    }
    return true;
}

void ensureBuiltins() {
    static bool done = registerBuiltins();
    (void)done;
}

// The class brush: a COLOR_ index + 1 stands for the system colour's brush.
HBRUSH classBrush(HBRUSH b) {
    auto v = reinterpret_cast<intptr_t>(b);
    if (v > 0 && v <= 31) return GetSysColorBrush(static_cast<int>(v - 1));
    return b;
}

}  // namespace

ATOM RegisterClassEx(const WNDCLASSEX* wndClass) {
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

ATOM RegisterClass(const WNDCLASS* wndClass) {
    if (!wndClass) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDCLASSEX ex{sizeof(WNDCLASSEX), wndClass->style,   wndClass->lpfnWndProc,   wndClass->cbClsExtra,
                  wndClass->cbWndExtra, wndClass->hInstance, wndClass->hIcon, wndClass->hCursor,
                  wndClass->hbrBackground, wndClass->lpszMenuName, wndClass->lpszClassName, nullptr};
    return RegisterClassEx(&ex);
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
        const WNDCLASSEX& wc = it->second.wc;
        *wndClass = WNDCLASS{wc.style,   wc.lpfnWndProc, wc.cbClsExtra,     wc.cbWndExtra, wc.hInstance,
                             wc.hIcon,   wc.hCursor,     wc.hbrBackground, nullptr,       it->second.name.c_str()};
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

ULONG_PTR GetClassLongPtr(HWND hWnd, int index) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(w->background);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(w->cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(w->icon);
    case GCLP_HICONSM: return reinterpret_cast<ULONG_PTR>(w->iconSmall);
    case GCL_STYLE: return w->classStyle;
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
    }
}

// Class values are kept per window here: a change reaches the window it names and the
// windows made afterwards.
ULONG_PTR SetClassLongPtr(HWND hWnd, int index, LONG_PTR value) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    ULONG_PTR old = GetClassLongPtr(hWnd, index);
    auto it = s.classes.find(upper(w->cls));
    switch (index) {
    case GCLP_HBRBACKGROUND:
        w->background = classBrush(reinterpret_cast<HBRUSH>(value));
        if (it != s.classes.end()) it->second.wc.hbrBackground = reinterpret_cast<HBRUSH>(value);
        break;
    case GCLP_HCURSOR:
        w->cursor = reinterpret_cast<HCURSOR>(value);
        if (it != s.classes.end()) it->second.wc.hCursor = w->cursor;
        break;
    case GCLP_HICON: w->icon = reinterpret_cast<HICON>(value); break;
    case GCLP_HICONSM: w->iconSmall = reinterpret_cast<HICON>(value); break;
    case GCL_STYLE:
        w->classStyle = static_cast<UINT>(value);
        if (it != s.classes.end()) it->second.wc.style = w->classStyle;
        break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
    }
    return old;
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    ensureBuiltins();
    auto& s = state();
    HWND h = nullptr;
    bool child = (style & WS_CHILD) != 0;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        auto it = className ? s.classes.find(upper(className)) : s.classes.end();
        if (it == s.classes.end()) {
            SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
            return nullptr;
        }
        if (child && !find(parent)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        s.nextHandle += 4;
        h = reinterpret_cast<HWND>(s.nextHandle);
        auto w = std::make_unique<Window>();
        const WNDCLASSEX& wc = it->second.wc;
        w->h = h;
        w->cls = it->second.name;
        w->classStyle = wc.style;
        w->background = classBrush(wc.hbrBackground);
        w->cursor = wc.hCursor;
        w->icon = wc.hIcon;
        w->iconSmall = wc.hIconSm;
        w->proc = wc.lpfnWndProc;
        w->instance = instance;
        // WS_MAXIMIZE is the state the window is given once it is made (below), not one it is
        // made in: taken as its style at once, every later maximise would find it done and
        // leave the window at its normal rectangle with a maximised window's style
        w->style = style & ~(WS_VISIBLE | WS_MAXIMIZE);
        if (!child && !(style & WS_POPUP)) w->style |= WS_CLIPSIBLINGS | WS_CAPTION;
        w->exStyle = exStyle;
        w->thread = GetCurrentThreadId();
        w->extra.assign(static_cast<size_t>(std::max(0, wc.cbWndExtra) + 7) / 8, 0);
        // MDI children always clip one another: a lower child's controls never paint over an
        // upper child's frame
        if (child && upper(find(parent)->cls) == "MDICLIENT") w->style |= WS_CLIPSIBLINGS;
        if (child) {
            w->parent = parent;
            w->id = reinterpret_cast<LONG_PTR>(menuOrId);
            find(parent)->children.push_back(h);  // a new child goes to the bottom
        } else {
            // the owner of a pop-up is the top-level window of the window given
            Window* o = find(parent);
            w->owner = o ? topOf(o)->h : nullptr;
            w->menu = menuOrId;
            s.topLevels.insert(s.topLevels.begin(), h);
        }
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) {
            width = child ? 0 : 800;
            height = child ? 0 : 600;
        }
        w->rect = RECT{x, y, x + width, y + height};
        w->normal = w->rect;
        w->client = RECT{0, 0, width, height};
        s.windows[h] = std::move(w);
    }
    if (!child) screenCreate(h);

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
    if (!SendMessage(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(h);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    recalcClient(h);
    if (!IsWindow(h) || SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (!IsWindow(h)) return nullptr;
    // the first size and position, as Windows sends them after WM_CREATE
    RECT r{}, c{};
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(h);
        r = w->rect;
        c = clientInWindow(*w);
    }
    SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right - c.left, c.bottom - c.top));
    if (IsWindow(h)) SendMessage(h, WM_MOVE, 0, MAKELPARAM(r.left + c.left, r.top + c.top));
    if (!IsWindow(h)) return nullptr;
    if (child && !(exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessage(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, static_cast<WORD>(reinterpret_cast<UINT_PTR>(menuOrId))),
                    reinterpret_cast<LPARAM>(h));
    if (!IsWindow(h)) return nullptr;
    if (style & WS_MAXIMIZE) ShowWindow(h, SW_SHOWMAXIMIZED);
    if (style & WS_VISIBLE) ShowWindow(h, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    return IsWindow(h) ? h : nullptr;
}

BOOL IsWindow(HWND hWnd) {
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        if (find(hWnd)) return TRUE;
    }
    return isStartedWindow(hWnd) && startedWindowAlive(hWnd) ? TRUE : FALSE;
}

namespace rz::win {
HWND reserveWindowHandle() {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    s.nextHandle += 4;
    return reinterpret_cast<HWND>(s.nextHandle);
}
}  // namespace rz::win

BOOL DestroyWindow(HWND hWnd) {
    auto& s = state();
    std::vector<HWND> owned;
    std::vector<HWND> children;
    HWND parent = nullptr;
    LONG_PTR id = 0;
    bool notifyParent = false;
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
            if (other->owner == hWnd && !isChild(*other)) owned.push_back(h);
        }
        if (isChild(*w)) {
            parent = w->parent;
            id = w->id;
            notifyParent = !(w->exStyle & WS_EX_NOPARENTNOTIFY);
        }
    }
    if (notifyParent && IsWindow(parent))
        SendMessage(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<WORD>(id)), reinterpret_cast<LPARAM>(hWnd));
    // Owned windows go first; then the window hears WM_DESTROY before its children do, and
    // WM_NCDESTROY after them.
    for (HWND o : owned) DestroyWindow(o);
    ShowWindow(hWnd, SW_HIDE);
    SendMessage(hWnd, WM_DESTROY, 0, 0);
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        if (Window* w = find(hWnd)) children = w->children;
    }
    for (HWND c : children) DestroyWindow(c);
    SendMessage(hWnd, WM_NCDESTROY, 0, 0);
    forgetWindow(hWnd);
    rz::gdi::forgetPaints(hWnd);
    HMENU menu = nullptr, systemMenu = nullptr;
    bool top = false;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (w) {
            top = !isChild(*w);
            if (top) menu = w->menu;  // a window's menu goes with it
            systemMenu = w->systemMenu;
            if (Window* p = find(w->parent)) {
                p->children.erase(std::remove(p->children.begin(), p->children.end(), hWnd), p->children.end());
            }
        }
        s.topLevels.erase(std::remove(s.topLevels.begin(), s.topLevels.end(), hWnd), s.topLevels.end());
        if (s.foreground == hWnd) s.foreground = nullptr;
    }
    if (top) screenDestroy(hWnd);
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        s.windows.erase(hWnd);
    }
    if (menu) DestroyMenu(menu);
    if (systemMenu) DestroyMenu(systemMenu);
    return TRUE;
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
    if (index >= 0) {
        size_t slot = static_cast<size_t>(index) / 8;
        if (index % 8 != 0 || slot >= w->extra.size()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        return w->extra[slot];
    }
    switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_ID: return w->id;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(isChild(*w) ? w->parent : w->owner);
    case GWLP_USERDATA: return w->userData;
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int index, LONG_PTR value) {
    auto& s = state();
    LONG_PTR old = 0;
    bool styleChanged = false;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        old = GetWindowLongPtr(hWnd, index);
        if (index >= 0) {
            size_t slot = static_cast<size_t>(index) / 8;
            if (index % 8 != 0 || slot >= w->extra.size()) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return 0;
            }
            w->extra[slot] = value;
            return old;
        }
        switch (index) {
        case GWL_STYLE:
            // visibility changes only through ShowWindow
            w->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | (w->style & WS_VISIBLE);
            styleChanged = true;
            break;
        case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); styleChanged = true; break;
        case GWLP_ID: w->id = value; break;
        case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
        case GWLP_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); break;
        case GWLP_HWNDPARENT:
            if (!isChild(*w)) w->owner = reinterpret_cast<HWND>(value);
            break;
        case GWLP_USERDATA: w->userData = value; break;
        default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
        }
    }
    (void)styleChanged;  // the frame is recomputed by SetWindowPos(SWP_FRAMECHANGED), as on Windows
    return old;
}

LONG GetWindowLong(HWND hWnd, int index) {
    return static_cast<LONG>(GetWindowLongPtr(hWnd, index));
}

LONG SetWindowLong(HWND hWnd, int index, LONG value) {
    LONG_PTR v = (index == GWL_STYLE || index == GWL_EXSTYLE) ? static_cast<LONG_PTR>(static_cast<DWORD>(value)) : value;
    return static_cast<LONG>(SetWindowLongPtr(hWnd, index, v));
}

BOOL SetProp(HWND hWnd, LPCSTR name, HANDLE data) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !name) return FALSE;
    w->props[upper(name)] = data;
    return TRUE;
}

HANDLE GetProp(HWND hWnd, LPCSTR name) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !name) return nullptr;
    auto it = w->props.find(upper(name));
    return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hWnd, LPCSTR name) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !name) return nullptr;
    auto it = w->props.find(upper(name));
    if (it == w->props.end()) return nullptr;
    HANDLE data = it->second;
    w->props.erase(it);
    return data;
}

HWND GetParent(HWND hWnd) {
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        if (Window* w = find(hWnd)) return isChild(*w) ? w->parent : w->owner;
    }
    return isStartedWindow(hWnd) ? startedWindowParent(hWnd) : nullptr;
}

HWND SetParent(HWND hWnd, HWND newParent) {
    HWND old = nullptr;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        Window* np = find(newParent);
        if (!w || (newParent && !np) || hWnd == newParent || (newParent && IsChild(hWnd, newParent))) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        old = w->parent;
        if (Window* op = find(old))
            op->children.erase(std::remove(op->children.begin(), op->children.end(), hWnd), op->children.end());
        s.topLevels.erase(std::remove(s.topLevels.begin(), s.topLevels.end(), hWnd), s.topLevels.end());
        w->parent = newParent;
        if (np) {
            np->children.insert(np->children.begin(), hWnd);  // on top of its new siblings
            w->style |= WS_CHILD;
        } else {
            w->style &= ~WS_CHILD;
            s.topLevels.insert(s.topLevels.begin(), hWnd);
        }
    }
    if (newParent) InvalidateRect(hWnd, nullptr, TRUE);
    return old;
}

HWND GetWindow(HWND hWnd, UINT relation) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) return nullptr;
    if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (relation == GW_OWNER) return isChild(*w) ? nullptr : w->owner;
    if (relation == GW_ENABLEDPOPUP) {
        for (HWND t : s.topLevels) {
            Window* o = find(t);
            if (o && o->owner == hWnd && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED)) return t;
        }
        return nullptr;
    }
    Window* p = find(w->parent);
    const std::vector<HWND>& sib = (p && isChild(*w)) ? p->children : s.topLevels;
    auto it = std::find(sib.begin(), sib.end(), hWnd);
    if (it == sib.end()) return nullptr;
    switch (relation) {
    case GW_HWNDFIRST: return sib.front();
    case GW_HWNDLAST: return sib.back();
    case GW_HWNDNEXT: return it + 1 == sib.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == sib.begin() ? nullptr : *(it - 1);
    default: return nullptr;
    }
}

HWND GetTopWindow(HWND hWnd) {
    if (!hWnd) {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        return s.topLevels.empty() ? nullptr : s.topLevels.front();
    }
    return GetWindow(hWnd, GW_CHILD);
}

HWND GetNextWindow(HWND hWnd, UINT relation) {
    return GetWindow(hWnd, relation);
}

BOOL IsChild(HWND parent, HWND hWnd) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    if (!parent) return FALSE;
    Window* w = find(hWnd);
    while (w && isChild(*w)) {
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
    if (flags == GA_PARENT) return isChild(*w) ? w->parent : nullptr;
    w = topOf(w);
    if (flags == GA_ROOTOWNER) {
        while (find(w->owner)) w = find(w->owner);
    }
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
        if (static_cast<int>(find(c)->id) == id) return c;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    return w && isChild(*w) ? static_cast<int>(w->id) : 0;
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

namespace {
BOOL enumTopLevels(DWORD thread, WNDENUMPROC proc, LPARAM lParam) {
    std::vector<HWND> all;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        for (HWND h : s.topLevels) {
            if (thread == 0 || find(h)->thread == thread) all.push_back(h);
        }
    }
    for (HWND h : all) {
        if (IsWindow(h) && !proc(h, lParam)) return FALSE;
    }
    return TRUE;
}
}  // namespace

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
    return proc ? enumTopLevels(0, proc, lParam) : FALSE;
}

BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM lParam) {
    if (!proc || !threadId) return FALSE;
    if (isStartedThread(threadId)) return enumStartedWindows(threadId, proc, lParam);
    return enumTopLevels(threadId, proc, lParam);
}

HWND FindWindow(LPCSTR className, LPCSTR windowName) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    for (HWND h : s.topLevels) {
        Window* w = find(h);
        if (className && upper(className) != upper(w->cls)) continue;
        if (windowName && w->text != windowName) continue;
        return h;
    }
    return nullptr;
}

DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD processId) {
    if (isStartedWindow(hWnd)) return startedWindowThread(hWnd, processId);
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) return 0;
    if (processId) *processId = GetCurrentProcessId();
    return w->thread;
}

HMENU GetMenu(HWND hWnd) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    return w && !isChild(*w) ? w->menu : nullptr;
}

HMENU GetSystemMenu(HWND hWnd, BOOL revert) {
    auto& s = state();
    HMENU old = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return nullptr;
        if (!revert && w->systemMenu) return w->systemMenu;
        old = w->systemMenu;
        w->systemMenu = nullptr;
    }
    if (old) DestroyMenu(old);
    if (revert) return nullptr;
    HMENU made = CreatePopupMenu();
    AppendMenu(made, MF_STRING, SC_RESTORE, "元のサイズに戻す(&R)");
    AppendMenu(made, MF_STRING, SC_MOVE, "移動(&M)");
    AppendMenu(made, MF_STRING, SC_SIZE, "サイズ変更(&S)");
    AppendMenu(made, MF_STRING, SC_MINIMIZE, "最小化(&N)");
    AppendMenu(made, MF_STRING, SC_MAXIMIZE, "最大化(&X)");
    AppendMenu(made, MF_SEPARATOR, 0, nullptr);
    AppendMenu(made, MF_STRING, SC_CLOSE, "閉じる(&C)");
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        if (Window* w = find(hWnd)) {
            w->systemMenu = made;
            return made;
        }
    }
    DestroyMenu(made);
    return nullptr;
}

bool rz::win::closeRemovedFromSystemMenu(HWND hWnd) {
    HMENU menu = nullptr;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        menu = w ? w->systemMenu : nullptr;
    }
    return menu && GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) == static_cast<UINT>(-1);
}

BOOL SetMenu(HWND hWnd, HMENU menu) {
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w || isChild(*w)) return FALSE;
        w->menu = menu;
    }
    // the bar may come, go or change its height
    DrawMenuBar(hWnd);
    return TRUE;
}
