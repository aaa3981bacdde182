// Progress bars (see win32/progress.h).
#include <win32/progress.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>

namespace rz::controls {

namespace {

// Draws a progress bar and answers its PBM_ messages from one small state record per window, which
// stateOf reads and change updates. Messages that move the bar go through setPos, which keeps the
// position inside the range and repaints when it moved; a range change clamps the stored position
// itself. Painting works from a copy of the record and turns the position into a share of the
// client area. A colour of CLR_INVALID means none was set, so the system colour is looked up at
// each paint.
struct ProgressState {
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;
    COLORREF bar = CLR_INVALID;
    COLORREF bk = CLR_INVALID;
};

void paint(HWND h, HDC dc) {
    ProgressState s = stateOf<ProgressState>(h);
    RECT r;
    GetClientRect(h, &r);
    HBRUSH back = CreateSolidBrush(s.bk != CLR_INVALID ? s.bk : GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &r, back);
    DeleteObject(back);
    // An empty or reversed range shows only the background, and leaving here also keeps the
    // division below from having a zero divisor.
    if (s.high <= s.low) return;
    double share = static_cast<double>(s.pos - s.low) / (s.high - s.low);
    bool vertical = (GetWindowLong(h, GWL_STYLE) & PBS_VERTICAL) != 0;
    RECT filled = r;
    // A vertical bar grows upward from the bottom edge. With range 0 to 100, position 25 and a
    // height of 200, the share is 0.25 and the top lands 50 pixels above the bottom.
    if (vertical) filled.top = r.bottom - static_cast<int>((r.bottom - r.top) * share);
    else filled.right = r.left + static_cast<int>((r.right - r.left) * share);
    HBRUSH bar = CreateSolidBrush(s.bar != CLR_INVALID ? s.bar : GetSysColor(COLOR_HIGHLIGHT));
    FillRect(dc, &filled, bar);
    DeleteObject(bar);
}

// Sets the position (kept in the range) and repaints; answers the old one.
int setPos(HWND h, int pos) {
    int old = 0;
    bool changed = change<ProgressState>(h, [&](ProgressState& s) {
        old = s.pos;
        // std::clamp needs low not above high, so a range without extent pins the position to low
        // instead. In 0 to 100, a request for 130 stores 100.
        s.pos = s.high > s.low ? std::clamp(pos, s.low, s.high) : s.low;
        return s.pos != old;
    });
    if (changed) InvalidateRect(h, nullptr, TRUE);
    return old;
}

}  // namespace

LRESULT progressProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: forget<ProgressState>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paint, wParam);
    // Claims the erase as done, since paint fills the whole client area itself; erasing first
    // would only add flicker.
    case WM_ERASEBKGND: return 1;
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
        // The older message packs both limits into lParam as unsigned 16-bit halves, while the
        // 32-bit form carries a full signed limit in each parameter.
        int low = message == PBM_SETRANGE ? LOWORD(lParam) : static_cast<int>(wParam);
        int high = message == PBM_SETRANGE ? HIWORD(lParam) : static_cast<int>(lParam);
        ProgressState old = stateOf<ProgressState>(h);
        change<ProgressState>(h, [&](ProgressState& s) {
            s.low = low;
            s.high = high;
            // The position has to be refitted along with the limits, because paint relies on it
            // lying between them.
            s.pos = high > low ? std::clamp(s.pos, low, high) : low;
        });
        InvalidateRect(h, nullptr, TRUE);
        // Only the low 16 bits of each old limit fit in this answer; PBM_GETRANGE gives them in
        // full through its structure.
        return MAKELONG(old.low, old.high);
    }
    case PBM_GETRANGE: {
        ProgressState s = stateOf<ProgressState>(h);
        if (auto* r = reinterpret_cast<PBRANGE*>(lParam)) *r = PBRANGE{s.low, s.high};
        return wParam ? s.low : s.high;
    }
    case PBM_SETPOS: return setPos(h, static_cast<int>(wParam));
    case PBM_DELTAPOS: return setPos(h, stateOf<ProgressState>(h).pos + static_cast<int>(wParam));
    case PBM_GETPOS: return stateOf<ProgressState>(h).pos;
    case PBM_SETSTEP: {
        int old = stateOf<ProgressState>(h).step;
        change<ProgressState>(h, [&](ProgressState& s) { s.step = static_cast<int>(wParam); });
        return old;
    }
    case PBM_STEPIT: {
        ProgressState s = stateOf<ProgressState>(h);
        int next = s.pos + s.step;
        // Passing the top wraps round and keeps the excess: in 0 to 100, position 95 with step 10
        // gives 105 and becomes 5. Landing exactly on 100 stays there, and a negative step that
        // falls below low is clamped by setPos.
        if (next > s.high) next = s.low + (next - s.high);
        return setPos(h, next);
    }
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
        COLORREF old = CLR_INVALID;
        change<ProgressState>(h, [&](ProgressState& s) {
            COLORREF& slot = message == PBM_SETBARCOLOR ? s.bar : s.bk;
            old = slot;
            slot = static_cast<COLORREF>(lParam);
        });
        InvalidateRect(h, nullptr, TRUE);
        // The unset marker is internal, so a caller sees CLR_DEFAULT when no colour had been given
        // before.
        return static_cast<LRESULT>(old == CLR_INVALID ? CLR_DEFAULT : old);
    }
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
