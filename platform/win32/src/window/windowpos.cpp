// Rectangles, placement and visibility (see window.h).
#include <win32/menu.h>
#include <win32/thread.h>

#include "window/internal.h"

#include <algorithm>
#include <strings.h>
#include <climits>
#include <cstring>

namespace rz::win {

namespace {
// Set by ShowWindow when the window was minimised, maximised or restored: WM_SIZE and WM_MOVE
// come even when the rectangle stays.
const UINT kStateChanged = 0x8000u;

RECT moved(RECT r, int dx, int dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
}  // namespace

// The client rectangle is kept relative to the window's own top-left corner, not to the parent or
// the screen; recalcClient stores it that way.
RECT clientInWindow(const Window& w) {
    return w.client;
}

// A child's rect is relative to its parent's client area and a top-level rect is in screen
// coordinates, so each step up adds the parent's corner and its client offset. With a top-level
// window at (100,50), its client at (4,24) and a child at (10,10), the result is (114,84). It
// takes no lock itself; the callers here hold the state mutex while they use Window pointers.
POINT windowScreenOrigin(const Window& w) {
    POINT p{w.rect.left, w.rect.top};
    for (const Window* c = &w; isChild(*c);) {
        const Window* parent = find(c->parent);
        if (!parent) break;
        p.x += parent->rect.left + parent->client.left;
        // A parent that can't be found ends the walk, leaving the sum reached so far.
        p.y += parent->rect.top + parent->client.top;
        c = parent;
    }
    return p;
}

POINT clientScreenOrigin(const Window& w) {
    POINT p = windowScreenOrigin(w);
    return POINT{p.x + w.client.left, p.y + w.client.top};
}

RECT windowScreenRect(const Window& w) {
    POINT p = windowScreenOrigin(w);
    return RECT{p.x, p.y, p.x + (w.rect.right - w.rect.left), p.y + (w.rect.bottom - w.rect.top)};
}

// The same walk as windowScreenOrigin, but the top-level window's own position is left out, so a
// top-level window gives (0,0). The child at (10,10) under a client at (4,24) gives (14,34). The
// regions below are all built in these coordinates.
POINT originInTop(const Window& w) {
    POINT p{0, 0};
    for (const Window* c = &w; isChild(*c);) {
        const Window* parent = find(c->parent);
        if (!parent) break;
        p.x += c->rect.left + parent->client.left;
        p.y += c->rect.top + parent->client.top;
        c = parent;
    }
    return p;
}

bool reallyVisible(const Window& w) {
    // A window shows only if it and its ancestors all have WS_VISIBLE, so hiding a parent hides
    // its children without touching their own style.
    for (const Window* c = &w; c; c = isChild(*c) ? find(c->parent) : nullptr) {
        if (!(c->style & WS_VISIBLE)) return false;
    }
    return true;
}

namespace {
// The region (top-level coordinates) cut to the parents' client areas, less the visible siblings
// above the window (when `ownSiblings`) and above each parent that clips its siblings (all of
// them with `allSiblings`).
rz::gdi::Region clippedByParents(const Window& w, rz::gdi::Region region, bool ownSiblings, bool allSiblings) {
    const Window* c = &w;
    bool first = true;
    while (isChild(*c)) {
        const Window* parent = find(c->parent);
        if (!parent) break;
        // The parent's client is relative to the parent's window corner, so it is shifted by the
        // parent's place in the top-level window before cutting.
        POINT po = originInTop(*parent);
        region.intersect(moved(parent->client, po.x, po.y));
        if (allSiblings || (c->style & WS_CLIPSIBLINGS) || (first && ownSiblings)) {
            for (HWND sib : parent->children) {
                // Children are listed front to back: those before this window lie above it, and
                // the search stops at the window itself because the rest can't cover it.
                if (sib == c->h) break;
                const Window* s = find(sib);
                if (!s || !(s->style & WS_VISIBLE)) continue;
                POINT so = originInTop(*s);
                // The sibling's whole window is taken away, frame included, since its frame covers
                // what lies beneath as well.
                region.subtract(RECT{so.x, so.y, so.x + (s->rect.right - s->rect.left), so.y + (s->rect.bottom - s->rect.top)});
            }
        }
        // ownSiblings speaks for the starting window alone; from its parent upwards,
        // WS_CLIPSIBLINGS or allSiblings decides.
        first = false;
        c = parent;
    }
    return region;
}
}  // namespace

// What is left of the client area once parents and every visible sibling above, at each level, are
// taken away. The window's own children are not subtracted. A window hidden by itself or by an
// ancestor gives an empty region.
rz::gdi::Region seenRegion(const Window& w) {
    if (!reallyVisible(w)) return rz::gdi::Region();
    POINT o = originInTop(w);
    return clippedByParents(w, rz::gdi::Region(moved(w.client, o.x, o.y)), true, true);
}

// The area a drawing may touch, in top-level coordinates. Unlike seenRegion it subtracts siblings
// only where asked or where a window on the way up has WS_CLIPSIBLINGS; passing clipSiblings as
// false therefore doesn't override that style on the window itself.
rz::gdi::Region visibleRegion(const Window& w, bool clientOnly, bool clipChildren, bool clipSiblings) {
    if (!reallyVisible(w)) return rz::gdi::Region();
    POINT o = originInTop(w);
    RECT own = clientOnly ? moved(w.client, o.x, o.y)
                          : RECT{o.x, o.y, o.x + (w.rect.right - w.rect.left), o.y + (w.rect.bottom - w.rect.top)};
    rz::gdi::Region region = clippedByParents(w, rz::gdi::Region(own), clipSiblings, false);
    // Visible children are removed by their full window rectangles, so the parent doesn't paint
    // over their frames either.
    if (clipChildren) {
        for (HWND ch : w.children) {
            const Window* k = find(ch);
            if (!k || !(k->style & WS_VISIBLE)) continue;
            POINT ko = originInTop(*k);
            region.subtract(RECT{ko.x, ko.y, ko.x + (k->rect.right - k->rect.left), ko.y + (k->rect.bottom - k->rect.top)});
        }
    }
    return region;
}

// A child has no menu bar, and an empty menu takes no room. Otherwise the bar counts as one row,
// however many items it holds.
int menuBarHeight(const Window& w) {
    if (isChild(w) || !w.menu || GetMenuItemCount(w.menu) <= 0) return 0;
    return GetSystemMetrics(SM_CYMENU);
}

// Shrinks a window rectangle to its client area and answers in the same coordinates as the input.
// The deductions are plain sums from each edge: a child of (0,0,100,60) with just WS_EX_CLIENTEDGE
// gives (2,2,98,58). AdjustWindowRectEx and ShowWindow rely on this to work out margins from a
// probe rectangle.
RECT defaultClient(const Window& w, const RECT& r) {
    RECT c = r;
    // a top-level window's frame and caption are the window manager's, except for plain pop-ups
    bool ownFrame = isChild(w) || ((w.style & WS_POPUP) && (w.style & WS_CAPTION) != WS_CAPTION);
    if (ownFrame) {
        int frame = 0;
        // The widest applicable frame wins and the others are not added to it, so WS_THICKFRAME
        // hides the effect of WS_BORDER.
        if (w.style & WS_THICKFRAME)
            frame = GetSystemMetrics(SM_CXFRAME);
        else if ((w.style & WS_DLGFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME))
            frame = GetSystemMetrics(SM_CXDLGFRAME);
        else if (w.style & WS_BORDER)
            frame = GetSystemMetrics(SM_CXBORDER);
        c.left += frame;
        c.right -= frame;
        c.top += frame;
        c.bottom -= frame;
        // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so it must be compared as a
        // whole; testing for nonzero would give a caption to a window with only a border.
        if ((w.style & WS_CAPTION) == WS_CAPTION)
            c.top += GetSystemMetrics((w.exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    }
    c.top += menuBarHeight(w);
    if (w.exStyle & WS_EX_CLIENTEDGE) {
        c.left += 2;
        c.top += 2;
        c.right -= 2;
        c.bottom -= 2;
    }
    if (w.exStyle & WS_EX_STATICEDGE) {
        c.left += 1;
        c.top += 1;
        c.right -= 1;
        c.bottom -= 1;
    }
    // The style alone doesn't take room: the bar must also be shown, so a hidden scroll bar gives
    // its strip back to the client area.
    if ((w.style & WS_VSCROLL) && w.vscroll.shown) c.right -= GetSystemMetrics(SM_CXVSCROLL);
    if ((w.style & WS_HSCROLL) && w.hscroll.shown) c.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    // A window smaller than its frame gets an empty client area, never one turned inside out.
    if (c.right < c.left) c.right = c.left;
    if (c.bottom < c.top) c.bottom = c.top;
    return c;
}

// Asks the window procedure for the client area through WM_NCCALCSIZE. The state is gathered under
// the lock, the message is sent without it, and the window is looked up again afterwards because
// its handler may have destroyed it.
void recalcClient(HWND h) {
    NCCALCSIZE_PARAMS params{};
    WINDOWPOS pos{};
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(h);
        if (!w) return;
        // On the way in, the first rectangle is the window in its parent's coordinates (the
        // screen's for a top-level window), and the handler turns it into the client area. The
        // other two carry the window and client rectangles as stored now.
        params.rgrc[0] = w->rect;
        params.rgrc[1] = w->rect;
        params.rgrc[2] = moved(w->client, w->rect.left, w->rect.top);
        pos = WINDOWPOS{h, nullptr, w->rect.left, w->rect.top, w->rect.right - w->rect.left,
                        w->rect.bottom - w->rect.top, 0};
        params.lppos = &pos;
    }
    SendMessage(h, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(h);
    if (!w) return;
    RECT c = params.rgrc[0];
    // Back to coordinates relative to the window: for a window at (10,20), an answer of
    // (12,22,108,78) becomes (2,2,98,58).
    c = moved(c, -w->rect.left, -w->rect.top);
    int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
    // A handler may answer anything, so the client area is held inside the window. Right and
    // bottom are clamped from the left and top just fixed, which keeps the rectangle from being
    // inverted.
    c.left = std::clamp<LONG>(c.left, 0, width);
    c.top = std::clamp<LONG>(c.top, 0, height);
    c.right = std::clamp<LONG>(c.right, c.left, width);
    c.bottom = std::clamp<LONG>(c.bottom, c.top, height);
    w->client = c;
}

// Finds the window to use in place of a disabled one, as when a modal dialog has disabled its
// owner: it follows visible owned windows until one is enabled. With no such pop-up, or an unknown
// handle, it returns the last window reached.
HWND enabledPopupOf(HWND top) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    // The limit ends the search even if owners form a loop.
    for (int depth = 0; depth < 16; ++depth) {
        Window* w = find(top);
        if (!w || !(w->style & WS_DISABLED)) return top;
        HWND popup = nullptr;
        // topLevels runs front to back, so the first match is the frontmost pop-up.
        for (HWND t : s.topLevels) {
            Window* o = find(t);
            if (o && o->owner == top && (o->style & WS_VISIBLE) && !o->destroying) {
                popup = t;
                break;
            }
        }
        if (!popup) return top;
        top = popup;
    }
    return top;
}

void raiseTopLevel(HWND top) {
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(top);
        if (!w || isChild(*w)) return;
        // the window, then what it owns (at any depth) above it, each keeping its order
        std::vector<HWND> lifted{top};
        // The list grows while it is walked, which is how owned windows of owned windows get in.
        // The index stays valid when push_back reallocates, and the search for duplicates ends any
        // loop of owners.
        for (size_t i = 0; i < lifted.size(); ++i) {
            for (HWND t : s.topLevels) {
                Window* o = find(t);
                if (o && o->owner == lifted[i] && std::find(lifted.begin(), lifted.end(), t) == lifted.end())
                    lifted.push_back(t);
            }
        }
        // With topLevels A, B, C, D and D owning B, raising D gives B, D, A, C: owned windows
        // first, then the window, then the rest as they were.
        std::vector<HWND> order;
        for (HWND t : s.topLevels) {
            if (std::find(lifted.begin(), lifted.end(), t) != lifted.end() && t != top) order.push_back(t);
        }
        order.push_back(top);
        for (HWND t : s.topLevels) {
            if (std::find(lifted.begin(), lifted.end(), t) == lifted.end()) order.push_back(t);
        }
        // Nothing moved, so the screen isn't asked to restack.
        if (order == s.topLevels) return;
        s.topLevels = order;
    }
    screenStack();
}

}  // namespace rz::win

using namespace rz::win;

namespace {

// Where the window (at `rect`) and the visible siblings whose order against it changed overlap.
rz::gdi::Region crossedArea(const std::vector<HWND>& before, const std::vector<HWND>& after, HWND h, const RECT& rect) {
    // A sibling counts when it was above the window in one list and below it in the other. Going
    // from A, h, B to h, A, B, only A was passed; B was below both times. The rectangle must be in
    // the siblings' coordinates, the parent's client area.
    rz::gdi::Region out;
    auto at = [](const std::vector<HWND>& list, HWND x) { return std::find(list.begin(), list.end(), x) - list.begin(); };
    const auto hBefore = at(before, h), hAfter = at(after, h);
    for (HWND sib : after) {
        if (sib == h) continue;
        const bool wasAbove = at(before, sib) < hBefore, isAbove = at(after, sib) < hAfter;
        if (wasAbove == isAbove) continue;
        const Window* w = find(sib);
        if (!w || !(w->style & WS_VISIBLE)) continue;
        rz::gdi::Region both(rect);
        both.intersect(w->rect);
        out.unite(both);
    }
    return out;
}

// Moves, sizes, reorders, shows or hides a window as SetWindowPos does.
BOOL setWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    // The order matters here: announce the change, store rectangle and z-order, recompute the
    // client area, switch visibility, invalidate, tell the screen, then report what happened.
    // Messages are sent with this function's lock released, and a handler may destroy the window,
    // hence the repeated IsWindow and find checks.
    auto& s = state();
    WINDOWPOS wp{hWnd, insertAfter, x, y, cx, cy, flags};
    RECT oldRect{};
    RECT oldClient{};
    bool wasVisible = false;
    bool child = false;
    HWND parent = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        oldRect = w->rect;
        oldClient = w->client;
        wasVisible = (w->style & WS_VISIBLE) != 0;
        child = isChild(*w);
        parent = w->parent;
        // The values the caller said to ignore are replaced by the present ones, so the handler of
        // WM_WINDOWPOSCHANGING sees real numbers and the comparisons below find no change.
        if (flags & SWP_NOMOVE) {
            wp.x = oldRect.left;
            wp.y = oldRect.top;
        }
        if (flags & SWP_NOSIZE) {
            wp.cx = oldRect.right - oldRect.left;
            wp.cy = oldRect.bottom - oldRect.top;
        }
    }
    if (!(flags & SWP_NOSENDCHANGING)) SendMessage(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (!IsWindow(hWnd)) return FALSE;
    // The handler may have altered position and size, so they are read back from wp, and a
    // negative size becomes zero only after that.
    wp.cx = std::max(0, wp.cx);
    wp.cy = std::max(0, wp.cy);
    RECT newRect{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
    bool sized = (newRect.right - newRect.left) != (oldRect.right - oldRect.left) ||
                 (newRect.bottom - newRect.top) != (oldRect.bottom - oldRect.top);
    bool movedIt = newRect.left != oldRect.left || newRect.top != oldRect.top;
    // Only a real transition counts: SWP_SHOWWINDOW on a window already visible sends no
    // WM_SHOWWINDOW.
    bool show = (flags & SWP_SHOWWINDOW) && !wasVisible;
    bool hide = (flags & SWP_HIDEWINDOW) && wasVisible;
    bool restacked = false;
    rz::gdi::Region crossed;  // parent's client coordinates
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return FALSE;
        w->rect = newRect;
        if (!(flags & SWP_NOZORDER)) {
            // If the parent is gone the code falls back to topLevels, where a child isn't listed,
            // so the search fails and no order changes.
            std::vector<HWND>& list = child ? (find(parent) ? find(parent)->children : s.topLevels) : s.topLevels;
            const std::vector<HWND> before = list;
            auto it = std::find(list.begin(), list.end(), hWnd);
            if (it != list.end()) {
                // The window is taken out before its new neighbour is looked up, as erasing would
                // make that iterator invalid. From A, B, h, C, inserting after A gives A, h, B, C.
                list.erase(it);
                HWND after = wp.hwndInsertAfter;
                if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
                    list.insert(list.begin(), hWnd);
                } else if (after == HWND_BOTTOM) {
                    list.push_back(hWnd);
                } else {
                    auto pos = std::find(list.begin(), list.end(), after);
                    // A neighbour that isn't in this list puts the window on top.
                    list.insert(pos == list.end() ? list.begin() : pos + 1, hWnd);
                }
            }
            restacked = before != list;
            // Needed only for a child that was already visible; it must run while the lock is
            // held, since it reads the siblings' rectangles.
            if (restacked && child && wasVisible) crossed = crossedArea(before, list, hWnd, newRect);
        }
    }
    // This comes after the new rectangle is stored, because recalcClient starts from it, and
    // outside the lock, because it sends a message.
    if (sized || movedIt || (flags & SWP_FRAMECHANGED)) recalcClient(hWnd);
    if (show || hide) {
        {
            std::lock_guard<std::recursive_mutex> lock(s.mu);
            if (Window* w = find(hWnd)) {
                if (show)
                    w->style |= WS_VISIBLE;
                else
                    w->style &= ~WS_VISIBLE;
            }
        }
    }
    // Read afresh, since the WM_NCCALCSIZE handler has the say over the client area.
    RECT newClient{};
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        if (Window* w = find(hWnd)) newClient = w->client;
    }
    // The client area can change size while the window keeps its own, for example when
    // SWP_FRAMECHANGED follows a change of border style.
    bool clientSized = (newClient.right - newClient.left) != (oldClient.right - oldClient.left) ||
                       (newClient.bottom - newClient.top) != (oldClient.bottom - oldClient.top);
    bool changed = sized || movedIt || show || hide || (flags & SWP_FRAMECHANGED);
    if (changed && !(flags & SWP_NOREDRAW)) {
        if (child && IsWindow(parent)) {
            // what the window covered and covers now
            rz::gdi::Region area(oldRect);
            // Both rectangles are in the parent's client coordinates, so their union can be cut to
            // the parent's client area directly. A window being shown skips the parent's repaint
            // and is redrawn itself just below.
            area.unite(newRect);
            RECT pc{};
            GetClientRect(parent, &pc);
            area.intersect(pc);
            if ((sized || movedIt || hide) && !show) invalidate(parent, &area, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
        if (!hide && (show || sized || (flags & SWP_FRAMECHANGED) || movedIt)) {
            RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        }
    }
    // a new place in the z-order changes what is seen where the window and the siblings it
    // passed overlap, and nothing else
    if (!crossed.empty() && !(flags & SWP_NOREDRAW) && !hide && IsWindow(parent))
        invalidate(parent, &crossed, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (show || hide) SendMessage(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window; the change itself was made, so the
    // call still succeeds.
    if (!IsWindow(hWnd)) return TRUE;
    if (!child) {
        // Placed before it is shown, so a call that does both doesn't show the window at its old
        // position first.
        if (sized || movedIt) screenPlace(hWnd);
        if (show) screenShow(hWnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
        if (hide) screenShow(hWnd, SW_HIDE);
        if (restacked || show) screenStack();
    } else if (sized || movedIt || show || hide || restacked) {
        // native views anywhere in the window may be covered or uncovered by this one
        webViewsMoved(GetAncestor(hWnd, GA_ROOT));
    }
    // The flags are rebuilt to tell what really happened, because windowPosChanged decides on
    // WM_MOVE and WM_SIZE by them. A new client offset counts as a move even when the window
    // stayed put, and kStateChanged keeps both flags from being added.
    wp.flags = flags;
    if (!movedIt && !(flags & kStateChanged) && oldClient.left == newClient.left && oldClient.top == newClient.top)
        wp.flags |= SWP_NOMOVE;
    if (!sized && !clientSized && !(flags & kStateChanged)) wp.flags |= SWP_NOSIZE;
    if (changed || (flags & kStateChanged)) SendMessage(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    return TRUE;
}

}  // namespace

namespace rz::win {
// DefWindowProc's WM_WINDOWPOSCHANGED: WM_MOVE and WM_SIZE as the client area moved or sized.
LRESULT windowPosChanged(HWND h, const WINDOWPOS* wp) {
    // Everything is copied under the lock first, so both messages describe the same moment and are
    // sent without it.
    if (!wp) return 0;
    RECT c{};
    POINT at{};
    DWORD style = 0;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(h);
        if (!w) return 0;
        c = w->client;
        // WM_MOVE carries the corner of the client area, not of the window, in the parent's client
        // coordinates or the screen's for a top-level window.
        at = POINT{w->rect.left + c.left, w->rect.top + c.top};
        style = w->style;
    }
    if (!(wp->flags & SWP_NOMOVE)) SendMessage(h, WM_MOVE, 0, MAKELPARAM(at.x, at.y));
    // The WM_MOVE handler may have destroyed the window.
    if (!(wp->flags & SWP_NOSIZE) && IsWindow(h)) {
        WPARAM kind = (style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : (style & WS_MINIMIZE) ? SIZE_MINIMIZED : SIZE_RESTORED;
        SendMessage(h, WM_SIZE, kind, MAKELPARAM(c.right - c.left, c.bottom - c.top));
    }
    return 0;
}
}  // namespace rz::win

BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    // The private bit is stripped so that a caller's flags can't force WM_MOVE and WM_SIZE;
    // ShowWindow passes it to setWindowPos directly.
    return setWindowPos(hWnd, insertAfter, x, y, cx, cy, flags & ~kStateChanged);
}

BOOL MoveWindow(HWND hWnd, int x, int y, int width, int height, BOOL repaint) {
    return setWindowPos(hWnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

BOOL ShowWindow(HWND hWnd, int cmdShow) {
    // The new state and target rectangle are settled under the lock, then setWindowPos carries
    // them out without it. The result tells whether the window was visible before, not whether the
    // call worked.
    if (isStartedWindow(hWnd)) return showStartedWindow(hWnd, cmdShow);
    bool wasVisible = false;
    bool maximize = false, minimize = false, restore = false;
    bool child = false;
    RECT target{};
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return FALSE;
        wasVisible = (w->style & WS_VISIBLE) != 0;
        child = isChild(*w);
        bool isMax = (w->style & WS_MAXIMIZE) != 0, isMin = (w->style & WS_MINIMIZE) != 0;
        switch (cmdShow) {
        // Asking for the state the window is already in changes nothing, which also protects the
        // saved rectangle below.
        case SW_SHOWMAXIMIZED: maximize = !isMax; break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE: minimize = !isMin; break;
        case SW_SHOWNORMAL:
        case SW_RESTORE: restore = isMax || isMin; break;
        default: break;
        }
        if (maximize || minimize) {
            // Saved only when leaving the normal state. A window that goes from maximised to
            // minimised keeps its original rectangle, so restoring doesn't bring back the
            // maximised one.
            if (!isMax && !isMin) w->normal = w->rect;
            w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
            w->style |= maximize ? WS_MAXIMIZE : WS_MINIMIZE;
            if (maximize) {
                if (Window* p = child ? find(w->parent) : nullptr) {
                    // the client area fills the parent's: the frame and caption lie outside it
                    RECT pc{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
                    RECT probe{0, 0, 1000, 1000};
                    // The probe yields the margins. With a frame of 4 and a caption of 20, inner
                    // is (4,24,996,996); a parent client of 400 by 300 then gives the target
                    // (-4,-24,404,304), whose client area is exactly 400 by 300.
                    RECT inner = defaultClient(*w, probe);
                    target = RECT{pc.left - inner.left, pc.top - inner.top, pc.right + (probe.right - inner.right),
                                  pc.bottom + (probe.bottom - inner.bottom)};
                } else {
                    target = s.workArea;
                }
            } else if (child) {
                int height = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CXFRAME);
                Window* p = find(w->parent);
                int bottom = p ? p->client.bottom - p->client.top : height;
                // A minimised child becomes a caption-high strip 160 wide at the parent's bottom
                // left: with a height of 26 in a client 300 high, (0,274,160,300). Without a
                // parent it sits at the top.
                target = RECT{0, bottom - height, 160, bottom};
            } else {
                target = w->rect;  // the window manager keeps the icon
            }
        } else if (restore) {
            w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
            target = w->normal;
        }
    }
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    bool show = cmdShow != SW_HIDE;
    if (show && !wasVisible) flags |= SWP_SHOWWINDOW;
    if (!show && wasVisible) flags |= SWP_HIDEWINDOW;
    if (maximize || minimize || restore) {
        // SWP_FRAMECHANGED has the client area recomputed even if the rectangle is the same, and
        // kStateChanged makes sure that WM_MOVE and WM_SIZE follow.
        setWindowPos(hWnd, nullptr, target.left, target.top, target.right - target.left, target.bottom - target.top,
                     flags | SWP_FRAMECHANGED | kStateChanged);
    } else if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) {
        setWindowPos(hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE);
    }
    if (!IsWindow(hWnd)) return wasVisible ? TRUE : FALSE;
    if (child && (maximize || minimize || restore)) {
        // the frame's menu bar shows a maximised MDI child's icon and buttons, whichever way the
        // child came to be maximised or left it (its caption's buttons, its system menu, a call)
        // and its title the child's text
        HWND parent = GetParent(hWnd);
        if (isMdiClient(parent)) {
            DrawMenuBar(GetAncestor(parent, GA_ROOT));
            mdiFrameTitle(parent);
        }
    }
    // setWindowPos shows a window only as plain SW_SHOW or SW_SHOWNA, so the maximised, minimised
    // or restored state is passed on here, once the rectangle is set.
    if (!child && show && (maximize || minimize || restore)) screenShow(hWnd, cmdShow);
    // The commands that show without activating, and the minimising ones, are left out on purpose
    // of this test.
    bool activates = cmdShow == SW_SHOW || cmdShow == SW_SHOWNORMAL || cmdShow == SW_SHOWMAXIMIZED ||
                     cmdShow == SW_RESTORE || cmdShow == SW_SHOWDEFAULT;
    if (!child && activates) activate(hWnd, false);
    if (!show && !child && GetActiveWindow() == hWnd) {
        HWND owner = GetWindow(hWnd, GW_OWNER);
        // Hiding the active window hands activation to its owner if that can be seen, otherwise to
        // no window.
        activate(IsWindowVisible(owner) ? owner : nullptr, false);
    }
    if (!show && child) {
        // a hidden window keeps neither the focus nor the capture
        HWND focus = GetFocus();
        if (focus && (focus == hWnd || IsChild(hWnd, focus))) SetFocus(GetParent(hWnd));
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hWnd) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    // Ancestors count too: a child with WS_VISIBLE inside a hidden parent is reported as not
    // visible.
    return w && reallyVisible(*w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hWnd) {
    return (GetWindowLong(hWnd, GWL_STYLE) & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hWnd) {
    return (GetWindowLong(hWnd, GWL_STYLE) & WS_MAXIMIZE) ? TRUE : FALSE;
}

// Returns whether the window was disabled before the call, so FALSE can also mean that it was
// enabled or doesn't exist.
BOOL EnableWindow(HWND hWnd, BOOL enable) {
    bool wasDisabled = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return FALSE;
        wasDisabled = (w->style & WS_DISABLED) != 0;
        if (enable)
            w->style &= ~WS_DISABLED;
        else
            w->style |= WS_DISABLED;
    }
    // True only when the state changes: disabled and now enabling, or enabled and now disabling.
    // Repeating the same call sends no WM_ENABLE.
    if (wasDisabled == (enable != FALSE)) {
        if (!enable) {
            HWND focus = GetFocus();
            // Focus inside the window, even in a descendant, is dropped before WM_ENABLE is sent,
            // so keys no longer go to a disabled window.
            if (focus && (focus == hWnd || IsChild(hWnd, focus))) SetFocus(nullptr);
            if (GetCapture() == hWnd) ReleaseCapture();
        }
        SendMessage(hWnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
        InvalidateRect(hWnd, nullptr, TRUE);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd) {
    return IsWindow(hWnd) && !(GetWindowLong(hWnd, GWL_STYLE) & WS_DISABLED) ? TRUE : FALSE;
}

BOOL SetWindowText(HWND hWnd, LPCSTR text) {
    if (!IsWindow(hWnd)) return FALSE;
    // The text goes through WM_SETTEXT, so a control that handles the message decides what setting
    // its text means.
    return SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowText(HWND hWnd, LPSTR text, int maxCount) {
    // A negative count would turn into a huge unsigned one in WPARAM. The buffer is left untouched
    // here.
    if (maxCount <= 0) return 0;
    if (isStartedWindow(hWnd)) return startedWindowText(hWnd, text, maxCount);
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLength(HWND hWnd) {
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowText(item, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR text, int maxCount) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // Leaves the caller an empty string instead of an unset buffer when the control doesn't
        // exist.
        if (text && maxCount > 0) text[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowText(item, text, maxCount));
}

BOOL GetWindowRect(HWND hWnd, LPRECT rect) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !rect) return FALSE;
    *rect = windowScreenRect(*w);
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT rect) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !rect) return FALSE;
    *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT point) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !point) return FALSE;
    POINT o = clientScreenOrigin(*w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

// Undoes ClientToScreen with the same origin, so a round trip returns the starting point as long
// as no window moves in between.
BOOL ScreenToClient(HWND hWnd, LPPOINT point) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !point) return FALSE;
    POINT o = clientScreenOrigin(*w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    // A null handle stands for the screen, whose origin is (0,0). From a client origin of (100,80)
    // to one of (40,30) the shift is (60,50), so the point (5,5) becomes (65,55).
    POINT a{0, 0}, b{0, 0};
    if (from) {
        Window* w = find(from);
        if (!w) return 0;
        a = clientScreenOrigin(*w);
    }
    if (to) {
        Window* w = find(to);
        if (!w) return 0;
        b = clientScreenOrigin(*w);
    }
    int dx = a.x - b.x, dy = a.y - b.y;
    // A null array is allowed: the call then only reports the shift.
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // Two windows with the same origin also give 0, the value returned for an unknown window, so
    // the last error is cleared on success.
    SetLastError(0);
    return MAKELONG(dx, dy);
}

BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* placement) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w || !placement) return FALSE;
    bool isMax = (w->style & WS_MAXIMIZE) != 0, isMin = (w->style & WS_MINIMIZE) != 0;
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = w->placementFlags;
    // A hidden window that is maximised or minimised reports that state; SW_HIDE is used only for
    // a hidden one in the normal state.
    placement->showCmd = !(w->style & WS_VISIBLE) ? (isMax ? SW_SHOWMAXIMIZED : isMin ? SW_SHOWMINIMIZED : SW_HIDE)
                         : isMax                  ? SW_SHOWMAXIMIZED
                         : isMin                  ? SW_SHOWMINIMIZED
                                                  : SW_SHOWNORMAL;
    placement->ptMinPosition = w->minPos;
    placement->ptMaxPosition = w->maxPos;
    // The saved rectangle is meaningful only while maximised or minimised; otherwise the window's
    // present one is its normal position.
    placement->rcNormalPosition = (isMax || isMin) ? w->normal : w->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* placement) {
    if (!placement || !IsWindow(hWnd)) return FALSE;
    bool minOrMax = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        w->placementFlags = placement->flags;
        w->minPos = placement->ptMinPosition;
        w->maxPos = placement->ptMaxPosition;
        // For a maximised or minimised window this is all that happens to the rectangle now;
        // ShowWindow uses it when the window is restored.
        w->normal = placement->rcNormalPosition;
        minOrMax = (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) != 0;
    }
    const RECT& r = placement->rcNormalPosition;
    // Moving must come before ShowWindow: if that maximises the window, it saves the present
    // rectangle as the normal one, which by then is the one asked for.
    if (!minOrMax) MoveWindow(hWnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    ShowWindow(hWnd, static_cast<int>(placement->showCmd));
    return TRUE;
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) return FALSE;
    // Runs defaultClient backwards: the margins it takes from a large probe rectangle are added
    // outside the caller's. A child with just WS_EX_CLIENTEDGE turns (0,0,100,50) into
    // (-2,-2,102,52). The probe is big so that the margins don't collapse it.
    Window probe;
    probe.style = style;
    probe.exStyle = exStyle;
    RECT big{0, 0, 10000, 10000};
    RECT inner = defaultClient(probe, big);
    // The probe is given only styles, so the menu row is added by hand, and not for a child, in
    // line with menuBarHeight.
    if (menu && !(style & WS_CHILD)) inner.top += GetSystemMetrics(SM_CYMENU);
    rect->left -= inner.left;
    rect->top -= inner.top;
    rect->right += big.right - inner.right;
    rect->bottom += big.bottom - inner.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
    return AdjustWindowRectEx(rect, style, menu, 0);
}

