// Device contexts: memory and window DCs, their state and clipping, and the canvas of one
// drawing call (see wingdi.h and canvas.h).
#include "gdi/canvas.h"
#include "gdi/dc.h"
#include "gdi/recording.h"
#include "window/internal.h"

#include <win32/display.h>
#include <win32/printer.h>
#include <win32/thread.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace rz::gdi {

namespace {

// Hands out device contexts as handles and keeps, for each, what it may draw on, how it is clipped
// and which objects are selected in it. A handle is a key into one table behind a mutex; dcOf
// turns it into a shared DCObject, and the public calls work on that. A drawing call builds a
// Canvas on the object, which locks the target, clips it to drawable() and shifts logical
// coordinates by the origins. Regions live in two frames: visible is in the coordinates of the
// target surface, the clip in those of the DC, and origin is the shift between them. A state that
// holds selected objects is counted through select or retainSelections and given up through
// releaseSelections.
struct DCTable {
    std::mutex mu;
    std::unordered_map<HDC, std::shared_ptr<DCObject>> dcs;
    uintptr_t next = 0x30000000;
};

// The table is allocated once and not deleted, so DC calls made while static objects are being
// destroyed at exit still find it.
DCTable& dcTable() {
    static DCTable* t = new DCTable;
    return *t;
}

// Takes a share in the DC and gives it a new handle. The counter moves up by 8 each time, so the
// first handle is 0x30000008 and the handle of a deleted DC is not given to a later one.
HDC addDC(std::shared_ptr<DCObject> dc) {
    DCTable& t = dcTable();
    std::lock_guard<std::mutex> lock(t.mu);
    t.next += 8;
    auto h = reinterpret_cast<HDC>(t.next);
    t.dcs[h] = std::move(dc);
    return h;
}

// Removes the DC from the table and passes the table's share to the caller. The object is then
// destroyed outside the lock, when the last holder lets go; an unknown handle gives null.
std::shared_ptr<DCObject> takeDC(HDC h) {
    DCTable& t = dcTable();
    std::lock_guard<std::mutex> lock(t.mu);
    auto it = t.dcs.find(h);
    if (it == t.dcs.end()) return nullptr;
    std::shared_ptr<DCObject> dc = std::move(it->second);
    t.dcs.erase(it);
    return dc;
}

// Goes through select rather than setting the fields, so that the stock objects' counts match the
// later releaseSelections. Expects a state with nothing selected yet, or one whose old objects are
// counted.
void defaultState(DCState& s) {
    select(s, GetStockObject(BLACK_PEN), objectOf(GetStockObject(BLACK_PEN)));
    select(s, GetStockObject(WHITE_BRUSH), objectOf(GetStockObject(WHITE_BRUSH)));
    select(s, GetStockObject(SYSTEM_FONT), objectOf(GetStockObject(SYSTEM_FONT)));
}

// A memory DC starts with a monochrome bitmap of one pixel, as on Windows.
HGDIOBJ defaultBitmap() {
    // Made on the first call and shared by all new memory DCs, so its count of selections can be
    // above one.
    static HGDIOBJ h = [] {
        auto b = newBitmap(1, 1, true);
        return addObject(b, true);
    }();
    return h;
}

// Turns each pixel into pure black or white by its weighted brightness. Pure red gives 255 * 30 /
// 100 = 76 and becomes black; pure green gives 150 and becomes white.
void thresholdMono(cairo_surface_t* s) {
    // Cairo wants a flush before its pixels are touched directly and mark_dirty afterwards;
    // without them pending drawing or cached contents could disagree with the memory.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            int luma = (static_cast<int>((p >> 16) & 0xFF) * 30 + static_cast<int>((p >> 8) & 0xFF) * 59 +
                        static_cast<int>(p & 0xFF) * 11) / 100;
            row[x] = luma >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

// Saved states hold counts of their own from SaveDC, so they are released too. Otherwise a bitmap
// left in a saved state would still look selected and SelectObject would refuse it elsewhere.
DCObject::~DCObject() {
    releaseSelections(state);
    for (DCState& s : saved) releaseSelections(s);
}

// The visible region cut by the clip, in surface coordinates. The clip is kept relative to the DC,
// so a copy is shifted by origin first: with origin (104, 74) a clip starting at (0, 0) starts at
// (104, 74) here.
Region DCObject::drawable() const {
    Region r = visible;
    if (state.hasClip) {
        Region c = state.clip;
        c.offset(origin.x, origin.y);
        r.intersect(c);
    }
    return r;
}

// Returns a share, not a bare pointer, so the DC stays alive through the caller's work even if
// another thread deletes the handle meanwhile. The lock covers the lookup alone, not the state
// that the caller then changes.
std::shared_ptr<DCObject> dcOf(HDC dc) {
    DCTable& t = dcTable();
    std::lock_guard<std::mutex> lock(t.mu);
    auto it = t.dcs.find(dc);
    return it == t.dcs.end() ? nullptr : it->second;
}

// Puts an object into the slot for its type and moves the selection count from the old object to
// the new one. A null object leaves the state as it was.
void select(DCState& s, HGDIOBJ handle, std::shared_ptr<Object> o) {
    if (!o) return;
    // Counted up before the old object is counted down, so selecting the object that is already
    // there goes from 1 to 2 and back to 1 without passing through 0.
    o->selected++;
    auto swap = [&](HGDIOBJ& slot, auto& object, auto typed) {
        if (object) object->selected--;
        slot = handle;
        object = typed;
    };
    switch (o->type) {
    case OBJ_PEN: swap(s.pen, s.penObject, std::static_pointer_cast<PenObject>(o)); break;
    case OBJ_BRUSH: swap(s.brush, s.brushObject, std::static_pointer_cast<BrushObject>(o)); break;
    case OBJ_FONT: swap(s.font, s.fontObject, std::static_pointer_cast<FontObject>(o)); break;
    case OBJ_BITMAP: swap(s.bitmap, s.bitmapObject, std::static_pointer_cast<BitmapObject>(o)); break;
    // A type with no slot in the state, such as a region, gets its count back unchanged.
    default: o->selected--; break;
    }
}

// Gives up the counts and drops the objects, but leaves the handles in place. As the pointers are
// reset, a second call on the same state does nothing.
void releaseSelections(DCState& s) {
    if (s.penObject) s.penObject->selected--;
    if (s.brushObject) s.brushObject->selected--;
    if (s.fontObject) s.fontObject->selected--;
    if (s.bitmapObject) s.bitmapObject->selected--;
    s.penObject.reset();
    s.brushObject.reset();
    s.fontObject.reset();
    s.bitmapObject.reset();
}

// Needed after a DCState is copied: the copy shares the objects, but copying does not raise their
// selected counts. Without it the later releaseSelections would count them down once too often.
void retainSelections(DCState& s) {
    if (s.penObject) s.penObject->selected++;
    if (s.brushObject) s.brushObject->selected++;
    if (s.fontObject) s.fontObject->selected++;
    if (s.bitmapObject) s.bitmapObject->selected++;
}

// Window DCs.

HDC windowDC(HWND h, bool wholeWindow, bool clipChildren, bool clipSiblings, const Region* intersect,
             const Region* exclude) {
    // Starts out measure-only, on which a Canvas draws nothing. It stays so for a null window, and
    // for one that fails the buffer test further down.
    auto dc = std::make_shared<DCObject>();
    dc->kind = DCObject::Window;
    dc->window = h;
    dc->whole = wholeWindow;
    dc->measureOnly = true;
    if (h) {
        auto& s = rz::win::state();
        // The window pointers are used within this lock alone; what the DC needs later is copied
        // into it as handles, regions and the shared buffer.
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        rz::win::Window* w = rz::win::find(h);
        if (!w) return nullptr;
        rz::win::Window* top = rz::win::topOf(w);
        dc->top = top->h;
        // Origin of the DC within the top-level window, whose buffer its children share. A window
        // at (100, 50) with its client area at (4, 24) gets (104, 74) for a client DC and (100,
        // 50) for a whole-window one.
        POINT o = rz::win::originInTop(*w);
        if (!wholeWindow) {
            o.x += w->client.left;
            o.y += w->client.top;
        }
        dc->origin = o;
        dc->visible = rz::win::visibleRegion(*w, !wholeWindow, clipChildren, clipSiblings);
        // Both optional regions come relative to the DC, while visible is relative to the
        // top-level window, so copies are shifted by the origin and the caller's regions stay
        // untouched.
        if (intersect) {
            Region i = *intersect;
            i.offset(o.x, o.y);
            dc->visible.intersect(i);
        }
        if (exclude) {
            Region e = *exclude;
            e.offset(o.x, o.y);
            dc->visible.subtract(e);
        }
        // Pixels are reachable only from the thread that owns the top-level window, and only while
        // that window is on screen and has a buffer. From elsewhere the DC can still be queried
        // and measured with.
        if (top->buffer && top->onScreen && top->thread == GetCurrentThreadId()) {
            dc->buffer = top->buffer;
            dc->measureOnly = false;
        }
    }
    defaultState(dc->state);
    return addDC(dc);
}

// A client DC narrowed to the update region. The window's own style decides whether children and
// siblings are cut out of it.
HDC paintDC(HWND h, const Region& update) {
    DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    HDC hdc = windowDC(h, false, (style & WS_CLIPCHILDREN) != 0, (style & WS_CLIPSIBLINGS) != 0, &update, nullptr);
    if (std::shared_ptr<DCObject> dc = dcOf(hdc)) {
        dc->paint = true;
        // The recording is what releaseWindowDC later passes to finishPaint. It is made when the
        // DC has no pixels to draw on, or when on-screen drawing is recorded as well.
        if (dc->measureOnly || recordsOnScreen()) dc->record = std::make_shared<std::vector<rz::rec::Entry>>();
    }
    return hdc;
}

// Ends a window DC: takes it out of the table, reports its area as changed and delivers a paint
// recording. Any other handle, a memory DC's included, gives false and stays valid.
bool releaseWindowDC(HDC h) {
    std::shared_ptr<DCObject> dc;
    {
        // The lock ends with this block, before damage and finishPaint run. The mutex is not
        // recursive, so looking up a DC from inside them would otherwise deadlock.
        DCTable& t = dcTable();
        std::lock_guard<std::mutex> lock(t.mu);
        auto it = t.dcs.find(h);
        if (it == t.dcs.end() || it->second->kind != DCObject::Window) return false;
        dc = std::move(it->second);
        t.dcs.erase(it);
    }
    // The whole box of the visible region is reported, whether or not anything was drawn. An empty
    // region is left out.
    if (dc->buffer && !dc->visible.empty()) rz::win::damage(dc->top, dc->visible.box());
    if (dc->paint && dc->record) finishPaint(dc->window, *dc->record);
    return true;
}

HWND windowOfDC(HDC h) {
    std::shared_ptr<DCObject> dc = dcOf(h);
    return dc ? dc->window : nullptr;
}

// Moves the part of source that lies in bounds by (dx, dy), writing only inside valid, which is
// the destination area in client coordinates. Without a buffer the call does nothing.
void scrollPixels(HWND h, const RECT& source, const RECT& bounds, int dx, int dy, const Region& valid) {
    HDC hdc = windowDC(h, false, false, false, nullptr, nullptr);
    // Taken out of the table at once: the DC is needed here just for its origin and buffer, and
    // leaves with this function. releaseWindowDC is bypassed, so the damage is reported by hand at
    // the end.
    std::shared_ptr<DCObject> dc = takeDC(hdc);
    if (!dc || !dc->buffer) return;
    {
        std::lock_guard<std::mutex> lock(dc->buffer->mu);
        cairo_surface_t* surface = dc->buffer->surface;
        if (!surface) return;
        int scale = dc->buffer->scale;
        RECT src = intersectRects(source, bounds);
        int w = src.right - src.left, hgt = src.bottom - src.top;
        if (w > 0 && hgt > 0) {
            // through a copy: Cairo does not read and write one surface at once
            cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w * scale, hgt * scale);
            cairo_surface_set_device_scale(copy, scale, scale);
            cairo_t* c = cairo_create(copy);
            cairo_set_source_surface(c, surface, -(src.left + dc->origin.x), -(src.top + dc->origin.y));
            cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
            cairo_paint(c);
            cairo_destroy(c);
            cairo_t* cr = cairo_create(surface);
            // The clip is the set of destination rectangles, so pixels that were moved but are not
            // valid at their new place do not overwrite the buffer.
            for (const RECT& r : valid.rects()) {
                cairo_rectangle(cr, r.left + dc->origin.x, r.top + dc->origin.y, r.right - r.left, r.bottom - r.top);
            }
            cairo_clip(cr);
            // Places the copy's corner at the source corner plus the shift: src.left 10, dx -4 and
            // origin 104 put it at 110.
            cairo_set_source_surface(cr, copy, src.left + dx + dc->origin.x, src.top + dy + dc->origin.y);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_destroy(copy);
        }
    }
    // Reported after the buffer's lock is dropped, in the coordinates of the top-level window.
    RECT moved = valid.box();
    rz::win::damage(dc->top, RECT{moved.left + dc->origin.x, moved.top + dc->origin.y, moved.right + dc->origin.x,
                                  moved.bottom + dc->origin.y});
}

