// Timers and the caret (see window.h and input.h). Both belong to a thread: its GetMessage makes
// WM_TIMER, blinks the caret and reports hovering when their time has come.
#include <win32/input.h>

#include "window/internal.h"
#include <win32/display_backend.h>

#include <algorithm>

namespace rz::win {

const int kCaretTimer = 1;
extern const int kHoverTimer;
const int kHoverTimer = 2;

void startInternalTimer(ThreadQueue& q, int kind, UINT elapse) {
    for (Timer& t : q.timers) {
        if (t.internal == kind) {
            t.elapse = elapse;
            t.due = now() + elapse;
            return;
        }
    }
    Timer t;
    t.internal = kind;
    t.elapse = elapse;
    t.due = now() + elapse;
    q.timers.push_back(t);
}

void stopInternalTimer(ThreadQueue& q, int kind) {
    q.timers.erase(std::remove_if(q.timers.begin(), q.timers.end(), [&](const Timer& t) { return t.internal == kind; }),
                   q.timers.end());
}

ULONGLONG nextTimerDue(ThreadQueue& q) {
    ULONGLONG due = 0;
    for (const Timer& t : q.timers) {
        if (!due || t.due < due) due = t.due;
    }
    return due;
}

namespace {

// The caret's rectangle in window coordinates of its top-level window.
bool caretRect(const CaretState& c, HWND& top, RECT& r) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(c.owner);
    if (!w) return false;
    POINT o = originInTop(*w);
    top = topOf(w)->h;
    r = RECT{o.x + w->client.left + c.pos.x, o.y + w->client.top + c.pos.y, o.x + w->client.left + c.pos.x + c.width,
             o.y + w->client.top + c.pos.y + c.height};
    return true;
}

void damageCaret(const CaretState& c) {
    HWND top = nullptr;
    RECT r{};
    if (caretRect(c, top, r)) damage(top, r);
}

void hover(ThreadQueue& q) {
    if (!q.trackWindow || !(q.trackFlags & TME_HOVER) || q.mouseWindow != q.trackWindow) return;
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(q.trackWindow, &p);
    WPARAM mk = 0;
    if (q.keys[VK_LBUTTON] & 0x80) mk |= MK_LBUTTON;
    if (q.keys[VK_RBUTTON] & 0x80) mk |= MK_RBUTTON;
    if (q.keys[VK_SHIFT] & 0x80) mk |= MK_SHIFT;
    if (q.keys[VK_CONTROL] & 0x80) mk |= MK_CONTROL;
    q.made.push_back(MSG{q.trackWindow, WM_MOUSEHOVER, mk, MAKELPARAM(p.x, p.y), static_cast<DWORD>(now()), {0, 0}});
    q.trackFlags &= ~TME_HOVER;
    if (!q.trackFlags) q.trackWindow = nullptr;
}

}  // namespace

void caretBlink(ThreadQueue& q) {
    q.caret.on = !q.caret.on;
    damageCaret(q.caret);
}

bool takeTimer(ThreadQueue& q, MSG* msg, HWND filter, bool remove) {
    for (;;) {
        ULONGLONG t = now();
        Timer* first = nullptr;
        for (Timer& timer : q.timers) {
            if (timer.due > t) continue;
            if (!timer.internal && filter && timer.h != filter && !IsChild(filter, timer.h)) continue;
            if (!first || timer.due < first->due) first = &timer;
        }
        if (!first) return false;
        if (first->internal) {
            int kind = first->internal;
            if (kind == kCaretTimer) {
                first->due = t + first->elapse;
                caretBlink(q);
            } else {
                stopInternalTimer(q, kind);
                if (kind == kHoverTimer) hover(q);
                if (!q.made.empty()) return false;  // what the timer made comes next, as input does
            }
            continue;
        }
        if (msg) *msg = MSG{first->h, WM_TIMER, first->id, reinterpret_cast<LPARAM>(first->proc), static_cast<DWORD>(t), {0, 0}};
        // one WM_TIMER however many periods went by
        if (remove) first->due = t + std::max<UINT>(first->elapse, 1);
        return true;
    }
}

void killWindowTimers(ThreadQueue& q, HWND h) {
    q.timers.erase(std::remove_if(q.timers.begin(), q.timers.end(), [&](const Timer& t) { return !t.internal && t.h == h; }),
                   q.timers.end());
}

void caretWindowGone(HWND h) {
    ThreadQueue& q = myQueue();
    if (q.caret.owner == h) {
        q.caret = CaretState{};
        stopInternalTimer(q, kCaretTimer);
    }
}

