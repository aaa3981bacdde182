// Input: focus and activation, capture, the key state, mouse tracking, and the queued input
// that GetMessage turns into messages (see input.h).
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/mbstring.h>
#include <win32/text.h>
#include <win32/thread.h>
#include <win32/timeapi.h>
#include <win32/wingdi.h>

#include "window/internal.h"
#include <win32/display_backend.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace rz::win {
HWND windowAt(HWND top, POINT inTop);
void startInternalTimer(ThreadQueue& q, int kind, UINT elapse);
void stopInternalTimer(ThreadQueue& q, int kind);
void caretMoved(ThreadQueue& q);
void imeInput(ThreadQueue& q, const InputEvent& e);
void dropInput(ThreadQueue& q, const InputEvent& e);
extern const int kHoverTimer;
}  // namespace rz::win

using namespace rz::win;

namespace {

// The deepest visible window at a screen point among the siblings below `w`, or null.
HWND windowBeneath(HWND w, POINT screen) {
    for (HWND s = GetWindow(w, GW_HWNDNEXT); s; s = GetWindow(s, GW_HWNDNEXT)) {
        RECT r{};
        if (!IsWindowVisible(s) || !GetWindowRect(s, &r) || !PtInRect(&r, screen)) continue;
        HWND deep = s;
        for (int guard = 0; guard < 64; ++guard) {
            POINT c = screen;
            ScreenToClient(deep, &c);
            HWND k = ChildWindowFromPointEx(deep, c, CWP_SKIPINVISIBLE);
            if (!k || k == deep) break;
            deep = k;
        }
        return deep;
    }
    return nullptr;
}

std::atomic<DWORD> g_eventTime{0};

DWORD eventTime() {
    DWORD t = g_eventTime.exchange(0);
    return t ? t : GetTickCount();
}

bool down(const BYTE* keys, int vk) {
    return (keys[vk & 0xFF] & 0x80) != 0;
}

WPARAM mouseKeys(const BYTE* keys) {
    WPARAM mk = 0;
    if (down(keys, VK_LBUTTON)) mk |= MK_LBUTTON;
    if (down(keys, VK_RBUTTON)) mk |= MK_RBUTTON;
    if (down(keys, VK_MBUTTON)) mk |= MK_MBUTTON;
    if (down(keys, VK_SHIFT)) mk |= MK_SHIFT;
    if (down(keys, VK_CONTROL)) mk |= MK_CONTROL;
    return mk;
}

int buttonKey(int button) {
    return button == 1 ? VK_LBUTTON : button == 2 ? VK_MBUTTON : VK_RBUTTON;
}

// WM_LBUTTONDOWN, WM_MBUTTONDOWN or WM_RBUTTONDOWN (client) and their non-client forms.
UINT buttonBase(int button, bool client) {
    if (client) return button == 1 ? WM_LBUTTONDOWN : button == 2 ? WM_MBUTTONDOWN : WM_RBUTTONDOWN;
    return button == 1 ? WM_NCLBUTTONDOWN : button == 2 ? WM_NCMBUTTONDOWN : WM_NCRBUTTONDOWN;
}

// The PC keyboard's scan code of a key, for lParam.
UINT scanCode(UINT vk) {
    static const char row1[] = "1234567890";
    static const char letters[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
    static const UINT letterScans[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1E, 0x1F, 0x20,
                                       0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
    for (int i = 0; i < 10; ++i) {
        if (vk == static_cast<UINT>(row1[i])) return 0x02 + static_cast<UINT>(i);
    }
    for (int i = 0; i < 26; ++i) {
        if (vk == static_cast<UINT>(letters[i])) return letterScans[i];
    }
    switch (vk) {
    case VK_ESCAPE: return 0x01;
    case VK_BACK: return 0x0E;
    case VK_TAB: return 0x0F;
    case VK_RETURN: return 0x1C;
    case VK_CONTROL: return 0x1D;
    case VK_SHIFT: return 0x2A;
    case VK_MENU: return 0x38;
    case VK_SPACE: return 0x39;
    case VK_CAPITAL: return 0x3A;
    case VK_F1: case VK_F2: case VK_F3: case VK_F4: case VK_F5:
    case VK_F6: case VK_F7: case VK_F8: case VK_F9: case VK_F10: return 0x3B + (vk - VK_F1);
    case VK_HOME: return 0x47;
    case VK_UP: return 0x48;
    case VK_PRIOR: return 0x49;
    case VK_LEFT: return 0x4B;
    case VK_RIGHT: return 0x4D;
    case VK_END: return 0x4F;
    case VK_DOWN: return 0x50;
    case VK_NEXT: return 0x51;
    case VK_INSERT: return 0x52;
    case VK_DELETE: return 0x53;
    default: return 0;
    }
}

bool extendedKey(UINT vk) {
    switch (vk) {
    case VK_HOME: case VK_UP: case VK_PRIOR: case VK_LEFT: case VK_RIGHT:
    case VK_END: case VK_DOWN: case VK_NEXT: case VK_INSERT: case VK_DELETE: return true;
    default: return false;
    }
}

// The character a key gives on a US layout, for keys that the keyboard gave none for.
char32_t usCharacter(UINT vk, bool shift, bool caps) {
    if (vk >= 'A' && vk <= 'Z') return (shift != caps) ? vk : vk - 'A' + 'a';
    if (vk >= '0' && vk <= '9') return shift ? static_cast<char32_t>(")!@#$%^&*("[vk - '0']) : vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return '0' + (vk - VK_NUMPAD0);
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case VK_OEM_1: return shift ? ':' : ';';
    case VK_OEM_PLUS: return shift ? '+' : '=';
    case VK_OEM_COMMA: return shift ? '<' : ',';
    case VK_OEM_MINUS: return shift ? '_' : '-';
    case VK_OEM_PERIOD: return shift ? '>' : '.';
    case VK_OEM_2: return shift ? '?' : '/';
    case VK_OEM_3: return shift ? '~' : '`';
    case VK_OEM_4: return shift ? '{' : '[';
    case VK_OEM_5: return shift ? '|' : '\\';
    case VK_OEM_6: return shift ? '}' : ']';
    case VK_OEM_7: return shift ? '"' : '\'';
    default: return 0;
    }
}

// A character as CP932 bytes; false when it has no CP932 form.
bool cp932Of(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.assign(1, static_cast<char>(c));
        return true;
    }
    std::string utf8;
    if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (c >> 18));
        utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    return rz::utf8ToCp932(utf8, out) && !out.empty();
}

