// Image lists (see win32/imagelist.h): each image an ARGB surface of the list's size, its
// transparency folded into its alpha when it is added.
#include <win32/imagelist.h>
#include <win32/resource.h>
#include <win32/window.h>

#include "gdi/canvas.h"
#include "gdi/recording.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

// Keeps image lists in one process-wide table and paints their images with cairo. Handles are
// numbers from a counter, looked up there and never dereferenced, so this struct stays empty. The
// adding calls meet in addStrip, which turns a mask or a colour key into clear pixels, so drawing
// later needs nothing but each image's alpha. The lock guards the table alone; the lists
// themselves are used after it is released.
struct _IMAGELIST {};

namespace {

// Owns one cairo reference and gives it back on destruction. Copying is forbidden because two
// owners would destroy the same surface twice; lists share images through shared_ptr instead.
struct Surface {
    cairo_surface_t* s = nullptr;
    explicit Surface(cairo_surface_t* surface) : s(surface) {}
    ~Surface() {
        if (s) cairo_surface_destroy(s);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

struct List {
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    COLORREF bk = CLR_NONE;
    std::vector<std::shared_ptr<Surface>> images;
    // Image index for each overlay number, -1 where none is set. Slot 0 stays unused, since 0 in a
    // draw style means no overlay.
    int overlays[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

struct Lists {
    std::mutex mu;
    std::unordered_map<HIMAGELIST, std::shared_ptr<List>> byHandle;
    // Raised by 16 before each use, so the first handle is 0x50000010 and the next 0x50000020. A
    // destroyed list's handle is not given out again while the counter climbs.
    uintptr_t next = 0x50000000;
};

Lists& lists() {
    // Never deleted, so the table still exists for calls made while static objects are being
    // destroyed.
    static auto* t = new Lists;
    return *t;
}

// Gives null for an unknown handle. The shared pointer keeps the list alive for the caller even if
// ImageList_Destroy drops the handle meanwhile.
std::shared_ptr<List> listOf(HIMAGELIST h) {
    Lists& t = lists();
    std::lock_guard<std::mutex> lock(t.mu);
    auto it = t.byHandle.find(h);
    return it == t.byHandle.end() ? nullptr : it->second;
}

HIMAGELIST addList(std::shared_ptr<List> l) {
    Lists& t = lists();
    std::lock_guard<std::mutex> lock(t.mu);
    t.next += 16;
    auto h = reinterpret_cast<HIMAGELIST>(t.next);
    t.byHandle[h] = std::move(l);
    return h;
}

uint32_t* row(cairo_surface_t* s, int y) {
    // The stride is in bytes and may be more than four times the width, so the offset is added
    // before the cast to 32-bit pixels.
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                       static_cast<size_t>(y) * static_cast<size_t>(cairo_image_surface_get_stride(s)));
}

// Cuts `image` into images of the list's size; `transparent` says which of its pixels are clear.
template <class Clear>
int addStrip(List& l, cairo_surface_t* image, Clear transparent, int at = -1) {
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    // A bitmap narrower than one image adds nothing. One that is too short is accepted, and its
    // missing rows become clear below.
    if (l.cx <= 0 || w < l.cx) return -1;
    bool alpha = cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32;
    // Cairo must finish pending drawing before the pixels are read directly; mark_dirty below is
    // the counterpart after they are written.
    cairo_surface_flush(image);
    // Leftover columns are dropped: a strip 100 wide with cx 32 gives 3 images and ignores the
    // last 4 columns.
    int count = w / l.cx;
    int first = at >= 0 ? at : static_cast<int>(l.images.size());
    for (int i = 0; i < count; ++i) {
        auto s = std::make_shared<Surface>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l.cx, l.cy));
        for (int y = 0; y < l.cy; ++y) {
            uint32_t* out = row(s->s, y);
            if (y >= h) {
                std::fill(out, out + l.cx, 0u);
                continue;
            }
            const uint32_t* in = row(image, y);
            for (int x = 0; x < l.cx; ++x) {
                // Columns count across the whole strip: with cx 32, column 5 of image 2 is read
                // from 69. The predicate gets the same strip column, so a mask is laid out like
                // its strip.
                uint32_t p = in[i * l.cx + x];
                // Without an alpha format the top byte means nothing, so the pixel is made opaque
                // here.
                if (!alpha) p |= 0xFF000000u;
                out[x] = transparent(i * l.cx + x, y, p) ? 0u : p;
            }
        }
        cairo_surface_mark_dirty(s->s);
        // A replacement puts in a new surface rather than writing into the old one, so a
        // duplicated list that shares the old image keeps it unchanged.
        if (at >= 0 && at + i < static_cast<int>(l.images.size())) {
            l.images[static_cast<size_t>(at + i)] = s;
        } else {
            l.images.push_back(s);
        }
        if (at >= 0) break;  // a replacement takes one image
    }
    return first;
}

// Shared by adding and replacing: `at` is -1 to append, or the index to replace. Returns the index
// of the first image stored, or -1. The surfaces from bitmapImage are released here, as addStrip
// copies their pixels.
int addBitmaps(HIMAGELIST h, HBITMAP image, HBITMAP mask, COLORREF maskColor, int at) {
    std::shared_ptr<List> l = listOf(h);
    if (!l || !image) return -1;
    cairo_surface_t* img = rz::gdi::bitmapImage(image);
    if (!img) return -1;
    cairo_surface_t* m = mask ? rz::gdi::bitmapImage(mask) : nullptr;
    if (m) cairo_surface_flush(m);
    int mw = m ? cairo_image_surface_get_width(m) : 0, mh = m ? cairo_image_surface_get_height(m) : 0;
    // The 0 for CLR_NONE is only a filler; the test below looks at maskColor before it uses the
    // key.
    uint32_t key = maskColor == CLR_NONE ? 0 : rz::gdi::pixelOf(maskColor);
    bool useMask = (l->flags & ILC_MASK) != 0;
    int r = addStrip(*l, img, [&](int x, int y, uint32_t p) {
        // A mask counts only in a list made with ILC_MASK, and then wins over the colour key. Any
        // non-black mask pixel clears the image pixel; pixels beyond the mask's edge stay as they
        // are.
        if (m && useMask) return x < mw && y < mh && (row(m, y)[x] & 0xFFFFFF) != 0;
        if (maskColor != CLR_NONE) return (p & 0xFFFFFF) == key;
        return false;
    }, at);
    if (m) cairo_surface_destroy(m);
    cairo_surface_destroy(img);
    return r;
}

// One image blended with `fg` by `share` (0 to 1) of it.
void paintImage(cairo_t* cr, cairo_surface_t* image, int x, int y, int w, int h, double share, COLORREF fg) {
    cairo_save(cr);
    // The clip cuts the image to its top left w by h part; cairo_restore removes it again along
    // with the source.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, image, x, y);
    cairo_paint(cr);
    if (share > 0) {
        cairo_set_source_rgba(cr, rz::gdi::red(fg), rz::gdi::green(fg), rz::gdi::blue(fg), share);
        // The tint goes through the image's own alpha, so clear pixels stay clear. A share of 0.5
        // leaves an opaque pixel half image and half `fg`.
        cairo_mask_surface(cr, image, x, y);
    }
    cairo_restore(cr);
}

}  // namespace

// The last two arguments, the initial and growth counts, are ignored because the vector grows by
// itself.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
    if (cx <= 0 || cy <= 0 || cx > rz::gdi::kLargestBitmapSide || cy > rz::gdi::kLargestBitmapSide) return nullptr;
    auto l = std::make_shared<List>();
    l->cx = cx;
    l->cy = cy;
    l->flags = flags;
    return addList(l);
}

