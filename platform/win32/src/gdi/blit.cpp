// Blits: PatBlt, BitBlt, StretchBlt, TransparentBlt, AlphaBlend (see wingdi.h). Plain copies
// between colour surfaces go through Cairo; everything else combines pixels one by one with the
// raster operation.
#include "gdi/canvas.h"
#include "gdi/recording.h"
#include "window/internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace rz::gdi;

namespace {

// A copy of part of a DC's surface (target coordinates), in logical pixels, and whether it is
// monochrome; null when the DC has no pixels.
struct SourceImage {
    // Owned here and released by the destructor, so the struct is passed by reference; a copied
    // struct would release the same surface twice. It stays null when sourceImage fails before
    // creating it.
    cairo_surface_t* image = nullptr;  // ARGB32, width x height of the part
    bool mono = false;
    bool alpha = false;
    COLORREF background = RGB(255, 255, 255);  // the source DC's, for colour to monochrome
    RECT part{0, 0, 0, 0};                     // target coordinates of the source
    ~SourceImage() {
        if (image) cairo_surface_destroy(image);
    }
};

// Copies the pixels under `part` out of the DC's surface, so callers can read, scale or alter them
// after the source's lock is gone. False for an empty or reversed `part` and for a DC without a
// buffer, bitmap or surface; callers have to normalise the rectangle first.
bool sourceImage(DCObject& src, const RECT& part, SourceImage& out) {
    out.part = part;
    out.background = src.state.background;
    int w = part.right - part.left, h = part.bottom - part.top;
    if (w <= 0 || h <= 0) return false;
    cairo_surface_t* surface = nullptr;
    // Declared outside the branches so that whichever mutex is taken stays held until the copy is
    // finished.
    std::unique_lock<std::mutex> lock;
    if (src.kind == DCObject::Window) {
        if (!src.buffer) return false;
        lock = std::unique_lock<std::mutex>(src.buffer->mu);
        surface = src.buffer->surface;
    } else {
        if (!src.state.bitmapObject) return false;
        lock = std::unique_lock<std::mutex>(src.state.bitmapObject->mu);
        // Has to run before `surface` is read, and under the bitmap's lock.
        src.state.bitmapObject->bringIn();
        surface = src.state.bitmapObject->surface;
        out.mono = src.state.bitmapObject->mono;
        out.alpha = src.state.bitmapObject->alpha;
    }
    if (!surface) return false;
    out.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out.image);
    // The negative offset puts part.left, part.top at pixel 0, 0 of the copy. Where `part` reaches
    // beyond the surface, the copy stays zero, that is transparent black.
    cairo_set_source_surface(cr, surface, -part.left, -part.top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // SOURCE writes the source's alpha as it is instead of blending it; AlphaBlend needs that
    // alpha later.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Completes Cairo's pending drawing, since sourcePixel and AlphaBlend go straight to the
    // image's memory.
    cairo_surface_flush(out.image);
    return true;
}

// Reads one pixel of the copy, alpha included. Coordinates outside it give 0 instead of reading
// past the buffer.
uint32_t sourcePixel(const SourceImage& s, int x, int y) {
    int w = cairo_image_surface_get_width(s.image), h = cairo_image_surface_get_height(s.image);
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    const unsigned char* d = cairo_image_surface_get_data(s.image);
    return reinterpret_cast<const uint32_t*>(d + static_cast<size_t>(y) * static_cast<size_t>(cairo_image_surface_get_stride(s.image)))[x];
}

struct Geometry {
    RECT dest;    // target coordinates, normalised
    // When set, the copying code counts source columns from the destination's right edge; flipY
    // does the same for rows from the bottom.
    bool flipX = false;
    bool flipY = false;
};

// Turns a logical rectangle, whose width and height may be negative, into an ordered one in target
// coordinates. With no origins set, x = 10 and w = -4 give left 6, right 10.
Geometry destGeometry(const DCObject& d, int x, int y, int w, int h) {
    POINT a = d.targetOf(x, y), b = d.targetOf(x + w, y + h);
    Geometry g;
    g.dest = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    g.flipX = w < 0;
    g.flipY = h < 0;
    return g;
}

// Combines brush, source and destination pixel by pixel over the destination rectangle.
void rasterBlit(Canvas& c, const Geometry& g, DWORD rop, const SourceImage* src, int srcW, int srcH,
                UINT transparent = CLR_INVALID) {
    DCObject& d = c.dc();
    Region area(g.dest);
    // Only pixels inside both the destination and the clip are visited, but source positions are
    // still counted from g.dest, so clipping does not shift the picture.
    area.intersect(c.clip());
    if (area.empty()) return;
    BrushSampler brush(d, static_cast<HBRUSH>(d.state.brush), c.mono());
    uint32_t text = pixelOf(c.color(d.state.text)), back = pixelOf(c.color(d.state.background));
    int dw = g.dest.right - g.dest.left, dh = g.dest.bottom - g.dest.top;
    int s = c.scale();
    cairo_surface_t* surface = c.surface();
    // For a colour source on a monochrome target: pixels equal to the source DC's background
    // become white, all others black.
    const uint32_t srcBack = src ? pixelOf(src->background) : 0;
    // SRCCOPY has 0xCC in its third byte, whose two halves are equal, so the brush is not sampled;
    // PATINVERT has 0x5A, whose halves differ, so it is.
    const bool wantsPattern = ropUsesPattern(rop);
    // The result at a target pixel over `dst`; false where nothing is drawn (transparent).
    const auto combine = [&](int lx, int ly, uint32_t dst, uint32_t& out) {
        uint32_t sp = 0;
        if (src) {
            int rx = lx - g.dest.left, ry = ly - g.dest.top;
            if (g.flipX) rx = dw - 1 - rx;
            if (g.flipY) ry = dh - 1 - ry;
            // Nearest-pixel scaling, rounded down: 3 source columns over 6 target columns give 0,
            // 0, 1, 1, 2, 2. The product is taken in 64 bits so that large sizes do not overflow,
            // and the result stays below srcW.
            int sx = static_cast<int>(static_cast<long long>(rx) * srcW / std::max(1, dw));
            int sy = static_cast<int>(static_cast<long long>(ry) * srcH / std::max(1, dh));
            uint32_t raw = sourcePixel(*src, sx, sy);
            // Compared without the alpha byte and before any monochrome conversion, so the key is
            // matched against the source's own colour.
            if (transparent != CLR_INVALID && (raw & 0xFFFFFF) == pixelOf(transparent)) return false;
            raw &= 0xFFFFFF;
            if (src->mono && !c.mono())
                sp = raw ? back : text;  // 1 bits the background colour, 0 bits the text colour
            else if (!src->mono && c.mono())
                sp = raw == srcBack ? 0xFFFFFF : 0;
            else
                sp = raw;
        }
        // An operation without a pattern gives the same result for any p, so 0 will do there; a
        // null brush also counts as 0.
        uint32_t p = wantsPattern && !brush.null() ? brush.at(lx, ly) : 0;
        out = rop3Pixel(rop, p, sp, dst);
        // A monochrome target may hold only black and white, so any other result is reduced by
        // monoOf.
        if (c.mono()) out = (out & 0xFFFFFF) == 0xFFFFFF ? 0xFFFFFF : (pixelOf(monoOf(colorOf(out))));
        return true;
    };
    if (!c.raster()) {
        // A page of paper cannot be read back: the operation runs on a scratch image of the area
        // over white, and what it gives is laid onto the page (where it depends on the page, only
        // what differs from white). A large area is worked out at a coarser step, so the scratch
        // stays within 16 million pixels.
        const RECT box = area.box();
        const long long bw = box.right - box.left, bh = box.bottom - box.top;
        // The smallest step that fits: an area of 8000 x 6000 is 48 million pixels, and step 2
        // makes it 4000 x 3000, which is 12 million.
        int step = 1;
        while (((bw + step - 1) / step) * ((bh + step - 1) / step) > 16000000LL) ++step;
        const int sw = int((bw + step - 1) / step), sh = int((bh + step - 1) / step);
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
        if (cairo_surface_status(scratch) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(scratch);
            return;
        }
        // Pairs of neighbouring bits in the operation's table differ only in the destination bit,
        // so an unequal pair means the destination matters. SRCCOPY (0xCC) has equal pairs; SRCAND
        // (0x88) does not.
        const bool usesDest = ((((rop >> 16) & 0xFF) >> 1) & 0x55) != (((rop >> 16) & 0xFF) & 0x55);
        unsigned char* data = cairo_image_surface_get_data(scratch);
        const int stride = cairo_image_surface_get_stride(scratch);
        for (int y = 0; y < sh; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
            // Samples the middle of each cell, held to the last row because the final cell may be
            // cut short: with 5 rows and step 2, the third cell would sample row 5 and is brought
            // back to row 4.
            const int ly = std::min(int(box.top + y * step + step / 2), int(box.bottom - 1));
            for (int x = 0; x < sw; ++x) {
                const int lx = std::min(int(box.left + x * step + step / 2), int(box.right - 1));
                uint32_t out = 0;
                // Skipped pixels keep the zero of a new image, so they are transparent and leave
                // the page as it is.
                if (!area.contains(lx, ly) || !combine(lx, ly, 0xFFFFFFu, out)) continue;
                if (usesDest && (out & 0xFFFFFF) == 0xFFFFFF) continue;
                row[x] = 0xFF000000u | out;
            }
        }
        cairo_surface_mark_dirty(scratch);
        cairo_t* cr = cairo_create(surface);
        // Clips to the exact rectangles, since a coarse cell can reach beyond the area it was
        // sampled for.
        for (const RECT& r : area.rects()) cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_clip(cr);
        cairo_translate(cr, box.left, box.top);
        // Each scratch pixel covers step x step target pixels; the nearest filter keeps their
        // edges hard.
        cairo_scale(cr, step, step);
        cairo_set_source_surface(cr, scratch, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(scratch);
        return;
    }
    // Cairo has to finish its own drawing before the memory is changed directly, and be told by
    // mark_dirty afterwards.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (const RECT& r : area.rects()) {
        // Rectangles are in logical pixels, the memory in device pixels. At scale 2, columns 3 to
        // 4 are device columns 6 to 9, and px / s leads back to 3, 3, 4, 4, so the destination is
        // combined at full resolution.
        for (int py = r.top * s; py < r.bottom * s; ++py) {
            int ly = py / s;
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(py) * static_cast<size_t>(stride));
            for (int px = r.left * s; px < r.right * s; ++px) {
                uint32_t out = 0;
                if (!combine(px / s, ly, row[px] & 0xFFFFFF, out)) continue;
                // The operation yields 24 bits; the alpha byte is set so that the surface stays
                // opaque here.
                row[px] = 0xFF000000u | out;
            }
        }
    }
    cairo_surface_mark_dirty(surface);
}