void beep() {
    MessageBeep(0);
}

HWND topOfHandle(HWND h) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(h);
    return w ? topOf(w)->h : nullptr;
}

// The queue that input for a top-level window goes to.
std::shared_ptr<ThreadQueue> queueForWindow(HWND top) {
    DWORD thread = GetWindowThreadProcessId(top, nullptr);
    return thread ? queueOf(thread) : nullptr;
}

void pushMade(ThreadQueue& q, HWND h, UINT message, WPARAM wParam, LPARAM lParam, DWORD time, POINT pt) {
    q.made.push_back(MSG{h, message, wParam, lParam, time, pt});
}

void mouseInput(ThreadQueue& q, const InputEvent& e) {
    auto& s = state();
    POINT screen{};
    bool topEnabled = true;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* t = find(e.top);
        if (!t) return;
        screen = POINT{t->rect.left + e.pt.x, t->rect.top + e.pt.y};
        s.cursorPos = screen;
        topEnabled = !(t->style & WS_DISABLED);
    }
    if (e.kind == InputEvent::Button) {
        int vk = buttonKey(e.button);
        if (e.down)
            q.keys[vk] |= 0x80;
        else
            q.keys[vk] &= static_cast<BYTE>(~0x80);
        if (e.down) q.altAlone = false;
    }
    if (e.kind == InputEvent::Left) {
        if (q.trackWindow && (q.trackFlags & TME_LEAVE) && !q.capture) {
            pushMade(q, q.trackWindow, (q.trackFlags & TME_NONCLIENT) ? 0x02A2u : WM_MOUSELEAVE, 0, 0, e.time, screen);
            q.trackWindow = nullptr;
            q.trackFlags = 0;
            stopInternalTimer(q, kHoverTimer);
        }
        q.mouseWindow = nullptr;
        return;
    }
    if (e.kind == InputEvent::Wheel) {
        HWND target = q.focus ? q.focus : q.active;
        if (!target || !IsWindow(target)) return;
        WPARAM mk = mouseKeys(q.keys);
        short delta = static_cast<short>(e.notches * WHEEL_DELTA);
        pushMade(q, target, e.horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL, MAKEWPARAM(mk, delta),
                 MAKELPARAM(screen.x, screen.y), e.time, screen);
        return;
    }
    HWND target = nullptr;
    int hit = HTCLIENT;
    UINT baseMessage = e.kind == InputEvent::Move ? WM_MOUSEMOVE : buttonBase(e.button, true) + (e.down ? 0 : 1);
    if (q.capture && IsWindow(q.capture)) {
        target = q.capture;
    } else {
        if (!topEnabled) {
            // a window disabled by a modal dialog: a click brings the dialog forward
            if (e.kind == InputEvent::Button && e.down) {
                beep();
                if (HWND popup = GetWindow(e.top, GW_ENABLEDPOPUP)) activate(popup, true);
            }
            return;
        }
        target = windowAt(e.top, e.pt);
        for (int guard = 0; target && guard < 64; ++guard) {
            hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
            if (hit != HTTRANSPARENT) break;
            // a transparent window (a group box, a plain static) lets the point through to what
            // lies beneath it, a sibling first, then its parent
            HWND next = windowBeneath(target, screen);
            if (!next) next = GetAncestor(target, GA_PARENT);
            if (!next) break;
            target = next;
        }
        if (!target || !IsWindow(target)) return;
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(hit, baseMessage));
        if (!IsWindow(target)) return;
    }
    bool client = hit == HTCLIENT;
    if (q.trackWindow && q.trackWindow != target && (q.trackFlags & TME_LEAVE)) {
        pushMade(q, q.trackWindow, (q.trackFlags & TME_NONCLIENT) ? 0x02A2u : WM_MOUSELEAVE, 0, 0, e.time, screen);
        q.trackWindow = nullptr;
        q.trackFlags = 0;
        stopInternalTimer(q, kHoverTimer);
    }
    q.mouseWindow = target;
    q.mouseHit = hit;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        s.foreground = s.foreground ? s.foreground : e.top;
    }
    POINT local = screen;
    if (client) ScreenToClient(target, &local);
    LPARAM where = client ? MAKELPARAM(local.x, local.y) : MAKELPARAM(screen.x, screen.y);
    WPARAM wParam = client ? mouseKeys(q.keys) : static_cast<WPARAM>(hit);
    if (e.kind == InputEvent::Move) {
        if (q.trackWindow == target && (q.trackFlags & TME_HOVER)) startInternalTimer(q, kHoverTimer, q.hoverTime);
        pushMade(q, target, client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE, wParam, where, e.time, screen);
        return;
    }
    UINT base = buttonBase(e.button, client);
    if (e.down) {
        HWND top = topOfHandle(target);
        // a child is never the active window, so a click in one is announced even in the active top
        if (top && (top != q.active || target != top) && !q.capture) {
            LRESULT r = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(hit, base));
            if ((r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT) && top != q.active) activate(top, true);
            if (r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT) return;
            if (!IsWindow(target)) return;
        }
        bool dblClass = !client || (GetClassLongPtr(target, GCL_STYLE) & CS_DBLCLKS);
        int reach = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
        bool dbl = dblClass && !q.clickWasDouble && q.clickWindow == target && q.clickButton == e.button &&
                   e.time - q.clickTime <= GetDoubleClickTime() && std::abs(screen.x - q.clickPoint.x) <= reach &&
                   std::abs(screen.y - q.clickPoint.y) <= reach;
        q.clickWasDouble = dbl;
        q.clickWindow = target;
        q.clickButton = e.button;
        q.clickTime = e.time;
        q.clickPoint = screen;
        pushMade(q, target, base + (dbl ? 2 : 0), wParam, where, e.time, screen);
    } else {
        pushMade(q, target, base + 1, wParam, where, e.time, screen);
    }
}

