// The non-client area (see window.h): frames, MDI captions, the menu bar's place, the room of
// scroll bars, their painting and hit testing, and the default system commands.
#include <win32/input.h>
#include <win32/menu.h>
#include <win32/modal.h>
#include <win32/wingdi.h>

#include "window/internal.h"

#include <algorithm>

namespace rz::win {

namespace {

// The parts of a window's non-client area, in window coordinates.
struct NonClient {
    RECT window{0, 0, 0, 0};
    RECT client{0, 0, 0, 0};
    int frame = 0;
    bool thick = false;
    bool ownFrame = false;
    RECT caption{0, 0, 0, 0};
    RECT icon{0, 0, 0, 0};
    RECT close{0, 0, 0, 0};
    RECT maximize{0, 0, 0, 0};
    RECT minimize{0, 0, 0, 0};
    RECT menuBar{0, 0, 0, 0};
    RECT vscroll{0, 0, 0, 0};
    RECT hscroll{0, 0, 0, 0};
    DWORD style = 0;
    DWORD exStyle = 0;
};

bool nonClientOf(HWND h, NonClient& n) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(h);
    if (!w) return false;
    n.style = w->style;
    n.exStyle = w->exStyle;
    n.window = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    n.client = w->client;
    n.ownFrame = isChild(*w) || ((w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION);
    if (n.ownFrame) {
        if (w->style & WS_THICKFRAME) {
            n.frame = GetSystemMetrics(SM_CXFRAME);
            n.thick = true;
        } else if ((w->style & WS_DLGFRAME) || (w->exStyle & WS_EX_DLGMODALFRAME)) {
            n.frame = GetSystemMetrics(SM_CXDLGFRAME);
        } else if (w->style & WS_BORDER) {
            n.frame = GetSystemMetrics(SM_CXBORDER);
        }
        if ((w->style & WS_CAPTION) == WS_CAPTION) {
            int height = GetSystemMetrics((w->exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
            n.caption = RECT{n.frame, n.frame, n.window.right - n.frame, n.frame + height};
            int size = height - 4;
            int x = n.caption.right - 2;
            if (w->style & WS_SYSMENU) {
                n.close = RECT{x - size - 2, n.caption.top + 2, x, n.caption.bottom - 2};
                x = n.close.left - 2;
                n.icon = RECT{n.caption.left + 2, n.caption.top + 2, n.caption.left + 2 + size, n.caption.bottom - 2};
            }
            if (w->style & WS_MAXIMIZEBOX) {
                n.maximize = RECT{x - size - 2, n.caption.top + 2, x, n.caption.bottom - 2};
                x = n.maximize.left;
            }
            if (w->style & WS_MINIMIZEBOX) n.minimize = RECT{x - size - 2, n.caption.top + 2, x, n.caption.bottom - 2};
        }
    }
    int bar = menuBarHeight(*w);
    if (bar) {
        int top = n.ownFrame && n.caption.bottom ? n.caption.bottom : n.frame;
        n.menuBar = RECT{n.frame, top, n.window.right - n.frame, top + bar};
    }
    int edge = (w->exStyle & WS_EX_CLIENTEDGE) ? 2 : (w->exStyle & WS_EX_STATICEDGE) ? 1 : 0;
    if ((w->style & WS_VSCROLL) && w->vscroll.shown)
        n.vscroll = RECT{n.client.right, n.client.top, n.client.right + GetSystemMetrics(SM_CXVSCROLL), n.client.bottom};
    if ((w->style & WS_HSCROLL) && w->hscroll.shown)
        n.hscroll = RECT{n.client.left, n.client.bottom, n.client.right, n.client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
    (void)edge;
    return true;
}

bool inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Whether an MDI child (or any child with a caption) shows as active.
bool captionActive(HWND h) {
    HWND parent = GetParent(h);
    char cls[32] = {0};
    if (parent) GetClassName(parent, cls, sizeof cls);
    if (upper(cls) == "MDICLIENT") return reinterpret_cast<HWND>(SendMessage(parent, WM_MDIGETACTIVE, 0, 0)) == h;
    if (!(GetWindowLong(h, GWL_STYLE) & WS_CHILD)) return GetActiveWindow() == h;
    HWND focus = GetFocus();
    return focus && (focus == h || IsChild(h, focus));
}

}  // namespace

void paintScrollBar(HDC dc, const RECT& r, const SCROLLINFO& info, bool vertical) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    ScrollParts parts = scrollParts(r, info, vertical);
    FillRect(dc, &parts.trough, GetSysColorBrush(COLOR_SCROLLBAR));
    DrawFrameControl(dc, &parts.first, DFC_SCROLL, vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT);
    DrawFrameControl(dc, &parts.last, DFC_SCROLL, vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT);
    if (parts.hasThumb) DrawEdge(dc, &parts.thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

ScrollParts scrollParts(const RECT& r, const SCROLLINFO& info, bool vertical) {
    ScrollParts p;
    int arrow = vertical ? std::min<int>(GetSystemMetrics(SM_CYVSCROLL), (r.bottom - r.top) / 2)
                         : std::min<int>(GetSystemMetrics(SM_CXHSCROLL), (r.right - r.left) / 2);
    p.first = vertical ? RECT{r.left, r.top, r.right, r.top + arrow} : RECT{r.left, r.top, r.left + arrow, r.bottom};
    p.last = vertical ? RECT{r.left, r.bottom - arrow, r.right, r.bottom} : RECT{r.right - arrow, r.top, r.right, r.bottom};
    p.trough = vertical ? RECT{r.left, p.first.bottom, r.right, p.last.top} : RECT{p.first.right, r.top, p.last.left, r.bottom};
    long long range = static_cast<long long>(info.nMax) - info.nMin + 1;
    int length = vertical ? p.trough.bottom - p.trough.top : p.trough.right - p.trough.left;
    if (range <= 0 || length <= 0 || (info.nPage && static_cast<long long>(info.nPage) >= range)) return p;
    int thumb = info.nPage ? std::max(8, static_cast<int>(length * static_cast<long long>(info.nPage) / range)) : arrow;
    thumb = std::min(thumb, length);
    long long span = range - std::max<long long>(info.nPage, 1);
    int offset = span > 0 ? static_cast<int>((length - thumb) * (static_cast<long long>(info.nPos) - info.nMin) / span) : 0;
    p.thumb = vertical ? RECT{p.trough.left, p.trough.top + offset, p.trough.right, p.trough.top + offset + thumb}
                       : RECT{p.trough.left + offset, p.trough.top, p.trough.left + offset + thumb, p.trough.bottom};
    p.hasThumb = true;
    p.travel = length - thumb;
    p.span = span;
    return p;
}

namespace {

// The button of the caption pressed by a click, until the button goes up.
struct Pressed {
    HWND h = nullptr;
    int hit = HTNOWHERE;
};
thread_local Pressed t_pressed;

}  // namespace

void paintNonClient(HWND h, HRGN) {
    NonClient n;
    if (!nonClientOf(h, n)) return;
    HDC dc = GetWindowDC(h);
    if (!dc) return;
    // the non-client area only
    ExcludeClipRect(dc, n.client.left, n.client.top, n.client.right, n.client.bottom);
    RECT frame = n.window;
    if (n.ownFrame && n.frame) {
        if (n.thick || n.frame >= 3) {
            DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT | BF_ADJUST);
            for (int i = 2; i < n.frame; ++i) {
                FrameRect(dc, &frame, GetSysColorBrush(COLOR_BTNFACE));
                InflateRect(&frame, -1, -1);
            }
        } else {
            FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
        }
    }
    if (n.caption.bottom > n.caption.top) {
        bool active = captionActive(h);
        FillRect(dc, &n.caption, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        int textLeft = n.caption.left + 4;
        if (n.icon.right > n.icon.left) {
            HICON icon = reinterpret_cast<HICON>(SendMessage(h, WM_GETICON, ICON_SMALL, 0));
            if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtr(h, GCLP_HICONSM));
            if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtr(h, GCLP_HICON));
            if (icon) DrawIconEx(dc, n.icon.left, n.icon.top, icon, n.icon.right - n.icon.left, n.icon.bottom - n.icon.top, 0, nullptr, DI_NORMAL);
            textLeft = n.icon.right + 4;
        }
        int textRight = n.minimize.left ? n.minimize.left : n.maximize.left ? n.maximize.left : n.close.left ? n.close.left : n.caption.right;
        char title[512];
        int len = GetWindowText(h, title, sizeof title);
        LOGFONTA lf{};
        GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        lf.lfWeight = FW_BOLD;
        HFONT bold = CreateFontIndirect(&lf);
        HGDIOBJ old = SelectObject(dc, bold);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        RECT text{textLeft, n.caption.top, textRight - 2, n.caption.bottom};
        DrawText(dc, title, len, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        SelectObject(dc, old);
        DeleteObject(bold);
        bool zoomed = (n.style & WS_MAXIMIZE) != 0, iconic = (n.style & WS_MINIMIZE) != 0;
        auto pressed = [&](int hit) { return t_pressed.h == h && t_pressed.hit == hit ? DFCS_PUSHED : 0u; };
        if (n.close.right > n.close.left) DrawFrameControl(dc, &n.close, DFC_CAPTION, DFCS_CAPTIONCLOSE | pressed(HTCLOSE));
        if (n.maximize.right > n.maximize.left)
            DrawFrameControl(dc, &n.maximize, DFC_CAPTION, (zoomed ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX) | pressed(HTMAXBUTTON));
        if (n.minimize.right > n.minimize.left)
            DrawFrameControl(dc, &n.minimize, DFC_CAPTION, (iconic ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN) | pressed(HTMINBUTTON));
    }
    if (n.menuBar.bottom > n.menuBar.top) drawMenuBar(h, dc, n.menuBar);
    if (n.exStyle & WS_EX_CLIENTEDGE) {
        RECT edge{n.client.left - 2, n.client.top - 2, n.client.right + 2, n.client.bottom + 2};
        if (n.vscroll.right > n.vscroll.left) edge.right = n.vscroll.right + 2;
        if (n.hscroll.bottom > n.hscroll.top) edge.bottom = n.hscroll.bottom + 2;
        DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
    } else if (n.exStyle & WS_EX_STATICEDGE) {
        RECT edge{n.client.left - 1, n.client.top - 1, n.client.right + 1, n.client.bottom + 1};
        DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    }
    SCROLLINFO vi{sizeof vi, SIF_ALL, 0, 0, 0, 0, 0}, hi{sizeof hi, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(h, SB_VERT, &vi);
    GetScrollInfo(h, SB_HORZ, &hi);
    paintScrollBar(dc, n.vscroll, vi, true);
    paintScrollBar(dc, n.hscroll, hi, false);
    if (n.vscroll.right > n.vscroll.left && n.hscroll.bottom > n.hscroll.top) {
        RECT corner{n.vscroll.left, n.hscroll.top, n.vscroll.right, n.hscroll.bottom};
        FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    }
    ReleaseDC(h, dc);
}

LRESULT hitTest(HWND h, POINT screen) {
    NonClient n;
    if (!nonClientOf(h, n)) return HTNOWHERE;
    RECT wr{};
    GetWindowRect(h, &wr);
    POINT p{screen.x - wr.left, screen.y - wr.top};
    if (!inside(n.window, p)) return HTNOWHERE;
    if (inside(n.client, p)) return HTCLIENT;
    if (inside(n.menuBar, p)) return HTMENU;
    if (inside(n.close, p)) return HTCLOSE;
    if (inside(n.maximize, p)) return HTMAXBUTTON;
    if (inside(n.minimize, p)) return HTMINBUTTON;
    if (inside(n.icon, p)) return HTSYSMENU;
    if (inside(n.caption, p)) return HTCAPTION;
    if (inside(n.vscroll, p)) return HTVSCROLL;
    if (inside(n.hscroll, p)) return HTHSCROLL;
    if (n.ownFrame && n.frame > 0) {
        if (!n.thick) return HTBORDER;
        int corner = GetSystemMetrics(SM_CYCAPTION);
        bool left = p.x < n.frame, right = p.x >= n.window.right - n.frame;
        bool top = p.y < n.frame, bottom = p.y >= n.window.bottom - n.frame;
        bool nearLeft = p.x < corner, nearRight = p.x >= n.window.right - corner;
        bool nearTop = p.y < corner, nearBottom = p.y >= n.window.bottom - corner;
        if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
        if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
        if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
        if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
        if (left) return HTLEFT;
        if (right) return HTRIGHT;
        if (top) return HTTOP;
        if (bottom) return HTBOTTOM;
    }
    return HTNOWHERE;
}

namespace {
void trackScrollBar(HWND h, bool vertical, POINT screen);
}  // namespace

LRESULT defaultNonClientButton(HWND h, UINT message, WPARAM hit, POINT screen) {
    bool zoomed = IsZoomed(h) != FALSE, iconic = IsIconic(h) != FALSE;
    switch (message) {
    case WM_NCLBUTTONDOWN:
        if (hit == HTMENU) {
            trackMenuBar(h, menuBarItemAt(h, screen), false, 0);
            return 0;
        }
        if (hit == HTVSCROLL || hit == HTHSCROLL) {
            trackScrollBar(h, hit == HTVSCROLL, screen);
            return 0;
        }
        if (hit == HTCAPTION || hit == HTSYSMENU || hit == HTCLOSE || hit == HTMAXBUTTON || hit == HTMINBUTTON) {
            // a click on an MDI child's caption or one of its buttons activates it first, so that
            // the child maximised by its button is the one the frame shows
            HWND parent = GetParent(h);
            char cls[32] = {0};
            if (parent && GetClassName(parent, cls, sizeof cls) && upper(cls) == "MDICLIENT")
                SendMessage(parent, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(h), 0);
        }
        if (hit == HTCLOSE || hit == HTMAXBUTTON || hit == HTMINBUTTON) {
            t_pressed = Pressed{h, static_cast<int>(hit)};
            RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
        }
        // a child's caption moves it and its sizing border sizes it (a top-level window's frame is
        // the desktop's)
        if ((GetWindowLong(h, GWL_STYLE) & WS_CHILD) && IsWindow(h)) {
            if (hit == HTCAPTION)
                SendMessage(h, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(screen.x, screen.y));
            else if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
                SendMessage(h, WM_SYSCOMMAND, SC_SIZE | (hit - HTLEFT + 1), MAKELPARAM(screen.x, screen.y));
        }
        return 0;
    case WM_NCLBUTTONUP: {
        Pressed p = t_pressed;
        t_pressed = Pressed{};
        if (p.h != h) return 0;
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
        if (static_cast<int>(hit) != p.hit) return 0;
        if (hit == HTCLOSE) SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (hit == HTMAXBUTTON) SendMessage(h, WM_SYSCOMMAND, zoomed ? SC_RESTORE : SC_MAXIMIZE, 0);
        if (hit == HTMINBUTTON) SendMessage(h, WM_SYSCOMMAND, iconic ? SC_RESTORE : SC_MINIMIZE, 0);
        return 0;
    }
    case WM_NCLBUTTONDBLCLK:
        // a scroll bar takes every press, the second of a double click too
        if (hit == HTVSCROLL || hit == HTHSCROLL) {
            trackScrollBar(h, hit == HTVSCROLL, screen);
            return 0;
        }
        if (hit == HTCAPTION && (GetWindowLong(h, GWL_STYLE) & WS_MAXIMIZEBOX))
            SendMessage(h, WM_SYSCOMMAND, zoomed || iconic ? SC_RESTORE : SC_MAXIMIZE, 0);
        if (hit == HTSYSMENU) SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_NCRBUTTONUP:
        SendMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(screen.x, screen.y));
        return 0;
    default: return 0;
    }
}

namespace {

// The edges that a sizing drag moves (the low bits of SC_SIZE, as WMSZ_ numbers them).
struct Edges {
    bool left = false, right = false, top = false, bottom = false;
};
Edges edgesOf(unsigned code) {
    Edges e;
    e.left = code == 1 || code == 4 || code == 7;
    e.right = code == 2 || code == 5 || code == 8;
    e.top = code == 3 || code == 4 || code == 5;
    e.bottom = code == 6 || code == 7 || code == 8;
    return e;
}

// Moves or sizes a child window with the mouse until the button goes up (Escape puts it back),
// in a loop of the mouse's own (run as a menu's is) as the desktop's window frames do; the parent's
// client coordinates.
void trackMoveSize(HWND h, WPARAM command, POINT start) {
    const bool move = (command & 0xFFF0) == SC_MOVE;
    const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    if (!(style & WS_CHILD) || IsZoomed(h) || IsIconic(h) || (!move && !(style & WS_THICKFRAME))) return;
    const Edges edges = edgesOf(static_cast<unsigned>(command & 0x0F));
    if (!move && !edges.left && !edges.right && !edges.top && !edges.bottom) return;
    HWND parent = GetParent(h);
    RECT original{};
    GetWindowRect(h, &original);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&original), 2);
    MINMAXINFO limits{};
    limits.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    limits.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    SendMessage(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    if (!IsWindow(h)) return;
    SendMessage(h, WM_ENTERSIZEMOVE, 0, 0);
    SetCapture(h);
    bool done = false;
    auto place = [&](const RECT& r) {
        SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | (move ? SWP_NOSIZE : 0u));
    };
    auto follow = [&](POINT at) {
        const int dx = at.x - start.x, dy = at.y - start.y;
        RECT r = original;
        if (move) {
            OffsetRect(&r, dx, dy);
        } else {
            if (edges.left) r.left = std::min<LONG>(r.left + dx, r.right - limits.ptMinTrackSize.x);
            if (edges.right) r.right = std::max<LONG>(r.right + dx, r.left + limits.ptMinTrackSize.x);
            if (edges.top) r.top = std::min<LONG>(r.top + dy, r.bottom - limits.ptMinTrackSize.y);
            if (edges.bottom) r.bottom = std::max<LONG>(r.bottom + dy, r.top + limits.ptMinTrackSize.y);
            if (r.right - r.left > limits.ptMaxTrackSize.x) {
                if (edges.left) r.left = r.right - limits.ptMaxTrackSize.x;
                else r.right = r.left + limits.ptMaxTrackSize.x;
            }
            if (r.bottom - r.top > limits.ptMaxTrackSize.y) {
                if (edges.top) r.top = r.bottom - limits.ptMaxTrackSize.y;
                else r.bottom = r.top + limits.ptMaxTrackSize.y;
            }
        }
        place(r);
    };
    rz::runModalLoop(rz::ModalKind::Menu, h, [&] { return done || GetCapture() != h; }, [&](MSG& m) {
        switch (m.message) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE: follow(m.pt); return true;
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP:
            follow(m.pt);
            done = true;
            return true;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: return true;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (m.wParam == VK_ESCAPE) {
                place(original);
                done = true;
            } else if (m.wParam == VK_RETURN) {
                done = true;
            }
            return true;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_SYSCHAR: return true;
        default: return false;
        }
    });
    if (GetCapture() == h) ReleaseCapture();
    if (IsWindow(h)) SendMessage(h, WM_EXITSIZEMOVE, 0, 0);
}

// A window's own scroll bar under the mouse until the button goes up: an arrow or the trough asks
// the window to scroll once, the thumb follows the mouse (SB_THUMBTRACK, then SB_THUMBPOSITION),
// and SB_ENDSCROLL ends it, as the scroll bar control asks its parent.
void trackScrollBar(HWND h, bool vertical, POINT screen) {
    NonClient n;
    if (!nonClientOf(h, n)) return;
    const RECT bar = vertical ? n.vscroll : n.hscroll;
    RECT wr{};
    GetWindowRect(h, &wr);
    const POINT p{screen.x - wr.left, screen.y - wr.top};
    const int bars = vertical ? SB_VERT : SB_HORZ;
    const UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(h, bars, &info);
    const ScrollParts parts = scrollParts(bar, info, vertical);
    int part = -1, grab = 0;
    if (inside(parts.first, p)) part = SB_LINEUP;
    else if (inside(parts.last, p)) part = SB_LINEDOWN;
    else if (parts.hasThumb && inside(parts.thumb, p)) {
        part = SB_THUMBTRACK;
        grab = vertical ? p.y - parts.thumb.top : p.x - parts.thumb.left;
    } else if (parts.hasThumb && inside(parts.trough, p)) {
        part = (vertical ? p.y < parts.thumb.top : p.x < parts.thumb.left) ? SB_PAGEUP : SB_PAGEDOWN;
    }
    if (part < 0) return;
    auto ask = [&](int code, int pos) { SendMessage(h, message, MAKEWPARAM(code, pos), 0); };
    if (part != SB_THUMBTRACK) {
        ask(part, 0);
        if (IsWindow(h)) ask(SB_ENDSCROLL, 0);
        return;
    }
    auto positionAt = [&](POINT at) {
        RECT now{};
        GetWindowRect(h, &now);
        const int edge = vertical ? at.y - now.top - grab - parts.trough.top : at.x - now.left - grab - parts.trough.left;
        if (parts.travel <= 0) return static_cast<int>(info.nMin);
        return static_cast<int>(info.nMin + static_cast<long long>(std::clamp(edge, 0, parts.travel)) * parts.span / parts.travel);
    };
    SetCapture(h);
    bool done = false;
    rz::runModalLoop(rz::ModalKind::Menu, h, [&] { return done || GetCapture() != h; }, [&](MSG& m) {
        switch (m.message) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE: ask(SB_THUMBTRACK, positionAt(m.pt)); return true;
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP:
            ask(SB_THUMBPOSITION, positionAt(m.pt));
            done = true;
            return true;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (m.wParam == VK_ESCAPE) done = true;
            return true;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR: return true;
        default: return false;
        }
    });
    if (GetCapture() == h) ReleaseCapture();
    if (IsWindow(h)) ask(SB_ENDSCROLL, 0);
}

}  // namespace

LRESULT defaultSysCommand(HWND h, WPARAM command, LPARAM lParam) {
    switch (command & 0xFFF0) {
    case SC_MOVE:
    case SC_SIZE: {
        // from the mouse: where it was pressed; from the menu: where it is
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (lParam == 0) GetCursorPos(&at);
        trackMoveSize(h, command, at);
        return 0;
    }
    case SC_CLOSE:
        // a window whose system menu lost its Close command cannot be closed from its frame
        if (!(GetClassLongPtr(h, GCL_STYLE) & CS_NOCLOSE) && !closeRemovedFromSystemMenu(h))
            SendMessage(h, WM_CLOSE, 0, 0);
        return 0;
    case SC_MINIMIZE: ShowWindow(h, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(h, SW_SHOWMAXIMIZED); return 0;
    case SC_RESTORE: ShowWindow(h, SW_RESTORE); return 0;
    case SC_KEYMENU: {
        HWND top = GetAncestor(h, GA_ROOT);
        if (!GetMenu(top)) {
            if (lParam) MessageBeep(0);
            return 0;
        }
        trackMenuBar(top, -1, true, static_cast<UINT>(lParam));
        return 0;
    }
    default: return 0;
    }
}

}  // namespace rz::win