// The canvas.

Canvas::Canvas(DCObject& dc) : dc_(dc) {
    // Measure-only DCs get neither surface nor lock.
    if (dc.measureOnly) return;
    if (dc.kind == DCObject::Window) {
        if (!dc.buffer) return;
        lock_ = std::unique_lock<std::mutex>(dc.buffer->mu);
        surface_ = dc.buffer->surface;
        scale_ = dc.buffer->scale;
    } else if (dc.page) {
        surface_ = dc.page;  // device-scaled to the printer's pixels
    } else {
        if (!dc.state.bitmapObject) return;
        lock_ = std::unique_lock<std::mutex>(dc.state.bitmapObject->mu);
        // Done under the lock and before the surface is read; the destructor makes the matching
        // writeBack once drawing is over.
        dc.state.bitmapObject->bringIn();
        surface_ = dc.state.bitmapObject->surface;
        mono_ = dc.state.bitmapObject->mono;
    }
    if (!surface_) return;
    clip_ = dc.drawable();
    if (dc.page) {
        clip_.intersect(RECT{0, 0, dc.printerPage.cx, dc.printerPage.cy});
    } else if (dc.kind == DCObject::Memory) {
        // The bitmap's own size bounds the clip as well, since paintMasked and others write to its
        // memory directly.
        clip_.intersect(RECT{0, 0, dc.state.bitmapObject->width, dc.state.bitmapObject->height});
    }
    if (clip_.empty()) return;
    cr_ = cairo_create(surface_);
    // Clipped before the translation below, as these rectangles are already in surface
    // coordinates.
    for (const RECT& r : clip_.rects()) cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_clip(cr_);
    // Logical to surface coordinates: with origin 104, window origin 10 and viewport origin 3,
    // logical x 10 lands on 107. BrushSampler and setBrush must use the same sum, or patterns
    // shift against the shapes.
    cairo_translate(cr_, dc.origin.x - dc.state.windowOrg.x + dc.state.viewportOrg.x,
                    dc.origin.y - dc.state.windowOrg.y + dc.state.viewportOrg.y);
    // Edges stay on whole pixels, with no blended colours along them.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

// Finishes a bitmap's drawing. The members outlive this body, so lock_ is still held while the
// pixels are thresholded and written back.
Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
    if (!surface_ || dc_.kind != DCObject::Memory || !dc_.state.bitmapObject || dc_.page) return;
    // Without a context nothing was drawn through Cairo, so there is nothing to write back.
    if (cr_) {
        cairo_surface_flush(surface_);
        // Brings whatever colours were drawn back to black and white before the bitmap is written
        // back.
        if (mono_) thresholdMono(surface_);
        dc_.state.bitmapObject->writeBack();
    }
}

