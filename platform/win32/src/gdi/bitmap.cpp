// Bitmaps: device-dependent and DIB sections, DIB rows in and out, pixels, and PNG files
// (see wingdi.h).
#include <win32/text.h>

#include "gdi/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace rz::gdi {

namespace {

size_t dibStride(int width, int bpp) {
    return ((static_cast<size_t>(width) * static_cast<size_t>(bpp) + 31) / 32) * 4;
}

int paletteSize(const BITMAPINFOHEADER& h) {
    if (h.biBitCount > 8) return 0;
    int most = 1 << h.biBitCount;
    return h.biClrUsed ? std::min<int>(static_cast<int>(h.biClrUsed), most) : most;
}

bool supportedDib(const BITMAPINFOHEADER& h) {
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biWidth > kLargestBitmapSide) return false;
    if (h.biHeight > kLargestBitmapSide || h.biHeight < -kLargestBitmapSide) return false;
    if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && h.biBitCount == 32)) return false;
    return h.biBitCount == 1 || h.biBitCount == 4 || h.biBitCount == 8 || h.biBitCount == 24 || h.biBitCount == 32;
}

uint32_t rgbOf(const RGBQUAD& q) {
    return (static_cast<uint32_t>(q.rgbRed) << 16) | (static_cast<uint32_t>(q.rgbGreen) << 8) | q.rgbBlue;
}

