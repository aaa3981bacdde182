// GDI's object table, the stock objects, pens, brushes, fonts, regions and the system colours
// (see wingdi.h).
#include "gdi/objects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace rz::gdi {

Object::~Object() = default;

namespace {

struct Table {
    std::mutex mu;
    std::unordered_map<HGDIOBJ, std::shared_ptr<Object>> objects;
    uintptr_t next = 0x20000000;
};

// Never destroyed: objects may be deleted while other globals are torn down at exit.
Table& table() {
    static Table* t = new Table;
    return *t;
}

}  // namespace

HGDIOBJ addObject(std::shared_ptr<Object> object, bool stock) {
    if (!object) return nullptr;
    object->stock = stock;
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mu);
    t.next += 8;
    auto h = reinterpret_cast<HGDIOBJ>(t.next);
    t.objects[h] = std::move(object);
    return h;
}

std::shared_ptr<Object> objectOf(HGDIOBJ handle) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mu);
    auto it = t.objects.find(handle);
    return it == t.objects.end() ? nullptr : it->second;
}

LOGFONTA defaultGuiLogFont() {
    LOGFONTA lf{};
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(lf.lfFaceName, "ＭＳ Ｐゴシック");
    return lf;
}

const Region* regionOf(HRGN region) {
    auto r = objectAs<RegionObject>(region, OBJ_REGION);
    return r ? &r->region : nullptr;
}

bool setRegion(HRGN region, const Region& value) {
    auto r = objectAs<RegionObject>(region, OBJ_REGION);
    if (!r) return false;
    r->region = value;
    return true;
}

HRGN makeRegion(const Region& value) {
    auto r = std::make_shared<RegionObject>();
    r->region = value;
    return static_cast<HRGN>(addObject(r));
}

}  // namespace rz::gdi

using namespace rz::gdi;

namespace {

const COLORREF kSysColors[31] = {
    RGB(200, 200, 200),  // COLOR_SCROLLBAR
    RGB(58, 110, 165),   // COLOR_BACKGROUND
    RGB(153, 180, 209),  // COLOR_ACTIVECAPTION
    RGB(191, 205, 219),  // COLOR_INACTIVECAPTION
    RGB(240, 240, 240),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(100, 100, 100),  // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(0, 0, 0),        // COLOR_CAPTIONTEXT
    RGB(180, 180, 180),  // COLOR_ACTIVEBORDER
    RGB(244, 247, 252),  // COLOR_INACTIVEBORDER
    RGB(171, 171, 171),  // COLOR_APPWORKSPACE
    RGB(51, 153, 255),   // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240),  // COLOR_BTNFACE
    RGB(160, 160, 160),  // COLOR_BTNSHADOW
    RGB(109, 109, 109),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(67, 78, 84),     // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105),  // COLOR_3DDKSHADOW
    RGB(227, 227, 227),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(180, 180, 180),  // (unused)
    RGB(0, 102, 204),    // COLOR_HOTLIGHT
    RGB(185, 209, 234),  // COLOR_GRADIENTACTIVECAPTION
    RGB(215, 228, 242),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(51, 153, 255),   // COLOR_MENUHILIGHT
    RGB(240, 240, 240),  // COLOR_MENUBAR
};

// The static colours of the default palette: the sixteen of a VGA display, with four light ones
// between them.
const COLORREF kStaticColors[20] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

HGDIOBJ solidBrush(COLORREF c, bool stock) {
    auto b = std::make_shared<BrushObject>();
    b->brush = LOGBRUSH{BS_SOLID, c, 0};
    return addObject(b, stock);
}

HGDIOBJ stockPen(UINT style, COLORREF c) {
    auto p = std::make_shared<PenObject>();
    p->pen = LOGPEN{style, POINT{1, 0}, c};
    return addObject(p, true);
}

HGDIOBJ stockFont(const char* face, bool fixed) {
    auto f = std::make_shared<FontObject>();
    f->font = defaultGuiLogFont();
    std::strcpy(f->font.lfFaceName, face);
    f->font.lfPitchAndFamily = fixed ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS;
    return addObject(f, true);
}

struct Stock {
    HGDIOBJ objects[20] = {};
    HGDIOBJ sysBrushes[31] = {};
    Stock() {
        objects[WHITE_BRUSH] = solidBrush(RGB(255, 255, 255), true);
        objects[LTGRAY_BRUSH] = solidBrush(RGB(192, 192, 192), true);
        objects[GRAY_BRUSH] = solidBrush(RGB(128, 128, 128), true);
        objects[DKGRAY_BRUSH] = solidBrush(RGB(64, 64, 64), true);
        objects[BLACK_BRUSH] = solidBrush(RGB(0, 0, 0), true);
        auto hollow = std::make_shared<BrushObject>();
        hollow->brush = LOGBRUSH{BS_NULL, 0, 0};
        objects[NULL_BRUSH] = addObject(hollow, true);
        objects[WHITE_PEN] = stockPen(PS_SOLID, RGB(255, 255, 255));
        objects[BLACK_PEN] = stockPen(PS_SOLID, RGB(0, 0, 0));
        objects[NULL_PEN] = stockPen(PS_NULL, 0);
        objects[OEM_FIXED_FONT] = stockFont("ＭＳ ゴシック", true);
        objects[ANSI_FIXED_FONT] = stockFont("ＭＳ ゴシック", true);
        objects[ANSI_VAR_FONT] = stockFont("ＭＳ Ｐゴシック", false);
        objects[SYSTEM_FONT] = stockFont("ＭＳ Ｐゴシック", false);
        objects[DEVICE_DEFAULT_FONT] = stockFont("ＭＳ Ｐゴシック", false);
        objects[SYSTEM_FIXED_FONT] = stockFont("ＭＳ ゴシック", true);
        objects[DEFAULT_GUI_FONT] = stockFont("ＭＳ Ｐゴシック", false);
        objects[DC_BRUSH] = solidBrush(RGB(255, 255, 255), true);
        objects[DC_PEN] = stockPen(PS_SOLID, RGB(0, 0, 0));
        auto palette = std::make_shared<PaletteObject>();
        for (COLORREF c : kStaticColors) {
            palette->entries.push_back(PALETTEENTRY{GetRValue(c), GetGValue(c), GetBValue(c), 0});
        }
        objects[DEFAULT_PALETTE] = addObject(palette, true);
        for (int i = 0; i < 31; ++i) sysBrushes[i] = solidBrush(kSysColors[i], true);
    }
};

Stock& stock() {
    static Stock* s = new Stock;
    return *s;
}

}  // namespace