void Canvas::setColor(COLORREF c) const {
    COLORREF k = color(c);
    cairo_set_source_rgb(cr_, red(k), green(k), blue(k));
}

namespace {

// Builds one 8 by 8 tile. The caller owns it. Lines lie in row 7 and column 7 and on the
// diagonals, which BrushSampler::at repeats by arithmetic; the two must agree, or a hatch would
// look different from one raster operation to another.
cairo_surface_t* hatchSurface(int hatch, COLORREF fore, COLORREF back, bool transparent) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(s);
    // Left out in transparent mode, the gaps keep alpha 0 and the target shows through; this is
    // why the tile is ARGB32.
    if (!transparent) {
        cairo_set_source_rgb(cr, red(back), green(back), blue(back));
        cairo_paint(cr);
    }
    cairo_set_source_rgb(cr, red(fore), green(fore), blue(fore));
    for (int i = 0; i < 8; ++i) {
        bool h = hatch == HS_HORIZONTAL || hatch == HS_CROSS;
        bool v = hatch == HS_VERTICAL || hatch == HS_CROSS;
        bool f = hatch == HS_FDIAGONAL || hatch == HS_DIAGCROSS;
        bool b = hatch == HS_BDIAGONAL || hatch == HS_DIAGCROSS;
        if (h) cairo_rectangle(cr, i, 7, 1, 1);
        if (v) cairo_rectangle(cr, 7, i, 1, 1);
        if (f) cairo_rectangle(cr, i, i, 1, 1);
        if (b) cairo_rectangle(cr, 7 - i, i, 1, 1);
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    return s;
}

// A monochrome pattern in the DC's colours: 0 bits the text colour, 1 bits the background's.
cairo_surface_t* colouredPattern(const BitmapObject& b, COLORREF text, COLORREF back) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, b.width, b.height);
    cairo_surface_flush(b.surface);
    const unsigned char* src = cairo_image_surface_get_data(b.surface);
    int srcStride = cairo_image_surface_get_stride(b.surface);
    unsigned char* dst = cairo_image_surface_get_data(s);
    int dstStride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < b.height; ++y) {
        auto* in = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(y) * static_cast<size_t>(srcStride));
        auto* out = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * static_cast<size_t>(dstStride));
        // Alpha is masked off first, since an opaque black pixel is not zero as a whole 32-bit
        // word.
        for (int x = 0; x < b.width; ++x) out[x] = (in[x] & 0xFFFFFF) ? pixelOf(back) : pixelOf(text);
    }
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace

