// The small GDI+ (see win32/gdiplus.h).
#include <win32/gdiplus.h>

#include "gdi/imagefile.h"
#include "gdi/metafile.h"

#include <win32/text.h>

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace Gdiplus {

// Holds one decoded picture in one of two forms: a bitmap fills `argb`, a metafile fills
// `metafile`, and `type` tells which is valid. Image, Bitmap and Metafile all keep it through a
// shared pointer, so the destructor deletes the metafile handle once, when the last holder lets
// go.
struct Image::Data {
    ImageType type = ImageTypeUnknown;
    int width = 0, height = 0;
    // The pixel at (x, y) is argb[y * width + x], with no padding between rows and alpha in the
    // top byte.
    std::vector<uint32_t> argb;  // a bitmap's pixels, rows top to bottom, straight alpha
    HENHMETAFILE metafile = nullptr;
    ~Data() {
        if (metafile) DeleteEnhMetaFile(metafile);
    }
};

namespace {

// Startups not yet matched by a shutdown; the count after a startup also serves as its token.
std::atomic<int> g_started{0};

// Images larger than this are not read: a damaged header does not cost a huge allocation.
const uint64_t kLargestImage = 64ull * 1024 * 1024;
// This limit counts bytes, while the one above counts pixels: 8192 x 8192 is exactly 64M pixels
// and still passes, because the test in fromSurface is "greater than".
const size_t kLargestFile = 512u * 1024 * 1024;

bool fromSurface(cairo_surface_t* s, Image::Data& d);

// Feeds cairo's PNG decoder from memory. It only borrows the vector, which has to outlive the
// decoding call.
struct PngReader {
    const std::vector<unsigned char>* bytes;
    size_t at = 0;
    static cairo_status_t read(void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<PngReader*>(closure);
        // `at` never passes the end, so this subtraction cannot wrap, whereas a sum of `at` and
        // `length` might. A truncated file ends here with a read error, and cairo then returns a
        // surface in an error state that fromSurface turns down.
        if (r->bytes->size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->bytes->data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    }
};

// Copies a cairo image into `d` as straight-alpha pixels. It takes over the surface and destroys
// it on every path, so callers can pass a reader's result directly, even a null or failed one.
bool fromSurface(cairo_surface_t* s, Image::Data& d) {
    if (s == nullptr || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // Cairo reports failure through a surface object with an error status, and that object is
        // still given back with destroy.
        if (s) cairo_surface_destroy(s);
        return false;
    }
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (w <= 0 || h <= 0 || uint64_t(w) * uint64_t(h) > kLargestImage) {
        cairo_surface_destroy(s);
        return false;
    }
    const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    d.type = ImageTypeBitmap;
    d.width = w;
    d.height = h;
    d.argb.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        // Rows are found through the stride, which may be larger than width * 4.
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            if (!alpha) {
                // Without an alpha channel the top byte carries no meaning, so it is forced to
                // opaque.
                p |= 0xFF000000u;
            } else {
                // premultiplied to straight
                const uint32_t a = p >> 24;
                // A fully transparent pixel has no colour to recover, and dividing by its alpha
                // would be a division by zero.
                if (a == 0) {
                    p = 0;
                } else if (a < 255) {
                    // With alpha 128 and a stored red of 64, the straight red is 64 * 255 / 128 =
                    // 127. The cap at 255 keeps a component larger than its alpha from spilling
                    // into the neighbouring channel.
                    auto un = [&](int shift) { return std::min<uint32_t>(255, ((p >> shift) & 0xFF) * 255 / a); };
                    p = (a << 24) | (un(16) << 16) | (un(8) << 8) | un(0);
                }
            }
            d.argb[size_t(y) * size_t(w) + size_t(x)] = p;
        }
    }
    cairo_surface_destroy(s);
    return true;
}

// Picks the decoder by the leading bytes and not by the file's extension. On failure `d` may be
// partly filled, so callers keep the returned status and consult it before using the data.
Status load(const WCHAR* filename, Image::Data& d) {
    if (filename == nullptr) return InvalidParameter;
    const std::string path = rz::fromUtf16(std::u16string_view(filename));
    std::vector<unsigned char> bytes;
    // A failed read that left no bytes counts as a missing file; one that left some is reported as
    // out of memory.
    if (!rz::gdi::readFile(path, bytes, kLargestFile)) return bytes.empty() ? FileNotFound : OutOfMemory;
    // An enhanced metafile has its signature at byte 40 of the header, after the record type, the
    // size and two rectangles, so at least 44 bytes are needed to test it.
    if (bytes.size() >= 44 && std::memcmp(bytes.data() + 40, " EMF", 4) == 0) {
        // The new handle belongs to `d` from here on, and its destructor deletes it.
        d.metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
        if (d.metafile == nullptr) return UnknownImageFormat;
        const SIZE s = rz::gdi::metafilePixels(d.metafile);
        d.type = ImageTypeMetafile;
        d.width = s.cx;
        d.height = s.cy;
        return Ok;
    }
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return fromSurface(rz::gdi::readBmp(bytes.data(), bytes.size()), d) ? Ok : UnknownImageFormat;
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
        PngReader reader{&bytes};
        // The reader may live on the stack because cairo pulls the whole stream before this call
        // returns.
        return fromSurface(cairo_image_surface_create_from_png_stream(&PngReader::read, &reader), d)
                   ? Ok
                   : UnknownImageFormat;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
        int w = 0, h = 0;
        // The dimensions are read from the header first, because the decoder is told the size to
        // produce; here that is the full size.
        if (!rz::gdi::jpegSize(bytes.data(), bytes.size(), w, h) || w <= 0 || h <= 0) return UnknownImageFormat;
        rz::gdi::Pixels pixels;
        std::string error;
        if (!rz::gdi::decodeJpeg(bytes.data(), bytes.size(), w, h, kLargestImage, pixels, error))
            return UnknownImageFormat;
        d.type = ImageTypeBitmap;
        d.width = pixels.width;
        d.height = pixels.height;
        d.argb.resize(pixels.data.size());
        // JPEG has no transparency, so each pixel is made opaque.
        for (size_t i = 0; i < pixels.data.size(); ++i) d.argb[i] = pixels.data[i] | 0xFF000000u;
        return Ok;
    }
    return UnknownImageFormat;
}

