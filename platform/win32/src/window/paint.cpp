// The paint cycle: update regions, WM_PAINT, window DCs and scrolling (see window.h).
#include <win32/input.h>
#include <win32/wingdi.h>

#include "gdi/dc.h"
#include "window/internal.h"
#include <win32/display_backend.h>

#include <algorithm>
#include <cstring>

namespace rz::win {

namespace {

RECT clientSize(const Window& w) {
    return RECT{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
}

// Adds (or removes) part of one window's update region, then goes on to its children.
void invalidateTree(Window* w, const rz::gdi::Region& area, UINT flags, bool top) {
    if (!reallyVisible(*w)) return;
    if (flags & RDW_INVALIDATE) {
        w->update.unite(area);
        w->update.intersect(clientSize(*w));
        if ((flags & RDW_ERASE) && !w->update.empty()) w->erase = true;
        if (top && (flags & RDW_FRAME)) w->ncPaint = true;
    } else if (flags & RDW_VALIDATE) {
        w->update.subtract(area);
        if (w->update.empty()) w->erase = false;
        if (top && (flags & RDW_NOFRAME) == 0 && (flags & RDW_FRAME)) w->ncPaint = false;
    }
    if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
    if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
    bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
    if (!children) return;
    for (HWND c : w->children) {
        Window* k = find(c);
        if (!k || !(k->style & WS_VISIBLE)) continue;
        // the part of the area over the child, in the child's window and then client coordinates
        rz::gdi::Region part = area;
        part.intersect(k->rect);
        if (part.empty()) continue;
        part.offset(-k->rect.left, -k->rect.top);
        if (flags & RDW_INVALIDATE) {
            rz::gdi::Region frame = part;
            frame.subtract(k->client);
            if (!frame.empty()) k->ncPaint = true;
        }
        part.offset(-k->client.left, -k->client.top);
        invalidateTree(k, part, flags, false);
    }
}

void collectPaint(Window* w, HWND& found) {
    if (found || !(w->style & WS_VISIBLE)) return;
    if (needsPaint(*w)) {
        found = w->h;
        return;
    }
    // the bottom children first: those above paint over them
    for (auto it = w->children.rbegin(); it != w->children.rend() && !found; ++it) {
        if (Window* k = find(*it)) collectPaint(k, found);
    }
}

}  // namespace

void invalidate(HWND h, const rz::gdi::Region* region, UINT flags) {
    auto& s = state();
    {
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(h);
        if (!w) return;
        rz::gdi::Region area = region ? *region : rz::gdi::Region(clientSize(*w));
        invalidateTree(w, area, flags, true);
    }
    if (!(flags & RDW_INVALIDATE)) return;
    // another thread's window: its queue must look again
    DWORD thread = GetWindowThreadProcessId(h, nullptr);
    if (thread && thread != GetCurrentThreadId()) wake(*queueOf(thread));
}

bool needsPaint(const Window& w) {
    return w.redraw && (!w.update.empty() || w.ncPaint || w.internalPaint);
}

HWND windowToPaint(DWORD thread, HWND filter) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    HWND found = nullptr;
    if (filter) {
        if (Window* w = find(filter)) {
            if (w->thread == thread && reallyVisible(*w)) collectPaint(w, found);
        }
        return found;
    }
    for (HWND t : s.topLevels) {
        Window* w = find(t);
        if (w && w->thread == thread) collectPaint(w, found);
        if (found) break;
    }
    return found;
}

std::shared_ptr<BackBuffer> bufferOf(HWND top) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(top);
    return w ? w->buffer : nullptr;
}

void damage(HWND top, const RECT& inTop) {
    std::shared_ptr<BackBuffer> buffer = bufferOf(top);
    if (!buffer) return;
    std::lock_guard<std::mutex> lock(buffer->mu);
    buffer->damage.unite(inTop);
}

void presentDamage(DWORD thread) {
    rz::display::Backend* b = backendFor(thread);
    if (!b) return;
    std::vector<std::pair<HWND, std::shared_ptr<BackBuffer>>> buffers;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        for (HWND t : s.topLevels) {
            Window* w = find(t);
            if (w && w->thread == thread && w->buffer && w->onScreen) buffers.emplace_back(t, w->buffer);
        }
    }
    for (auto& [top, buffer] : buffers) {
        std::vector<RECT> rects;
        {
            std::lock_guard<std::mutex> lock(buffer->mu);
            if (buffer->damage.empty()) continue;
            rects = buffer->damage.rects();
            buffer->damage.clear();
        }
        b->present(top, rects);
    }
}

}  // namespace rz::win

using namespace rz::win;