// Makes the brush the source of cr_. False means there is nothing to paint with, and the caller
// must skip the shape: the context would still hold its former source.
bool Canvas::setBrush(HBRUSH brush) const {
    HBRUSH h = brush;
    std::shared_ptr<BrushObject> b = objectAs<BrushObject>(h, OBJ_BRUSH);
    if (!b) {
        // a COLOR_ index + 1 stands for the system colour's brush
        auto v = reinterpret_cast<intptr_t>(brush);
        // So the value 6 means system colour 5. Larger values that are no brush handle leave b
        // null and fail below.
        if (v > 0 && v <= 31) b = objectAs<BrushObject>(GetSysColorBrush(static_cast<int>(v - 1)), OBJ_BRUSH);
    }
    if (!b || b->brush.lbStyle == BS_NULL) return false;
    const DCState& st = dc_.state;
    // Tested before the solid style because this stock brush takes its colour from the DC at the
    // time of drawing, not from the brush object.
    if (h == GetStockObject(DC_BRUSH)) {
        setColor(st.dcBrush);
        return true;
    }
    if (b->brush.lbStyle == BS_SOLID) {
        setColor(b->brush.lbColor);
        return true;
    }
    cairo_surface_t* tile = nullptr;
    if (b->brush.lbStyle == BS_HATCHED) {
        tile = hatchSurface(static_cast<int>(b->brush.lbHatch), color(b->brush.lbColor), color(st.background),
                            st.bkMode == TRANSPARENT);
    } else if (b->pattern) {
        // A new tile or one more reference, so that the destroy at the end is right in both cases
        // and does not free the brush's bitmap.
        tile = b->pattern->mono ? colouredPattern(*b->pattern, color(st.text), color(st.background))
                                : cairo_surface_reference(b->pattern->surface);
    }
    if (!tile) return false;
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    // the pattern's origin is the brush origin, in device coordinates
    cairo_matrix_t m;
    // A Cairo pattern matrix maps user space to the pattern, hence the minus. With brush origin 2
    // and window origin 10, logical x 12 is device x 2 and reads tile column 0.
    cairo_matrix_init_translate(&m, -(st.brushOrg.x + st.windowOrg.x - st.viewportOrg.x),
                                -(st.brushOrg.y + st.windowOrg.y - st.viewportOrg.y));
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr_, p);
    cairo_pattern_destroy(p);
    cairo_surface_destroy(tile);
    return true;
}