void keyInput(ThreadQueue& q, const InputEvent& e) {
    UINT vk = e.vk & 0xFF;
    bool wasDown = down(q.keys, static_cast<int>(vk));
    if (e.down) {
        q.keys[vk] |= 0x80;
        if (!wasDown) q.keys[vk] ^= 0x01;
        q.altAlone = vk == VK_MENU ? (wasDown ? q.altAlone : true) : false;
    } else {
        q.keys[vk] &= static_cast<BYTE>(~0x80);
    }
    HWND target = q.focus && IsWindow(q.focus) ? q.focus : nullptr;
    bool sys = false;
    if (!target) {
        target = q.active && IsWindow(q.active) ? q.active : nullptr;
        sys = true;
    }
    if (!target) return;
    bool alt = down(q.keys, VK_MENU) || (vk == VK_MENU && !e.down);
    if (alt && !down(q.keys, VK_CONTROL)) sys = true;
    if (vk == VK_F10) sys = true;
    if (e.down) {
        char32_t c = e.character;
        std::string bytes;
        if (c && !cp932Of(c, bytes)) {
            beep();  // typed text must have a CP932 form
            c = 0xFFFFFFFF;
        }
        q.keyCharacter[vk] = c;
    }
    LPARAM lParam = 1 | (static_cast<LPARAM>(scanCode(vk)) << 16) | (extendedKey(vk) ? (1L << 24) : 0) |
                    (alt ? (1L << 29) : 0) | ((wasDown || !e.down) ? (1L << 30) : 0) | (e.down ? 0 : (1L << 31));
    UINT message = e.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    POINT pt{};
    GetCursorPos(&pt);
    pushMade(q, target, message, vk, lParam, e.time, pt);
}

}  // namespace