COLORREF GetSysColor(int index) {
    return index >= 0 && index < 31 ? kSysColors[index] : 0;
}

HBRUSH GetSysColorBrush(int index) {
    return index >= 0 && index < 31 ? static_cast<HBRUSH>(stock().sysBrushes[index]) : nullptr;
}

HGDIOBJ GetStockObject(int index) {
    return index >= 0 && index < 20 ? stock().objects[index] : nullptr;
}

HPEN CreatePen(int style, int width, COLORREF color) {
    LOGPEN lp{static_cast<UINT>(style), POINT{width, 0}, color};
    return CreatePenIndirect(&lp);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    if (!pen || (pen->lopnStyle & PS_STYLE_MASK) > PS_INSIDEFRAME) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto p = std::make_shared<PenObject>();
    p->pen = *pen;
    if (p->pen.lopnWidth.x < 0) p->pen.lopnWidth.x = 0;
    return static_cast<HPEN>(addObject(p));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>(solidBrush(color & 0xFFFFFF, false));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    auto b = std::make_shared<BrushObject>();
    b->brush = LOGBRUSH{BS_HATCHED, color & 0xFFFFFF, static_cast<ULONG_PTR>(hatch)};
    return static_cast<HBRUSH>(addObject(b));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    auto src = bitmapOf(bitmap);
    if (!src) return nullptr;
    src->bringIn();
    auto copy = newBitmap(src->width, src->height, src->mono, src->alpha);
    if (!copy) return nullptr;
    cairo_t* cr = cairo_create(copy->surface);
    cairo_set_source_surface(cr, src->surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    auto b = std::make_shared<BrushObject>();
    b->brush = LOGBRUSH{BS_PATTERN, 0, 0};
    b->pattern = copy;
    return static_cast<HBRUSH>(addObject(b));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return nullptr;
    switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_NULL: return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    default: return nullptr;
    }
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    if (!font) return nullptr;
    auto f = std::make_shared<FontObject>();
    f->font = *font;
    f->font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(addObject(f));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCSTR face) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = static_cast<BYTE>(italic);
    lf.lfUnderline = static_cast<BYTE>(underline);
    lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL DeleteObject(HGDIOBJ object) {
    std::shared_ptr<Object> o;
    {
        Table& t = table();
        std::lock_guard<std::mutex> lock(t.mu);
        auto it = t.objects.find(object);
        if (it == t.objects.end()) return FALSE;
        // stock objects live for ever; a selected object stays until its DC lets it go
        if (it->second->stock || it->second->selected.load() > 0) return it->second->stock ? TRUE : FALSE;
        o = std::move(it->second);
        t.objects.erase(it);
    }
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ object) {
    std::shared_ptr<Object> o = objectOf(object);
    return o ? o->type : 0;
}