// A plain copy through Cairo: colour source onto colour destination, scaled.
void copyBlit(Canvas& c, const Geometry& g, const SourceImage& src, int srcW, int srcH, bool smooth) {
    // A fresh context works in target coordinates, as g.dest and the clip do, whereas c.cr() draws
    // in logical ones.
    cairo_t* cr = cairo_create(c.surface());
    for (const RECT& r : c.clip().rects()) cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_clip(cr);
    // A second clip narrows the first, so drawing lands only where both agree.
    cairo_rectangle(cr, g.dest.left, g.dest.top, g.dest.right - g.dest.left, g.dest.bottom - g.dest.top);
    cairo_clip(cr);
    cairo_translate(cr, g.dest.left, g.dest.top);
    double sx = static_cast<double>(g.dest.right - g.dest.left) / std::max(1, srcW);
    double sy = static_cast<double>(g.dest.bottom - g.dest.top) / std::max(1, srcH);
    if (g.flipX) {
        // Moves the origin to the far edge before the scale is negated. With a width of 10 and 5
        // source columns, the scale is -2: source edge 0 lands at 10 and edge 5 at 0.
        cairo_translate(cr, g.dest.right - g.dest.left, 0);
        sx = -sx;
    }
    if (g.flipY) {
        cairo_translate(cr, 0, g.dest.bottom - g.dest.top);
        sy = -sy;
    }
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, src.image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, 0, 0, srcW, srcH);
    cairo_fill(cr);
    cairo_destroy(cr);
}