namespace {
bool regionOf(HRGN region, rz::gdi::Region& out) {
    const rz::gdi::Region* r = rz::gdi::regionOf(region);
    if (!r) return false;
    out = *r;
    return true;
}

// Sends WM_PAINT to the window and then to its children that still need it.
void updateNow(HWND h, bool children) {
    bool paint = false;
    std::vector<HWND> kids;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(h);
        if (!w || !reallyVisible(*w)) return;
        paint = needsPaint(*w);
        if (children) kids.assign(w->children.rbegin(), w->children.rend());
    }
    if (paint) SendMessage(h, WM_PAINT, 0, 0);
    for (HWND c : kids) updateNow(c, true);
}
}  // namespace

BOOL InvalidateRect(HWND hWnd, LPCRECT rect, BOOL erase) {
    if (!IsWindow(hWnd)) return FALSE;
    rz::gdi::Region area;
    if (rect) area.set(*rect);
    invalidate(hWnd, rect ? &area : nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0u));
    return TRUE;
}

BOOL InvalidateRgn(HWND hWnd, HRGN region, BOOL erase) {
    if (!IsWindow(hWnd)) return FALSE;
    rz::gdi::Region area;
    bool some = region && regionOf(region, area);
    invalidate(hWnd, some ? &area : nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0u));
    return TRUE;
}

BOOL ValidateRect(HWND hWnd, LPCRECT rect) {
    if (!IsWindow(hWnd)) return FALSE;
    rz::gdi::Region area;
    if (rect) area.set(*rect);
    invalidate(hWnd, rect ? &area : nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    return TRUE;
}

BOOL ValidateRgn(HWND hWnd, HRGN region) {
    if (!IsWindow(hWnd)) return FALSE;
    rz::gdi::Region area;
    bool some = region && regionOf(region, area);
    invalidate(hWnd, some ? &area : nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    return TRUE;
}

BOOL RedrawWindow(HWND hWnd, LPCRECT rect, HRGN region, UINT flags) {
    if (!IsWindow(hWnd)) return FALSE;
    rz::gdi::Region area;
    bool some = false;
    if (region) {
        some = regionOf(region, area);
    } else if (rect) {
        area.set(*rect);
        some = true;
    }
    if (flags & (RDW_INVALIDATE | RDW_VALIDATE | RDW_INTERNALPAINT | RDW_NOINTERNALPAINT))
        invalidate(hWnd, some ? &area : nullptr, flags);
    if (flags & RDW_UPDATENOW) updateNow(hWnd, (flags & RDW_ALLCHILDREN) != 0 || !(flags & RDW_NOCHILDREN));
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd) {
    if (!IsWindow(hWnd)) return FALSE;
    updateNow(hWnd, false);
    return TRUE;
}

BOOL GetUpdateRect(HWND hWnd, LPRECT rect, BOOL) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(hWnd);
    if (!w) return FALSE;
    RECT box = w->update.box();
    if (rect) *rect = box;
    return w->update.empty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hWnd, HRGN region, BOOL) {
    rz::gdi::Region update;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return RGN_ERROR;
        update = w->update;
    }
    if (!rz::gdi::setRegion(region, update)) return RGN_ERROR;
    return update.kind();
}

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT paint) {
    if (!paint) return nullptr;
    std::memset(paint, 0, sizeof *paint);
    bool nc = false;
    rz::gdi::Region region;
    bool erase = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return nullptr;
        nc = w->ncPaint;
        w->ncPaint = false;
        region = std::move(w->update);
        w->update.clear();
        w->internalPaint = false;
        erase = w->erase;
        w->erase = false;
    }
    HideCaret(hWnd);
    if (nc) {
        SendMessage(hWnd, WM_NCPAINT, 1, 0);
        if (!IsWindow(hWnd)) return nullptr;
    }
    HDC dc = rz::gdi::paintDC(hWnd, region);
    if (!dc) {
        ShowCaret(hWnd);
        return nullptr;
    }
    paint->hdc = dc;
    paint->rcPaint = region.box();
    paint->fErase = erase ? TRUE : FALSE;
    if (erase && SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0)) paint->fErase = FALSE;
    return dc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* paint) {
    if (paint && paint->hdc) rz::gdi::releaseWindowDC(paint->hdc);
    ShowCaret(hWnd);
    return TRUE;
}

