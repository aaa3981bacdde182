// Tool tips (see win32/tooltip.h). The control is its own pop-up; its tools, the tool shown and
// its delays live in the control table.
#include <win32/input.h>
#include <win32/resource.h>
#include <win32/tooltip.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>
#include <vector>

namespace rz::controls {

namespace {

// Shows one tip at a time for a list of tools and decides when it appears, where, and for how
// long. Mouse messages arrive through TTM_RELAYEVENT: relay finds the tool under the pointer and
// starts the initial timer, WM_TIMER then calls show, and show starts the pop timer that ends in
// hide. The state is a TipState kept per window, read as a copy through stateOf and altered
// through change. The fields shown and pending are indexes into the tool list, so code that
// removes a tool must adjust both. Notifications to a tool's window go out after change has
// returned.
struct Tool {
    UINT flags = 0;
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    // In client coordinates of hwnd. toolAt ignores it for TTF_IDISHWND tools, which cover a whole
    // window.
    RECT rect{0, 0, 0, 0};
    HINSTANCE hinst = nullptr;
    // Set when the caller gave LPSTR_TEXTCALLBACK; textOf then asks the tool's window whenever the
    // text is needed.
    bool callback = false;
    UINT_PTR stringId = 0;  // with hinst
    std::string text;
    LPARAM lParam = 0;
};

struct TipState {
    std::vector<Tool> tools;
    bool active = true;
    int shown = -1;    // the tool whose tip is up
    int pending = -1;  // the tool waiting for the initial delay
    int delays[4] = {0, 100, 5000, 500};  // TTDT_AUTOMATIC unused, reshow, autopop, initial
    // Zero or less means no limit: the text stays on one line unless it is wider than the screen.
    int maxWidth = -1;
    // CLR_INVALID stands for the system's tip colour, looked up at each paint.
    COLORREF bk = CLR_INVALID;
    COLORREF fg = CLR_INVALID;
    HFONT font = nullptr;
    std::string showing;  // the text on the tip
    // Screen coordinates from the last TTM_TRACKPOSITION, used by show when tracking is on and the
    // tool has TTF_TRACK.
    POINT track{0, 0};
    bool tracking = false;
    bool wrapped = false;  // broken into lines at the screen's width
};

// Timer ids on the tip window. Setting a timer again with the same id restarts it, so at most one
// of each runs.
const UINT_PTR kInitialTimer = 1;
const UINT_PTR kPopTimer = 2;

bool sameTool(const Tool& t, HWND hwnd, UINT_PTR id) {
    return t.hwnd == hwnd && t.id == id;
}

// Returns -1 when no tool matches. TTM_ADDTOOL replaces a tool with the same window and id, so a
// pair occurs at most once.
int findTool(const TipState& s, HWND hwnd, UINT_PTR id) {
    for (size_t i = 0; i < s.tools.size(); ++i) {
        if (sameTool(s.tools[i], hwnd, id)) return static_cast<int>(i);
    }
    return -1;
}

// lpszText can hold three things: the callback marker, a string resource id or a pointer to text.
// At most one of callback, stringId and text ends up set.
void setFrom(Tool& t, const TOOLINFOA& info, bool withText) {
    t.flags = info.uFlags;
    t.hwnd = info.hwnd;
    t.id = info.uId;
    t.rect = info.rect;
    t.hinst = info.hinst;
    t.lParam = info.lParam;
    if (withText) {
        // The marker is (LPSTR)-1, which does not pass for a resource id. It must be ruled out
        // before the value is read as a string.
        t.callback = info.lpszText == LPSTR_TEXTCALLBACK;
        // MAKEINTRESOURCE(120) gives stringId 120 and an empty text; the string is loaded when
        // textOf runs.
        t.stringId = !t.callback && info.lpszText && IS_INTRESOURCE(info.lpszText)
                         ? reinterpret_cast<UINT_PTR>(info.lpszText)
                         : 0;
        t.text = !t.callback && !t.stringId && info.lpszText ? info.lpszText : "";
    }
}

// lpszText is left as the caller set it, because callers that return text copy it into that buffer
// themselves.
void fillInfo(const Tool& t, TOOLINFOA& info) {
    info.uFlags = t.flags;
    info.hwnd = t.hwnd;
    info.uId = t.id;
    info.rect = t.rect;
    info.hinst = t.hinst;
    info.lParam = t.lParam;
}

std::string loadString(HINSTANCE hinst, UINT_PTR id) {
    char buffer[1024];
    // LoadString returns the length without the terminator, or 0 when the string is missing, which
    // gives an empty result.
    int n = LoadString(hinst, static_cast<UINT>(id), buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

// The tool's text, asking its window for a callback text.
std::string textOf(HWND h, const Tool& t) {
    if (!t.callback) return t.stringId ? loadString(t.hinst, t.stringId) : t.text;
    // Zeroed, so a window that does not answer leaves szText empty and lpszText null, and the
    // result is an empty string.
    NMTTDISPINFOA info{};
    info.hdr.hwndFrom = h;
    info.hdr.idFrom = t.id;
    info.hdr.code = TTN_GETDISPINFOA;
    info.uFlags = t.flags;
    info.lParam = t.lParam;
    info.hinst = t.hinst;
    SendMessage(t.hwnd, WM_NOTIFY, t.id, reinterpret_cast<LPARAM>(&info));
    // The answer may fill the whole array, so the end is forced before it is read as a string.
    info.szText[sizeof info.szText - 1] = '\0';
    // The window can answer in szText, with a resource id in its hinst, or with a pointer to its
    // own string.
    if (!info.lpszText) return info.szText;
    if (IS_INTRESOURCE(info.lpszText)) return info.hinst ? loadString(info.hinst, reinterpret_cast<UINT_PTR>(info.lpszText)) : "";
    if (info.lpszText == LPSTR_TEXTCALLBACK) return "";
    return info.lpszText;
}

void notify(HWND h, const Tool& t, UINT code) {
    NMHDR hdr{h, t.id, code};
    SendMessage(t.hwnd, WM_NOTIFY, t.id, reinterpret_cast<LPARAM>(&hdr));
}

// The tool under a mouse message of `window` at client point `p`.
int toolAt(const TipState& s, HWND window, POINT p) {
    // The first match in list order wins. A TTF_IDISHWND tool matches by window alone, while the
    // others need the point inside their rect, whose right and bottom edges do not count.
    for (size_t i = 0; i < s.tools.size(); ++i) {
        const Tool& t = s.tools[i];
        if (t.flags & TTF_IDISHWND) {
            if (reinterpret_cast<HWND>(t.id) == window) return static_cast<int>(i);
        } else if (t.hwnd == window && PtInRect(&t.rect, p)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Ends both a visible tip and one still waiting. Stopping the timers first keeps a pending tip
// from coming up later.
void hide(HWND h) {
    KillTimer(h, kInitialTimer);
    KillTimer(h, kPopTimer);
    int shown = -1;
    Tool tool;
    change<TipState>(h, [&](TipState& s) {
        shown = s.shown;
        // Copied while the state is at hand, because the TTN_POP below needs the tool after the
        // index has been reset.
        if (shown >= 0 && shown < static_cast<int>(s.tools.size())) tool = s.tools[static_cast<size_t>(shown)];
        s.shown = -1;
        s.pending = -1;
    });
    // A tip that was merely pending was never seen, so there is no window to hide and no TTN_POP
    // to send.
    if (shown < 0) return;
    ShowWindow(h, SW_HIDE);
    notify(h, tool, TTN_POP);
}

HFONT fontOf(const TipState& s) {
    return s.font ? s.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void show(HWND h, int index) {
    TipState s = stateOf<TipState>(h);
    // Also catches the -1 that WM_TIMER passes when the pending tool has been deleted meanwhile.
    if (index < 0 || index >= static_cast<int>(s.tools.size())) return;
    Tool tool = s.tools[static_cast<size_t>(index)];
    std::string text = textOf(h, tool);
    if (text.empty()) return;  // nothing to show
    // the tip stays on the screen: a text wider than the screen is broken into lines at its width
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The 8 is the side padding added to the width below: a 1920 pixel screen allows 1912 of text,
    // so the tip is at most 1920 wide. Zero turns the limit off.
    const int widest = screenWidth > 16 ? screenWidth - 8 : 0;
    HDC dc = GetDC(h);
    HGDIOBJ old = SelectObject(dc, fontOf(s));
    int limit = s.maxWidth > 0 ? s.maxWidth : 10000;
    RECT r{0, 0, limit, 0};
    // DT_CALCRECT draws nothing and sets the rectangle to the text's size. The font must already
    // be selected, or the size would be that of another font.
    DrawText(dc, text.c_str(), -1, &r, DT_CALCRECT | (s.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE) | DT_NOPREFIX);
    bool wrapped = false;
    if (widest > 0 && r.right - r.left > widest) {
        wrapped = true;
        r = RECT{0, 0, widest, 0};
        DrawText(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    // The old font goes back before the device context is released.
    SelectObject(dc, old);
    ReleaseDC(h, dc);
    // Four pixels left and right, two above and below: text of 100 by 13 gives a tip of 108 by 17.
    // paint insets its text by the same amounts, so change both together.
    int w = r.right - r.left + 8, hgt = r.bottom - r.top + 4;
    POINT at{0, 0};
    if ((tool.flags & TTF_TRACK) && s.tracking) {
        at = s.track;
    } else {
        GetCursorPos(&at);
        // below the pointer, or above it where the screen ends first
        at.y = screenHeight > 0 && at.y + 20 + hgt > screenHeight ? at.y - hgt - 2 : at.y + 20;
    }
    // The right and bottom edges come first and the left and top last, so a tip larger than the
    // screen still shows its beginning.
    if (screenWidth > 0 && at.x + w > screenWidth) at.x = screenWidth - w;
    if (screenHeight > 0 && at.y + hgt > screenHeight) at.y = screenHeight - hgt;
    if (at.x < 0) at.x = 0;
    if (at.y < 0) at.y = 0;
    // Stored before the window is moved or shown, so that paint and a TTN_SHOW handler find the
    // new text and index.
    change<TipState>(h, [&](TipState& st) {
        st.shown = index;
        st.pending = -1;
        st.showing = text;
        st.wrapped = wrapped;
    });
    SetWindowPos(h, HWND_TOPMOST, at.x, at.y, w, hgt, SWP_NOACTIVATE);
    // a TTN_SHOW answered non-zero means the owner placed the tip itself
    NMHDR hdr{h, tool.id, TTN_SHOW};
    SendMessage(tool.hwnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&hdr));
    ShowWindow(h, SW_SHOWNOACTIVATE);
    InvalidateRect(h, nullptr, TRUE);
    // A tracking tip stays until it is turned off. For others, showing again restarts the full
    // autopop time.
    if (!(tool.flags & TTF_TRACK)) SetTimer(h, kPopTimer, static_cast<UINT>(s.delays[TTDT_AUTOPOP]), nullptr);
}

// The coordinates are client coordinates of the window the message was meant for, not of the tip.
void relay(HWND h, const MSG& m) {
    TipState s = stateOf<TipState>(h);
    if (!s.active) return;
    switch (m.message) {
    case WM_MOUSEMOVE: {
        POINT p{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
        int tool = toolAt(s, m.hwnd, p);
        // Moving within the tool whose tip is up changes nothing, and its pop timer runs on.
        if (tool == s.shown && tool >= 0) return;
        if (tool < 0) {
            hide(h);
            return;
        }
        // Taken before hide resets the stored state; the copy in s keeps the old shown and pending
        // values used below.
        bool wasShown = s.shown >= 0;
        if (wasShown) hide(h);
        // The tool is already waiting. Returning here lets the delay count from entering the tool
        // rather than start again with every move.
        if (tool == s.pending) return;
        change<TipState>(h, [&](TipState& st) { st.pending = tool; });
        // Going straight from one visible tip to another tool waits the shorter reshow time, by
        // default 100 ms instead of 500.
        SetTimer(h, kInitialTimer, static_cast<UINT>(wasShown ? s.delays[TTDT_RESHOW] : s.delays[TTDT_INITIAL]), nullptr);
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_MOUSELEAVE: hide(h); return;
    default: return;
    }
}

void paint(HWND h, HDC dc) {
    TipState s = stateOf<TipState>(h);
    RECT r;
    GetClientRect(h, &r);
    COLORREF bk = s.bk != CLR_INVALID ? s.bk : GetSysColor(COLOR_INFOBK);
    COLORREF fg = s.fg != CLR_INVALID ? s.fg : GetSysColor(COLOR_INFOTEXT);
    HBRUSH brush = CreateSolidBrush(bk);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HGDIOBJ old = SelectObject(dc, fontOf(s));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, fg);
    RECT text{r.left + 4, r.top + 2, r.right - 4, r.bottom - 2};
    // The line breaking must match what show measured. wrapped carries that choice over when the
    // screen, not maxWidth, forced the break.
    DrawText(dc, s.showing.c_str(), -1, &text, (s.maxWidth > 0 || s.wrapped ? DT_WORDBREAK : DT_SINGLELINE) | DT_NOPREFIX);
    SelectObject(dc, old);
}

}  // namespace

LRESULT toolTipProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    // Meaningful just for the messages that pass a TOOLINFOA; the other cases do not read it.
    auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
    switch (message) {
    case WM_NCDESTROY: forget<TipState>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paint);
    // paint fills the whole client area, so erasing first would add nothing but flicker.
    case WM_ERASEBKGND: return 1;
    // Lets the mouse through to the window beneath, so a tip under the pointer does not take the
    // moves its tools depend on.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_SETFONT:
        change<TipState>(h, [&](TipState& s) { s.font = reinterpret_cast<HFONT>(wParam); });
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(fontOf(stateOf<TipState>(h)));
    case WM_TIMER:
        if (wParam == kInitialTimer) {
            // Window timers repeat until killed, and the initial delay must fire once.
            KillTimer(h, kInitialTimer);
            show(h, stateOf<TipState>(h).pending);
        } else if (wParam == kPopTimer) {
            hide(h);
        }
        return 0;
    case TTM_ACTIVATE:
        change<TipState>(h, [&](TipState& s) { s.active = wParam != 0; });
        if (!wParam) hide(h);
        return 0;
    case TTM_SETDELAYTIME: {
        // The low word is read as signed, so 0xFFFF becomes -1, which asks for the defaults.
        int ms = static_cast<int>(static_cast<short>(LOWORD(lParam)));
        change<TipState>(h, [&](TipState& s) {
            int which = static_cast<int>(wParam);
            if (which == TTDT_AUTOMATIC) {
                // A base of 500 gives initial 500, reshow 100 and autopop 5000, the same values as
                // the defaults.
                int base = ms < 0 ? 500 : ms;
                s.delays[TTDT_INITIAL] = base;
                s.delays[TTDT_RESHOW] = base / 5;
                s.delays[TTDT_AUTOPOP] = base * 10;
            } else if (which > 0 && which < 4) {
                const int defaults[4] = {0, 100, 5000, 500};
                s.delays[which] = ms < 0 ? defaults[which] : ms;
            }
        });
        return 0;
    }
    case TTM_GETDELAYTIME: {
        TipState s = stateOf<TipState>(h);
        return wParam < 4 ? s.delays[wParam == 0 ? TTDT_INITIAL : wParam] : 0;
    }
    case TTM_ADDTOOL:
        if (!info) return FALSE;
        // Replacing in place keeps the tool's index, so shown and pending still point at the right
        // entries.
        change<TipState>(h, [&](TipState& s) {
            Tool t;
            setFrom(t, *info, true);
            int at = findTool(s, t.hwnd, t.id);
            if (at >= 0) s.tools[static_cast<size_t>(at)] = t;
            else s.tools.push_back(t);
        });
        return TRUE;
    case TTM_DELTOOL: {
        if (!info) return 0;
        TipState s = stateOf<TipState>(h);
        int at = findTool(s, info->hwnd, info->uId);
        if (at < 0) return 0;
        // hide must run before the erase, because it reads the tool by index to send TTN_POP.
        if (s.shown == at) hide(h);
        change<TipState>(h, [&](TipState& st) {
            st.tools.erase(st.tools.begin() + at);
            // The initial timer may still be running; it then finds -1 and show does nothing.
            if (st.pending == at) st.pending = -1;
            // Later tools move down by one: deleting index 1 while 3 is shown makes shown 2.
            if (st.shown > at) st.shown--;
            if (st.pending > at) st.pending--;
        });
        return 0;
    }
    case TTM_NEWTOOLRECT:
    case TTM_SETTOOLINFO:
    case TTM_UPDATETIPTEXT:
        if (!info) return 0;
        change<TipState>(h, [&](TipState& s) {
            int at = findTool(s, info->hwnd, info->uId);
            if (at < 0) return;
            Tool& t = s.tools[static_cast<size_t>(at)];
            if (message == TTM_NEWTOOLRECT) t.rect = info->rect;
            else if (message == TTM_UPDATETIPTEXT) setFrom(t, TOOLINFOA{0, t.flags, t.hwnd, t.id, t.rect, info->hinst, info->lpszText, t.lParam, nullptr}, true);
            else setFrom(t, *info, true);
        });
        // If the changed tool's tip is up, show runs again to measure and place the new text. A
        // new rectangle does not affect a visible tip.
        if (message != TTM_NEWTOOLRECT && stateOf<TipState>(h).shown >= 0) {
            TipState s = stateOf<TipState>(h);
            if (findTool(s, info->hwnd, info->uId) == s.shown) show(h, s.shown);
        }
        return 0;
    case TTM_GETTOOLINFO:
    case TTM_ENUMTOOLS:
    case TTM_GETCURRENTTOOL: {
        TipState s = stateOf<TipState>(h);
        // The tool is chosen by window and id, by position or as the one shown, and a single range
        // check then serves all three.
        int at = message == TTM_GETTOOLINFO ? (info ? findTool(s, info->hwnd, info->uId) : -1)
                 : message == TTM_ENUMTOOLS ? static_cast<int>(wParam)
                                            : s.shown;
        if (at < 0 || at >= static_cast<int>(s.tools.size())) return FALSE;
        if (info) {
            const Tool& t = s.tools[static_cast<size_t>(at)];
            fillInfo(t, *info);
            if (info->lpszText && !IS_INTRESOURCE(info->lpszText) && info->lpszText != LPSTR_TEXTCALLBACK) {
                // the caller's buffer is at least 80 bytes, as for TTM_GETTEXT without a size
                copyText(t.callback ? std::string() : t.text, info->lpszText, 80);
            }
        }
        return TRUE;
    }
    case TTM_HITTEST: {
        auto* hit = reinterpret_cast<TTHITTESTINFOA*>(lParam);
        if (!hit) return FALSE;
        TipState s = stateOf<TipState>(h);
        int at = toolAt(s, hit->hwnd, hit->pt);
        if (at < 0) return FALSE;
        fillInfo(s.tools[static_cast<size_t>(at)], hit->ti);
        return TRUE;
    }
    case TTM_GETTEXT: {
        if (!info || !info->lpszText) return 0;
        TipState s = stateOf<TipState>(h);
        int at = findTool(s, info->hwnd, info->uId);
        size_t size = wParam ? static_cast<size_t>(wParam) : 80;
        if (at < 0) {
            // An unknown tool still gives the caller an empty string instead of an untouched
            // buffer.
            copyText("", info->lpszText, size);
            return 0;
        }
        copyText(textOf(h, s.tools[static_cast<size_t>(at)]), info->lpszText, size);
        return 0;
    }
    case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(stateOf<TipState>(h).tools.size());
    case TTM_RELAYEVENT:
        if (lParam) relay(h, *reinterpret_cast<const MSG*>(lParam));
        return 0;
    case TTM_TRACKACTIVATE: {
        if (!info) return 0;
        TipState s = stateOf<TipState>(h);
        int at = findTool(s, info->hwnd, info->uId);
        if (wParam && at >= 0) {
            // Set before show, which reads it to choose between the tracked position and the
            // pointer.
            change<TipState>(h, [&](TipState& st) { st.tracking = true; });
            show(h, at);
        } else {
            change<TipState>(h, [&](TipState& st) { st.tracking = false; });
            hide(h);
        }
        return 0;
    }
    case TTM_TRACKPOSITION: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // Stored even while no tip is up, so a position sent before TTM_TRACKACTIVATE is where the
        // tip first appears.
        change<TipState>(h, [&](TipState& s) { s.track = p; });
        if (stateOf<TipState>(h).shown >= 0) SetWindowPos(h, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case TTM_SETTIPBKCOLOR: change<TipState>(h, [&](TipState& s) { s.bk = static_cast<COLORREF>(wParam); }); return 0;
    case TTM_SETTIPTEXTCOLOR: change<TipState>(h, [&](TipState& s) { s.fg = static_cast<COLORREF>(wParam); }); return 0;
    case TTM_GETTIPBKCOLOR: {
        COLORREF c = stateOf<TipState>(h).bk;
        return c != CLR_INVALID ? c : GetSysColor(COLOR_INFOBK);
    }
    case TTM_GETTIPTEXTCOLOR: {
        COLORREF c = stateOf<TipState>(h).fg;
        return c != CLR_INVALID ? c : GetSysColor(COLOR_INFOTEXT);
    }
    case TTM_SETMAXTIPWIDTH:
        return change<TipState>(h, [&](TipState& s) {
            int old = s.maxWidth;
            s.maxWidth = static_cast<int>(lParam);
            return old;
        });
    case TTM_GETMAXTIPWIDTH: return stateOf<TipState>(h).maxWidth;
    case TTM_POP: hide(h); return 0;
    case TTM_UPDATE: {
        TipState s = stateOf<TipState>(h);
        if (s.shown >= 0) show(h, s.shown);
        return 0;
    }
    case TTM_POPUP: {
        // the tool under the cursor, at once
        POINT p;
        GetCursorPos(&p);
        HWND under = WindowFromPoint(p);
        TipState s = stateOf<TipState>(h);
        int at = -1;
        // Climbs from the window under the pointer through its parents, since a tool may be a
        // rectangle registered for a parent. The screen point is converted afresh for each window.
        for (HWND w = under; w && at < 0; w = GetParent(w)) {
            POINT c = p;
            ScreenToClient(w, &c);
            at = toolAt(s, w, c);
        }
        if (at >= 0) show(h, at);
        return at >= 0;
    }
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
