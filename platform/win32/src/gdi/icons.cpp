// Icons and cursors, the standard ones, and the loading of images from resources and files
// (see wingdi.h).
#include <win32/display.h>
#include <win32/resource.h>

#include "gdi/canvas.h"
#include "gdi/recording.h"
#include "gdi/imagefile.h"
#include <win32/display_backend.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

// An icon or cursor: a colour image with alpha (ARGB32) standing for the colour and mask pair.
struct Icon {
    // Copies made by CopyIcon point to the same bitmap, so its pixels must not be changed once the
    // icon is in the table.
    std::shared_ptr<rz::gdi::BitmapObject> image;
    POINT hotspot{0, 0};
    // Icons and cursors share one table and one handle type; this flag is what tells them apart.
    bool isIcon = true;
    bool shared = false;  // standard and LR_SHARED ones are never destroyed
    int standard = 0;     // a standard cursor's IDC_ number
};

// The table of live icons and cursors. The mutex guards both maps and the counter.
struct Icons {
    std::mutex mu;
    std::unordered_map<HICON, std::shared_ptr<Icon>> icons;
    // Handles of standard images already made, by number; cursors are filed under the negated
    // number.
    std::unordered_map<int, HICON> standard;
    // Handles are made from this counter and are not addresses, so they are only ever looked up.
    // The first one given out is 0x40000008.
    uintptr_t next = 0x40000000;
};

// Created on first use and never freed, so handles can still be looked up while static objects are
// being destroyed at exit.
Icons& icons() {
    static Icons* i = new Icons;
    return *i;
}

// Registers an icon under a new handle. It takes the table's lock itself, so a caller must not be
// holding it.
HICON addIcon(std::shared_ptr<Icon> icon) {
    Icons& t = icons();
    std::lock_guard<std::mutex> lock(t.mu);
    t.next += 8;
    auto h = reinterpret_cast<HICON>(t.next);
    t.icons[h] = std::move(icon);
    return h;
}

// Returns a shared reference, so the icon stays usable after the lock is released even if another
// thread destroys the handle. An unknown handle gives null.
std::shared_ptr<Icon> iconOf(HICON h) {
    Icons& t = icons();
    std::lock_guard<std::mutex> lock(t.mu);
    auto it = t.icons.find(h);
    return it == t.icons.end() ? nullptr : it->second;
}

// Copies a surface into a new bitmap object; the caller still owns the surface.
std::shared_ptr<rz::gdi::BitmapObject> argbBitmap(cairo_surface_t* image) {
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    auto b = rz::gdi::newBitmap(w, h, false, true);
    if (!b) return nullptr;
    cairo_t* cr = cairo_create(b->surface);
    cairo_set_source_surface(cr, image, 0, 0);
    // SOURCE replaces the destination, so alpha is copied as it stands and not blended.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return b;
}