// Paints a shape with a brush, or with colour c when brush is null, under a raster operation.
// Plain copying goes straight through Cairo; the others are worked out pixel by pixel, since they
// combine with what is already there. The shape callback may be run on a separate mask context, so
// it must draw on the context it is given.
void Canvas::paintMasked(const std::function<void(cairo_t*)>& shape, HBRUSH brush, COLORREF c, int rop2) {
    if (!cr_ || rop2 == R2_NOP) return;
    if (rop2 == R2_COPYPEN) {
        if (brush) {
            if (!setBrush(brush)) return;
        } else {
            setColor(c);
        }
        shape(cr_);
        return;
    }
    if (!raster()) {
        // a page of paper is white wherever nothing is drawn, and what is drawn cannot be read
        // back: the pen or brush combines with white
        COLORREF fill = brush ? brushColor(brush) : c;
        if (fill == CLR_INVALID) fill = RGB(0, 0, 0);
        // White stands in for the destination: a red pen with R2_MASKPEN stays red, while
        // R2_MERGEPEN turns white.
        uint32_t out = rop2Pixel(rop2, pixelOf(color(fill)), 0xFFFFFF);
        // The bits of rop2 - 1 are a truth table indexed by 2 * pen + destination. The result
        // depends on the destination when the bits for destination 1 differ from those for 0:
        // R2_XORPEN is 7, so 6 or 0110 gives 1 against 4, while R2_WHITE gives 5 against 5.
        bool usesDest = ((((rop2 - 1) & 15) >> 1) & 5) != (((rop2 - 1) & 15) & 5);
        // White made from the paper counts as no change and must not cover earlier drawing.
        // R2_WHITE does not use the destination, so it still paints.
        if (usesDest && out == 0xFFFFFF) return;
        setColor(colorOf(out));
        shape(cr_);
        return;
    }
    // the shape's pixels in device pixels of the surface
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_matrix_t matrix;
    // The mask has its own context, so the logical-to-surface transform is carried over to it.
    cairo_get_matrix(cr_, &matrix);
    cairo_restore(cr_);
    // The mask covers just the clip's box, in real pixels: a box 50 units wide at scale 2 needs
    // 100.
    RECT box = clip_.box();
    int w = (box.right - box.left) * scale_, h = (box.bottom - box.top) * scale_;
    if (w <= 0 || h <= 0) return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(mask);
    cairo_set_antialias(m, CAIRO_ANTIALIAS_NONE);
    // Calls made later apply to coordinates first, so a point goes through the DC's transform,
    // then is moved relative to the box, then scaled to pixels.
    cairo_scale(m, scale_, scale_);
    cairo_translate(m, -box.left, -box.top);
    cairo_transform(m, &matrix);
    cairo_set_source_rgb(m, 1, 1, 1);
    shape(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    cairo_surface_flush(surface_);
    // Given the surface's kind, so that on a monochrome bitmap the brush's colours are reduced
    // before they are combined.
    BrushSampler sampler(dc_, brush, mono_);
    uint32_t pen = pixelOf(color(c));
    const unsigned char* md = cairo_image_surface_get_data(mask);
    int ms = cairo_image_surface_get_stride(mask);
    unsigned char* sd = cairo_image_surface_get_data(surface_);
    int ss = cairo_image_surface_get_stride(surface_);
    int sw = cairo_image_surface_get_width(surface_), sh = cairo_image_surface_get_height(surface_);
    for (int y = 0; y < h; ++y) {
        int ty = box.top * scale_ + y;
        if (ty < 0 || ty >= sh) continue;
        auto* row = reinterpret_cast<uint32_t*>(sd + static_cast<size_t>(ty) * static_cast<size_t>(ss));
        for (int x = 0; x < w; ++x) {
            if (md[static_cast<size_t>(y) * static_cast<size_t>(ms) + static_cast<size_t>(x)] < 128) continue;
            int tx = box.left * scale_ + x;
            // The mask was drawn without a clip, so each pixel is tested here. The region is in
            // units, hence the division: box left 10, scale 2 and x 3 give pixel 23, which is
            // tested as unit 11.
            if (tx < 0 || tx >= sw || !clip_.contains(tx / scale_, ty / scale_)) continue;
            uint32_t p = brush ? sampler.at(tx / scale_, ty / scale_) : pen;
            // The operation works on the 24 colour bits; the top byte is set again so the pixel
            // stays opaque.
            row[tx] = 0xFF000000u | rop2Pixel(rop2, p, row[tx] & 0xFFFFFF);
        }
    }
    cairo_surface_mark_dirty(surface_);
    cairo_surface_destroy(mask);
}

// Works out once what at() needs for each pixel: one colour, a hatch or a pattern. Brush values
// resolve as in Canvas::setBrush, so that both ways of painting choose the same brush.
BrushSampler::BrushSampler(const DCObject& dc, HBRUSH brush, bool monoTarget) {
    std::shared_ptr<BrushObject> b = objectAs<BrushObject>(brush, OBJ_BRUSH);
    if (!b) {
        auto v = reinterpret_cast<intptr_t>(brush);
        if (v > 0 && v <= 31) b = objectAs<BrushObject>(GetSysColorBrush(static_cast<int>(v - 1)), OBJ_BRUSH);
    }
    auto conv = [&](COLORREF c) { return pixelOf(monoTarget ? monoOf(c) : c); };
    if (!b || b->brush.lbStyle == BS_NULL) {
        null_ = true;
        return;
    }
    const DCState& st = dc.state;
    // Tile origin in surface coordinates, DC origin included, because at() is asked about surface
    // units and not logical ones.
    origin_ = POINT{dc.origin.x + st.viewportOrg.x - st.windowOrg.x + st.brushOrg.x,
                    dc.origin.y + st.viewportOrg.y - st.windowOrg.y + st.brushOrg.y};
    if (brush == GetStockObject(DC_BRUSH)) {
        color_ = conv(st.dcBrush);
    } else if (b->brush.lbStyle == BS_SOLID) {
        color_ = conv(b->brush.lbColor);
    } else if (b->brush.lbStyle == BS_HATCHED) {
        solid_ = false;
        hatch_ = static_cast<int>(b->brush.lbHatch);
        fore_ = conv(b->brush.lbColor);
        back_ = conv(st.background);
        transparentHatch_ = st.bkMode == TRANSPARENT;
    } else if (b->pattern) {
        solid_ = false;
        pattern_ = b->pattern;
        monoPattern_ = b->pattern->mono;
        fore_ = conv(st.text);
        back_ = conv(st.background);
        // at() reads the pattern's memory directly, so pending drawing is settled here once
        // instead of at each pixel.
        cairo_surface_flush(pattern_->surface);
    }
}

// The brush's colour at a point of the surface, given in units and not in scaled pixels.
uint32_t BrushSampler::at(int x, int y) const {
    if (solid_) return color_;
    // The remainder of a negative number is negative in C++, so 8 is added and the remainder taken
    // again: 3 units left of the origin gives -3, then 5. Tiles thus continue evenly on both sides
    // of the origin.
    int px = ((x - origin_.x) % 8 + 8) % 8, py = ((y - origin_.y) % 8 + 8) % 8;
    if (hatch_ >= 0) {
        bool on = false;
        switch (hatch_) {
        case HS_HORIZONTAL: on = py == 7; break;
        case HS_VERTICAL: on = px == 7; break;
        case HS_FDIAGONAL: on = px == py; break;
        case HS_BDIAGONAL: on = px == 7 - py; break;
        case HS_CROSS: on = px == 7 || py == 7; break;
        case HS_DIAGCROSS: on = px == py || px == 7 - py; break;
        default: break;
        }
        return on ? fore_ : back_;
    }
    if (!pattern_ || pattern_->width <= 0 || pattern_->height <= 0) return 0;
    int bx = ((x - origin_.x) % pattern_->width + pattern_->width) % pattern_->width;
    int by = ((y - origin_.y) % pattern_->height + pattern_->height) % pattern_->height;
    const unsigned char* d = cairo_image_surface_get_data(pattern_->surface);
    int stride = cairo_image_surface_get_stride(pattern_->surface);
    uint32_t p = reinterpret_cast<const uint32_t*>(d + static_cast<size_t>(by) * static_cast<size_t>(stride))[bx] & 0xFFFFFF;
    // Same rule as colouredPattern: a set pixel takes the background colour, a clear one the text
    // colour.
    if (monoPattern_) return p ? back_ : fore_;
    return p;
}

}  // namespace rz::gdi

