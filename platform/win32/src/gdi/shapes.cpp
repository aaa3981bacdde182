// Lines, shapes and region painting (see wingdi.h). Pens one pixel wide draw GDI's pixels (the
// end point of a line left out); wider pens stroke with round ends.
#include "gdi/canvas.h"
#include "gdi/recording.h"
#include "gdi/dc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace rz::gdi;

namespace {

struct Pen {
    bool null = true;
    COLORREF color = 0;
    int width = 1;
    int style = PS_SOLID;
};

Pen penOf(const DCObject& d) {
    Pen p;
    if (!d.state.penObject) return p;
    const LOGPEN& lp = d.state.penObject->pen;
    p.style = static_cast<int>(lp.lopnStyle & PS_STYLE_MASK);
    p.null = p.style == PS_NULL;
    p.color = d.state.pen == GetStockObject(DC_PEN) ? d.state.dcPen : lp.lopnColor;
    p.width = std::max<int>(1, lp.lopnWidth.x);
    return p;
}

HBRUSH brushOf(const DCObject& d) {
    return static_cast<HBRUSH>(d.state.brush);
}

// The dash pattern of a cosmetic pen, in pixels on and off.
std::vector<int> dashes(int style) {
    switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// The pixels of a one-pixel line from a to b, b left out, with the dash state carried along.
struct Pixels {
    std::vector<POINT> on;
    std::vector<POINT> off;
    std::vector<int> pattern;
    size_t dash = 0;
    int left = 0;
    void add(int x, int y) {
        if (pattern.empty()) {
            on.push_back(POINT{x, y});
            return;
        }
        if (left == 0) left = pattern[dash];
        (dash % 2 == 0 ? on : off).push_back(POINT{x, y});
        if (--left == 0) dash = (dash + 1) % pattern.size();
    }
    void line(POINT a, POINT b) {
        int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
        int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
        int err = dx + dy;
        int x = a.x, y = a.y;
        while (x != b.x || y != b.y) {
            add(x, y);
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
};

// The pixels as rectangles: a run of neighbours along a row or a column is one rectangle (a
// rectangle per pixel made a long line cost the fill of as many rectangles).
void pixelPath(cairo_t* cr, const std::vector<POINT>& points) {
    if (points.empty()) return;
    long x0 = points[0].x, y0 = points[0].y, w = 1, h = 1;
    for (size_t i = 1; i < points.size(); ++i) {
        const long x = points[i].x, y = points[i].y;
        if (h == 1 && y == y0 && (x == x0 + w || x == x0 - 1)) {
            if (x < x0) x0 = x;
            ++w;
            continue;
        }
        if (w == 1 && x == x0 && (y == y0 + h || y == y0 - 1)) {
            if (y < y0) y0 = y;
            ++h;
            continue;
        }
        cairo_rectangle(cr, x0, y0, w, h);
        x0 = x;
        y0 = y;
        w = h = 1;
    }
    cairo_rectangle(cr, x0, y0, w, h);
}

// Draws the outline through the points (closed: back to the first) with the DC's pen.
void strokePoints(Canvas& c, const POINT* points, int count, bool closed) {
    DCObject& d = c.dc();
    Pen pen = penOf(d);
    if (pen.null || count < 2) return;
    if (pen.width <= 1) {
        Pixels px;
        px.pattern = dashes(pen.style);
        for (int i = 0; i + 1 < count; ++i) px.line(points[i], points[i + 1]);
        if (closed) px.line(points[count - 1], points[0]);
        c.paintMasked([&](cairo_t* cr) {
            pixelPath(cr, px.on);
            cairo_fill(cr);
        }, nullptr, pen.color, d.state.rop2);
        if (!px.off.empty() && d.state.bkMode == OPAQUE) {
            c.paintMasked([&](cairo_t* cr) {
                pixelPath(cr, px.off);
                cairo_fill(cr);
            }, nullptr, d.state.background, d.state.rop2);
        }
        return;
    }
    c.paintMasked([&](cairo_t* cr) {
        cairo_set_line_width(cr, pen.width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
        if (closed) cairo_close_path(cr);
        cairo_stroke(cr);
    }, nullptr, pen.color, d.state.rop2);
}

void fillPath(Canvas& c, const std::function<void(cairo_t*)>& path) {
    DCObject& d = c.dc();
    HBRUSH brush = brushOf(d);
    c.paintMasked([&](cairo_t* cr) {
        cairo_set_fill_rule(cr, d.state.polyFill == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        path(cr);
        cairo_fill(cr);
    }, brush, 0, d.state.rop2);
}

// Outlines a path with the DC's pen, unless it is the null pen.
void strokePath(Canvas& c, const std::function<void(cairo_t*)>& path) {
    DCObject& d = c.dc();
    Pen pen = penOf(d);
    if (pen.null) return;
    c.paintMasked([&](cairo_t* cr) {
        cairo_set_line_width(cr, pen.width);
        path(cr);
        cairo_stroke(cr);
    }, nullptr, pen.color, d.state.rop2);
}

// Applies a pixel operation to the surface's pixels inside a logical rectangle and the clip.
template <class F>
void eachPixel(Canvas& c, const RECT& logical, F f) {
    DCObject& d = c.dc();
    POINT a = d.targetOf(logical.left, logical.top), b = d.targetOf(logical.right, logical.bottom);
    Region area(RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    area.intersect(c.clip());
    if (area.empty()) return;
    int s = c.scale();
    cairo_surface_t* surface = c.surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (const RECT& r : area.rects()) {
        for (int y = r.top * s; y < r.bottom * s; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
            for (int x = r.left * s; x < r.right * s; ++x) row[x] = 0xFF000000u | f(row[x] & 0xFFFFFF, x / s, y / s);
        }
    }
    cairo_surface_mark_dirty(surface);
}

RECT normalized(int l, int t, int r, int b) {
    return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

}  // namespace

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    if (old) *old = d->state.pos;
    d->state.pos = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    Record rec(dcOf(dc).get(), "LineTo");
    if (rz::rec::Entry* e = rec.entry()) {
        POINT from{0, 0};
        GetCurrentPositionEx(dc, &from);
        e->rect = rec.device(std::min<int>(from.x, x), std::min<int>(from.y, y), std::max<int>(from.x, x) + 1,
                             std::max<int>(from.y, y) + 1);
    }
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    POINT pts[2] = {d->state.pos, POINT{x, y}};
    d->state.pos = pts[1];
    Canvas c(*d);
    if (c.ok()) strokePoints(c, pts, 2, false);
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    Record rec(dcOf(dc).get(), "Polyline");
    if (rz::rec::Entry* e = rec.entry(); e && points && count > 0) {
        RECT b{points[0].x, points[0].y, points[0].x, points[0].y};
        for (int i = 1; i < count; ++i) {
            b = RECT{std::min(b.left, points[i].x), std::min(b.top, points[i].y), std::max(b.right, points[i].x),
                     std::max(b.bottom, points[i].y)};
        }
        e->rect = rec.device(b);
    }
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !points || count < 2) return FALSE;
    Canvas c(*d);
    if (c.ok()) strokePoints(c, points, count, false);
    return TRUE;
}

BOOL PolylineTo(HDC dc, const POINT* points, DWORD count) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !points || count == 0) return FALSE;
    std::vector<POINT> all{d->state.pos};
    all.insert(all.end(), points, points + count);
    d->state.pos = points[count - 1];
    Canvas c(*d);
    if (c.ok()) strokePoints(c, all.data(), static_cast<int>(all.size()), false);
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    Record rec(dcOf(dc).get(), "Polygon");
    if (rz::rec::Entry* e = rec.entry(); e && points && count > 0) {
        RECT b{points[0].x, points[0].y, points[0].x, points[0].y};
        for (int i = 1; i < count; ++i) {
            b = RECT{std::min(b.left, points[i].x), std::min(b.top, points[i].y), std::max(b.right, points[i].x),
                     std::max(b.bottom, points[i].y)};
        }
        e->rect = rec.device(b);
    }
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !points || count < 2) return FALSE;
    Canvas c(*d);
    if (!c.ok()) return TRUE;
    fillPath(c, [&](cairo_t* cr) {
        cairo_move_to(cr, points[0].x, points[0].y);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
        cairo_close_path(cr);
    });
    strokePoints(c, points, count, true);
    return TRUE;
}

BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !points || !counts || polygons <= 0) return FALSE;
    Canvas c(*d);
    if (!c.ok()) return TRUE;
    fillPath(c, [&](cairo_t* cr) {
        const POINT* p = points;
        for (int k = 0; k < polygons; ++k) {
            if (counts[k] < 2) {
                p += std::max(0, counts[k]);
                continue;
            }
            cairo_move_to(cr, p[0].x, p[0].y);
            for (int i = 1; i < counts[k]; ++i) cairo_line_to(cr, p[i].x, p[i].y);
            cairo_close_path(cr);
            p += counts[k];
        }
    });
    const POINT* p = points;
    for (int k = 0; k < polygons; ++k) {
        if (counts[k] > 0) strokePoints(c, p, counts[k], true);
        p += std::max(0, counts[k]);
    }
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    Record rec(dcOf(dc).get(), "Rectangle");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(left, top, right, bottom);
        e->color = brushColor(static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
    }
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    RECT r = normalized(left, top, right, bottom);
    Canvas c(*d);
    if (!c.ok()) return TRUE;
    Pen pen = penOf(*d);
    if (pen.null) {
        // one pixel smaller without a pen, as GDI draws it
        fillPath(c, [&](cairo_t* cr) { cairo_rectangle(cr, r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1); });
        return TRUE;
    }
    int inset = pen.style == PS_INSIDEFRAME ? pen.width / 2 : 0;
    RECT f{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
    if (f.right - f.left > 2 && f.bottom - f.top > 2)
        fillPath(c, [&](cairo_t* cr) { cairo_rectangle(cr, f.left + 1, f.top + 1, f.right - f.left - 2, f.bottom - f.top - 2); });
    POINT corners[4] = {{f.left, f.top}, {f.right - 1, f.top}, {f.right - 1, f.bottom - 1}, {f.left, f.bottom - 1}};
    strokePoints(c, corners, 4, true);
    return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
    Record rec(dcOf(dc).get(), "RoundRect");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(left, top, right, bottom);
        e->color = brushColor(static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
    }
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    RECT r = normalized(left, top, right, bottom);
    Canvas c(*d);
    if (!c.ok()) return TRUE;
    double x0 = r.left + 0.5, y0 = r.top + 0.5, x1 = r.right - 0.5, y1 = r.bottom - 0.5;
    double rx = std::min(width / 2.0, (x1 - x0) / 2), ry = std::min(height / 2.0, (y1 - y0) / 2);
    auto path = [&](cairo_t* cr) {
        auto corner = [&](double cx, double cy, double a0, double a1) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
            cairo_arc(cr, 0, 0, 1, a0, a1);
            cairo_restore(cr);
        };
        corner(x1 - rx, y0 + ry, -M_PI / 2, 0);
        corner(x1 - rx, y1 - ry, 0, M_PI / 2);
        corner(x0 + rx, y1 - ry, M_PI / 2, M_PI);
        corner(x0 + rx, y0 + ry, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    fillPath(c, path);
    strokePath(c, path);
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    Record rec(dcOf(dc).get(), "Ellipse");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(left, top, right, bottom);
        e->color = brushColor(static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
    }
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    RECT r = normalized(left, top, right, bottom);
    Canvas c(*d);
    if (!c.ok() || r.right - r.left < 2 || r.bottom - r.top < 2) return TRUE;
    double cx = (r.left + r.right - 1) / 2.0 + 0.5, cy = (r.top + r.bottom - 1) / 2.0 + 0.5;
    double rx = (r.right - r.left - 1) / 2.0, ry = (r.bottom - r.top - 1) / 2.0;
    auto path = [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    fillPath(c, path);
    strokePath(c, path);
    return TRUE;
}

namespace {
// An arc of the ellipse in the rectangle from the direction of one point to another,
// counter-clockwise as GDI draws it.
BOOL arc(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye, bool pie) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    RECT r = normalized(left, top, right, bottom);
    Canvas c(*d);
    if (!c.ok()) return TRUE;
    double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    double rx = (r.right - r.left - 1) / 2.0, ry = (r.bottom - r.top - 1) / 2.0;
    if (rx <= 0 || ry <= 0) return TRUE;
    double a0 = std::atan2((ys - cy) / ry, (xs - cx) / rx), a1 = std::atan2((ye - cy) / ry, (xe - cx) / rx);
    // the same ray for start and end: the whole ellipse
    if (a0 == a1) a1 = a0 - 2 * 3.14159265358979323846;
    auto path = [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        if (pie) cairo_move_to(cr, 0, 0);
        cairo_arc_negative(cr, 0, 0, 1, a0, a1);
        if (pie) cairo_close_path(cr);
        cairo_restore(cr);
    };
    if (pie) fillPath(c, path);
    strokePath(c, path);
    return TRUE;
}
}  // namespace

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    return arc(dc, left, top, right, bottom, xs, ys, xe, ye, false);
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    return arc(dc, left, top, right, bottom, xs, ys, xe, ye, true);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !rect) return FALSE;
    Record rec(d.get(), "FillRect");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(*rect);
        e->color = brushColor(brush);
    }
    Canvas c(*d);
    if (!c.ok()) return TRUE;
    if (!c.setBrush(brush)) return TRUE;
    cairo_rectangle(c.cr(), rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    cairo_fill(c.cr());
    return TRUE;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !rect) return FALSE;
    Record rec(d.get(), "FrameRect");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(*rect);
        e->color = brushColor(brush);
    }
    Canvas c(*d);
    if (!c.ok() || rect->right <= rect->left || rect->bottom <= rect->top) return TRUE;
    if (!c.setBrush(brush)) return TRUE;
    const RECT& r = *rect;
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, 1);
    cairo_rectangle(cr, r.left, r.bottom - 1, r.right - r.left, 1);
    cairo_rectangle(cr, r.left, r.top + 1, 1, r.bottom - r.top - 2);
    cairo_rectangle(cr, r.right - 1, r.top + 1, 1, r.bottom - r.top - 2);
    cairo_fill(cr);
    return TRUE;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
    Record rec(dcOf(dc).get(), "InvertRect");
    if (rz::rec::Entry* e = rec.entry(); e && rect) e->rect = rec.device(*rect);
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !rect) return FALSE;
    Canvas c(*d);
    if (c.ok()) eachPixel(c, *rect, [](uint32_t p, int, int) { return ~p & 0xFFFFFF; });
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    Record rec(dcOf(dc).get(), "DrawFocusRect");
    if (rz::rec::Entry* e = rec.entry(); e && rect) e->rect = rec.device(*rect);
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !rect) return FALSE;
    Canvas c(*d);
    if (!c.ok()) return TRUE;
    const RECT& r = *rect;
    POINT o = d->targetOf(0, 0);
    // every other pixel of the frame, counted from the rectangle's corner
    auto dotted = [&](uint32_t p, int x, int y) {
        int lx = x - o.x, ly = y - o.y;
        bool edge = lx == r.left || lx == r.right - 1 || ly == r.top || ly == r.bottom - 1;
        return edge && ((lx - r.left + ly - r.top) % 2 == 0) ? (~p & 0xFFFFFF) : p;
    };
    eachPixel(c, RECT{r.left, r.top, r.right, r.top + 1}, dotted);
    eachPixel(c, RECT{r.left, r.bottom - 1, r.right, r.bottom}, dotted);
    eachPixel(c, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, dotted);
    eachPixel(c, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, dotted);
    return TRUE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    Record rec(dcOf(dc).get(), "FillRgn");
    if (rz::rec::Entry* e = rec.entry()) {
        RECT box{0, 0, 0, 0};
        GetRgnBox(region, &box);
        e->rect = rec.device(box);
        e->color = brushColor(brush);
    }
    std::shared_ptr<DCObject> d = dcOf(dc);
    const Region* r = regionOf(region);
    if (!d || !r) return FALSE;
    Canvas c(*d);
    if (!c.ok() || !c.setBrush(brush)) return TRUE;
    for (const RECT& rc : r->rects()) cairo_rectangle(c.cr(), rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    cairo_fill(c.cr());
    return TRUE;
}

BOOL PaintRgn(HDC dc, HRGN region) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    return d ? FillRgn(dc, region, static_cast<HBRUSH>(d->state.brush)) : FALSE;
}

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height) {
    const Region* r = regionOf(region);
    if (!r) return FALSE;
    // the frame is the region less itself shrunk by the frame's size
    Region inner = *r;
    for (const RECT& rc : r->rects()) {
        inner.subtract(RECT{rc.left, rc.top, rc.left + width, rc.bottom});
        inner.subtract(RECT{rc.right - width, rc.top, rc.right, rc.bottom});
        inner.subtract(RECT{rc.left, rc.top, rc.right, rc.top + height});
        inner.subtract(RECT{rc.left, rc.bottom - height, rc.right, rc.bottom});
    }
    Region frame = *r;
    frame.subtract(inner);
    HRGN tmp = makeRegion(frame);
    BOOL ok = FillRgn(dc, tmp, brush);
    DeleteObject(tmp);
    return ok;
}

BOOL InvertRgn(HDC dc, HRGN region) {
    const Region* r = regionOf(region);
    if (!r) return FALSE;
    for (const RECT& rc : r->rects()) InvertRect(dc, &rc);
    return TRUE;
}