// The standard icons, drawn here: a red circle with a cross (error), a yellow triangle with an
// exclamation mark (warning), blue circles with "i" and "?" and a small window.
cairo_surface_t* standardIconImage(int id) {
    // The caller owns the returned surface. Numbers without a case of their own get the window
    // picture.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* cr = cairo_create(s);
    // The path is kept after the fill so that the same circle can be outlined, in 0.6 of the
    // colour: red 0.85 becomes 0.51.
    auto circle = [&](double r, double g, double b) {
        cairo_arc(cr, 16, 16, 14, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, r * 0.6, g * 0.6, b * 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (id) {
    case 32513:  // IDI_ERROR
        circle(0.85, 0.15, 0.15);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 3.5);
        cairo_move_to(cr, 10, 10);
        cairo_line_to(cr, 22, 22);
        cairo_move_to(cr, 22, 10);
        cairo_line_to(cr, 10, 22);
        cairo_stroke(cr);
        break;
    case 32515:  // IDI_WARNING
        cairo_move_to(cr, 16, 2);
        cairo_line_to(cr, 30, 28);
        cairo_line_to(cr, 2, 28);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.98, 0.8, 0.1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.55, 0.42, 0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 16, 10);
        cairo_line_to(cr, 16, 19);
        cairo_stroke(cr);
        cairo_arc(cr, 16, 24, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    case 32514:  // IDI_QUESTION
    case 32516:  // IDI_INFORMATION
        circle(0.15, 0.4, 0.85);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // Both signs share the blue disc and differ only in the white glyph.
        if (id == 32516) {
            cairo_arc(cr, 16, 9.5, 2, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_set_line_width(cr, 3.5);
            cairo_move_to(cr, 16, 14);
            cairo_line_to(cr, 16, 24);
            cairo_stroke(cr);
        } else {
            cairo_set_line_width(cr, 3);
            // Angles grow clockwise, as y points down. The arc starts at the left (11, 12), passes
            // over the top and ends at about (20, 15); the line then leads down to (16, 19),
            // completing the hook of the question mark.
            cairo_arc(cr, 16, 12, 5, M_PI, 2.2 * M_PI);
            cairo_line_to(cr, 16, 19);
            cairo_stroke(cr);
            cairo_arc(cr, 16, 24, 1.8, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        break;
    default:  // IDI_APPLICATION
        // The half-pixel corners make the one-wide outline cover whole pixels. It occupies column
        // 3 and column 28, which leaves exactly the 24 columns from 4 on for the title bar below.
        cairo_rectangle(cr, 3.5, 5.5, 25, 21);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 4, 6, 24, 4);
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
        cairo_fill(cr);
        break;
    }
    cairo_destroy(cr);
    return s;
}

// Returns the cached handle for a standard icon or cursor, drawing the image on first request.
// Repeated calls with one number give the same handle.
HICON standardIcon(int id, bool cursor) {
    Icons& t = icons();
    // Icon and cursor numbers overlap: 32512 is both the application icon and the arrow cursor, so
    // they are kept as 32512 and -32512.
    int key = cursor ? -id : id;
    {
        std::lock_guard<std::mutex> lock(t.mu);
        auto it = t.standard.find(key);
        if (it != t.standard.end()) return it->second;
    }
    auto icon = std::make_shared<Icon>();
    // Everyone who asks gets this same handle, so DestroyIcon must leave it alone.
    icon->shared = true;
    icon->isIcon = !cursor;
    if (cursor) {
        // the desktop draws the standard cursors; the image is only a small arrow for drawing
        icon->standard = id;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
        cairo_t* cr = cairo_create(s);
        cairo_move_to(cr, 0.5, 0.5);
        cairo_line_to(cr, 0.5, 17);
        cairo_line_to(cr, 5, 13);
        cairo_line_to(cr, 8, 19);
        cairo_line_to(cr, 10, 18);
        cairo_line_to(cr, 7, 12);
        cairo_line_to(cr, 12, 12);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_destroy(cr);
        icon->image = argbBitmap(s);
        cairo_surface_destroy(s);
    } else {
        cairo_surface_t* s = standardIconImage(id);
        icon->image = argbBitmap(s);
        cairo_surface_destroy(s);
    }
    // addIcon locks the table, so the lock has to be free here; the mutex is not recursive.
    HICON h = addIcon(icon);
    std::lock_guard<std::mutex> lock(t.mu);
    // Another thread may have made the same image while the lock was free. emplace keeps the entry
    // that came first, and that handle is returned to both.
    auto inserted = t.standard.emplace(key, h);
    return inserted.first->second;
}

// A resource given by a string name yields 0, which the loaders treat as not found.
UINT idOf(LPCSTR name) {
    return IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)) : 0;
}

// Makes an icon or cursor from icon data, whether from a resource or a file. A width or height of
// 0 keeps the stored size. Null means the data could not be read or no bitmap could be made.
HICON iconFromData(const unsigned char* data, size_t size, int width, int height, bool cursor, bool shared) {
    rz::gdi::IconImage image;
    if (!rz::gdi::readIcon(data, size, width, height, image)) return nullptr;
    auto icon = std::make_shared<Icon>();
    icon->image = argbBitmap(image.color);
    // The reader's surface is ours to release, and its pixels have been copied by now.
    cairo_surface_destroy(image.color);
    if (!icon->image) return nullptr;
    icon->hotspot = image.hotspot;
    icon->isIcon = !cursor;
    icon->shared = shared;
    if (width > 0 && height > 0 && (image.width != width || image.height != height)) {
        // the size asked, scaled from the nearest image
        auto scaled = rz::gdi::newBitmap(width, height, false, true);
        // If no scaled bitmap can be made, the icon keeps its unscaled image.
        if (scaled) {
            cairo_t* cr = cairo_create(scaled->surface);
            // The scale has to be set before the source, because cairo fixes a pattern to the
            // coordinates in force when it is set. A 48-pixel image asked for at 32 is drawn at 32
            // / 48, about 0.67.
            cairo_scale(cr, static_cast<double>(width) / image.width, static_cast<double>(height) / image.height);
            cairo_set_source_surface(cr, icon->image->surface, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_destroy(cr);
            icon->image = scaled;
        }
    }
    return addIcon(icon);
}

// A bitmap of the display's colours from a DIB surface, with the tool-bar greys mapped when asked.
HBITMAP bitmapFromSurface(cairo_surface_t* s, UINT flags) {
    // Takes over the surface and releases it at the end; a null one simply gives a null bitmap.
    // The colours are changed in place first, then copied to a DIB section or to an ordinary
    // bitmap, depending on the flags.
    if (!s) return nullptr;
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // The top left pixel names the transparent colour. It is saved before the loop, which
    // overwrites it at its very first step.
    uint32_t first = w > 0 && h > 0 ? reinterpret_cast<uint32_t*>(data)[0] & 0xFFFFFF : 0;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x] & 0xFFFFFF;
            if (flags & LR_LOADMAP3DCOLORS) {
                // System colours are COLORREFs with red in the lowest byte, so they are converted
                // to the pixel order of the surface.
                if (p == 0x808080) p = rz::gdi::pixelOf(GetSysColor(COLOR_3DSHADOW));
                else if (p == 0xC0C0C0) p = rz::gdi::pixelOf(GetSysColor(COLOR_3DFACE));
                else if (p == 0xDFDFDF) p = rz::gdi::pixelOf(GetSysColor(COLOR_3DLIGHT));
            }
            // This compares the original pixel, not `p`, so transparency wins over the grey
            // mapping: with both flags and 0xC0C0C0 in the corner, those pixels become the window
            // colour, not the button face.
            if ((flags & LR_LOADTRANSPARENT) && (row[x] & 0xFFFFFF) == first) p = rz::gdi::pixelOf(GetSysColor(COLOR_WINDOW));
            // The reduction to two colours comes last and therefore works on the mapped colours.
            if (flags & LR_MONOCHROME) p = rz::gdi::pixelOf(rz::gdi::monoOf(rz::gdi::colorOf(p)));
            row[x] = 0xFF000000u | p;
        }
    }
    // Cairo has to be told of direct writes before the surface is used as a source below.
    cairo_surface_mark_dirty(s);
    HBITMAP b = nullptr;
    if (flags & LR_CREATEDIBSECTION) {
        BITMAPINFO info{};
        // The negative height makes the section top-down, so rows can be copied in the order of
        // the surface.
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        b = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (b && bits) {
            // Copied row by row, because the surface's stride may differ from the section's w * 4.
            for (int y = 0; y < h; ++y)
                std::memcpy(static_cast<unsigned char*>(bits) + static_cast<size_t>(y) * w * 4,
                            data + static_cast<size_t>(y) * static_cast<size_t>(stride), static_cast<size_t>(w) * 4);
        }
    } else {
        auto bm = rz::gdi::newBitmap(w, h, (flags & LR_MONOCHROME) != 0);
        if (bm) {
            cairo_t* cr = cairo_create(bm->surface);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_destroy(cr);
            b = static_cast<HBITMAP>(rz::gdi::addObject(bm));
        }
    }
    cairo_surface_destroy(s);
    return b;
}