// An enumeration that recolours each record's pens, brushes and text colour by the attributes,
// then plays its copy.
struct Recolour {
    // Borrowed; it has to stay valid only while the enumeration runs.
    const ImageAttributes* attributes;
};

// Replaces one colour inside a copied metafile record. The record stores a COLORREF, with red in
// the lowest byte, while the remap tables compare ARGB values, so the colour is converted both
// ways.
void remapWord(std::vector<DWORD>& copy, size_t byteOffset, const ImageAttributes& a, ColorAdjustType type) {
    const size_t word = byteOffset / 4;
    // A record too short to contain the colour is left as it is.
    if (word >= copy.size()) return;
    Color c;
    c.SetFromCOLORREF(copy[word]);
    const Color mapped(a.remap(c.GetValue(), type));
    copy[word] = mapped.ToCOLORREF();
}

// Called once for each record of the metafile. The record itself is read-only, so the colour is
// changed in a copy and the copy is played.
int recolourRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM data) {
    const ImageAttributes& a = *reinterpret_cast<Recolour*>(data)->attributes;
    std::vector<DWORD> copy(record->nSize / 4);
    std::memcpy(copy.data(), record, copy.size() * 4);
    switch (record->iType) {
    // The offsets are those of the colour in each record, counted from its start. For a pen: 8
    // bytes of type and size, 4 of handle index, 4 of style and 8 of width put the colour at 24.
    case EMR_CREATEPEN: remapWord(copy, 24, a, ColorAdjustTypePen); break;
    case EMR_EXTCREATEPEN: remapWord(copy, 40, a, ColorAdjustTypePen); break;
    case EMR_CREATEBRUSHINDIRECT: remapWord(copy, 16, a, ColorAdjustTypeBrush); break;
    case EMR_SETTEXTCOLOR: remapWord(copy, 8, a, ColorAdjustTypeText); break;
    // The background colour has no adjust type of its own here and follows the brush table.
    case EMR_SETBKCOLOR: remapWord(copy, 8, a, ColorAdjustTypeBrush); break;
    default: break;
    }
    // a damaged record is skipped (and logged); the picture goes on
    PlayEnhMetaFileRecord(dc, table, reinterpret_cast<const ENHMETARECORD*>(copy.data()), UINT(objects));
    // A non-zero result keeps the enumeration going; zero would end the picture at this record.
    return 1;
}

}  // namespace

// Only version 1 of the interface is accepted. The output argument is ignored.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput*) {
    if (token == nullptr || input == nullptr || input->GdiplusVersion != 1) return InvalidParameter;
    *token = ULONG_PTR(++g_started);
    return Ok;
}