using namespace rz::gdi;

// Makes a memory DC with the default objects and the one-pixel bitmap.
HDC CreateCompatibleDC(HDC from) {
    auto dc = std::make_shared<DCObject>();
    dc->kind = DCObject::Memory;
    std::shared_ptr<DCObject> source = from ? dcOf(from) : nullptr;
    // Recording follows the source DC. Without a source, or with a handle that is not known, it
    // depends on whether screen drawing is recorded or no backend is there.
    if (source ? source->record != nullptr : (recordsOnScreen() || !rz::win::backend())) {
        dc->record = std::make_shared<std::vector<rz::rec::Entry>>();
    }
    defaultState(dc->state);
    select(dc->state, defaultBitmap(), objectOf(defaultBitmap()));
    // Matches the one-pixel bitmap. SelectObject widens it when a real bitmap comes in, so drawing
    // before that reaches one pixel at most.
    dc->visible = Region(RECT{0, 0, 1, 1});
    return addDC(dc);
}

BOOL DeleteDC(HDC dc) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    // Window DCs need their damage and recording delivered, so they take that way out instead of
    // just leaving the table.
    if (d->kind == DCObject::Window) return releaseWindowDC(dc) ? TRUE : FALSE;
    takeDC(dc);
    return TRUE;
}

// Returns the handle that was selected before, for the caller to put back. The old handle is read
// before select overwrites it. A region has no slot and becomes the clip instead, with the region
// kind as the result.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    std::shared_ptr<Object> o = objectOf(object);
    if (!d || !o) return nullptr;
    DCState& s = d->state;
    switch (o->type) {
    case OBJ_PEN: {
        HGDIOBJ old = s.pen;
        select(s, object, o);
        return old;
    }
    case OBJ_BRUSH: {
        HGDIOBJ old = s.brush;
        select(s, object, o);
        return old;
    }
    case OBJ_FONT: {
        HGDIOBJ old = s.font;
        select(s, object, o);
        return old;
    }
    case OBJ_BITMAP: {
        if (d->kind != DCObject::Memory) return nullptr;
        auto b = std::static_pointer_cast<BitmapObject>(o);
        // a bitmap lives in one DC at a time
        if (b->selected.load() > 0 && object != s.bitmap && !b->stock) return nullptr;
        HGDIOBJ old = s.bitmap;
        select(s, object, o);
        // The drawable area follows the bitmap's size.
        d->visible = Region(RECT{0, 0, b->width, b->height});
        return old;
    }
    case OBJ_REGION: {
        int kind = SelectClipRgn(dc, static_cast<HRGN>(object));
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(kind));
    }
    default: return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return nullptr;
    switch (type) {
    case OBJ_PEN: return d->state.pen;
    case OBJ_BRUSH: return d->state.brush;
    case OBJ_FONT: return d->state.font;
    case OBJ_BITMAP: return d->state.bitmap;
    // The palette slot starts out empty, and the default palette is reported until one is
    // selected.
    case OBJ_PAL: return d->state.palette ? d->state.palette : GetStockObject(DEFAULT_PALETTE);
    default: return nullptr;
    }
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground) {
    (void)forceBackground;  // no system palette to give way in
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || GetObjectType(palette) != OBJ_PAL) return nullptr;
    HGDIOBJ old = GetCurrentObject(dc, OBJ_PAL);
    // Just the handle is kept; unlike pens or bitmaps, a palette takes no part in the selection
    // counts.
    d->state.palette = palette;
    return static_cast<HPALETTE>(old);
}

UINT RealizePalette(HDC dc) {
    (void)dc;
    return 0;
}

// Pushes a copy of the state and returns the new depth, which is the level RestoreDC takes: the
// first save returns 1.
int SaveDC(HDC dc) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return 0;
    d->saved.push_back(d->state);
    retainSelections(d->saved.back());
    return static_cast<int>(d->saved.size());
}