// In bytes: 64 MiB for an image file read by LoadImage.
const size_t kLargestImageFile = 64u << 20;

}  // namespace

namespace rz::display::host {
// Tells the display side what to show for a cursor. A non-zero `standard` names one of the
// desktop's own cursors, and 0 means that the image is to be used.
CursorImage cursorImage(HCURSOR cursor) {
    CursorImage out;
    std::shared_ptr<Icon> c = iconOf(cursor);
    if (!c) {
        // An unknown or null handle falls back to the ordinary arrow.
        out.standard = 32512;
        return out;
    }
    out.standard = c->standard;
    out.image = c->image ? c->image->surface : nullptr;
    out.hotspot = c->hotspot;
    return out;
}
}  // namespace rz::display::host

// Merges a colour and mask pair into one image with alpha. The mask is required; the pixels are
// copied, so the caller keeps both bitmaps.
HICON CreateIconIndirect(PICONINFO info) {
    if (!info || !info->hbmMask) return nullptr;
    auto mask = rz::gdi::bitmapOf(info->hbmMask);
    if (!mask) return nullptr;
    auto color = info->hbmColor ? rz::gdi::bitmapOf(info->hbmColor) : nullptr;
    // Without a colour bitmap the mask holds two pictures, the transparency above and the black
    // and white image below: a 32 x 64 mask makes a 32 x 32 icon.
    int w = mask->width, h = color ? mask->height : mask->height / 2;
    if (w <= 0 || h <= 0) return nullptr;
    auto image = rz::gdi::newBitmap(w, h, false, true);
    if (!image) return nullptr;
    // Held until the function returns, since the mask's pixels are read throughout the loops
    // below.
    std::lock_guard<std::mutex> maskLock(mask->mu);
    mask->bringIn();
    cairo_surface_flush(mask->surface);
    // The same bitmap may be passed as both mask and colour. Its mutex is already held then, and
    // locking it twice would hang.
    if (color && color != mask) {
        color->mu.lock();
        color->bringIn();
        cairo_surface_flush(color->surface);
    }
    auto at = [](cairo_surface_t* s, int x, int y) {
        return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                 static_cast<size_t>(y) * cairo_image_surface_get_stride(s))[x];
    };
    unsigned char* out = cairo_image_surface_get_data(image->surface);
    int stride = cairo_image_surface_get_stride(image->surface);
    bool colorAlpha = false;
    // Having an alpha channel is not enough: many 32-bit bitmaps leave it all zero, which would
    // make the icon invisible. One non-zero alpha is taken as proof that the channel is in use,
    // and the mask is then ignored.
    if (color && color->alpha) {
        for (int y = 0; y < h && !colorAlpha; ++y)
            for (int x = 0; x < w; ++x)
                if (at(color->surface, x, y) >> 24) {
                    colorAlpha = true;
                    break;
                }
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < w; ++x) {
            bool transparent = (at(mask->surface, x, y) & 0xFFFFFF) != 0;
            // With no colour bitmap, the colour comes from the same column `h` rows further down
            // in the mask.
            uint32_t c = color ? at(color->surface, x, y) : ((at(mask->surface, x, y + h) & 0xFFFFFF) ? 0xFFFFFF : 0);
            if (colorAlpha)
                row[x] = c;
            else
                row[x] = transparent ? 0 : (0xFF000000u | (c & 0xFFFFFF));
        }
    }
    cairo_surface_mark_dirty(image->surface);
    // Must match the condition of the lock above; the mask's lock is released by its guard.
    if (color && color != mask) color->mu.unlock();
    auto icon = std::make_shared<Icon>();
    icon->image = image;
    icon->isIcon = info->fIcon != FALSE;
    icon->hotspot = POINT{static_cast<LONG>(info->xHotspot), static_cast<LONG>(info->yHotspot)};
    return addIcon(icon);
}

