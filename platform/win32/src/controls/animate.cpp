// Animation controls (see win32/animate.h).
#include <win32/animate.h>
#include <win32/resource.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

namespace rz::controls {

namespace {

// The timer of a playing control.
const UINT_PTR kFrameTimer = 1;
// Milliseconds between frames, so a ten-frame strip takes about a second for one pass.
const UINT kFrameInterval = 100;

// The strip holds square frames side by side: frame n starts at x = n * frameSize. from, to and
// current are zero-based frame numbers, and the control owns the bitmap until close deletes it.
struct AnimateState {
    HBITMAP strip = nullptr;
    int frameSize = 0;
    int frames = 0;
    int from = 0;
    int to = 0;
    int current = -1;
    int repeatsLeft = 0;  // -1: until stopped
    bool playing = false;
};

void notifyParent(HWND h, int code) {
    HWND parent = GetParent(h);
    if (parent == nullptr) return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), code), reinterpret_cast<LPARAM>(h));
}

// Taking the old flag while clearing it lets ACN_STOP go out once per playback; stopping an idle
// control tells the parent nothing.
void stop(HWND h, bool tell) {
    bool was = change<AnimateState>(h, [](AnimateState& s) {
        bool playing = s.playing;
        s.playing = false;
        return playing;
    });
    KillTimer(h, kFrameTimer);
    if (was && tell) notifyParent(h, ACN_STOP);
}

void close(HWND h) {
    stop(h, true);
    HBITMAP old = change<AnimateState>(h, [](AnimateState& s) {
        HBITMAP strip = s.strip;
        // The reset wipes the handle too, so it is copied out first; otherwise the bitmap could no
        // longer be deleted.
        s = AnimateState();
        return strip;
    });
    if (old != nullptr) DeleteObject(old);
    InvalidateRect(h, nullptr, TRUE);
}

// Bounds are clamped rather than refused. With 8 frames, from 2 and to -1 plays 2..7, and from 5
// with to 3 plays frame 5 alone. A repeat of 0 shows frame from and stands still.
BOOL play(HWND h, int repeat, int from, int to) {
    bool ok = change<AnimateState>(h, [&](AnimateState& s) {
        if (s.strip == nullptr || s.frames == 0) return false;
        const int last = s.frames - 1;
        s.from = from < 0 ? 0 : (from > last ? last : from);
        s.to = to < 0 || to > last ? last : to;
        if (s.to < s.from) s.to = s.from;
        s.current = s.from;
        s.repeatsLeft = repeat;
        s.playing = repeat != 0;
        return true;
    });
    if (!ok) return FALSE;
    InvalidateRect(h, nullptr, TRUE);
    if (repeat != 0) {
        SetTimer(h, kFrameTimer, kFrameInterval, nullptr);
        notifyParent(h, ACN_START);
    } else {
        KillTimer(h, kFrameTimer);
    }
    return TRUE;
}

// One timer tick. Range 2..4 with repeat 2 shows 2, 3, 4, 2, 3, 4; the tick after that ends
// playback with frame 4 still showing.
void advance(HWND h) {
    bool ended = change<AnimateState>(h, [](AnimateState& s) {
        if (!s.playing) return false;
        if (s.current < s.to) {
            ++s.current;
            return false;
        }
        // A count of -1 is not decremented, so it never reaches the 0 that ends playback.
        if (s.repeatsLeft > 0) --s.repeatsLeft;
        if (s.repeatsLeft == 0) {
            s.playing = false;
            return true;
        }
        s.current = s.from;
        return false;
    });
    InvalidateRect(h, nullptr, FALSE);
    if (ended) {
        KillTimer(h, kFrameTimer);
        notifyParent(h, ACN_STOP);
    }
}

// The earlier strip goes first, even if the new one then fails to load. A null name just closes.
BOOL open(HWND h, HINSTANCE module, LPCSTR name) {
    close(h);
    if (name == nullptr) return TRUE;
    HBITMAP strip = LoadBitmap(module, name);
    if (strip == nullptr) return FALSE;
    BITMAP info{};
    GetObject(strip, sizeof info, &info);
    // The height is the side of a frame: 320 by 32 gives 10 frames, and leftover width is ignored.
    // Refusing a width below the height guarantees at least one frame and a divisor above zero.
    if (info.bmHeight <= 0 || info.bmWidth < info.bmHeight) {
        DeleteObject(strip);
        return FALSE;
    }
    change<AnimateState>(h, [&](AnimateState& s) {
        s.strip = strip;
        s.frameSize = info.bmHeight;
        s.frames = info.bmWidth / info.bmHeight;
        s.current = 0;
        s.from = 0;
        s.to = s.frames - 1;
    });
    InvalidateRect(h, nullptr, TRUE);
    if (GetWindowLong(h, GWL_STYLE) & ACS_AUTOPLAY) play(h, -1, 0, -1);
    return TRUE;
}

void paint(HWND h, HDC dc) {
    AnimateState s = stateOf<AnimateState>(h);
    RECT r;
    GetClientRect(h, &r);
    const LONG style = GetWindowLong(h, GWL_STYLE);
    if (!(style & ACS_TRANSPARENT) || s.strip == nullptr) {
        HBRUSH back = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
        FillRect(dc, &r, back);
        DeleteObject(back);
    }
    if (s.strip == nullptr || s.current < 0) return;
    int x = 0;
    int y = 0;
    if (style & ACS_CENTER) {
        // A client area smaller than the frame gives a negative offset, which crops both sides
        // evenly: (20 - 32) / 2 = -6.
        x = (r.right - r.left - s.frameSize) / 2;
        y = (r.bottom - r.top - s.frameSize) / 2;
    }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, s.strip);
    BitBlt(dc, x, y, s.frameSize, s.frameSize, memory, s.current * s.frameSize, 0, SRCCOPY);
    // The strip must leave the memory DC, since a bitmap still selected into a DC cannot be
    // deleted.
    SelectObject(memory, old);
    DeleteDC(memory);
}

}  // namespace

LRESULT animateProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY:
        // close needs the state to find the bitmap, so it runs before forget.
        close(h);
        forget<AnimateState>(h);
        return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paint, wParam);
    case WM_ERASEBKGND: return 1;
    case WM_TIMER:
        if (wParam == kFrameTimer) advance(h);
        return 0;
    case ACM_OPEN: return open(h, reinterpret_cast<HINSTANCE>(wParam), reinterpret_cast<LPCSTR>(lParam));
    case ACM_PLAY:
        // The casts through short restore the sign: a high word of 0xFFFF becomes -1, which play
        // takes as the last frame.
        return play(h, static_cast<int>(static_cast<UINT>(wParam)), static_cast<short>(LOWORD(lParam)),
                    static_cast<short>(HIWORD(lParam)));
    case ACM_STOP: stop(h, true); return TRUE;
    case ACM_ISPLAYING: return stateOf<AnimateState>(h).playing ? TRUE : FALSE;
    case ACM_GETPLAYRANGE: {
        AnimateState s = stateOf<AnimateState>(h);
        return s.strip == nullptr ? 0 : MAKELONG(s.from, s.to);
    }
    case ACM_GETFRAME: {
        AnimateState s = stateOf<AnimateState>(h);
        return s.strip == nullptr ? -1 : s.current;
    }
    case ACM_GETFRAMECOUNT: return stateOf<AnimateState>(h).frames;
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