// Goes back to a saved level and drops it along with the levels above it.
BOOL RestoreDC(HDC dc, int saved) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    int n = static_cast<int>(d->saved.size());
    // Negative values count back from the top: with three levels, -1 is level 3 and -3 is level 1.
    // Zero falls outside the range and fails.
    int level = saved < 0 ? n + saved + 1 : saved;
    if (level < 1 || level > n) return FALSE;
    releaseSelections(d->state);
    // Copied before the loop below, which resets the object pointers of this very level. The copy
    // keeps the objects alive until retainSelections counts them for the current state again.
    d->state = d->saved[static_cast<size_t>(level - 1)];
    for (int i = level - 1; i < n; ++i) releaseSelections(d->saved[static_cast<size_t>(i)]);
    retainSelections(d->state);
    d->saved.resize(static_cast<size_t>(level - 1));
    // a memory DC shows its bitmap; a printer DC keeps its page whatever bitmap it holds
    if (d->kind == DCObject::Memory && d->state.bitmapObject && d->printerPage.cx == 0)
        d->visible = Region(RECT{0, 0, d->state.bitmapObject->width, d->state.bitmapObject->height});
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    // A page width above zero marks a printer DC. Indexes not handled here, such as BITSPIXEL,
    // fall through to the screen's answers.
    if (d && d->printerPage.cx > 0) {
        const int dpi = d->printerDpi > 0 ? d->printerDpi : rz::display::logPixels();
        switch (index) {
        case HORZRES:
        case PHYSICALWIDTH: return d->printerPage.cx;
        case VERTRES:
        case PHYSICALHEIGHT: return d->printerPage.cy;
        case PHYSICALOFFSETX:
        case PHYSICALOFFSETY: return 0;
        case LOGPIXELSX:
        case LOGPIXELSY: return dpi;
        // Pixels to whole millimetres at 25.4 to the inch, kept in integers: 1920 pixels at 96 dpi
        // give 1920 * 254 / 960 = 508.
        case HORZSIZE: return d->printerPage.cx * 254 / (dpi * 10);
        case VERTSIZE: return d->printerPage.cy * 254 / (dpi * 10);
        case TECHNOLOGY: return DT_RASPRINTER;
        default: break;
        }
    }
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return rz::display::logPixels();
    case HORZRES: return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES: return GetSystemMetrics(SM_CYSCREEN);
    case HORZSIZE: return GetSystemMetrics(SM_CXSCREEN) * 254 / (rz::display::logPixels() * 10);
    case VERTSIZE: return GetSystemMetrics(SM_CYSCREEN) * 254 / (rz::display::logPixels() * 10);
    case BITSPIXEL: return d && d->monochrome() ? 1 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP;
    default: return 0;
    }
}

// Makes a setter and getter pair for one field of the state. The setter returns the old value, and
// both return the fail value for an unknown handle. Values are stored without a check.
#define RZ_DC_ATTRIBUTE(Setter, Getter, Type, field, fail)  \
    Type Setter(HDC dc, Type value) {                        \
        std::shared_ptr<DCObject> d = dcOf(dc);              \
        if (!d) return fail;                                 \
        Type old = d->state.field;                           \
        d->state.field = value;                              \
        return old;                                          \
    }                                                        \
    Type Getter(HDC dc) {                                    \
        std::shared_ptr<DCObject> d = dcOf(dc);              \
        return d ? d->state.field : fail;                    \
    }

RZ_DC_ATTRIBUTE(SetTextColor, GetTextColor, COLORREF, text, CLR_INVALID)
RZ_DC_ATTRIBUTE(SetBkColor, GetBkColor, COLORREF, background, CLR_INVALID)
RZ_DC_ATTRIBUTE(SetBkMode, GetBkMode, int, bkMode, 0)
RZ_DC_ATTRIBUTE(SetROP2, GetROP2, int, rop2, 0)
RZ_DC_ATTRIBUTE(SetTextAlign, GetTextAlign, UINT, textAlign, 0xFFFFFFFFu)
#undef RZ_DC_ATTRIBUTE

int SetTextCharacterExtra(HDC dc, int extra) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return 0x80000000;
    int old = d->state.charExtra;
    d->state.charExtra = extra;
    return old;
}

// MM_TEXT is the one mapping mode, so logical and device units differ by the origins alone. Other
// modes are refused with 0.
int SetMapMode(HDC dc, int mode) {
    return dcOf(dc) && mode == MM_TEXT ? MM_TEXT : 0;
}

int GetMapMode(HDC dc) {
    return dcOf(dc) ? MM_TEXT : 0;
}

int SetStretchBltMode(HDC dc, int mode) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return 0;
    int old = d->state.stretchMode;
    d->state.stretchMode = mode;
    return old;
}

int SetPolyFillMode(HDC dc, int mode) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return 0;
    int old = d->state.polyFill;
    d->state.polyFill = mode;
    return old;
}

namespace {
// Shared by the origin setters; field picks the point of the state. The old value is written out
// before the change, and offset adds to it instead of replacing it: (10, 5) moved by (-3, 2)
// becomes (7, 7).
BOOL setPoint(HDC dc, POINT DCState::*field, int x, int y, LPPOINT old, bool offset) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    POINT& p = d->state.*field;
    if (old) *old = p;
    p = offset ? POINT{p.x + x, p.y + y} : POINT{x, y};
    return TRUE;
}
BOOL getPoint(HDC dc, POINT DCState::*field, LPPOINT out) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !out) return FALSE;
    *out = d->state.*field;
    return TRUE;
}
}  // namespace

BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT old) { return setPoint(dc, &DCState::windowOrg, x, y, old, false); }
BOOL GetWindowOrgEx(HDC dc, LPPOINT point) { return getPoint(dc, &DCState::windowOrg, point); }
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT old) { return setPoint(dc, &DCState::windowOrg, dx, dy, old, true); }
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old) { return setPoint(dc, &DCState::viewportOrg, x, y, old, false); }
BOOL GetViewportOrgEx(HDC dc, LPPOINT point) { return getPoint(dc, &DCState::viewportOrg, point); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT old) { return setPoint(dc, &DCState::viewportOrg, dx, dy, old, true); }
BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT old) { return setPoint(dc, &DCState::brushOrg, x, y, old, false); }
BOOL GetCurrentPositionEx(HDC dc, LPPOINT point) { return getPoint(dc, &DCState::pos, point); }

BOOL LPtoDP(HDC dc, LPPOINT points, int count) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !points) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = d->deviceOf(points[i].x, points[i].y);
    return TRUE;
}