// Splits the image back into a colour and a mask bitmap. Both are new on each call and belong to
// the caller, who has to delete them.
BOOL GetIconInfo(HICON icon, PICONINFO info) {
    std::shared_ptr<Icon> i = iconOf(icon);
    if (!i || !info || !i->image) return FALSE;
    int w = i->image->width, h = i->image->height;
    HBITMAP color = CreateBitmap(w, h, 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(w, h, 1, 1, nullptr);
    auto cb = rz::gdi::bitmapOf(color);
    auto mb = rz::gdi::bitmapOf(mask);
    cairo_surface_flush(i->image->surface);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(i->image->surface) +
                                                           static_cast<size_t>(y) * cairo_image_surface_get_stride(i->image->surface));
        auto* c = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(cb->surface) +
                                              static_cast<size_t>(y) * cairo_image_surface_get_stride(cb->surface));
        auto* m = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(mb->surface) +
                                              static_cast<size_t>(y) * cairo_image_surface_get_stride(mb->surface));
        for (int x = 0; x < w; ++x) {
            // A mask has no partial transparency, so alpha is cut at the middle: 127 becomes
            // transparent, 128 opaque.
            bool transparent = (in[x] >> 24) < 128;
            c[x] = transparent ? 0xFF000000u : (0xFF000000u | (in[x] & 0xFFFFFF));
            // White stands for transparent, the same sense in which CreateIconIndirect reads a
            // mask.
            m[x] = transparent ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    cairo_surface_mark_dirty(cb->surface);
    cairo_surface_mark_dirty(mb->surface);
    // an icon's hot spot is its centre, as callers that size icons by it expect
    POINT hot = i->isIcon ? POINT{w / 2, h / 2} : i->hotspot;
    *info = ICONINFO{i->isIcon ? TRUE : FALSE, static_cast<DWORD>(hot.x), static_cast<DWORD>(hot.y), mask, color};
    return TRUE;
}