HDC GetDCEx(HWND hWnd, HRGN clip, DWORD flags) {
    if (hWnd && !IsWindow(hWnd)) return nullptr;
    rz::gdi::Region extra;
    bool some = clip && regionOf(clip, extra);
    return rz::gdi::windowDC(hWnd, (flags & DCX_WINDOW) != 0, (flags & DCX_CLIPCHILDREN) != 0,
                             (flags & DCX_CLIPSIBLINGS) != 0, some && (flags & DCX_INTERSECTRGN) ? &extra : nullptr,
                             some && (flags & DCX_EXCLUDERGN) ? &extra : nullptr);
}

HDC GetDC(HWND hWnd) {
    DWORD style = hWnd ? static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE)) : 0;
    return GetDCEx(hWnd, nullptr, ((style & WS_CLIPCHILDREN) ? DCX_CLIPCHILDREN : 0u) |
                                       ((style & WS_CLIPSIBLINGS) ? DCX_CLIPSIBLINGS : 0u));
}

HDC GetWindowDC(HWND hWnd) {
    return GetDCEx(hWnd, nullptr, DCX_WINDOW);
}

int ReleaseDC(HWND, HDC dc) {
    return rz::gdi::releaseWindowDC(dc) ? 1 : 0;
}

HWND WindowFromDC(HDC dc) {
    return rz::gdi::windowOfDC(dc);
}

BOOL LockWindowUpdate(HWND) {
    return TRUE;
}

int ScrollWindowEx(HWND hWnd, int dx, int dy, LPCRECT scroll, LPCRECT clip, HRGN updateRegion, LPRECT update,
                   UINT flags) {
    RECT client{};
    if (!GetClientRect(hWnd, &client)) return RGN_ERROR;
    RECT src = scroll ? rz::gdi::intersectRects(*scroll, client) : client;
    RECT bounds = clip ? rz::gdi::intersectRects(*clip, client) : client;
    // what moves: the visible part of the source; what it uncovers becomes invalid
    rz::gdi::Region visible;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return RGN_ERROR;
        POINT o = originInTop(*w);
        visible = visibleRegion(*w, true, (w->style & WS_CLIPCHILDREN) != 0, true);
        visible.offset(-(o.x + w->client.left), -(o.y + w->client.top));
        // the pending update region moves with the pixels
        rz::gdi::Region moving = w->update;
        moving.intersect(src);
        if (!moving.empty()) {
            w->update.subtract(moving);
            moving.offset(dx, dy);
            moving.intersect(bounds);
            w->update.unite(moving);
        }
    }
    rz::gdi::Region source(rz::gdi::intersectRects(src, bounds));
    rz::gdi::Region valid = source;
    valid.intersect(visible);
    valid.offset(dx, dy);
    valid.intersect(bounds);
    valid.intersect(visible);
    rz::gdi::Region invalid = source;
    invalid.subtract(valid);
    rz::gdi::scrollPixels(hWnd, src, bounds, dx, dy, valid);
    if (flags & SW_SCROLLCHILDREN) {
        std::vector<HWND> kids;
        {
            auto& s = state();
            std::lock_guard<std::recursive_mutex> lock(s.mu);
            if (Window* w = find(hWnd)) kids = w->children;
        }
        for (HWND c : kids) {
            auto& s = state();
            RECT r{};
            {
                std::lock_guard<std::recursive_mutex> lock(s.mu);
                Window* k = find(c);
                if (!k) continue;
                r = k->rect;
            }
            if (scroll && !rz::gdi::Region(src).intersects(r)) continue;
            SetWindowPos(c, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        }
    }
    if (flags & SW_INVALIDATE)
        invalidate(hWnd, &invalid, RDW_INVALIDATE | ((flags & SW_ERASE) ? RDW_ERASE : 0u) | RDW_ALLCHILDREN);
    if (updateRegion) rz::gdi::setRegion(updateRegion, invalid);
    if (update) *update = invalid.box();
    return invalid.kind();
}

BOOL ScrollWindow(HWND hWnd, int dx, int dy, LPCRECT scroll, LPCRECT clip) {
    return ScrollWindowEx(hWnd, dx, dy, scroll, clip, nullptr, nullptr,
                          SW_INVALIDATE | SW_ERASE | (scroll ? 0u : static_cast<UINT>(SW_SCROLLCHILDREN))) != RGN_ERROR;
}

BOOL DrawMenuBar(HWND hWnd) {
    RECT before{}, after{};
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return FALSE;
        if (isChild(*w)) return TRUE;
        before = w->client;
    }
    recalcClient(hWnd);
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) return FALSE;
        after = w->client;
        // the same bar height: only the bar is painted again
        if (EqualRect(&before, &after)) {
            if (reallyVisible(*w)) w->ncPaint = true;
            return TRUE;
        }
        w->client = before;
    }
    // the bar's height changed with its items: the client area moves
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}