void caretMoved(ThreadQueue& q) {
    rz::display::Backend* b = backend();
    if (!b || !onGuiThread()) return;
    HWND top = nullptr;
    RECT r{};
    if (caretRect(q.caret, top, r)) b->imeCursor(top, r);
}

}  // namespace rz::win

using namespace rz::win;

UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (hWnd && (!IsWindow(hWnd) || GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId())) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    ThreadQueue& q = myQueue();
    // Windows' own lower bound
    elapse = std::clamp<UINT>(elapse, 10, 0x7FFFFFFF);
    if (!hWnd) {
        id = q.nextTimerId++;
    }
    for (Timer& t : q.timers) {
        if (!t.internal && t.h == hWnd && t.id == id) {
            t.elapse = elapse;
            t.proc = proc;
            t.due = now() + elapse;
            return hWnd ? 1 : id;
        }
    }
    Timer t;
    t.h = hWnd;
    t.id = id;
    t.elapse = elapse;
    t.proc = proc;
    t.due = now() + elapse;
    q.timers.push_back(t);
    return hWnd ? 1 : id;
}

BOOL KillTimer(HWND hWnd, UINT_PTR id) {
    ThreadQueue& q = myQueue();
    auto it = std::find_if(q.timers.begin(), q.timers.end(), [&](const Timer& t) { return !t.internal && t.h == hWnd && t.id == id; });
    if (it == q.timers.end()) return FALSE;
    q.timers.erase(it);
    return TRUE;
}

BOOL CreateCaret(HWND hWnd, HBITMAP, int width, int height) {
    if (!IsWindow(hWnd) || GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) return FALSE;
    ThreadQueue& q = myQueue();
    if (q.caret.owner) DestroyCaret();
    q.caret.owner = hWnd;
    q.caret.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    q.caret.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    q.caret.pos = POINT{0, 0};
    q.caret.hidden = 1;
    q.caret.on = false;
    return TRUE;
}

BOOL DestroyCaret() {
    ThreadQueue& q = myQueue();
    if (!q.caret.owner) return FALSE;
    if (q.caret.on) damageCaret(q.caret);
    q.caret = CaretState{};
    stopInternalTimer(q, kCaretTimer);
    return TRUE;
}

BOOL ShowCaret(HWND hWnd) {
    ThreadQueue& q = myQueue();
    if (!q.caret.owner || (hWnd && hWnd != q.caret.owner)) return FALSE;
    if (q.caret.hidden > 0 && --q.caret.hidden == 0) {
        q.caret.on = true;
        damageCaret(q.caret);
        startInternalTimer(q, kCaretTimer, GetCaretBlinkTime());
        caretMoved(q);
    }
    return TRUE;
}

BOOL HideCaret(HWND hWnd) {
    ThreadQueue& q = myQueue();
    if (!q.caret.owner || (hWnd && hWnd != q.caret.owner)) return FALSE;
    if (q.caret.hidden++ == 0) {
        if (q.caret.on) damageCaret(q.caret);
        q.caret.on = false;
        stopInternalTimer(q, kCaretTimer);
    }
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    ThreadQueue& q = myQueue();
    if (!q.caret.owner) return FALSE;
    if (q.caret.on) damageCaret(q.caret);
    q.caret.pos = POINT{x, y};
    if (q.caret.hidden == 0) {
        q.caret.on = true;
        damageCaret(q.caret);
        startInternalTimer(q, kCaretTimer, GetCaretBlinkTime());
    }
    caretMoved(q);
    return TRUE;
}

BOOL GetCaretPos(LPPOINT point) {
    ThreadQueue& q = myQueue();
    if (!point || !q.caret.owner) return FALSE;
    *point = q.caret.pos;
    return TRUE;
}

UINT GetCaretBlinkTime() {
    return 530;
}

namespace rz::win {
// The caret of the thread that owns a top-level window, for drawing: its rectangle in the
// window's coordinates when it is in its "on" blink.
bool caretToDraw(HWND top, RECT& r) {
    DWORD thread = GetWindowThreadProcessId(top, nullptr);
    if (thread != GetCurrentThreadId()) return false;
    ThreadQueue& q = myQueue();
    if (!q.caret.owner || !q.caret.on || q.caret.hidden > 0) return false;
    HWND owner = nullptr;
    if (!caretRect(q.caret, owner, r)) return false;
    return owner == top && IsWindowVisible(q.caret.owner);
}
}  // namespace rz::win