void GdiplusShutdown(ULONG_PTR) {
    // The token is not looked at, and an extra shutdown leaves the count at zero.
    if (g_started > 0) --g_started;
}

// The type indexes the arrays below, hence the range check. An empty table still counts as set:
// colours of that type then stay unchanged and no longer fall back to the default table.
Status ImageAttributes::SetRemapTable(UINT mapSize, const ColorMap* map, ColorAdjustType type) {
    if (type < ColorAdjustTypeDefault || type >= ColorAdjustTypeCount || (mapSize > 0 && map == nullptr))
        return InvalidParameter;
    tables_[type].assign(map, map + mapSize);
    set_[type] = true;
    return Ok;
}

// Unlike setting an empty table, this sends the type back to the default table.
Status ImageAttributes::ClearRemapTable(ColorAdjustType type) {
    if (type < ColorAdjustTypeDefault || type >= ColorAdjustTypeCount) return InvalidParameter;
    tables_[type].clear();
    set_[type] = false;
    return Ok;
}

// Looks in the type's own table if one was set, otherwise in the default one, never in both. The
// first exact match wins and alpha takes part in it: an entry for 0xFF808080 does not touch
// 0x80808080.
ARGB ImageAttributes::remap(ARGB c, ColorAdjustType type) const {
    const ColorAdjustType use = set_[type] ? type : ColorAdjustTypeDefault;
    for (const ColorMap& m : tables_[use])
        if (m.oldColor.GetValue() == c) return m.newColor.GetValue();
    return c;
}

Image::~Image() = default;

// Returns an object even when loading fails, so the caller has to check its status as well as
// delete it.
Image* Image::FromFile(const WCHAR* filename, BOOL) {
    auto* image = new Image;
    image->data_ = std::make_shared<Data>();
    image->status_ = load(filename, *image->data_);
    return image;
}

// The status is tested too, because a refused image can still carry dimensions, such as a Bitmap
// opened on a metafile.
UINT Image::GetWidth() const { return data_ && status_ == Ok ? UINT(data_->width) : 0; }

UINT Image::GetHeight() const { return data_ && status_ == Ok ? UINT(data_->height) : 0; }

ImageType Image::GetType() const { return data_ && status_ == Ok ? data_->type : ImageTypeUnknown; }

Bitmap::Bitmap(const WCHAR* filename, BOOL) {
    data_ = std::make_shared<Data>();
    status_ = load(filename, *data_);
    // The loader accepts both kinds of picture, so one of the wrong kind is refused here.
    if (status_ == Ok && data_->type != ImageTypeBitmap) status_ = UnknownImageFormat;
}

Bitmap* Bitmap::FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement) {
    return new Bitmap(filename, useEmbeddedColorManagement);
}

// Gives the stored colour with straight alpha. The status test comes first, since a metafile or a
// failed load has no pixels to index.
Status Bitmap::GetPixel(INT x, INT y, Color* color) const {
    if (status_ != Ok || color == nullptr) return InvalidParameter;
    if (x < 0 || y < 0 || x >= data_->width || y >= data_->height) return InvalidParameter;
    *color = Color(data_->argb[size_t(y) * size_t(data_->width) + size_t(x)]);
    return Ok;
}

Metafile::Metafile(const WCHAR* filename) {
    data_ = std::make_shared<Data>();
    status_ = load(filename, *data_);
    if (status_ == Ok && data_->type != ImageTypeMetafile) status_ = UnknownImageFormat;
}

// Builds its own metafile from the bytes of the one given, so the caller's handle stays
// independent of this object.
Metafile::Metafile(HENHMETAFILE metafile, BOOL deleteEmf) {
    data_ = std::make_shared<Data>();
    const std::vector<unsigned char> bytes = metafile ? metafile->bytes : std::vector<unsigned char>();
    if (bytes.empty() || (data_->metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data())) == nullptr) {
        status_ = InvalidParameter;
    } else {
        const SIZE s = rz::gdi::metafilePixels(data_->metafile);
        data_->type = ImageTypeMetafile;
        data_->width = s.cx;
        data_->height = s.cy;
    }
    // This comes last because the bytes are taken from the handle above. The handle is deleted
    // even when the copy failed.
    if (deleteEmf && metafile) DeleteEnhMetaFile(metafile);
}