int GetObject(HGDIOBJ object, int size, LPVOID buffer) {
    std::shared_ptr<Object> o = objectOf(object);
    if (!o) return 0;
    auto give = [&](const void* value, int n) {
        if (!buffer) return n;
        int copied = std::min(n, size);
        if (copied <= 0) return 0;
        std::memcpy(buffer, value, static_cast<size_t>(copied));
        return copied;
    };
    switch (o->type) {
    case OBJ_PEN: return give(&static_cast<PenObject&>(*o).pen, sizeof(LOGPEN));
    case OBJ_BRUSH: return give(&static_cast<BrushObject&>(*o).brush, sizeof(LOGBRUSH));
    case OBJ_FONT: return give(&static_cast<FontObject&>(*o).font, sizeof(LOGFONTA));
    case OBJ_BITMAP: {
        auto& b = static_cast<BitmapObject&>(*o);
        DIBSECTION ds{};
        ds.dsBm.bmWidth = b.width;
        ds.dsBm.bmHeight = b.height;
        ds.dsBm.bmPlanes = 1;
        ds.dsBm.bmBitsPixel = static_cast<WORD>(b.mono ? 1 : b.bitsPerPixel);
        ds.dsBm.bmWidthBytes = b.dib ? static_cast<LONG>(b.stride)
                                     : ((b.width * ds.dsBm.bmBitsPixel + 15) / 16) * 2;
        ds.dsBm.bmBits = b.dib ? b.bits : nullptr;
        ds.dsBmih = b.header;
        // a DIB section answers its DIBSECTION when asked for one
        if (b.dib && (size >= static_cast<int>(sizeof(DIBSECTION)) || !buffer)) return give(&ds, sizeof(DIBSECTION));
        return give(&ds.dsBm, sizeof(BITMAP));
    }
    case OBJ_PAL: {
        // a palette tells its number of entries
        const WORD count = static_cast<WORD>(static_cast<PaletteObject&>(*o).entries.size());
        return give(&count, sizeof(WORD));
    }
    case OBJ_REGION: return 0;
    default: return 0;
    }
}

// Palettes.

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (!palette || palette->palNumEntries == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto p = std::make_shared<PaletteObject>();
    p->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return static_cast<HPALETTE>(addObject(p));
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
    auto p = objectAs<PaletteObject>(palette, OBJ_PAL);
    if (!p) return 0;
    const size_t size = p->entries.size();
    if (!entries) return static_cast<UINT>(size);
    if (start >= size) return 0;
    const size_t n = std::min<size_t>(count, size - start);
    std::copy(p->entries.begin() + static_cast<std::ptrdiff_t>(start),
              p->entries.begin() + static_cast<std::ptrdiff_t>(start + n), entries);
    return static_cast<UINT>(n);
}

// Regions.

namespace {

HRGN newRegion(const Region& r) {
    return makeRegion(r);
}

// The whole pixels that a path covers, from an unsmoothed rendering of it.
Region rasterize(int left, int top, int width, int height, const std::function<void(cairo_t*)>& path,
                 cairo_fill_rule_t rule) {
    Region out;
    if (width <= 0 || height <= 0 || width > kLargestBitmapSide || height > kLargestBitmapSide) return out;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        return out;
    }
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, rule);
    cairo_translate(cr, -left, -top);
    path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<size_t>(y) * static_cast<size_t>(stride);
        int x = 0;
        while (x < width) {
            while (x < width && row[x] < 128) ++x;
            int start = x;
            while (x < width && row[x] >= 128) ++x;
            if (x > start) out.unite(RECT{left + start, top + y, left + x, top + y + 1});
        }
    }
    cairo_surface_destroy(mask);
    return out;
}

}  // namespace