// Common path of the calls below except AlphaBlend: finds the DCs, records the call, copies the
// source, then picks the cheapest way to draw. Nothing to draw on still counts as success; a
// missing DC or an unreadable source does not, unless the source only measures.
BOOL blit(HDC dc, int x, int y, int w, int h, HDC src, int xs, int ys, int sw, int sh, DWORD rop, UINT transparent,
          const char* kind) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return FALSE;
    // PATCOPY, BLACKNESS and the like ignore the source, so `src` is not even looked up for them
    // and may be null.
    bool useSource = ropUsesSource(rop) || transparent != CLR_INVALID;
    std::shared_ptr<DCObject> s = useSource ? dcOf(src) : nullptr;
    if (useSource && !s) return FALSE;
    // a plain copy from a recording DC brings its entries, so an off-screen paint reads as a direct one
    bool copied = s && rop == SRCCOPY && sw == w && sh == h && transparent == CLR_INVALID && !recordingNested() &&
                  copyEntries(*d, *s, RECT{xs, ys, xs + sw, ys + sh}, x, y);
    // When the source's entries were copied over, this call gets no entry of its own, or the paint
    // would be listed twice. The pixels are still drawn below.
    Record rec(copied ? nullptr : d.get(), kind);
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(x, y, x + w, y + h);
        if (s) {
            POINT a = s->deviceOf(xs, ys);
            e->source = RECT{a.x, a.y, a.x + sw, a.y + sh};
            e->image = s->state.bitmap;
        }
        e->flags = rop;
        if (transparent != CLR_INVALID) e->color = transparent;
        else if (!s) e->color = brushColor(static_cast<HBRUSH>(d->state.brush));
    }
    // Comes after the recording, so an empty blit is listed although it draws nothing.
    if (w == 0 || h == 0) return TRUE;
    SourceImage image;
    int srcW = std::abs(sw), srcH = std::abs(sh);
    Geometry g = destGeometry(*d, x, y, w, h);
    if ((sw < 0) != (w < 0)) g.flipX = !g.flipX;
    if ((sh < 0) != (h < 0)) g.flipY = !g.flipY;
    if (s) {
        POINT a = s->targetOf(xs, ys), b = s->targetOf(xs + sw, ys + sh);
        RECT part{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        // read before the destination is locked: the two may be one surface
        if (!sourceImage(*s, part, image)) return s->measureOnly ? TRUE : FALSE;
    }
    Canvas c(*d);
    if (!c.ok()) return TRUE;
    // A monochrome surface on either side needs colour conversion, and a transparent colour needs
    // a test per pixel, so these go to rasterBlit instead.
    if (s && rop == SRCCOPY && transparent == CLR_INVALID && !image.mono && !c.mono()) {
        copyBlit(c, g, image, srcW, srcH, d->state.stretchMode == HALFTONE);
        return TRUE;
    }
    if (!s && (rop == PATCOPY || rop == BLACKNESS || rop == WHITENESS)) {
        cairo_t* cr = c.cr();
        if (rop == PATCOPY) {
            // A null brush paints nothing, and the call still succeeds.
            if (!c.setBrush(static_cast<HBRUSH>(d->state.brush))) return TRUE;
        } else {
            c.setColor(rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255));
        }
        // g.dest is in target coordinates, so the logical transform is dropped. This follows
        // setBrush because a Cairo source keeps the transform in force when it was set.
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, g.dest.left, g.dest.top, g.dest.right - g.dest.left, g.dest.bottom - g.dest.top);
        cairo_fill(cr);
        return TRUE;
    }
    rasterBlit(c, g, rop, s ? &image : nullptr, srcW, srcH, transparent);
    return TRUE;
}

}  // namespace

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    return blit(dc, x, y, width, height, nullptr, 0, 0, width, height, rop, CLR_INVALID, "PatBlt");
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
    return blit(dc, x, y, width, height, src, xSrc, ySrc, width, height, rop, CLR_INVALID, "BitBlt");
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth, int srcHeight,
                DWORD rop) {
    return blit(dc, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, rop, CLR_INVALID, "StretchBlt");
}