// Removes only the table's reference; a call already holding the list can finish with it.
BOOL ImageList_Destroy(HIMAGELIST list) {
    Lists& t = lists();
    std::lock_guard<std::mutex> lock(t.mu);
    return t.byHandle.erase(list) ? TRUE : FALSE;
}

HIMAGELIST ImageList_Duplicate(HIMAGELIST list) {
    std::shared_ptr<List> l = listOf(list);
    if (!l) return nullptr;
    // Copies the size, colours, overlays and image pointers, not the pixels. Both lists share
    // surfaces until one of them replaces an image.
    return addList(std::make_shared<List>(*l));
}

int ImageList_GetImageCount(HIMAGELIST list) {
    std::shared_ptr<List> l = listOf(list);
    return l ? static_cast<int>(l->images.size()) : 0;
}

BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count) {
    std::shared_ptr<List> l = listOf(list);
    if (!l) return FALSE;
    // Growing is done here with real surfaces, which cairo creates wholly clear; resize alone
    // would leave null pointers for drawing to follow. From 3 to 5 adds two clear images, and from
    // 5 to 2 the resize drops the last three.
    while (l->images.size() < count) {
        auto s = std::make_shared<Surface>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l->cx, l->cy));
        l->images.push_back(s);
    }
    l->images.resize(count);
    return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    std::shared_ptr<List> l = listOf(list);
    if (!l || !cx || !cy) return FALSE;
    *cx = l->cx;
    *cy = l->cy;
    return TRUE;
}