namespace rz::win {

bool takeInput(ThreadQueue& q) {
    InputEvent e;
    {
        std::lock_guard<std::mutex> lock(q.mu);
        if (q.input.empty()) return false;
        e = std::move(q.input.front());
        q.input.pop_front();
    }
    switch (e.kind) {
    case InputEvent::Move:
    case InputEvent::Button:
    case InputEvent::Wheel:
    case InputEvent::Left: mouseInput(q, e); break;
    case InputEvent::Key: keyInput(q, e); break;
    case InputEvent::Preedit:
    case InputEvent::Commit: imeInput(q, e); break;
    case InputEvent::Drop: dropInput(q, e); break;
    case InputEvent::Close:
        if (!IsWindow(e.top)) break;
        if (isDialog(e.top) && closeRemovedFromSystemMenu(e.top)) {
            // a dialog without a Close of its own still has the desktop's: it answers as Escape
            // does, the dialog's way of choosing nothing, so the close is never swallowed
            pushMade(q, e.top, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0, e.time, POINT{0, 0});
        } else {
            pushMade(q, e.top, WM_SYSCOMMAND, SC_CLOSE, 0, e.time, POINT{0, 0});
        }
        break;
    case InputEvent::Configure:
        if (IsWindow(e.top)) {
            // a side shown clamped keeps the size the tree gave it
            RECT now{};
            GetWindowRect(e.top, &now);
            int width = e.rect.right - e.rect.left, height = e.rect.bottom - e.rect.top;
            if (width == kLargestScreenSide && now.right - now.left > width) width = now.right - now.left;
            if (height == kLargestScreenSide && now.bottom - now.top > height) height = now.bottom - now.top;
            setFromDesktop(true);
            SetWindowPos(e.top, nullptr, e.rect.left, e.rect.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
            setFromDesktop(false);
        }
        break;
    case InputEvent::Activate:
        if (IsWindow(e.top)) {
            setFromDesktop(true);
            if (e.down) {
                activate(e.top, false);
            } else if (q.active == e.top) {
                activate(nullptr, false);
            }
            setFromDesktop(false);
        }
        break;
    }
    return true;
}

bool isDialog(HWND h) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(h);
    return w && w->dialog != nullptr;
}

void activate(HWND top, bool byClick) {
    ThreadQueue& q = myQueue();
    if (top && !IsWindow(top)) return;
    // a window disabled by its modal dialog hands the activation to that dialog
    top = enabledPopupOf(top);
    raiseTopLevel(top);
    HWND old = q.active && IsWindow(q.active) ? q.active : nullptr;
    if (old == top) return;
    q.active = top;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        if (top) s.foreground = top;
    }
    if (old) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        if (IsWindow(old)) SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old)), reinterpret_cast<LPARAM>(top));
    }
    if (top && IsWindow(top)) {
        SendMessage(top, WM_NCACTIVATE, TRUE, 0);
        if (IsWindow(top))
            SendMessage(top, WM_ACTIVATE, MAKEWPARAM(byClick ? WA_CLICKACTIVE : WA_ACTIVE, IsIconic(top)),
                        reinterpret_cast<LPARAM>(old));
        if (!fromDesktop()) {
            if (rz::display::Backend* b = backend()) {
                bool onScreen = false;
                {
                    auto& s = state();
                    std::lock_guard<std::recursive_mutex> lock(s.mu);
                    Window* w = find(top);
                    onScreen = w && w->onScreen && w->thread == GetCurrentThreadId();
                }
                if (onScreen && onGuiThread()) {
                    b->activate(top);
                    // the desktop raised the window: what it owns goes back above it
                    screenStack();
                }
            }
        }
    } else if (!top) {
        SetFocus(nullptr);
    }
}