// Removes the handle from the table. The image itself lives on while a copy or a running call
// still refers to it.
BOOL DestroyIcon(HICON icon) {
    Icons& t = icons();
    std::lock_guard<std::mutex> lock(t.mu);
    auto it = t.icons.find(icon);
    if (it == t.icons.end()) return FALSE;
    // For a shared icon the call succeeds but the handle stays valid.
    if (!it->second->shared) t.icons.erase(it);
    return TRUE;
}

BOOL DestroyCursor(HCURSOR cursor) {
    return DestroyIcon(cursor);
}

// The copy gets a handle of its own that can be destroyed, even when the original is shared. It
// points to the same image, and a copied standard cursor keeps its standard number.
HICON CopyIcon(HICON icon) {
    std::shared_ptr<Icon> i = iconOf(icon);
    if (!i) return nullptr;
    auto copy = std::make_shared<Icon>(*i);
    copy->shared = false;
    return addIcon(copy);
}

// Records the call, then draws the image scaled to the requested size, over a background filled
// with `flicker` when a brush is given.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH flicker, UINT flags) {
    std::shared_ptr<Icon> i = iconOf(icon);
    std::shared_ptr<rz::gdi::DCObject> d = rz::gdi::dcOf(dc);
    if (!i || !d || !i->image) return FALSE;
    // A size of 0 means the system's icon size with DI_DEFAULTSIZE and the image's own size
    // without it.
    if (width == 0) width = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : i->image->width;
    if (height == 0) height = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : i->image->height;
    rz::gdi::Record rec(d.get(), "DrawIcon");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(x, y, x + width, y + height);
        e->image = icon;
        e->flags = flags;
    }
    rz::gdi::Canvas c(*d);
    // The call is already recorded at this point, so having no canvas to paint on is not a
    // failure.
    if (!c.ok()) return TRUE;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The background is filled before the translation and scaling, because its rectangle is given
    // in the caller's coordinates.
    if (flicker) {
        c.setBrush(flicker);
        cairo_rectangle(cr, x, y, width, height);
        cairo_fill(cr);
    }
    cairo_translate(cr, x, y);
    // From here one unit is one image pixel: a 16-pixel icon drawn 32 wide is scaled by 2.
    cairo_scale(cr, static_cast<double>(width) / i->image->width, static_cast<double>(height) / i->image->height);
    cairo_set_source_surface(cr, i->image->surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // DI_NORMAL is the image and mask bits together, so this holds only when the mask was asked
    // for without the image.
    if ((flags & DI_NORMAL) == DI_MASK) {
        // the mask alone: black where the icon is, as DI_MASK draws it
        cairo_set_source_rgb(cr, 0, 0, 0);
        // The icon's alpha serves as the stencil through which the black is painted.
        cairo_mask_surface(cr, i->image->surface, 0, 0);
    } else {
        cairo_paint(cr);
    }
    cairo_restore(cr);
    return TRUE;
}