namespace rz::gdi {
Region ellipseRegion(const RECT& r) {
    int w = r.right - r.left, h = r.bottom - r.top;
    return rasterize(r.left, r.top, w, h,
                     [&](cairo_t* cr) {
                         cairo_save(cr);
                         cairo_translate(cr, r.left + w / 2.0, r.top + h / 2.0);
                         cairo_scale(cr, w / 2.0, h / 2.0);
                         cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                         cairo_restore(cr);
                     },
                     CAIRO_FILL_RULE_WINDING);
}
}  // namespace rz::gdi

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return newRegion(Region(RECT{left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    return newRegion(ellipseRegion(RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                                        std::max(top, bottom)}));
}

HRGN CreateEllipticRgnIndirect(const RECT* rect) {
    return rect ? CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height) {
    RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    double rx = std::min(width, static_cast<int>(r.right - r.left)) / 2.0;
    double ry = std::min(height, static_cast<int>(r.bottom - r.top)) / 2.0;
    return newRegion(rasterize(r.left, r.top, r.right - r.left, r.bottom - r.top,
                               [&](cairo_t* cr) {
                                   if (rx <= 0 || ry <= 0) {
                                       cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
                                       return;
                                   }
                                   auto corner = [&](double cx, double cy, double a0, double a1) {
                                       cairo_save(cr);
                                       cairo_translate(cr, cx, cy);
                                       cairo_scale(cr, rx, ry);
                                       cairo_arc(cr, 0, 0, 1, a0, a1);
                                       cairo_restore(cr);
                                   };
                                   corner(r.right - rx, r.top + ry, -M_PI / 2, 0);
                                   corner(r.right - rx, r.bottom - ry, 0, M_PI / 2);
                                   corner(r.left + rx, r.bottom - ry, M_PI / 2, M_PI);
                                   corner(r.left + rx, r.top + ry, M_PI, 3 * M_PI / 2);
                                   cairo_close_path(cr);
                               },
                               CAIRO_FILL_RULE_WINDING));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (!points || count < 3) return newRegion(Region());
    LONG left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x);
        top = std::min(top, points[i].y);
        right = std::max(right, points[i].x);
        bottom = std::max(bottom, points[i].y);
    }
    return newRegion(rasterize(left, top, right - left, bottom - top,
                               [&](cairo_t* cr) {
                                   cairo_move_to(cr, points[0].x, points[0].y);
                                   for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
                                   cairo_close_path(cr);
                               },
                               fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD));
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
    const Region* ra = regionOf(a);
    const Region* rb = regionOf(b);
    if (!regionOf(dst) || !ra || (mode != RGN_COPY && !rb)) return RGN_ERROR;
    Region result = *ra;
    switch (mode) {
    case RGN_AND: result.intersect(*rb); break;
    case RGN_OR: result.unite(*rb); break;
    case RGN_XOR: result.xorWith(*rb); break;
    case RGN_DIFF: result.subtract(*rb); break;
    case RGN_COPY: break;
    default: return RGN_ERROR;
    }
    setRegion(dst, result);
    return result.kind();
}

BOOL EqualRgn(HRGN a, HRGN b) {
    const Region* ra = regionOf(a);
    const Region* rb = regionOf(b);
    return ra && rb && *ra == *rb ? TRUE : FALSE;
}

int OffsetRgn(HRGN region, int dx, int dy) {
    auto r = objectAs<RegionObject>(region, OBJ_REGION);
    if (!r) return RGN_ERROR;
    r->region.offset(dx, dy);
    return r->region.kind();
}

int GetRgnBox(HRGN region, LPRECT rect) {
    const Region* r = regionOf(region);
    if (!r || !rect) return RGN_ERROR;
    *rect = r->box();
    return r->kind();
}

BOOL PtInRegion(HRGN region, int x, int y) {
    const Region* r = regionOf(region);
    return r && r->contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    const Region* r = regionOf(region);
    return r && rect && r->intersects(*rect) ? TRUE : FALSE;
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return setRegion(region, Region(RECT{left, top, right, bottom})) ? TRUE : FALSE;
}