namespace {
// The deepest visible (and, unless asked, enabled) child under a point given in the parent's
// client coordinates.
HWND childAt(Window* parent, POINT p, UINT skip, bool deep) {
    // Children are tried front to back and the first hit ends the search, so siblings beneath it
    // aren't considered even if nothing deeper is found.
    for (HWND c : parent->children) {
        Window* w = find(c);
        if (!w) continue;
        if ((skip & CWP_SKIPINVISIBLE) && !(w->style & WS_VISIBLE)) continue;
        if ((skip & CWP_SKIPDISABLED) && (w->style & WS_DISABLED)) continue;
        if ((skip & CWP_SKIPTRANSPARENT) && (w->exStyle & WS_EX_TRANSPARENT)) continue;
        // Left and top edges belong to the window, right and bottom don't, so a point on the line
        // between two adjoining windows hits just one.
        if (p.x < w->rect.left || p.x >= w->rect.right || p.y < w->rect.top || p.y >= w->rect.bottom) continue;
        if (!deep) return c;
        POINT inner{p.x - w->rect.left - w->client.left, p.y - w->rect.top - w->client.top};
        RECT cr{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
        // A point on the child's frame or scroll bars lies outside its client area, so the child
        // itself is the answer and its own children aren't searched.
        if (inner.x >= 0 && inner.y >= 0 && inner.x < cr.right && inner.y < cr.bottom) {
            if (HWND d = childAt(w, inner, skip, true)) return d;
        }
        return c;
    }
    return nullptr;
}
}  // namespace

namespace rz::win {
// The window under a point of a top-level window (its window coordinates): the deepest visible,
// enabled child, or the top-level window.
HWND windowAt(HWND top, POINT inTop) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* t = find(top);
    if (!t) return nullptr;
    // From window to client coordinates, as childAt expects. A point on the frame or menu falls
    // outside the client area and yields the top-level window itself. Disabled children are passed
    // over, so the point goes to what lies beneath them.
    POINT inner{inTop.x - t->client.left, inTop.y - t->client.top};
    RECT cr{0, 0, t->client.right - t->client.left, t->client.bottom - t->client.top};
    if (inner.x >= 0 && inner.y >= 0 && inner.x < cr.right && inner.y < cr.bottom) {
        if (HWND c = childAt(t, inner, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED, true)) return c;
    }
    return top;
}
}  // namespace rz::win

HWND WindowFromPoint(POINT point) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    // Front to back, so the first visible window containing the point is the one on top. windowAt
    // locks the same mutex again, which works because it is recursive.
    for (HWND h : s.topLevels) {
        Window* t = find(h);
        if (!t || !(t->style & WS_VISIBLE)) continue;
        if (point.x < t->rect.left || point.x >= t->rect.right || point.y < t->rect.top || point.y >= t->rect.bottom)
            continue;
        // From screen to window coordinates: (130,90) on a window at (100,50) becomes (30,40).
        return windowAt(h, POINT{point.x - t->rect.left, point.y - t->rect.top});
    }
    return nullptr;
}

HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* p = find(parent);
    if (!p) return nullptr;
    RECT cr{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
    // Outside the client area the answer is null, while a point inside that hits no child gives
    // the parent, so callers can tell the two apart.
    if (point.x < cr.left || point.y < cr.top || point.x >= cr.right || point.y >= cr.bottom) return nullptr;
    // Looks one level down only; grandchildren are not searched.
    HWND c = childAt(p, point, flags, false);
    return c ? c : parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    // CWP_ALL skips nothing, so hidden and disabled children are found too.
    return ChildWindowFromPointEx(parent, point, CWP_ALL);
}
