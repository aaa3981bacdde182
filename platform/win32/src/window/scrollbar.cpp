// The scroll bars' state (see window.h); the non-client area draws them.
#include "window/internal.h"

#include <algorithm>

using namespace rz::win;

namespace {
ScrollBarState* scrollBar(Window* w, int bar) {
    if (!w) return nullptr;
    // a scroll bar control keeps its own bar where a window keeps its vertical one
    if (bar == SB_CTL) return w->cls == "ScrollBar" ? &w->vscroll : nullptr;
    if (bar == SB_HORZ) return &w->hscroll;
    if (bar == SB_VERT) return &w->vscroll;
    return nullptr;
}
void clampScroll(SCROLLINFO& i) {
    if (i.nMax < i.nMin) i.nMax = i.nMin;
    long long range = static_cast<long long>(i.nMax) - i.nMin + 1;
    if (i.nPage > range) i.nPage = static_cast<UINT>(range);
    int maxPos = i.nMax - std::max(0, static_cast<int>(i.nPage) - 1);
    i.nPos = std::clamp(i.nPos, i.nMin, std::max(i.nMin, maxPos));
}
void redrawFrame(HWND h) {
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}
}  // namespace

int SetScrollInfo(HWND hWnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
    if (!info) return 0;
    int pos = 0;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        ScrollBarState* sb = scrollBar(find(hWnd), bar);
        if (!sb) return 0;
        if (info->fMask & SIF_RANGE) {
            sb->info.nMin = info->nMin;
            sb->info.nMax = info->nMax;
        }
        if (info->fMask & SIF_PAGE) sb->info.nPage = info->nPage;
        if (info->fMask & SIF_POS) sb->info.nPos = info->nPos;
        clampScroll(sb->info);
        pos = sb->info.nPos;
    }
    if (redraw) redrawFrame(hWnd);
    return pos;
}

BOOL GetScrollInfo(HWND hWnd, int bar, LPSCROLLINFO info) {
    if (!info) return FALSE;
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    ScrollBarState* sb = scrollBar(find(hWnd), bar);
    if (!sb) return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = sb->info.nMin;
        info->nMax = sb->info.nMax;
    }
    if (info->fMask & SIF_PAGE) info->nPage = sb->info.nPage;
    if (info->fMask & SIF_POS) info->nPos = sb->info.nPos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = sb->info.nTrackPos;
    return TRUE;
}

int SetScrollPos(HWND hWnd, int bar, int pos, BOOL redraw) {
    int old = GetScrollPos(hWnd, bar);
    SCROLLINFO i{sizeof i, SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hWnd, bar, &i, redraw);
    return old;
}

int GetScrollPos(HWND hWnd, int bar) {
    SCROLLINFO i{sizeof i, SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(hWnd, bar, &i) ? i.nPos : 0;
}

BOOL SetScrollRange(HWND hWnd, int bar, int minPos, int maxPos, BOOL redraw) {
    SCROLLINFO i{sizeof i, SIF_RANGE, minPos, maxPos, 0, 0, 0};
    return SetScrollInfo(hWnd, bar, &i, redraw) >= 0 && IsWindow(hWnd);
}

BOOL GetScrollRange(HWND hWnd, int bar, LPINT minPos, LPINT maxPos) {
    SCROLLINFO i{sizeof i, SIF_RANGE, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(hWnd, bar, &i)) return FALSE;
    if (minPos) *minPos = i.nMin;
    if (maxPos) *maxPos = i.nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND hWnd, int bar, BOOL show) {
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return FALSE;
        if (bar == SB_HORZ || bar == SB_BOTH) {
            w->hscroll.shown = show != FALSE;
            if (show) w->style |= WS_HSCROLL; else w->style &= ~WS_HSCROLL;
        }
        if (bar == SB_VERT || bar == SB_BOTH) {
            w->vscroll.shown = show != FALSE;
            if (show) w->style |= WS_VSCROLL; else w->style &= ~WS_VSCROLL;
        }
    }
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL EnableScrollBar(HWND hWnd, UINT, UINT) {
    return IsWindow(hWnd);
}