BOOL TransparentBlt(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, UINT transparent) {
    // Mirroring is refused here, unlike in StretchBlt; zero sizes pass on to blit.
    if (width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) return FALSE;
    // The mask keeps the colour from equalling CLR_INVALID, which would switch transparency off:
    // 0xFFFFFFFF becomes 0xFFFFFF, white.
    return blit(dc, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, SRCCOPY, transparent & 0xFFFFFF,
                "TransparentBlt");
}

// Draws through Cairo's default OVER operator instead of a raster operation, so it does its own
// recording and source copy rather than calling blit.
BOOL AlphaBlend(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth, int srcHeight,
                BLENDFUNCTION blend) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    std::shared_ptr<DCObject> s = dcOf(src);
    if (!d || !s || width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) return FALSE;
    Record rec(d.get(), "AlphaBlend");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(x, y, x + width, y + height);
        POINT a = s->deviceOf(xSrc, ySrc);
        e->source = RECT{a.x, a.y, a.x + srcWidth, a.y + srcHeight};
        e->image = s->state.bitmap;
        // Holds the constant alpha here, where the other blits store the raster operation.
        e->flags = blend.SourceConstantAlpha;
    }
    SourceImage image;
    POINT a = s->targetOf(xSrc, ySrc);
    // Already ordered, as negative sizes were refused above; an empty one makes sourceImage fail.
    RECT part{a.x, a.y, a.x + srcWidth, a.y + srcHeight};
    if (!sourceImage(*s, part, image)) return s->measureOnly ? TRUE : FALSE;
    if (!(blend.AlphaFormat & AC_SRC_ALPHA)) {
        // the source is opaque: only the constant alpha blends
        unsigned char* data = cairo_image_surface_get_data(image.image);
        int stride = cairo_image_surface_get_stride(image.image);
        for (int row = 0; row < srcHeight; ++row) {
            auto* p = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(row) * static_cast<size_t>(stride));
            // Changes only the private copy; the source DC's pixels keep their alpha.
            for (int col = 0; col < srcWidth; ++col) p[col] |= 0xFF000000u;
        }
        cairo_surface_mark_dirty(image.image);
    } else if (s->kind == DCObject::Memory && s->state.bitmapObject && s->state.bitmapObject->dib &&
               s->state.bitmapObject->header.biBitCount == 32) {
        // a 32-bit DIB's alpha is the program's, premultiplied as Cairo's is
        const BitmapObject& b = *s->state.bitmapObject;
        unsigned char* data = cairo_image_surface_get_data(image.image);
        int stride = cairo_image_surface_get_stride(image.image);
        for (int row = 0; row < srcHeight; ++row) {
            int by = part.top + row;
            // Rows and columns outside the bitmap keep the transparent pixels that sourceImage
            // left there.
            if (by < 0 || by >= b.height) continue;
            // A negative biHeight means rows are stored top down. Otherwise they run bottom up: in
            // a bitmap 10 rows high, row 0 is scan 9.
            int scan = b.header.biHeight < 0 ? by : b.height - 1 - by;
            const auto* bits = static_cast<const unsigned char*>(b.bits) + static_cast<size_t>(scan) * b.stride;
            auto* p = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(row) * static_cast<size_t>(stride));
            for (int col = 0; col < srcWidth; ++col) {
                int bx = part.left + col;
                if (bx < 0 || bx >= b.width) continue;
                uint32_t v;
                std::memcpy(&v, bits + bx * 4, 4);
                p[col] = v;
            }
        }
        cairo_surface_mark_dirty(image.image);
    }
    // Made only after the source has been copied, as in blit, because the canvas holds the
    // destination's lock and both DCs may share a surface.
    Canvas c(*d);
    if (!c.ok()) return TRUE;
    Geometry g = destGeometry(*d, x, y, width, height);
    cairo_t* cr = cairo_create(c.surface());
    for (const RECT& r : c.clip().rects()) cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_clip(cr);
    cairo_translate(cr, g.dest.left, g.dest.top);
    cairo_scale(cr, static_cast<double>(width) / std::max(1, srcWidth), static_cast<double>(height) / std::max(1, srcHeight));
    cairo_set_source_surface(cr, image.image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Confines the smoothing filter to the source rectangle, so its softened edges do not spill
    // past the destination.
    cairo_rectangle(cr, 0, 0, srcWidth, srcHeight);
    cairo_clip(cr);
    // Multiplies each pixel's own alpha by the constant one: 255 leaves it unchanged, 128 scales
    // it by about 0.5.
    cairo_paint_with_alpha(cr, blend.SourceConstantAlpha / 255.0);
    cairo_destroy(cr);
    return TRUE;
}
