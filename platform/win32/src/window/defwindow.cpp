// The default window procedure (see window.h).
#include <win32/imm.h>
#include <win32/input.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/wingdi.h>

#include "window/internal.h"

#include <algorithm>
#include <cstring>

namespace rz::win {
LRESULT windowPosChanged(HWND h, const WINDOWPOS* wp);
void imeResultCharacters(HWND h);
}  // namespace rz::win

using namespace rz::win;

namespace {

LRESULT setText(HWND h, LPCSTR text) {
    bool top = false, caption = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(h);
        if (!w) return FALSE;
        w->text = text ? text : "";
        top = !isChild(*w);
        caption = (w->style & WS_CAPTION) == WS_CAPTION;
        if (!top && caption && reallyVisible(*w)) w->ncPaint = true;
    }
    if (top) screenTitle(h);
    // a maximised MDI child's text is in its frame's title too, whichever of them changed
    if (!top) {
        HWND parent = GetParent(h);
        if (isMdiClient(parent)) mdiFrameTitle(parent);
    } else {
        for (HWND child = GetWindow(h, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (isMdiClient(child)) mdiFrameTitle(child);
        }
    }
    return TRUE;
}

LRESULT eraseBackground(HWND h, HDC dc) {
    HBRUSH brush = reinterpret_cast<HBRUSH>(GetClassLongPtr(h, GCLP_HBRBACKGROUND));
    if (!brush) return 0;
    RECT r{};
    GetClientRect(h, &r);
    FillRect(dc, &r, brush);
    return 1;
}

LRESULT setCursorDefault(HWND h, WPARAM wParam, LPARAM lParam) {
    HWND parent = GetParent(h);
    bool child = (GetWindowLong(h, GWL_STYLE) & WS_CHILD) != 0;
    if (child && parent && SendMessage(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    int hit = static_cast<short>(LOWORD(lParam));
    if (hit == HTERROR) {
        UINT message = HIWORD(lParam);
        if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) MessageBeep(0);
        return FALSE;
    }
    setCursorFromHit(h, hit);
    return TRUE;
}

}  // namespace

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<LPCREATESTRUCT>(lParam);
        bool top = false;
        if (cs && cs->lpszName) {
            auto& s = state();
            std::lock_guard<std::recursive_mutex> lock(s.mu);
            if (Window* w = find(hWnd)) {
                w->text = cs->lpszName;
                top = !isChild(*w);
            }
        }
        // the screen's window was made before the name came: it takes the name now
        if (top) screenTitle(hWnd);
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w || !lParam) return 0;
        RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
        *r = defaultClient(*w, *r);
        return 0;
    }
    case WM_NCHITTEST: return hitTest(hWnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT: paintNonClient(hWnd, reinterpret_cast<HRGN>(wParam)); return 0;
    case WM_NCACTIVATE: {
        // the caption's colours change, nothing of the client area
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (w && reallyVisible(*w)) w->ncPaint = true;
        return TRUE;
    }
    case WM_SETTEXT: return setText(hWnd, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT: {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        auto* out = reinterpret_cast<LPSTR>(lParam);
        if (!w || !out || wParam == 0) return 0;
        size_t n = std::min<size_t>(w->text.size(), wParam - 1);
        // never half a double-byte character
        size_t whole = 0;
        while (whole < n) {
            size_t len = rz::isLeadByte(static_cast<unsigned char>(w->text[whole])) && whole + 1 < w->text.size() ? 2 : 1;
            if (whole + len > n) break;
            whole += len;
        }
        std::memcpy(out, w->text.data(), whole);
        out[whole] = '\0';
        return static_cast<LRESULT>(whole);
    }
    case WM_GETTEXTLENGTH: {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        return w ? static_cast<LRESULT>(w->text.size()) : 0;
    }
    case WM_CLOSE: DestroyWindow(hWnd); return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (BeginPaint(hWnd, &ps)) EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return eraseBackground(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_WINDOWPOSCHANGED: return windowPosChanged(hWnd, reinterpret_cast<const WINDOWPOS*>(lParam));
    case WM_GETMINMAXINFO: {
        auto* mmi = reinterpret_cast<MINMAXINFO*>(lParam);
        if (!mmi) return 0;
        mmi->ptMaxSize = POINT{GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
        mmi->ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
        mmi->ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
        return 0;
    }
    case WM_SETCURSOR: return setCursorDefault(hWnd, wParam, lParam);
    case WM_MOUSEACTIVATE: {
        HWND parent = GetParent(hWnd);
        if ((GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) && parent) {
            LRESULT r = SendMessage(parent, WM_MOUSEACTIVATE, wParam, lParam);
            if (r) return r;
        }
        return MA_ACTIVATE;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hWnd)) SetFocus(hWnd);
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU:
        if (GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) {
            HWND parent = GetParent(hWnd);
            return parent ? SendMessage(parent, message, wParam, lParam) : 0;
        }
        return 0;
    case WM_RBUTTONUP: {
        // a right click asks the window for its context menu, at the point on the screen
        POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hWnd, &screen);
        SendMessage(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(screen.x, screen.y));
        return 0;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONUP:
        return defaultNonClientButton(hWnd, message, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_SYSCOMMAND: return defaultSysCommand(hWnd, wParam, lParam);
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4 && (GetKeyState(VK_MENU) & 0x8000))
            PostMessage(GetAncestor(hWnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSKEYUP: {
        ThreadQueue& q = myQueue();
        bool menuKey = (wParam == VK_MENU && q.altAlone) || wParam == VK_F10;
        q.altAlone = false;
        if (menuKey) SendMessage(GetAncestor(hWnd, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, 0);
        return 0;
    }
    case WM_SYSCHAR:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE || wParam == ' ') return 0;
        SendMessage(GetAncestor(hWnd, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return 0;
    case WM_IME_COMPOSITION:
        if (lParam & GCS_RESULTSTR) imeResultCharacters(hWnd);
        return 0;
    case WM_IME_CHAR: {
        // the lead byte first, as a window that reads bytes expects
        UINT c = static_cast<UINT>(wParam) & 0xFFFF;
        if (c > 0xFF) PostMessage(hWnd, WM_CHAR, (c >> 8) & 0xFF, lParam);
        PostMessage(hWnd, WM_CHAR, c & 0xFF, lParam);
        return 0;
    }
    case WM_SETREDRAW: {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        if (Window* w = find(hWnd)) w->redraw = wParam != 0;
        return 0;
    }
    case WM_SETICON:
    case WM_GETICON: {
        HICON old = nullptr;
        bool top = false;
        {
            auto& s = state();
            std::lock_guard<std::recursive_mutex> lock(s.mu);
            Window* w = find(hWnd);
            if (!w) return 0;
            HICON& slot = wParam == ICON_SMALL ? w->iconSmall : w->icon;
            old = slot;
            if (message == WM_SETICON) slot = reinterpret_cast<HICON>(lParam);
            top = !isChild(*w);
        }
        // the desktop shows a top-level window's icon
        if (message == WM_SETICON && top) screenIcon(hWnd);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_CANCELMODE:
        if (GetCapture() == hWnd) ReleaseCapture();
        return 0;
    default: return 0;
    }
}
