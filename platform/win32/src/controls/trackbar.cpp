// Track bars (see win32/trackbar.h).
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/trackbar.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>

namespace rz::controls {

namespace {

// Turns mouse, keyboard and TBM_ messages into a position between low and high, and draws it.
// positionAt maps a pixel to a position and paint maps the other way; both take the channel from
// the same function, so the thumb stays under the pointer. moveTo is the common path for moves: it
// clamps, stores, repaints and, when given a code, tells the parent by WM_HSCROLL or WM_VSCROLL.
// The state is a TrackState per window, whose dragging flag holds from button press to release.
const int kThumb = 10;  // the thumb's width along the channel

struct TrackState {
    int low = 0;
    int high = 100;
    int pos = 0;
    int line = 1;
    int page = 20;
    bool dragging = false;
};

bool vertical(HWND h) { return (GetWindowLong(h, GWL_STYLE) & TBS_VERT) != 0; }

// The channel's length in pixels (the thumb's centre moves over it) and its start.
void channel(HWND h, int& start, int& length) {
    RECT r;
    GetClientRect(h, &r);
    const int extent = vertical(h) ? r.bottom - r.top : r.right - r.left;
    start = kThumb / 2;
    // Half a thumb stays free at both ends: 110 pixels give start 5 and length 100. The minimum of
    // 1 protects the division in positionAt.
    length = std::max(1, extent - kThumb);
}

int positionAt(HWND h, int pixel) {
    TrackState s = stateOf<TrackState>(h);
    int start = 0, length = 1;
    channel(h, start, length);
    // While the mouse is captured the pointer can be outside the window; it then counts as the
    // nearer end.
    const int offset = std::clamp(pixel - start, 0, length);
    // Adding half the length rounds to the nearest position: offset 46 of 100 in the range 0 to 10
    // gives (460 + 50) / 100 = 5. The product is 64-bit so that a wide range does not overflow.
    return s.low + static_cast<int>((static_cast<long long>(offset) * (s.high - s.low) + length / 2) / length);
}

// Moves the thumb (kept in the range); tells the parent when it moved and `code` is given.
void moveTo(HWND h, int pos, int code) {
    bool moved = change<TrackState>(h, [&](TrackState& s) {
        const int old = s.pos;
        // An empty or reversed range pins the position to low, as std::clamp requires ordered
        // bounds.
        s.pos = s.high > s.low ? std::clamp(pos, s.low, s.high) : s.low;
        return s.pos != old;
    });
    if (moved) InvalidateRect(h, nullptr, TRUE);
    // A negative code means a silent move; TBM_SETPOS uses it so that a program's own change is
    // not reported back to it.
    if (code < 0) return;
    HWND parent = GetParent(h);
    if (parent == nullptr) return;
    // Read back so that the parent gets the clamped position, not the requested one.
    const int now = stateOf<TrackState>(h).pos;
    SendMessage(parent, vertical(h) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, now), reinterpret_cast<LPARAM>(h));
}

void paint(HWND h, HDC dc) {
    TrackState s = stateOf<TrackState>(h);
    RECT r;
    GetClientRect(h, &r);
    HBRUSH back = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &r, back);
    DeleteObject(back);
    int start = 0, length = 1;
    channel(h, start, length);
    // The range check also prevents a division by zero. Position 50 of 0 to 100 on a length of 200
    // lies 100 pixels past start.
    const int at = start + (s.high > s.low ? static_cast<int>(static_cast<long long>(s.pos - s.low) * length / (s.high - s.low)) : 0);
    HBRUSH groove = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    HBRUSH thumb = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
    RECT line, knob;
    if (vertical(h)) {
        const int mid = (r.left + r.right) / 2;
        line = RECT{mid - 2, start, mid + 2, start + length};
        knob = RECT{r.left + 2, at - kThumb / 2, r.right - 2, at + kThumb / 2};
    } else {
        const int mid = (r.top + r.bottom) / 2;
        line = RECT{start, mid - 2, start + length, mid + 2};
        knob = RECT{at - kThumb / 2, r.top + 2, at + kThumb / 2, r.bottom - 2};
    }
    FillRect(dc, &line, groove);
    FillRect(dc, &knob, thumb);
    DeleteObject(groove);
    DeleteObject(thumb);
}

}  // namespace

