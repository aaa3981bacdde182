// Scroll bar controls ("ScrollBar", see win32/scrollbar.h): the bar's range, page and position
// are the control's own (SB_CTL); the mouse and keys ask the parent to scroll with WM_VSCROLL or
// WM_HSCROLL, the control's handle in lParam, as a window's own bars would.
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/scrollbar.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"
#include "window/internal.h"

#include <algorithm>

namespace rz::controls {

namespace {

// Runs a scroll bar control that reports what the user wants and leaves the moving to its parent.
// A press is matched against the parts that win::scrollParts lays out, remembered in this
// per-window record, and followed under mouse capture until the button is released or the capture
// is lost. Dragging turns pixels into a position through positionAt, and request sends each wish
// to the parent as a scroll message. Range, page and position live in the SB_CTL scroll data, not
// here, so the mouse and key code never changes them. Since the parent can destroy the control
// while handling a request, the handle is tested before a closing SB_ENDSCROLL.
struct Track {
    int part = -1;  // SB_ request of the button held, SB_THUMBTRACK while the thumb is dragged
    int grab = 0;   // where on the thumb it was taken
};

bool vertical(HWND h) {
    return (GetWindowLong(h, GWL_STYLE) & SBS_VERT) != 0;
}

SCROLLINFO infoOf(HWND h) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(h, SB_CTL, &info);
    return info;
}

// Sends synchronously, so the parent has finished reacting when this returns, and may by then have
// changed the scroll data or destroyed the control. MAKEWPARAM keeps only the low 16 bits of pos.
// Without a parent nothing is sent.
void request(HWND h, int code, int pos = 0) {
    HWND parent = GetParent(h);
    if (parent)
        SendMessage(parent, vertical(h) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(h));
}

void paint(HWND h, HDC dc) {
    RECT r;
    GetClientRect(h, &r);
    win::paintScrollBar(dc, r, infoOf(h), vertical(h));
}

// The position for the thumb's leading edge at `edge` pixels into the trough.
int positionAt(const win::ScrollParts& parts, const SCROLLINFO& info, int edge) {
    // No travel means the thumb cannot move, so the minimum is the answer and the division below
    // never sees zero.
    if (parts.travel <= 0) return info.nMin;
    // Widened to 64 bits because pixels times span can exceed an int. With nMin 10, span 50 and
    // travel 100, an edge at 30 gives 10 + 30 * 50 / 100 = 25. The clamp makes a pointer dragged
    // past either end give that end's position.
    long long at = info.nMin + static_cast<long long>(std::clamp(edge, 0, parts.travel)) * parts.span / parts.travel;
    return static_cast<int>(at);
}

}  // namespace

