// Private to the platform: GDI's objects behind their handles. One table holds every pen, brush,
// font, bitmap and region, so a stale or foreign handle is refused, never followed.
#pragma once

#include <win32/palette.h>
#include <win32/wingdi.h>

#include "gdi/region.h"

#include <cairo.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace rz::gdi {

struct Object {
    explicit Object(DWORD type) : type(type) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    const DWORD type;  // OBJ_
    bool stock = false;
    std::atomic<int> selected{0};  // DCs that have it selected
};

struct PenObject : Object {
    PenObject() : Object(OBJ_PEN) {}
    LOGPEN pen{};
};

struct BitmapObject;

struct BrushObject : Object {
    BrushObject() : Object(OBJ_BRUSH) {}
    LOGBRUSH brush{};
    std::shared_ptr<BitmapObject> pattern;  // BS_PATTERN
};

struct FontObject : Object {
    FontObject() : Object(OBJ_FONT) {}
    LOGFONTA font{};
};

struct PaletteObject : Object {
    PaletteObject() : Object(OBJ_PAL) {}
    std::vector<PALETTEENTRY> entries;
};

struct RegionObject : Object {
    RegionObject() : Object(OBJ_REGION) {}
    Region region;
};

// A bitmap's pixels live in a Cairo image surface (RGB24, or ARGB32 for images with alpha).
// A monochrome bitmap holds only black and white. A DIB section also has the program's view of
// its pixels (`bits`, in its own layout), brought in before GDI reads them and written back
// after GDI changed them.
struct BitmapObject : Object {
    BitmapObject() : Object(OBJ_BITMAP) {}
    ~BitmapObject() override;
    cairo_surface_t* surface = nullptr;
    int width = 0;
    int height = 0;
    bool mono = false;
    bool alpha = false;
    int bitsPerPixel = 32;  // what GetObject tells
    // DIB sections.
    bool dib = false;
    void* bits = nullptr;
    bool ownsBits = false;
    BITMAPINFOHEADER header{};
    std::vector<RGBQUAD> colors;
    size_t stride = 0;
    std::mutex mu;

    // The program's pixels into the surface (DIB sections), and back.
    void bringIn();
    void writeBack();
    // The surface's pixels changed outside the program's view: make Cairo see them.
    void touched();
};

// Sizes beyond this are refused.
const int kLargestBitmapSide = 32767;

HGDIOBJ addObject(std::shared_ptr<Object> object, bool stock = false);
std::shared_ptr<Object> objectOf(HGDIOBJ handle);
template <class T>
std::shared_ptr<T> objectAs(HGDIOBJ handle, DWORD type) {
    std::shared_ptr<Object> o = objectOf(handle);
    if (!o || o->type != type) return nullptr;
    return std::static_pointer_cast<T>(o);
}
inline std::shared_ptr<BitmapObject> bitmapOf(HBITMAP h) {
    return objectAs<BitmapObject>(h, OBJ_BITMAP);
}

// A new bitmap of the size, white (or transparent with alpha); null when too large.
std::shared_ptr<BitmapObject> newBitmap(int width, int height, bool mono, bool alpha = false);
// An ARGB32 copy of a bitmap's pixels (new reference), and a bitmap from an image.
cairo_surface_t* bitmapImage(HBITMAP bitmap);
HBITMAP bitmapFromImage(cairo_surface_t* image);

// Colours.
inline double red(COLORREF c) { return GetRValue(c) / 255.0; }
inline double green(COLORREF c) { return GetGValue(c) / 255.0; }
inline double blue(COLORREF c) { return GetBValue(c) / 255.0; }
// The 0x00RRGGBB pixel of a colour, and back.
inline uint32_t pixelOf(COLORREF c) {
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF colorOf(uint32_t p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
// What a colour becomes on a monochrome bitmap: white for light colours, else black.
inline COLORREF monoOf(COLORREF c) {
    int luma = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
    return luma >= 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

// The default GUI font's description (9 points of "ＭＳ Ｐゴシック" at 96 pixels per inch).
LOGFONTA defaultGuiLogFont();

}  // namespace rz::gdi