// One pixel of a DIB row as 0x00RRGGBB.
uint32_t readDib(const BITMAPINFOHEADER& h, const RGBQUAD* colors, int ncolors, const unsigned char* row, int x) {
    switch (h.biBitCount) {
    case 1: {
        int i = (row[x >> 3] >> (7 - (x & 7))) & 1;
        return i < ncolors ? rgbOf(colors[i]) : (i ? 0xFFFFFF : 0);
    }
    case 4: {
        int i = (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
        return i < ncolors ? rgbOf(colors[i]) : 0;
    }
    case 8: {
        int i = row[x];
        return i < ncolors ? rgbOf(colors[i]) : 0;
    }
    case 24: {
        const unsigned char* p = row + x * 3;
        return (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
    }
    default: {
        uint32_t v;
        std::memcpy(&v, row + x * 4, 4);
        return v & 0xFFFFFF;
    }
    }
}

int nearestIndex(uint32_t rgb, const RGBQUAD* colors, int ncolors) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < ncolors; ++i) {
        long dr = static_cast<long>((rgb >> 16) & 0xFF) - colors[i].rgbRed;
        long dg = static_cast<long>((rgb >> 8) & 0xFF) - colors[i].rgbGreen;
        long db = static_cast<long>(rgb & 0xFF) - colors[i].rgbBlue;
        long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void writeDib(const BITMAPINFOHEADER& h, const RGBQUAD* colors, int ncolors, unsigned char* row, int x, uint32_t rgb) {
    switch (h.biBitCount) {
    case 1: {
        int i = ncolors ? nearestIndex(rgb, colors, ncolors) : ((rgb & 0xFFFFFF) == 0xFFFFFF);
        unsigned char bit = static_cast<unsigned char>(0x80 >> (x & 7));
        if (i)
            row[x >> 3] |= bit;
        else
            row[x >> 3] &= static_cast<unsigned char>(~bit);
        break;
    }
    case 4: {
        int i = nearestIndex(rgb, colors, ncolors) & 15;
        unsigned char& b = row[x >> 1];
        b = (x & 1) ? static_cast<unsigned char>((b & 0xF0) | i) : static_cast<unsigned char>((b & 0x0F) | (i << 4));
        break;
    }
    case 8: row[x] = static_cast<unsigned char>(nearestIndex(rgb, colors, ncolors)); break;
    case 24: {
        unsigned char* p = row + x * 3;
        p[0] = static_cast<unsigned char>(rgb);
        p[1] = static_cast<unsigned char>(rgb >> 8);
        p[2] = static_cast<unsigned char>(rgb >> 16);
        break;
    }
    default: {
        uint32_t v;
        std::memcpy(&v, row + x * 4, 4);
        v = (v & 0xFF000000u) | (rgb & 0xFFFFFF);
        std::memcpy(row + x * 4, &v, 4);
        break;
    }
    }
}

uint32_t* surfaceRow(cairo_surface_t* s, int y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                       static_cast<size_t>(y) * static_cast<size_t>(cairo_image_surface_get_stride(s)));
}

// A DIB's rows into a surface of its size (scan 0 is the bottom row unless the height is negative).
void dibToSurface(const BITMAPINFOHEADER& h, const RGBQUAD* colors, const void* bits, cairo_surface_t* s,
                  UINT firstScan = 0, UINT scans = 0xFFFFFFFFu) {
    int width = h.biWidth, height = std::abs(h.biHeight);
    bool topDown = h.biHeight < 0;
    size_t stride = dibStride(width, h.biBitCount);
    int ncolors = paletteSize(h);
    cairo_surface_flush(s);
    for (UINT scan = firstScan; scan < static_cast<UINT>(height) && scan - firstScan < scans; ++scan) {
        int y = topDown ? static_cast<int>(scan) : height - 1 - static_cast<int>(scan);
        const unsigned char* row = static_cast<const unsigned char*>(bits) + static_cast<size_t>(scan - firstScan) * stride;
        uint32_t* out = surfaceRow(s, y);
        for (int x = 0; x < width; ++x) out[x] = 0xFF000000u | readDib(h, colors, ncolors, row, x);
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

BitmapObject::~BitmapObject() {
    if (surface) cairo_surface_destroy(surface);
    if (ownsBits) std::free(bits);
}

void BitmapObject::bringIn() {
    if (!dib || !bits) return;
    dibToSurface(header, colors.data(), bits, surface);
}

void BitmapObject::writeBack() {
    if (!dib || !bits) return;
    cairo_surface_flush(surface);
    bool topDown = header.biHeight < 0;
    int ncolors = static_cast<int>(colors.size());
    for (int y = 0; y < height; ++y) {
        int scan = topDown ? y : height - 1 - y;
        unsigned char* row = static_cast<unsigned char*>(bits) + static_cast<size_t>(scan) * stride;
        const uint32_t* in = surfaceRow(surface, y);
        for (int x = 0; x < width; ++x) writeDib(header, colors.data(), ncolors, row, x, in[x] & 0xFFFFFF);
    }
}

void BitmapObject::touched() {
    if (surface) cairo_surface_mark_dirty(surface);
}

std::shared_ptr<BitmapObject> newBitmap(int width, int height, bool mono, bool alpha) {
    if (width < 0 || height < 0 || width > kLargestBitmapSide || height > kLargestBitmapSide) return nullptr;
    if (width == 0 || height == 0) {
        width = height = 1;
        mono = true;
    }
    auto b = std::make_shared<BitmapObject>();
    b->surface = cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(b->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    b->width = width;
    b->height = height;
    b->mono = mono;
    b->alpha = alpha;
    b->bitsPerPixel = mono ? 1 : 32;
    b->header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, static_cast<WORD>(mono ? 1 : 32),
                                 BI_RGB, 0, 0, 0, 0, 0};
    return b;
}

cairo_surface_t* bitmapImage(HBITMAP bitmap) {
    auto b = bitmapOf(bitmap);
    if (!b) return nullptr;
    std::lock_guard<std::mutex> lock(b->mu);
    b->bringIn();
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b->width, b->height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_surface(cr, b->surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return image;
}

HBITMAP bitmapFromImage(cairo_surface_t* image) {
    if (!image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    bool alpha = cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32;
    auto b = newBitmap(w, h, false, alpha);
    if (!b) return nullptr;
    cairo_t* cr = cairo_create(b->surface);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return static_cast<HBITMAP>(addObject(b));
}

}  // namespace rz::gdi

using namespace rz::gdi;

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto b = newBitmap(width, height, bitsPerPixel == 1);
    if (!b) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (bits && width > 0 && height > 0) {
        size_t stride = ((static_cast<size_t>(width) * bitsPerPixel + 15) / 16) * 2;
        cairo_surface_flush(b->surface);
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = static_cast<const unsigned char*>(bits) + static_cast<size_t>(y) * stride;
            uint32_t* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(b->surface) +
                                                        static_cast<size_t>(y) * cairo_image_surface_get_stride(b->surface));
            for (int x = 0; x < width; ++x) {
                uint32_t v = 0;
                if (bitsPerPixel == 1)
                    v = ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 0xFFFFFF : 0;
                else if (bitsPerPixel == 24)
                    v = (static_cast<uint32_t>(row[x * 3 + 2]) << 16) | (static_cast<uint32_t>(row[x * 3 + 1]) << 8) | row[x * 3];
                else
                    std::memcpy(&v, row + x * 4, 4);
                out[x] = 0xFF000000u | (v & 0xFFFFFF);
            }
        }
        cairo_surface_mark_dirty(b->surface);
    }
    return static_cast<HBITMAP>(addObject(b));
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap) {
    if (!bitmap) return nullptr;
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    bool mono = d && d->monochrome();
    if (width == 0 || height == 0) return CreateBitmap(1, 1, 1, 1, nullptr);
    auto b = newBitmap(width, height, mono);
    if (!b) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return static_cast<HBITMAP>(addObject(b));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE section, DWORD) {
    if (bits) *bits = nullptr;
    if (!info || section || !supportedDib(info->bmiHeader)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const BITMAPINFOHEADER& h = info->bmiHeader;
    int width = h.biWidth, height = std::abs(h.biHeight);
    auto b = newBitmap(width, height, false);
    if (!b) return nullptr;
    b->dib = true;
    b->header = h;
    b->header.biSize = sizeof(BITMAPINFOHEADER);
    b->header.biPlanes = 1;
    b->bitsPerPixel = h.biBitCount;
    b->stride = dibStride(width, h.biBitCount);
    b->header.biSizeImage = static_cast<DWORD>(b->stride * static_cast<size_t>(height));
    int ncolors = paletteSize(h);
    b->colors.assign(info->bmiColors, info->bmiColors + ncolors);
    b->bits = std::calloc(b->stride * static_cast<size_t>(height), 1);
    if (!b->bits) return nullptr;
    b->ownsBits = true;
    b->bringIn();
    if (bits) *bits = b->bits;
    return static_cast<HBITMAP>(addObject(b));
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage) {
    if (!header) return nullptr;
    HBITMAP result = CreateCompatibleBitmap(dc, header->biWidth, std::abs(header->biHeight));
    if (result && (init & CBM_INIT) && bits && info) SetDIBits(dc, result, 0, static_cast<UINT>(std::abs(header->biHeight)), bits, info, usage);
    return result;
}

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT) {
    auto b = bitmapOf(bitmap);
    if (!b || !info) return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (!bits) {
        // only the header: the bitmap's own format
        if (h.biBitCount == 0) {
            h.biWidth = b->width;
            h.biHeight = b->height;
            h.biPlanes = 1;
            h.biBitCount = static_cast<WORD>(b->mono ? 1 : (b->dib ? b->bitsPerPixel : 32));
            h.biCompression = BI_RGB;
        }
        h.biSizeImage = static_cast<DWORD>(dibStride(h.biWidth, h.biBitCount) * static_cast<size_t>(std::abs(h.biHeight)));
        return 1;
    }
    if (h.biWidth != b->width || std::abs(h.biHeight) != b->height) {
        // rows are copied at the bitmap's width and height only
        if (h.biWidth <= 0 || h.biHeight == 0) return 0;
    }
    if (h.biBitCount != 1 && h.biBitCount != 24 && h.biBitCount != 32) return 0;
    h.biCompression = BI_RGB;
    if (h.biBitCount == 1) {
        info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
        (&info->bmiColors[0])[1] = RGBQUAD{255, 255, 255, 0};
    }
    std::lock_guard<std::mutex> lock(b->mu);
    b->bringIn();
    cairo_surface_flush(b->surface);
    int width = std::min<int>(h.biWidth, b->width), height = std::abs(h.biHeight);
    bool topDown = h.biHeight < 0;
    size_t stride = dibStride(h.biWidth, h.biBitCount);
    RGBQUAD bw[2] = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    UINT copied = 0;
    for (UINT scan = start; scan < static_cast<UINT>(height) && scan - start < lines; ++scan) {
        int y = topDown ? static_cast<int>(scan) : height - 1 - static_cast<int>(scan);
        unsigned char* row = static_cast<unsigned char*>(bits) + static_cast<size_t>(scan - start) * stride;
        std::memset(row, 0, stride);
        if (y < b->height) {
            const uint32_t* in = surfaceRow(b->surface, y);
            for (int x = 0; x < width; ++x) {
                uint32_t p = in[x] & 0xFFFFFF;
                if (h.biBitCount == 1) {
                    int luma = (static_cast<int>((p >> 16) & 0xFF) * 30 + static_cast<int>((p >> 8) & 0xFF) * 59 +
                                static_cast<int>(p & 0xFF) * 11) / 100;
                    writeDib(h, bw, 2, row, x, luma >= 128 ? 0xFFFFFF : 0);
                } else {
                    writeDib(h, nullptr, 0, row, x, p);
                    if (h.biBitCount == 32 && b->alpha) row[x * 4 + 3] = static_cast<unsigned char>(in[x] >> 24);
                }
            }
        }
        ++copied;
    }
    return static_cast<int>(copied);
}

int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT) {
    auto b = bitmapOf(bitmap);
    if (!b || !info || !bits || !supportedDib(info->bmiHeader)) return 0;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    int height = std::abs(h.biHeight);
    if (h.biWidth != b->width || height != b->height) return 0;
    std::lock_guard<std::mutex> lock(b->mu);
    b->bringIn();
    dibToSurface(h, info->bmiColors, bits, b->surface, start, lines);
    if (b->mono) {
        cairo_surface_flush(b->surface);
        for (int y = 0; y < b->height; ++y) {
            uint32_t* row = surfaceRow(b->surface, y);
            for (int x = 0; x < b->width; ++x) row[x] = pixelOf(monoOf(colorOf(row[x]))) | 0xFF000000u;
        }
        cairo_surface_mark_dirty(b->surface);
    }
    b->writeBack();
    return static_cast<int>(std::min<UINT>(lines, static_cast<UINT>(height) - std::min<UINT>(start, static_cast<UINT>(height))));
}

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    if (!info || !bits || !supportedDib(info->bmiHeader)) return 0;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    HBITMAP tmp = CreateBitmap(h.biWidth, std::abs(h.biHeight), 1, 32, nullptr);
    if (!tmp) return 0;
    SetDIBits(dc, tmp, 0, static_cast<UINT>(std::abs(h.biHeight)), bits, info, usage);
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, tmp);
    // the source rectangle counts rows from the bottom for a bottom-up DIB
    int y = h.biHeight > 0 ? std::abs(h.biHeight) - ySrc - srcHeight : ySrc;
    BOOL ok = StretchBlt(dc, xDest, yDest, destWidth, destHeight, mem, xSrc, y, srcWidth, srcHeight, rop);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(tmp);
    return ok ? std::abs(srcHeight) : 0;
}

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    if (!info || startScan != 0) return 0;
    (void)lines;
    return StretchDIBits(dc, xDest, yDest, static_cast<int>(width), static_cast<int>(height), xSrc, ySrc,
                         static_cast<int>(width), static_cast<int>(height), bits, info, usage, SRCCOPY);
}