BOOL ImageList_SetIconSize(HIMAGELIST list, int cx, int cy) {
    std::shared_ptr<List> l = listOf(list);
    if (!l || cx <= 0 || cy <= 0) return FALSE;
    l->cx = cx;
    l->cy = cy;
    // Existing surfaces have the old size, and the drawing code expects each image to match cx and
    // cy, so the list is emptied.
    l->images.clear();
    return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
    return addBitmaps(list, image, mask, CLR_NONE, -1);
}

// The colour key works with or without ILC_MASK, since only mask bitmaps depend on that flag.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask) {
    return addBitmaps(list, image, nullptr, mask, -1);
}

BOOL ImageList_Replace(HIMAGELIST list, int index, HBITMAP image, HBITMAP mask) {
    // An unknown list counts 0 images, so this also refuses a bad handle. It keeps addStrip from
    // appending when the index is past the end.
    if (index < 0 || index >= ImageList_GetImageCount(list)) return FALSE;
    return addBitmaps(list, image, mask, CLR_NONE, index) >= 0 ? TRUE : FALSE;
}

// Any negative index appends the icon. Returns the image's index, or -1 on failure.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
    std::shared_ptr<List> l = listOf(list);
    ICONINFO info{};
    // GetIconInfo comes last because it creates two bitmaps that must be deleted; the earlier
    // refusals then have nothing to clean up.
    if (!l || index >= static_cast<int>(l->images.size()) || !GetIconInfo(icon, &info)) return -1;
    cairo_surface_t* img = rz::gdi::bitmapImage(info.hbmColor);
    cairo_surface_t* m = rz::gdi::bitmapImage(info.hbmMask);
    int r = -1;
    if (img && m) {
        // the icon is scaled to the list's size, as an icon of another size would be
        int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        cairo_surface_t* scaled = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l->cx, l->cy);
        cairo_surface_t* scaledMask = cairo_image_surface_create(CAIRO_FORMAT_RGB24, l->cx, l->cy);
        for (auto [from, to] : {std::pair{img, scaled}, std::pair{m, scaledMask}}) {
            cairo_t* cr = cairo_create(to);
            // A 16 pixel icon in a list of 32 is scaled by 2. The colour image's size sets the
            // scale for the mask too, so both stay aligned.
            cairo_scale(cr, static_cast<double>(l->cx) / std::max(1, w), static_cast<double>(l->cy) / std::max(1, h));
            cairo_set_source_surface(cr, from, 0, 0);
            // Nearest-pixel sampling keeps the mask purely black or white; smoothing would make
            // grey edges, which the test below would count as clear.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
            cairo_destroy(cr);
        }
        // The mask is read by pointer in the lambda, and addStrip flushes only the image it cuts.
        cairo_surface_flush(scaledMask);
        r = addStrip(*l, scaled, [&](int x, int y, uint32_t) { return (row(scaledMask, y)[x] & 0xFFFFFF) != 0; },
                     index);
        cairo_surface_destroy(scaled);
        cairo_surface_destroy(scaledMask);
    }
    if (img) cairo_surface_destroy(img);
    if (m) cairo_surface_destroy(m);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return r;
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
    std::shared_ptr<List> l = listOf(list);
    if (!l) return FALSE;
    // An index of -1 empties the list. Otherwise later images move down by one: removing 1 of 4
    // turns 2 and 3 into 1 and 2.
    if (index == -1) {
        l->images.clear();
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
    l->images.erase(l->images.begin() + index);
    return TRUE;
}

// Returns the previous colour. CLR_NONE can mean either an unknown list or a list with no
// background.
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color) {
    std::shared_ptr<List> l = listOf(list);
    if (!l) return CLR_NONE;
    COLORREF old = l->bk;
    l->bk = color;
    return old;
}

COLORREF ImageList_GetBkColor(HIMAGELIST list) {
    std::shared_ptr<List> l = listOf(list);
    return l ? l->bk : CLR_NONE;
}

