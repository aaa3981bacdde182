// Private to the platform: device contexts and the canvas through which each GDI call draws.
//
// Coordinates: logical (what the program passes) → device (logical - window origin + viewport
// origin; the DC's own clip region is in these) → target (device + the DC's origin in its
// surface: a window's place in its top-level window's back buffer, 0 in a bitmap). Targets are
// in logical pixels; a back buffer's surface scales them to device pixels itself.
#pragma once

#include "gdi/objects.h"

#include <win32/recording.h>

#include <cairo.h>

#include <functional>
#include <memory>
#include <vector>

namespace rz::win {
struct BackBuffer;
}

namespace rz::gdi {

struct PrintJob;  // a named printer's document (gdi/printer.cpp)

struct DCState {
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    HGDIOBJ bitmap = nullptr;  // memory DCs
    HGDIOBJ palette = nullptr;  // null: the stock DEFAULT_PALETTE
    std::shared_ptr<PenObject> penObject;
    std::shared_ptr<BrushObject> brushObject;
    std::shared_ptr<FontObject> fontObject;
    std::shared_ptr<BitmapObject> bitmapObject;
    COLORREF text = RGB(0, 0, 0);
    COLORREF background = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    int polyFill = ALTERNATE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int charExtra = 0;
    POINT windowOrg{0, 0};
    POINT viewportOrg{0, 0};
    POINT brushOrg{0, 0};
    POINT pos{0, 0};
    bool hasClip = false;
    Region clip;  // device coordinates
    COLORREF dcBrush = RGB(255, 255, 255);
    COLORREF dcPen = RGB(0, 0, 0);
};

struct DCObject {
    enum Kind { Window, Memory } kind = Memory;
    HWND window = nullptr;
    HWND top = nullptr;
    std::shared_ptr<rz::win::BackBuffer> buffer;  // a window DC on screen
    POINT origin{0, 0};                           // device 0, 0 in the target
    Region visible;                               // target coordinates
    bool measureOnly = false;                     // a window DC headless
    bool whole = false;                           // a window DC of the whole window
    DCState state;
    std::vector<DCState> saved;
    bool paint = false;                            // made by BeginPaint
    std::shared_ptr<std::vector<rz::rec::Entry>> record;  // the display list of a recording DC
    SIZE printerPage{0, 0};                        // a printer DC's page in pixels; 0 for others
    int printerDpi = 0;                            // a named printer's pixels per inch; 0 for others
    std::shared_ptr<PrintJob> job;                 // a named printer's document, while one is open
    cairo_surface_t* page = nullptr;               // the PDF page being drawn (the job's), in a page

    ~DCObject();
    POINT deviceOf(int x, int y) const {
        return POINT{x - state.windowOrg.x + state.viewportOrg.x, y - state.windowOrg.y + state.viewportOrg.y};
    }
    POINT targetOf(int x, int y) const {
        POINT d = deviceOf(x, y);
        return POINT{d.x + origin.x, d.y + origin.y};
    }
    // Where drawing may land, in target coordinates.
    Region drawable() const;
    bool monochrome() const { return kind == Memory && state.bitmapObject && state.bitmapObject->mono; }
};

std::shared_ptr<DCObject> dcOf(HDC dc);
// Selects an object into a DC's state, counting its selections.
void select(DCState& state, HGDIOBJ object, std::shared_ptr<Object> o);
void releaseSelections(DCState& state);
void retainSelections(DCState& state);

// One drawing call on a DC's surface. `cr` draws in logical coordinates, clipped to what may be
// drawn; when the call ends, a DIB section sees its new pixels and a monochrome bitmap holds
// black and white again.
class Canvas {
public:
    explicit Canvas(DCObject& dc);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // False when nothing can be drawn: a DC that only measures, or one without a surface.
    bool ok() const { return cr_ != nullptr; }
    // False on a vector surface (a printer's page): no pixels can be read back.
    bool raster() const { return cairo_surface_get_type(surface_) == CAIRO_SURFACE_TYPE_IMAGE; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int scale() const { return scale_; }
    bool mono() const { return mono_; }
    const Region& clip() const { return clip_; }  // target coordinates
    DCObject& dc() const { return dc_; }
    // The colour a drawing colour becomes on this surface.
    COLORREF color(COLORREF c) const { return mono_ ? monoOf(c) : (c & 0xFFFFFF); }
    void setColor(COLORREF c) const;
    // Sets the source to the brush (with the brush origin); false for a null brush.
    bool setBrush(HBRUSH brush) const;
    // Fills `area` (logical) combining the pen or brush colour `color` with the destination by
    // the binary raster operation, where `mask` (target coordinates, drawn unsmoothed) covers.
    void paintMasked(const std::function<void(cairo_t*)>& shape, HBRUSH brush, COLORREF color, int rop2);

private:
    DCObject& dc_;
    cairo_t* cr_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    int scale_ = 1;
    bool mono_ = false;
    Region clip_;
    std::unique_lock<std::mutex> lock_;
};

// Binary and ternary raster operations on 24-bit pixels.
inline uint32_t rop2Pixel(int rop2, uint32_t p, uint32_t d) {
    int t = (rop2 - 1) & 15;
    uint32_t r = 0;
    if (t & 1) r |= ~p & ~d;
    if (t & 2) r |= ~p & d;
    if (t & 4) r |= p & ~d;
    if (t & 8) r |= p & d;
    return r & 0xFFFFFF;
}
inline uint32_t rop3Pixel(DWORD rop, uint32_t p, uint32_t s, uint32_t d) {
    unsigned t = (rop >> 16) & 0xFF;
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!((t >> i) & 1)) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r & 0xFFFFFF;
}
inline bool ropUsesSource(DWORD rop) {
    unsigned t = (rop >> 16) & 0xFF;
    return ((t >> 2) & 0x33) != (t & 0x33);
}
inline bool ropUsesPattern(DWORD rop) {
    unsigned t = (rop >> 16) & 0xFF;
    return ((t >> 4) & 0x0F) != (t & 0x0F);
}

// The pattern colour of a brush at a target pixel (solid, hatched or a bitmap's).
class BrushSampler {
public:
    BrushSampler(const DCObject& dc, HBRUSH brush, bool monoTarget);
    bool null() const { return null_; }
    uint32_t at(int x, int y) const;  // target coordinates

private:
    bool null_ = false;
    bool solid_ = true;
    uint32_t color_ = 0;
    uint32_t back_ = 0;
    int hatch_ = -1;
    bool transparentHatch_ = false;
    std::shared_ptr<BitmapObject> pattern_;
    bool monoPattern_ = false;
    uint32_t fore_ = 0;
    POINT origin_{0, 0};
};

// The region of an elliptic area, for CreateEllipticRgn.
Region ellipseRegion(const RECT& r);

}  // namespace rz::gdi