void setCursorFromHit(HWND h, int hit) {
    int id = 32512;  // IDC_ARROW
    switch (hit) {
    case HTCLIENT: {
        HCURSOR c = reinterpret_cast<HCURSOR>(GetClassLongPtr(h, GCLP_HCURSOR));
        if (c) SetCursor(c);
        return;
    }
    case HTLEFT:
    case HTRIGHT: id = 32644; break;  // IDC_SIZEWE
    case HTTOP:
    case HTBOTTOM: id = 32645; break;  // IDC_SIZENS
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: id = 32642; break;  // IDC_SIZENWSE
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: id = 32643; break;  // IDC_SIZENESW
    default: break;
    }
    SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(id)));
}

void forgetWindow(HWND h) {
    ThreadQueue& q = myQueue();
    if (q.focus == h) q.focus = nullptr;
    if (q.active == h) q.active = nullptr;
    if (q.capture == h) {
        q.capture = nullptr;
        if (rz::display::Backend* b = backend()) {
            if (onGuiThread()) b->grabPointer(nullptr, false);
        }
    }
    if (q.mouseWindow == h) q.mouseWindow = nullptr;
    if (q.trackWindow == h) {
        q.trackWindow = nullptr;
        q.trackFlags = 0;
    }
    if (q.clickWindow == h) q.clickWindow = nullptr;
    killWindowTimers(q, h);
    caretWindowGone(h);
}

}  // namespace rz::win