LRESULT scrollBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: forget<Track>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paint, wParam);
    case WM_ERASEBKGND: return 1;
    // Asks a dialog to leave the arrow keys to this control; otherwise they would move the focus
    // and not reach WM_KEYDOWN.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        RECT r;
        GetClientRect(h, &r);
        SCROLLINFO info = infoOf(h);
        win::ScrollParts parts = win::scrollParts(r, info, vertical(h));
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        bool v = vertical(h);
        int part = -1, grab = 0;
        if (PtInRect(&parts.first, p)) part = SB_LINEUP;
        else if (PtInRect(&parts.last, p)) part = SB_LINEDOWN;
        else if (parts.hasThumb && PtInRect(&parts.thumb, p)) {
            part = SB_THUMBTRACK;
            // Distance from the thumb's leading edge to the pointer, subtracted again while
            // dragging so the thumb does not jump to the pointer. A press at 105 on a thumb
            // starting at 100 stores 5.
            grab = v ? p.y - parts.thumb.top : p.x - parts.thumb.left;
        } else if (parts.hasThumb && PtInRect(&parts.trough, p)) {
            // The buttons and the thumb were ruled out above, so a point in the trough lies before
            // or after the thumb and pages in that direction.
            part = (v ? p.y < parts.thumb.top : p.x < parts.thumb.left) ? SB_PAGEUP : SB_PAGEDOWN;
        }
        if (part < 0) return 0;
        // The part is stored and the capture taken before the parent is told, as the request may
        // run code that ends the press or removes the window.
        change<Track>(h, [&](Track& t) {
            t.part = part;
            t.grab = grab;
            return 0;
        });
        SetCapture(h);
        if (part != SB_THUMBTRACK) request(h, part);
        return 0;
    }
    case WM_MOUSEMOVE: {
        Track t = stateOf<Track>(h);
        // Moves count only during a thumb drag that still holds the capture; a held button or the
        // trough sends nothing here.
        if (t.part != SB_THUMBTRACK || GetCapture() != h) return 0;
        RECT r;
        GetClientRect(h, &r);
        SCROLLINFO info = infoOf(h);
        win::ScrollParts parts = win::scrollParts(r, info, vertical(h));
        // Removing the grab offset and the trough's start leaves the thumb's leading edge measured
        // from the trough, which is what positionAt expects.
        int edge = vertical(h) ? GET_Y_LPARAM(lParam) - t.grab - parts.trough.top
                               : GET_X_LPARAM(lParam) - t.grab - parts.trough.left;
        request(h, SB_THUMBTRACK, positionAt(parts, info, edge));
        return 0;
    }
    case WM_LBUTTONUP: {
        Track t = stateOf<Track>(h);
        // A release without the capture belongs to a press that did not start here or was already
        // cancelled.
        if (GetCapture() != h) return 0;
        if (t.part == SB_THUMBTRACK) {
            RECT r;
            GetClientRect(h, &r);
            SCROLLINFO info = infoOf(h);
            win::ScrollParts parts = win::scrollParts(r, info, vertical(h));
            int edge = vertical(h) ? GET_Y_LPARAM(lParam) - t.grab - parts.trough.top
                                   : GET_X_LPARAM(lParam) - t.grab - parts.trough.left;
            // The final position goes out before the capture is released, and SB_ENDSCROLL follows
            // as the last message of the gesture.
            request(h, SB_THUMBPOSITION, positionAt(parts, info, edge));
        }
        ReleaseCapture();
        if (IsWindow(h)) request(h, SB_ENDSCROLL);
        return 0;
    }
    // Losing the capture for whatever reason ends the press, so later moves are not taken for a
    // drag.
    case WM_CAPTURECHANGED: change<Track>(h, [](Track& t) { t.part = -1; return 0; }); return 0;
    case WM_KEYDOWN: {
        // -1 stands for no request because SB_LINEUP is itself 0. Arrows across the bar's
        // direction keep -1 and are ignored. The horizontal codes have the same values as the
        // vertical ones, so one set of names serves both.
        int code = -1;
        bool v = vertical(h);
        switch (wParam) {
        case VK_UP: code = v ? SB_LINEUP : -1; break;
        case VK_DOWN: code = v ? SB_LINEDOWN : -1; break;
        case VK_LEFT: code = v ? -1 : SB_LINEUP; break;
        case VK_RIGHT: code = v ? -1 : SB_LINEDOWN; break;
        case VK_PRIOR: code = SB_PAGEUP; break;
        case VK_NEXT: code = SB_PAGEDOWN; break;
        case VK_HOME: code = SB_TOP; break;
        case VK_END: code = SB_BOTTOM; break;
        default: break;
        }
        if (code < 0) return 0;
        request(h, code);
        if (IsWindow(h)) request(h, SB_ENDSCROLL);
        return 0;
    }
    case SBM_SETPOS: return SetScrollPos(h, SB_CTL, static_cast<int>(wParam), static_cast<BOOL>(lParam));
    case SBM_GETPOS: return GetScrollPos(h, SB_CTL);
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        // Read before the range changes, since setting a new range can move the position and the
        // caller is owed the previous one.
        int before = GetScrollPos(h, SB_CTL);
        SetScrollRange(h, SB_CTL, static_cast<int>(wParam), static_cast<int>(lParam), message == SBM_SETRANGEREDRAW);
        return before;
    }
    case SBM_GETRANGE: {
        int low = 0, high = 0;
        GetScrollRange(h, SB_CTL, &low, &high);
        // Either pointer may be null when the caller wants just one limit.
        if (wParam) *reinterpret_cast<LPINT>(wParam) = low;
        if (lParam) *reinterpret_cast<LPINT>(lParam) = high;
        return 0;
    }
    case SBM_SETSCROLLINFO: return SetScrollInfo(h, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lParam), static_cast<BOOL>(wParam));
    case SBM_GETSCROLLINFO: return GetScrollInfo(h, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lParam));
    case SBM_ENABLE_ARROWS: return TRUE;
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
