#include "gdi/imagefile.h"

#include <win32/filereader.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace rz::gdi {

namespace {

uint16_t u16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t u32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
int32_t s32(const unsigned char* p) {
    return static_cast<int32_t>(u32(p));
}

const int kLargest = 32767;

// The lowest bit set of a mask and its width, to read bit fields.
void maskShift(uint32_t mask, int& shift, int& bits) {
    shift = 0;
    bits = 0;
    if (!mask) return;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++bits;
    }
}

uint32_t field(uint32_t v, uint32_t mask) {
    int shift, bits;
    maskShift(mask, shift, bits);
    if (!bits) return 0;
    uint32_t x = (v & mask) >> shift;
    return bits >= 8 ? x >> (bits - 8) : (x * 255) / ((1u << bits) - 1);
}

struct PngReader {
    const unsigned char* data;
    size_t size;
    size_t at;
};

cairo_status_t pngRead(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    if (r->size - r->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* readPng(const unsigned char* data, size_t size) {
    PngReader r{data, size, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(pngRead, &r);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

// Reads the DIB's pixels into rows of 0xAARRGGBB (alpha 255 unless the image has its own).
bool dibPixels(const unsigned char* data, size_t size, int& width, int& height, std::vector<uint32_t>& pixels,
               bool& hasAlpha, size_t& pixelEnd, int heightOverride = 0) {
    if (size < 40) return false;
    uint32_t headerSize = u32(data);
    if (headerSize < 40 || headerSize > size) return false;
    width = s32(data + 4);
    int32_t rawHeight = s32(data + 8);
    if (heightOverride) rawHeight = rawHeight < 0 ? -heightOverride : heightOverride;
    uint16_t bpp = u16(data + 14);
    uint32_t compression = u32(data + 16);
    uint32_t used = u32(data + 32);
    if (width <= 0 || width > kLargest || rawHeight == 0 || rawHeight == INT32_MIN) return false;
    height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (height > kLargest) return false;
    bool topDown = rawHeight < 0;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    uint32_t masks[3] = {0, 0, 0};
    size_t at = headerSize;
    if (compression == 3) {  // BI_BITFIELDS
        if (bpp != 16 && bpp != 32) return false;
        if (headerSize >= 52) {
            masks[0] = u32(data + 40);
            masks[1] = u32(data + 44);
            masks[2] = u32(data + 48);
        } else {
            if (size - at < 12) return false;
            masks[0] = u32(data + at);
            masks[1] = u32(data + at + 4);
            masks[2] = u32(data + at + 8);
            at += 12;
        }
    } else if (compression != 0) {
        return false;  // run-length images are not read
    } else if (bpp == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    }
    std::vector<uint32_t> palette;
    if (bpp <= 8) {
        size_t count = used ? std::min<size_t>(used, 1u << bpp) : (1u << bpp);
        if ((size - at) / 4 < count) return false;
        for (size_t i = 0; i < count; ++i) {
            const unsigned char* q = data + at + i * 4;
            palette.push_back(0xFF000000u | (static_cast<uint32_t>(q[2]) << 16) | (static_cast<uint32_t>(q[1]) << 8) | q[0]);
        }
        at += count * 4;
    }
    size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
    if (at > size || (size - at) / stride < static_cast<size_t>(height)) return false;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
    hasAlpha = false;
    for (int scan = 0; scan < height; ++scan) {
        const unsigned char* row = data + at + static_cast<size_t>(scan) * stride;
        int y = topDown ? scan : height - 1 - scan;
        uint32_t* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            uint32_t v = 0;
            switch (bpp) {
            case 1:
            case 4:
            case 8: {
                int i = bpp == 1 ? (row[x >> 3] >> (7 - (x & 7))) & 1
                        : bpp == 4 ? (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15
                                   : row[x];
                v = static_cast<size_t>(i) < palette.size() ? palette[static_cast<size_t>(i)] : 0xFF000000u;
                break;
            }
            case 16: {
                uint32_t p = u16(row + x * 2);
                v = 0xFF000000u | (field(p, masks[0]) << 16) | (field(p, masks[1]) << 8) | field(p, masks[2]);
                break;
            }
            case 24: v = 0xFF000000u | (static_cast<uint32_t>(row[x * 3 + 2]) << 16) | (static_cast<uint32_t>(row[x * 3 + 1]) << 8) | row[x * 3]; break;
            default: {
                uint32_t p = u32(row + x * 4);
                if (compression == 3) {
                    v = 0xFF000000u | (field(p, masks[0]) << 16) | (field(p, masks[1]) << 8) | field(p, masks[2]);
                } else {
                    v = p;
                    if (v >> 24) hasAlpha = true;
                }
                break;
            }
            }
            out[x] = v;
        }
    }
    if (bpp == 32 && compression == 0 && !hasAlpha) {
        for (uint32_t& p : pixels) p |= 0xFF000000u;
    }
    pixelEnd = at + stride * static_cast<size_t>(height);
    return true;
}

cairo_surface_t* surfaceOf(const std::vector<uint32_t>& pixels, int width, int height, bool alpha) {
    cairo_surface_t* s = cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            if (alpha) {
                // Cairo's pixels are premultiplied
                uint32_t a = p >> 24;
                uint32_t r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255, b = (p & 0xFF) * a / 255;
                p = (a << 24) | (r << 16) | (g << 8) | b;
            }
            row[x] = p;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace

cairo_surface_t* readDib(const unsigned char* data, size_t size, bool withAlpha) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    bool alpha = false;
    size_t end = 0;
    if (!data || !dibPixels(data, size, w, h, pixels, alpha, end)) return nullptr;
    return surfaceOf(pixels, w, h, withAlpha && alpha);
}

cairo_surface_t* readBmp(const unsigned char* data, size_t size) {
    if (!data || size < 14 + 40 || data[0] != 'B' || data[1] != 'M') return nullptr;
    uint32_t offBits = u32(data + 10);
    // the pixels start where the file header says; the reader takes them right after the colours
    if (offBits < 14 + 40 || offBits > size) return nullptr;
    return readDib(data + 14, size - 14, false);
}

bool readIcon(const unsigned char* data, size_t size, int width, int height, IconImage& out) {
    if (!data || size < 6 || u16(data) != 0 || (u16(data + 2) != 1 && u16(data + 2) != 2)) return false;
    bool cursor = u16(data + 2) == 2;
    size_t count = u16(data + 4);
    if (count == 0 || (size - 6) / 16 < count) return false;
    // the entry nearest the size asked; the largest when none is asked
    size_t best = count;
    long bestScore = 0;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* e = data + 6 + i * 16;
        int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
        int bpp = cursor ? 32 : u16(e + 6);
        long score = width > 0 ? -(std::labs(w - width) + std::labs(h - (height > 0 ? height : width))) * 100 + bpp
                               : static_cast<long>(w) * h * 100 + bpp;
        if (best == count || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    const unsigned char* e = data + 6 + best * 16;
    uint32_t bytes = u32(e + 8), offset = u32(e + 12);
    if (offset > size || bytes > size - offset || bytes < 8) return false;
    const unsigned char* image = data + offset;
    if (cursor) out.hotspot = POINT{u16(e + 4), u16(e + 6)};
    if (std::memcmp(image, "\x89PNG", 4) == 0) {
        out.color = readPng(image, bytes);
        if (!out.color) return false;
        if (cairo_image_surface_get_format(out.color) != CAIRO_FORMAT_ARGB32) {
            cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(out.color),
                                                               cairo_image_surface_get_height(out.color));
            cairo_t* cr = cairo_create(argb);
            cairo_set_source_surface(cr, out.color, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_destroy(out.color);
            out.color = argb;
        }
        out.width = cairo_image_surface_get_width(out.color);
        out.height = cairo_image_surface_get_height(out.color);
        return true;
    }
    // a DIB of twice the height: the colour rows, then the 1-bit mask rows
    if (bytes < 40) return false;
    int32_t doubled = s32(image + 8);
    if (doubled <= 1) return false;
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    bool alpha = false;
    size_t end = 0;
    if (!dibPixels(image, bytes, w, h, pixels, alpha, end, doubled / 2)) return false;
    size_t maskStride = ((static_cast<size_t>(w) + 31) / 32) * 4;
    bool haveMask = end <= bytes && (bytes - end) / maskStride >= static_cast<size_t>(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t& p = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            if (alpha) continue;
            bool transparent = false;
            if (haveMask) {
                const unsigned char* row = image + end + static_cast<size_t>(h - 1 - y) * maskStride;
                transparent = ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0;
            }
            p = transparent ? 0 : (p | 0xFF000000u);
        }
    }
    out.color = surfaceOf(pixels, w, h, true);
    out.width = w;
    out.height = h;
    return out.color != nullptr;
}

bool readFile(const std::string& path, std::vector<unsigned char>& bytes, size_t limit) {
    rz::FileReader reader;
    int64_t size = 0;
    if (reader.open(path) != 0 || !reader.size(size) || size < 0 || static_cast<uint64_t>(size) > limit) return false;
    bytes.resize(static_cast<size_t>(size));
    size_t filled = 0;
    while (filled < bytes.size()) {
        size_t got = 0;
        if (reader.read(bytes.data() + filled, bytes.size() - filled, got) != 0 || got == 0) return false;
        filled += got;
    }
    return true;
}

}  // namespace rz::gdi