HWND SetFocus(HWND hWnd) {
    ThreadQueue& q = myQueue();
    HWND old = q.focus && IsWindow(q.focus) ? q.focus : nullptr;
    if (hWnd && !IsWindow(hWnd)) return nullptr;
    if (hWnd && GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) return nullptr;
    if (old == hWnd) return old;
    // focus in another top-level window activates it first (which may move the focus already)
    if (hWnd) {
        HWND top = GetAncestor(hWnd, GA_ROOT);
        if (top != q.active) activate(top, false);
        if (!IsWindow(hWnd)) return old;
    }
    HWND previous = q.focus && IsWindow(q.focus) ? q.focus : nullptr;
    if (previous != hWnd) {
        q.focus = hWnd;
        if (previous) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
        if (hWnd && q.focus == hWnd) SendMessage(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    if (rz::display::Backend* b = backend()) {
        if (onGuiThread()) {
            HWND top = hWnd && IsWindow(hWnd) ? GetAncestor(hWnd, GA_ROOT) : nullptr;
            b->imeFocus(top, top != nullptr);
        }
    }
    return old;
}

HWND GetFocus() {
    HWND f = myQueue().focus;
    return IsWindow(f) ? f : nullptr;
}

HWND SetActiveWindow(HWND hWnd) {
    ThreadQueue& q = myQueue();
    HWND old = q.active && IsWindow(q.active) ? q.active : nullptr;
    activate(IsWindow(hWnd) ? GetAncestor(hWnd, GA_ROOT) : nullptr, false);
    return old;
}

HWND GetActiveWindow() {
    HWND a = myQueue().active;
    return IsWindow(a) ? a : nullptr;
}

BOOL SetForegroundWindow(HWND hWnd) {
    if (!IsWindow(hWnd)) return FALSE;
    if (GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId()) activate(GetAncestor(hWnd, GA_ROOT), false);
    return TRUE;
}

HWND GetForegroundWindow() {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    return find(s.foreground) ? s.foreground : nullptr;
}

BOOL BringWindowToTop(HWND hWnd) {
    return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

SHORT GetKeyState(int virtualKey) {
    const BYTE* keys = myQueue().keys;
    BYTE k = keys[virtualKey & 0xFF];
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int virtualKey) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    return (s.asyncKeys[virtualKey & 0xFF] & 0x80) ? static_cast<SHORT>(0x8000) : 0;
}

BOOL GetKeyboardState(BYTE* out) {
    if (!out) return FALSE;
    std::copy(myQueue().keys, myQueue().keys + 256, out);
    return TRUE;
}

HWND SetCapture(HWND hWnd) {
    ThreadQueue& q = myQueue();
    HWND old = q.capture && IsWindow(q.capture) ? q.capture : nullptr;
    if (!IsWindow(hWnd)) return old;
    q.capture = hWnd;
    if (old && old != hWnd) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    if (rz::display::Backend* b = backend()) {
        if (onGuiThread()) b->grabPointer(GetAncestor(hWnd, GA_ROOT), true);
    }
    return old;
}

BOOL ReleaseCapture() {
    ThreadQueue& q = myQueue();
    HWND old = q.capture;
    q.capture = nullptr;
    if (rz::display::Backend* b = backend()) {
        if (onGuiThread() && old) b->grabPointer(IsWindow(old) ? GetAncestor(old, GA_ROOT) : nullptr, false);
    }
    if (old && IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    HWND c = myQueue().capture;
    return IsWindow(c) ? c : nullptr;
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track) {
    if (!track) return FALSE;
    ThreadQueue& q = myQueue();
    if (track->dwFlags & TME_QUERY) {
        track->dwFlags = q.trackWindow ? q.trackFlags : 0;
        track->hwndTrack = q.trackWindow;
        track->dwHoverTime = q.hoverTime;
        return TRUE;
    }
    if (!IsWindow(track->hwndTrack)) return FALSE;
    if (track->dwFlags & TME_CANCEL) {
        if (q.trackWindow == track->hwndTrack) {
            q.trackFlags &= ~(track->dwFlags & (TME_HOVER | TME_LEAVE));
            if (!(q.trackFlags & (TME_HOVER | TME_LEAVE))) q.trackWindow = nullptr;
        }
        return TRUE;
    }
    q.trackWindow = track->hwndTrack;
    q.trackFlags = track->dwFlags & (TME_HOVER | TME_LEAVE | TME_NONCLIENT);
    q.hoverTime = track->dwHoverTime == HOVER_DEFAULT ? 400 : track->dwHoverTime;
    // the mouse is elsewhere already: the leave comes at once
    if ((q.trackFlags & TME_LEAVE) && q.mouseWindow != track->hwndTrack) {
        PostMessage(track->hwndTrack, (q.trackFlags & TME_NONCLIENT) ? 0x02A2u : WM_MOUSELEAVE, 0, 0);
        q.trackWindow = nullptr;
        q.trackFlags = 0;
        return TRUE;
    }
    if (q.trackFlags & TME_HOVER) startInternalTimer(q, kHoverTimer, q.hoverTime);
    return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    *point = s.cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    s.cursorPos = POINT{x, y};
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = nullptr;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        old = s.cursor;
        s.cursor = cursor;
    }
    if (old == cursor) return old;
    if (rz::display::Backend* b = backend()) {
        ThreadQueue& q = myQueue();
        if (onGuiThread() && q.mouseWindow && IsWindow(q.mouseWindow)) {
            rz::display::CursorImage image = cursor ? rz::display::host::cursorImage(cursor) : rz::display::CursorImage{};
            b->setCursor(GetAncestor(q.mouseWindow, GA_ROOT), image);
        }
    }
    return old;
}

HCURSOR GetCursor() {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    return s.cursor;
}

int ShowCursor(BOOL show) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    s.cursorShown += show ? 1 : -1;
    return s.cursorShown;
}

UINT GetDoubleClickTime() {
    return 500;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    ThreadQueue& q = myQueue();
    UINT vk = static_cast<UINT>(msg->wParam) & 0xFF;
    bool shift = (q.keys[VK_SHIFT] & 0x80) != 0, control = (q.keys[VK_CONTROL] & 0x80) != 0;
    bool alt = (q.keys[VK_MENU] & 0x80) != 0, caps = (q.keys[VK_CAPITAL] & 0x01) != 0;
    char32_t c = 0;
    auto given = q.keyCharacter.find(vk);
    if (given != q.keyCharacter.end()) {
        c = given->second;
        if (c == 0xFFFFFFFF) return TRUE;  // refused when it was typed
    }
    if (control && !alt) {
        // Ctrl with a letter gives its control character, with anything else none
        if (vk >= 'A' && vk <= 'Z') {
            c = vk - 'A' + 1;
        } else if (vk == VK_OEM_4 || vk == VK_OEM_5 || vk == VK_OEM_6) {
            c = vk == VK_OEM_4 ? 0x1B : vk == VK_OEM_5 ? 0x1C : 0x1D;
        } else {
            c = 0;
        }
    } else if (!c) {
        c = usCharacter(vk, shift, caps);
    }
    if (!c) return FALSE;
    std::string bytes;
    if (!cp932Of(c, bytes)) return FALSE;
    UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // the characters come before anything else waiting
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        q.made.push_front(MSG{msg->hwnd, message, static_cast<WPARAM>(static_cast<unsigned char>(*it)), msg->lParam,
                              msg->time, msg->pt});
    }
    return TRUE;
}