BOOL DPtoLP(HDC dc, LPPOINT points, int count) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !points) return FALSE;
    for (int i = 0; i < count; ++i) {
        // Undoes deviceOf: with window origin 100 and viewport origin 20, device x 5 is logical x
        // 85.
        points[i].x += d->state.windowOrg.x - d->state.viewportOrg.x;
        points[i].y += d->state.windowOrg.y - d->state.viewportOrg.y;
    }
    return TRUE;
}

COLORREF SetDCBrushColor(HDC dc, COLORREF color) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return CLR_INVALID;
    COLORREF old = d->state.dcBrush;
    d->state.dcBrush = color;
    return old;
}

COLORREF SetDCPenColor(HDC dc, COLORREF color) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return CLR_INVALID;
    COLORREF old = d->state.dcPen;
    d->state.dcPen = color;
    return old;
}

// Clipping.

namespace {
// The area a DC shows, in its device coordinates.
Region deviceArea(const DCObject& d) {
    Region v = d.visible;
    v.offset(-d.origin.x, -d.origin.y);
    return v;
}
// The kind of the region left to draw on, which the clipping calls return. It reflects the visible
// area too, so a clip lying wholly outside the DC counts as empty.
int clipKind(const DCObject& d) {
    Region r = deviceArea(d);
    if (d.state.hasClip) r.intersect(d.state.clip);
    return r.kind();
}
}  // namespace

// Combines a region, in device coordinates, with the clip. The stored clip may reach beyond the
// visible area; drawable() cuts it each time.
int ExtSelectClipRgn(HDC dc, HRGN region, int mode) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return RGN_ERROR;
    DCState& s = d->state;
    if (!region) {
        // A null region removes the clip, which makes sense for RGN_COPY alone.
        if (mode != RGN_COPY) return RGN_ERROR;
        s.hasClip = false;
        s.clip.clear();
        return clipKind(*d);
    }
    const Region* r = regionOf(region);
    if (!r) return RGN_ERROR;
    // Without a clip the whole visible area is the starting point, so RGN_DIFF cuts a hole in it.
    // Working on a copy leaves the state unchanged when the mode is unknown.
    Region current = s.hasClip ? s.clip : deviceArea(*d);
    switch (mode) {
    case RGN_COPY: current = *r; break;
    case RGN_AND: current.intersect(*r); break;
    case RGN_OR: current.unite(*r); break;
    case RGN_XOR: current.xorWith(*r); break;
    case RGN_DIFF: current.subtract(*r); break;
    default: return RGN_ERROR;
    }
    s.clip = current;
    s.hasClip = true;
    return clipKind(*d);
}

int SelectClipRgn(HDC dc, HRGN region) {
    return ExtSelectClipRgn(dc, region, RGN_COPY);
}

namespace {

// Narrows the clip by a rectangle in logical units: to it, or to what lies outside it.
int clipByRect(HDC dc, int left, int top, int right, int bottom, bool keepInside) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return RGN_ERROR;
    // The corners are logical, but the clip is kept in device coordinates, so later changes of the
    // window or viewport origin do not move it.
    POINT a = d->deviceOf(left, top), b = d->deviceOf(right, bottom);
    DCState& s = d->state;
    // Gives the clip something to be cut from; an absent clip means all of the visible area.
    if (!s.hasClip) {
        s.clip = deviceArea(*d);
        s.hasClip = true;
    }
    if (keepInside)
        s.clip.intersect(RECT{a.x, a.y, b.x, b.y});
    else
        s.clip.subtract(RECT{a.x, a.y, b.x, b.y});
    return clipKind(*d);
}

}  // namespace

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    return clipByRect(dc, left, top, right, bottom, true);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    return clipByRect(dc, left, top, right, bottom, false);
}

int OffsetClipRgn(HDC dc, int dx, int dy) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return RGN_ERROR;
    // With no clip set there is nothing to move, and the visible area stays where it is.
    if (d->state.hasClip) d->state.clip.offset(dx, dy);
    return clipKind(*d);
}

// The box of what can be drawn on, in logical units: device left 5 with window origin 100 is
// reported as 105. An empty area gives a zero rectangle, not one shifted by the origins.
int GetClipBox(HDC dc, LPRECT rect) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !rect) return RGN_ERROR;
    Region r = deviceArea(*d);
    if (d->state.hasClip) r.intersect(d->state.clip);
    RECT box = r.box();
    // back to logical coordinates
    int dx = d->state.windowOrg.x - d->state.viewportOrg.x, dy = d->state.windowOrg.y - d->state.viewportOrg.y;
    *rect = r.empty() ? RECT{0, 0, 0, 0} : RECT{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
    return r.kind();
}

// Returns 1 and fills the region when a clip is set, 0 and leaves the region alone when none is,
// and -1 for a bad handle. The copy is in device coordinates.
int GetClipRgn(HDC dc, HRGN region) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !regionOf(region)) return -1;
    if (!d->state.hasClip) return 0;
    setRegion(region, d->state.clip);
    return 1;
}

BOOL PtVisible(HDC dc, int x, int y) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    // drawable() is in surface coordinates, so the point is taken there with targetOf rather than
    // deviceOf.
    POINT p = d->targetOf(x, y);
    return d->drawable().contains(p.x, p.y) ? TRUE : FALSE;
}

// True when any part of the rectangle, given in logical units, meets the drawable area.
BOOL RectVisible(HDC dc, const RECT* rect) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !rect) return FALSE;
    POINT a = d->targetOf(rect->left, rect->top), b = d->targetOf(rect->right, rect->bottom);
    return d->drawable().intersects(RECT{a.x, a.y, b.x, b.y}) ? TRUE : FALSE;
}
