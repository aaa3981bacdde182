// Private to the platform: the readers of BMP, ICO and CUR data (files and resources). Every
// size and offset is checked against the bytes at hand; bad data gives nothing.
#pragma once

#include <win32/wingdi.h>

#include <cairo.h>

#include <cstddef>
#include <string>
#include <vector>

namespace rz::gdi {

// A DIB (BITMAPINFOHEADER, colours, pixels) as an RGB24 surface; `withAlpha` keeps a 32-bit
// image's alpha (ARGB32). Null for data it cannot read.
cairo_surface_t* readDib(const unsigned char* data, size_t size, bool withAlpha = false);
// A BMP file's bytes.
cairo_surface_t* readBmp(const unsigned char* data, size_t size);

struct IconImage {
    cairo_surface_t* color = nullptr;  // ARGB32, straight from the file (the mask applied)
    int width = 0;
    int height = 0;
    POINT hotspot{0, 0};
};
// The image of an ICO or CUR file nearest the size asked (0: the largest); false when none reads.
bool readIcon(const unsigned char* data, size_t size, int width, int height, IconImage& out);

// A file's bytes (CP932 path); false when it cannot be read or exceeds `limit`.
bool readFile(const std::string& path, std::vector<unsigned char>& bytes, size_t limit);

}  // namespace rz::gdi