namespace rz::input {

namespace {

// Posts an event for the top-level window `top` to its thread's queue; `fill` sets what is
// particular to the kind, and runs only when the window has a queue.
template <class Fill>
void post(HWND top, InputEvent::Kind kind, Fill fill) {
    auto q = queueForWindow(top);
    if (!q) return;
    InputEvent e;
    e.kind = kind;
    e.top = top;
    e.time = eventTime();
    fill(e);
    postInput(q, std::move(e));
}

}  // namespace

void setEventTime(DWORD time) {
    g_eventTime = time;
}

void mouseMove(HWND top, int x, int y) {
    post(top, InputEvent::Move, [&](InputEvent& e) { e.pt = POINT{x, y}; });
}

void mouseButton(HWND top, int x, int y, Button button, bool isDown) {
    post(top, InputEvent::Button, [&](InputEvent& e) {
        {
            auto& s = state();
            std::lock_guard<std::recursive_mutex> lock(s.mu);
            int vk = buttonKey(static_cast<int>(button));
            if (isDown)
                s.asyncKeys[vk] |= 0x80;
            else
                s.asyncKeys[vk] &= static_cast<BYTE>(~0x80);
        }
        e.pt = POINT{x, y};
        e.button = static_cast<int>(button);
        e.down = isDown;
    });
}

void mouseWheel(HWND top, int x, int y, int notches, bool horizontal) {
    post(top, InputEvent::Wheel, [&](InputEvent& e) {
        e.pt = POINT{x, y};
        e.notches = notches;
        e.horizontal = horizontal;
    });
}

void mouseLeft(HWND top) {
    post(top, InputEvent::Left, [](InputEvent&) {});
}

void key(UINT virtualKey, bool isDown, char32_t character) {
    HWND target = nullptr;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        if (isDown)
            s.asyncKeys[virtualKey & 0xFF] |= 0x80;
        else
            s.asyncKeys[virtualKey & 0xFF] &= static_cast<BYTE>(~0x80);
        target = find(s.foreground) ? s.foreground : nullptr;
    }
    auto q = target ? queueForWindow(target) : mySharedQueue();
    InputEvent e;
    e.kind = InputEvent::Key;
    e.vk = virtualKey;
    e.down = isDown;
    e.character = character;
    e.time = eventTime();
    postInput(q, std::move(e));
}

void imePreedit(HWND top, const std::string& utf8) {
    post(top, InputEvent::Preedit, [&](InputEvent& e) { e.text = utf8; });
}

void imeCommit(HWND top, const std::string& utf8) {
    post(top, InputEvent::Commit, [&](InputEvent& e) { e.text = utf8; });
}

void drop(HWND top, int x, int y, const std::vector<std::string>& uris) {
    post(top, InputEvent::Drop, [&](InputEvent& e) {
        e.pt = POINT{x, y};
        e.uris = uris;
    });
}

void closeRequest(HWND top) {
    post(top, InputEvent::Close, [](InputEvent&) {});
}

void configured(HWND top, const RECT& screen) {
    post(top, InputEvent::Configure, [&](InputEvent& e) { e.rect = screen; });
}

void activated(HWND top, bool active) {
    post(top, InputEvent::Activate, [&](InputEvent& e) { e.down = active; });
}

}  // namespace rz::input