LRESULT trackBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: forget<TrackState>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paint, wParam);
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case TBM_GETPOS: return stateOf<TrackState>(h).pos;
    case TBM_GETRANGEMIN: return stateOf<TrackState>(h).low;
    case TBM_GETRANGEMAX: return stateOf<TrackState>(h).high;
    case TBM_SETPOS: moveTo(h, static_cast<int>(lParam), -1); return 0;
    case TBM_SETRANGE:
    case TBM_SETRANGEMIN:
    case TBM_SETRANGEMAX: {
        change<TrackState>(h, [&](TrackState& s) {
            if (message == TBM_SETRANGE) {
                // Both ends are packed as signed words, so the cast keeps a negative bound
                // negative.
                s.low = static_cast<short>(LOWORD(lParam));
                s.high = static_cast<short>(HIWORD(lParam));
            } else if (message == TBM_SETRANGEMIN) {
                s.low = static_cast<int>(lParam);
            } else {
                s.high = static_cast<int>(lParam);
            }
            // The old position may lie outside the new range. It is pulled in without telling the
            // parent.
            s.pos = s.high > s.low ? std::clamp(s.pos, s.low, s.high) : s.low;
        });
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    }
    case TBM_SETPAGESIZE:
    case TBM_SETLINESIZE: {
        int old = 0;
        change<TrackState>(h, [&](TrackState& s) {
            int& slot = message == TBM_SETPAGESIZE ? s.page : s.line;
            old = slot;
            slot = static_cast<int>(lParam);
        });
        return old;
    }
    case TBM_GETPAGESIZE: return stateOf<TrackState>(h).page;
    case TBM_GETLINESIZE: return stateOf<TrackState>(h).line;
    case WM_LBUTTONDOWN: {
        SetFocus(h);
        // Capture keeps the moves and the release coming when the pointer leaves the window.
        SetCapture(h);
        change<TrackState>(h, [](TrackState& s) { s.dragging = true; });
        const int pixel = vertical(h) ? static_cast<short>(HIWORD(lParam)) : static_cast<short>(LOWORD(lParam));
        moveTo(h, positionAt(h, pixel), TB_THUMBTRACK);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (stateOf<TrackState>(h).dragging) {
            // Signed, because a captured pointer can be left of or above the window.
            const int pixel = vertical(h) ? static_cast<short>(HIWORD(lParam)) : static_cast<short>(LOWORD(lParam));
            moveTo(h, positionAt(h, pixel), TB_THUMBTRACK);
        }
        return 0;
    case WM_LBUTTONUP:
        if (stateOf<TrackState>(h).dragging) {
            // Cleared before the parent is told, so a handler that causes more mouse moves does
            // not continue the drag.
            change<TrackState>(h, [](TrackState& s) { s.dragging = false; });
            ReleaseCapture();
            // The position is unchanged here, but moveTo reports whenever it has a code: first the
            // final position, then the end of tracking.
            moveTo(h, stateOf<TrackState>(h).pos, TB_THUMBPOSITION);
            moveTo(h, stateOf<TrackState>(h).pos, TB_ENDTRACK);
        }
        return 0;
    case WM_KEYDOWN: {
        TrackState s = stateOf<TrackState>(h);
        switch (wParam) {
        case VK_LEFT:
        // Up lowers the value on vertical bars too, since low is at the top.
        case VK_UP: moveTo(h, s.pos - s.line, TB_LINEUP); break;
        case VK_RIGHT:
        case VK_DOWN: moveTo(h, s.pos + s.line, TB_LINEDOWN); break;
        case VK_PRIOR: moveTo(h, s.pos - s.page, TB_PAGEUP); break;
        case VK_NEXT: moveTo(h, s.pos + s.page, TB_PAGEDOWN); break;
        case VK_HOME: moveTo(h, s.low, TB_TOP); break;
        case VK_END: moveTo(h, s.high, TB_BOTTOM); break;
        default: return DefWindowProc(h, message, wParam, lParam);
        }
        return 0;
    }
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