// Draws a part of the image into `dest`: a bitmap is flattened to opaque pixels and stretched, a
// metafile is replayed at a scale that puts the wanted part in place. The result is also kept in
// `status_`.
Status Graphics::DrawImage(Image* image, const Rect& dest, INT srcx, INT srcy, INT srcwidth, INT srcheight,
                           Unit srcUnit, const ImageAttributes* attributes, void*, void*) {
    if (dc_ == nullptr || image == nullptr || image->status_ != Ok || !image->data_ || srcwidth <= 0 ||
        srcheight <= 0 || (srcUnit != UnitPixel && srcUnit != UnitWorld))
        return status_ = InvalidParameter;
    if (dest.Width == 0 || dest.Height == 0) return status_ = Ok;
    const Image::Data& d = *image->data_;
    if (d.type == ImageTypeBitmap) {
        // the part asked for, inside the image
        const int x0 = std::clamp(srcx, 0, d.width), y0 = std::clamp(srcy, 0, d.height);
        // On an image 100 wide, srcx = -10 with srcwidth = 30 gives the columns 0 to 20.
        const int x1 = std::clamp(srcx + srcwidth, 0, d.width), y1 = std::clamp(srcy + srcheight, 0, d.height);
        if (x1 <= x0 || y1 <= y0) return status_ = Ok;
        const int w = x1 - x0, h = y1 - y0;
        std::vector<uint32_t> bits(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                ARGB p = d.argb[size_t(y0 + y) * size_t(d.width) + size_t(x0 + x)];
                // Remapping precedes the blending, so the table is compared with the stored colour
                // and its alpha.
                if (attributes) p = attributes->remap(p, ColorAdjustTypeBitmap);
                // drawn over white paper where it is not opaque
                const uint32_t a = p >> 24;
                // Half-transparent red 0x80FF0000 gives red (255 * 128 + 255 * 127) / 255 = 255
                // and green and blue 255 * 127 / 255 = 127, a light red.
                auto over = [&](int shift) { return (((p >> shift) & 0xFF) * a + 255 * (255 - a)) / 255; };
                bits[size_t(y) * size_t(w) + size_t(x)] = (over(16) << 16) | (over(8) << 8) | over(0);
            }
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        // A negative height declares the rows top to bottom, the order in which `bits` was filled.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        StretchDIBits(dc_, dest.X, dest.Y, dest.Width, dest.Height, 0, 0, w, h, bits.data(), &info, DIB_RGB_COLORS,
                      SRCCOPY);
        return status_ = Ok;
    }
    if (d.type != ImageTypeMetafile || d.width <= 0 || d.height <= 0) return status_ = InvalidParameter;
    // the whole picture placed so that the part asked for lands on `dest`, clipped to it
    const double sx = double(dest.Width) / srcwidth, sy = double(dest.Height) / srcheight;
    const RECT whole{LONG(std::lround(dest.X - srcx * sx)), LONG(std::lround(dest.Y - srcy * sy)),
                     LONG(std::lround(dest.X + (d.width - srcx) * sx)),
                     LONG(std::lround(dest.Y + (d.height - srcy) * sy))};
    // The clip set next must not outlive this call; RestoreDC below takes it away again.
    const int saved = SaveDC(dc_);
    // A negative width or height mirrors the picture, so the edges are put in order for the clip.
    IntersectClipRect(dc_, std::min(dest.X, dest.X + dest.Width), std::min(dest.Y, dest.Y + dest.Height),
                      std::max(dest.X, dest.X + dest.Width), std::max(dest.Y, dest.Y + dest.Height));
    BOOL ok;
    // Only recolouring needs to see the records one at a time; otherwise the metafile is played in
    // one go.
    if (attributes) {
        Recolour recolour{attributes};
        ok = EnumEnhMetaFile(dc_, d.metafile, &recolourRecord, &recolour, &whole);
    } else {
        ok = PlayEnhMetaFile(dc_, d.metafile, &whole);
    }
    RestoreDC(dc_, saved);
    return status_ = ok ? Ok : GenericError;
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height) {
    // Checked here already, because the image's size is asked for before the main overload can
    // test the pointer. An image that failed to load reports size 0 and is refused there.
    if (image == nullptr) return status_ = InvalidParameter;
    return DrawImage(image, Rect(x, y, width, height), 0, 0, INT(image->GetWidth()), INT(image->GetHeight()),
                     UnitPixel);
}

Status Graphics::DrawImage(Image* image, const Rect& dest) {
    return DrawImage(image, dest.X, dest.Y, dest.Width, dest.Height);
}

}  // namespace Gdiplus
