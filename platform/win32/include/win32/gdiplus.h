// A small GDI+: start-up, bitmaps (BMP, PNG, JPEG files) and metafiles (enhanced metafiles,
// played through the metafile player), and Graphics::DrawImage onto a DC with image attributes
// whose colour remap tables change colours as they are drawn: a bitmap's pixels, and a
// metafile's pens, brushes and text colours.
#pragma once

#include <win32/metafile.h>
#include <win32/types.h>
#include <win32/wingdi.h>

#include <memory>
#include <vector>

namespace Gdiplus {

typedef float REAL;
typedef DWORD ARGB;

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
};

enum Unit {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6
};
enum ImageType { ImageTypeUnknown = 0, ImageTypeBitmap = 1, ImageTypeMetafile = 2 };
enum ColorAdjustType {
    ColorAdjustTypeDefault = 0,
    ColorAdjustTypeBitmap = 1,
    ColorAdjustTypeBrush = 2,
    ColorAdjustTypePen = 3,
    ColorAdjustTypeText = 4,
    ColorAdjustTypeCount = 5,
};

struct GdiplusStartupInput {
    UINT GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};
struct GdiplusStartupOutput {
    void* NotificationHook = nullptr;
    void* NotificationUnhook = nullptr;
};
// Counted: every start-up needs its shutdown.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
void GdiplusShutdown(ULONG_PTR token);

class Color {
public:
    Color() : argb_(0xFF000000u) {}
    Color(BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(255, r, g, b)) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(a, r, g, b)) {}
    explicit Color(ARGB argb) : argb_(argb) {}
    ARGB GetValue() const { return argb_; }
    BYTE GetA() const { return BYTE(argb_ >> 24); }
    BYTE GetR() const { return BYTE(argb_ >> 16); }
    BYTE GetG() const { return BYTE(argb_ >> 8); }
    BYTE GetB() const { return BYTE(argb_); }
    COLORREF ToCOLORREF() const { return RGB(GetR(), GetG(), GetB()); }
    void SetFromCOLORREF(COLORREF c) { argb_ = MakeARGB(255, GetRValue(c), GetGValue(c), GetBValue(c)); }
    static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
        return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b);
    }

private:
    ARGB argb_;
};

struct ColorMap {
    Color oldColor;
    Color newColor;
};

class Rect {
public:
    Rect() = default;
    Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
    INT X = 0, Y = 0, Width = 0, Height = 0;
};

class ImageAttributes {
public:
    // Colours equal to an old colour (all four channels) are drawn as its new colour, for the kind
    // of drawing `type` names; the default table serves every kind that has no table of its own.
    Status SetRemapTable(UINT mapSize, const ColorMap* map, ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearRemapTable(ColorAdjustType type = ColorAdjustTypeDefault);
    // The colour `c` drawn as by drawing of the kind `type`.
    ARGB remap(ARGB c, ColorAdjustType type) const;

private:
    std::vector<ColorMap> tables_[ColorAdjustTypeCount];
    bool set_[ColorAdjustTypeCount] = {};
};

class Image {
public:
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    // A bitmap or a metafile, as the file's bytes say; check GetLastStatus.
    static Image* FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    UINT GetWidth() const;
    UINT GetHeight() const;
    ImageType GetType() const;
    Status GetLastStatus() const { return status_; }
    struct Data;  // the platform's

protected:
    Image() = default;
    std::shared_ptr<Data> data_;
    Status status_ = Ok;
    friend class Graphics;
};

class Bitmap : public Image {
public:
    explicit Bitmap(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    static Bitmap* FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    Status GetPixel(INT x, INT y, Color* color) const;
};

class Metafile : public Image {
public:
    explicit Metafile(const WCHAR* filename);
    // Takes a copy of the metafile; deletes `metafile` when asked.
    Metafile(HENHMETAFILE metafile, BOOL deleteEmf);
};

class Graphics {
public:
    explicit Graphics(HDC dc) : dc_(dc), status_(dc ? Ok : InvalidParameter) {}
    static Graphics* FromHDC(HDC dc) { return new Graphics(dc); }
    // The part (srcx, srcy, srcwidth, srcheight; pixels) of the image stretched onto `dest`.
    Status DrawImage(Image* image, const Rect& dest, INT srcx, INT srcy, INT srcwidth, INT srcheight, Unit srcUnit,
                     const ImageAttributes* imageAttributes = nullptr, void* callback = nullptr,
                     void* callbackData = nullptr);
    Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
    Status DrawImage(Image* image, const Rect& dest);
    Status GetLastStatus() const { return status_; }

private:
    HDC dc_;
    Status status_;
};

}  // namespace Gdiplus