COLORREF GetPixel(HDC dc, int x, int y) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return CLR_INVALID;
    Canvas c(*d);
    if (!c.ok() || !c.raster()) return CLR_INVALID;
    POINT t = d->targetOf(x, y);
    if (!c.clip().contains(t.x, t.y)) return CLR_INVALID;
    cairo_surface_flush(c.surface());
    int s = c.scale();
    return colorOf(surfaceRow(c.surface(), t.y * s)[t.x * s]);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d) return CLR_INVALID;
    Canvas c(*d);
    if (!c.ok()) return d->measureOnly ? color : CLR_INVALID;
    c.setColor(color);
    cairo_rectangle(c.cr(), x, y, 1, 1);
    cairo_fill(c.cr());
    return c.color(color);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) {
    return SetPixel(dc, x, y, color) != CLR_INVALID;
}

namespace rz::gdi {

bool savePng(HBITMAP bitmap, const std::string& path) {
    cairo_surface_t* image = bitmapImage(bitmap);
    if (!image) return false;
    bool ok = cairo_surface_write_to_png(image, rz::toUtf8(path).c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    return ok;
}

HBITMAP loadPng(const std::string& path) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(rz::toUtf8(path).c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    HBITMAP b = bitmapFromImage(image);
    cairo_surface_destroy(image);
    return b;
}

double difference(HBITMAP a, HBITMAP b, int tolerance) {
    cairo_surface_t* ia = bitmapImage(a);
    cairo_surface_t* ib = bitmapImage(b);
    double result = 1.0;
    if (ia && ib && cairo_image_surface_get_width(ia) == cairo_image_surface_get_width(ib) &&
        cairo_image_surface_get_height(ia) == cairo_image_surface_get_height(ib)) {
        int w = cairo_image_surface_get_width(ia), h = cairo_image_surface_get_height(ia);
        long differing = 0;
        for (int y = 0; y < h; ++y) {
            const uint32_t* ra = surfaceRow(ia, y);
            const uint32_t* rb = surfaceRow(ib, y);
            for (int x = 0; x < w; ++x) {
                for (int shift = 0; shift < 32; shift += 8) {
                    int ca = static_cast<int>((ra[x] >> shift) & 0xFF), cb = static_cast<int>((rb[x] >> shift) & 0xFF);
                    if (std::abs(ca - cb) > tolerance) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        result = w * h > 0 ? static_cast<double>(differing) / (static_cast<double>(w) * h) : 0.0;
    }
    if (ia) cairo_surface_destroy(ia);
    if (ib) cairo_surface_destroy(ib);
    return result;
}

}  // namespace rz::gdi