BOOL ImageList_SetOverlayImage(HIMAGELIST list, int image, int overlay) {
    std::shared_ptr<List> l = listOf(list);
    if (!l || overlay < 1 || overlay > 15 || image < 0 || image >= static_cast<int>(l->images.size())) return FALSE;
    l->overlays[overlay] = image;
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    // Sizes of 0 ask for the full image; CLR_DEFAULT picks the list's background and the system
    // highlight colour for blending.
    return ImageList_DrawEx(list, index, dc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int dx, int dy, COLORREF bk, COLORREF fg,
                      UINT style) {
    std::shared_ptr<List> l = listOf(list);
    std::shared_ptr<rz::gdi::DCObject> d = rz::gdi::dcOf(dc);
    if (!l || !d || index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
    // A given size can only shrink the drawn part: with cx 16, dx 10 draws 10 columns, while 0 or
    // 40 draws 16.
    int w = dx > 0 ? std::min(dx, l->cx) : l->cx, h = dy > 0 ? std::min(dy, l->cy) : l->cy;
    rz::gdi::Record rec(d.get(), "ImageList_Draw");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(x, y, x + w, y + h);
        e->image = list;
        e->index = index;
        e->flags = style;
    }
    // The list's own background may be CLR_NONE, so this must be settled before the transparency
    // test further down.
    if (bk == CLR_DEFAULT) bk = l->bk;
    if (fg == CLR_DEFAULT || fg == CLR_NONE) fg = GetSysColor(COLOR_HIGHLIGHT);
    double share = (style & ILD_BLEND50) ? 0.5 : (style & ILD_BLEND25) ? 0.25 : 0.0;
    // The overlay number sits in bits 8 to 11 of the style: 0x200 gives overlay 2.
    int overlay = static_cast<int>((style & ILD_OVERLAYMASK) >> 8);
    rz::gdi::Canvas c(*d);
    // The arguments were valid and the record entry is filled by now, so having nothing to paint
    // on still counts as success.
    if (!c.ok()) return TRUE;
    cairo_t* cr = c.cr();
    cairo_surface_t* image = l->images[static_cast<size_t>(index)]->s;
    if (style & ILD_MASK) {
        // the mask: black where the image is, white elsewhere
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_mask_surface(cr, image, x, y);
        return TRUE;
    }
    // No background is filled under the image if the style or CLR_NONE says so; what the dc holds
    // then shows through the clear pixels.
    bool transparent = (style & ILD_TRANSPARENT) || bk == CLR_NONE;
    if (!transparent) {
        c.setColor(bk);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    paintImage(cr, image, x, y, w, h, share, fg);
    // The stored index was checked when it was set, but the list may have shrunk since. The
    // overlay is drawn with share 0, so it is never tinted.
    if (overlay > 0 && l->overlays[overlay] >= 0 && l->overlays[overlay] < static_cast<int>(l->images.size())) {
        paintImage(cr, l->images[static_cast<size_t>(l->overlays[overlay])]->s, x, y, w, h, 0, fg);
    }
    return TRUE;
}

HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT) {
    std::shared_ptr<List> l = listOf(list);
    if (!l || index < 0 || index >= static_cast<int>(l->images.size())) return nullptr;
    HBITMAP color = rz::gdi::bitmapFromImage(l->images[static_cast<size_t>(index)]->s);
    HBITMAP mask = CreateBitmap(l->cx, l->cy, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect makes its own copies, so both bitmaps are deleted whether or not it
    // succeeded.
    DeleteObject(color);
    DeleteObject(mask);
    return icon;
}

HIMAGELIST ImageList_LoadImage(HINSTANCE instance, LPCSTR name, int cx, int, COLORREF mask, UINT, UINT) {
    HBITMAP bitmap = LoadBitmap(instance, name);
    if (!bitmap) return nullptr;
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    // The bitmap's height becomes the image height and cx cuts its width: a 64 by 16 bitmap with
    // cx 16 gives four images. A cx of 0 or less gives no list.
    HIMAGELIST list = cx > 0 ? ImageList_Create(cx, info.bmHeight, ILC_COLOR24 | (mask != CLR_NONE ? ILC_MASK : 0), 0, 0)
                             : nullptr;
    if (list) ImageList_AddMasked(list, bitmap, mask);
    // The list holds copies of the pixels, so the bitmap is no longer needed.
    DeleteObject(bitmap);
    return list;
}