// The zero sizes together with DI_DEFAULTSIZE draw the icon at the system's icon size, whatever
// its own size is.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    UINT id = idOf(name);
    // A null instance asks for one of the standard icons, which can only be named by number.
    if (!instance) return id ? standardIcon(static_cast<int>(id), false) : nullptr;
    const unsigned char* data = nullptr;
    size_t size = 0;
    // Type 14 is a group icon resource; the cursor loader below uses 12, the group cursor.
    if (!id || !rz::findResourceData(instance, 14, id, data, size)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // Marked as shared, so DestroyIcon leaves an icon loaded this way in place.
    return iconFromData(data, size, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), false, true);
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    UINT id = idOf(name);
    if (!instance) return id ? standardIcon(static_cast<int>(id), true) : nullptr;
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!id || !rz::findResourceData(instance, 12, id, data, size)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // The zero sizes keep the cursor at its stored size, where LoadIcon scales to the system's.
    return iconFromData(data, size, 0, 0, true, true);
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    UINT id = idOf(name);
    const unsigned char* data = nullptr;
    size_t size = 0;
    // There are no standard bitmaps here, so a null instance fails just like an unknown number.
    if (!instance || !id || !rz::findResourceData(instance, 2, id, data, size)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // A bitmap resource starts directly at its info header, without the file header of a .bmp,
    // hence readDib and not readBmp.
    return bitmapFromSurface(rz::gdi::readDib(data, size), 0);
}

// The general loader. It tries a file first, then the standard images, then the module's
// resources.
HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags) {
    // Only a dimension given as 0 is replaced. The bitmap paths below do not use the size at all.
    if (flags & LR_DEFAULTSIZE) {
        if (width == 0) width = GetSystemMetrics(type == IMAGE_CURSOR ? SM_CXCURSOR : SM_CXICON);
        if (height == 0) height = GetSystemMetrics(type == IMAGE_CURSOR ? SM_CYCURSOR : SM_CYICON);
    }
    // Here `name` is a path and the instance is ignored.
    if (flags & LR_LOADFROMFILE) {
        std::vector<unsigned char> bytes;
        if (!name || !rz::gdi::readFile(name, bytes, kLargestImageFile)) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return nullptr;
        }
        if (type == IMAGE_BITMAP) return bitmapFromSurface(rz::gdi::readBmp(bytes.data(), bytes.size()), flags);
        // Icons from files are never shared, even with LR_SHARED, so the caller can destroy them.
        return iconFromData(bytes.data(), bytes.size(), width, height, type == IMAGE_CURSOR, false);
    }
    if (!instance) {
        UINT id = idOf(name);
        if (!id) return nullptr;
        if (type == IMAGE_ICON) return standardIcon(static_cast<int>(id), false);
        if (type == IMAGE_CURSOR) return standardIcon(static_cast<int>(id), true);
        return nullptr;
    }
    UINT id = idOf(name);
    const unsigned char* data = nullptr;
    size_t size = 0;
    UINT rt = type == IMAGE_BITMAP ? 2u : type == IMAGE_CURSOR ? 12u : 14u;
    if (!id || !rz::findResourceData(instance, rt, id, data, size)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    if (type == IMAGE_BITMAP) return bitmapFromSurface(rz::gdi::readDib(data, size), flags);
    // Unlike LoadIcon, the result is shared only when LR_SHARED is given; otherwise the caller
    // destroys it.
    return iconFromData(data, size, width, height, type == IMAGE_CURSOR, (flags & LR_SHARED) != 0);
}
