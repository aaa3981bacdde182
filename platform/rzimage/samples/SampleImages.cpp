#include "SampleImages.h"

#include <win32/path.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <tiffio.h>

namespace rzimage_samples {

rz::image::Raster halves(int32_t width, int32_t height) {
    rz::image::Raster r;
    r.width = width;
    r.height = height;
    r.pixels.resize(size_t(width) * size_t(height) * 3);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* p = r.row(y) + size_t(x) * 3;
            p[0] = x < width / 2 ? 255 : 0;
            p[2] = x < width / 2 ? 0 : 255;
        }
    return r;
}

namespace {

void put16(std::string& b, uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}

void put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string bitmapBytes(int32_t width, int32_t height, uint16_t bits, const std::string& palette,
                        const std::string& rows, uint32_t compression) {
    const uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette.size());
    std::string b = "BM";
    put32(b, offset + static_cast<uint32_t>(rows.size()));
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, static_cast<uint32_t>(width));
    put32(b, static_cast<uint32_t>(height));
    put16(b, 1);
    put16(b, bits);
    put32(b, compression);
    put32(b, static_cast<uint32_t>(rows.size()));
    put32(b, 3937);  // pixels a metre: 100 dpi
    put32(b, 3937);
    put32(b, static_cast<uint32_t>(palette.size() / 4));
    put32(b, 0);
    return b + palette + rows;
}

std::string bitmapFile(int32_t width, int32_t height, int bits, bool cut) {
    const uint32_t stride = ((static_cast<uint32_t>(width) * static_cast<uint32_t>(bits) + 31) / 32) * 4;
    const uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
    std::string palette;
    if (bits == 8) {
        for (uint32_t i = 0; i < 256; ++i) {
            palette.append(3, static_cast<char>(i));
            palette += '\0';
        }
    }
    // beyond 50 MB of pixels the headers alone
    if (static_cast<uint64_t>(stride) * rows >= 50u * 1000 * 1000)
        return bitmapBytes(width, height, static_cast<uint16_t>(bits), palette, "");
    std::string pixels;
    if (bits == 8) {
        pixels.append(size_t(stride) * rows, static_cast<char>(7));
    } else {
        const rz::image::Raster picture = halves(width, static_cast<int32_t>(rows));
        for (uint32_t k = 0; k < rows; ++k) {
            // bottom-up unless the height is negative
            const int32_t y = height < 0 ? static_cast<int32_t>(k) : static_cast<int32_t>(rows - 1 - k);
            const uint8_t* p = picture.row(y);
            std::string line(stride, '\0');
            for (int32_t x = 0; x < width; ++x) {
                line[size_t(x) * 3] = static_cast<char>(p[x * 3 + 2]);
                line[size_t(x) * 3 + 1] = static_cast<char>(p[x * 3 + 1]);
                line[size_t(x) * 3 + 2] = static_cast<char>(p[x * 3]);
            }
            pixels += line;
        }
    }
    if (cut) pixels.resize(pixels.size() - stride);
    return bitmapBytes(width, height, static_cast<uint16_t>(bits), palette, pixels);
}

namespace {

// The fields of a page of 8-bit RGB (or, with `fax`, one bit white-is-zero, fax-compressed).
void startPage(TIFF* tiff, uint32_t width, uint32_t height, uint32_t rowsPerStrip, float dpi, bool fax = false) {
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, fax ? 1 : 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, fax ? 1 : 3);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, fax ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    if (fax) TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, dpi);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, dpi);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
}

}  // namespace

bool writeTwoPageTiff(const std::string& path) {
    TIFF* tiff = TIFFOpen(rz::osPath(path).c_str(), "w");
    if (!tiff) return false;
    const rz::image::Raster page = halves(64, 32);
    startPage(tiff, 64, 32, 5, 200.0f);
    bool ok = true;
    for (int32_t y = 0; y < 32; ++y)
        ok = TIFFWriteScanline(tiff, const_cast<uint8_t*>(page.row(y)), uint32_t(y), 0) == 1 && ok;
    ok = TIFFWriteDirectory(tiff) == 1 && ok;
    startPage(tiff, 64, 40, 40, 400.0f, true);
    uint8_t line[8];
    std::memset(line, 0, sizeof line);
    std::memset(line, 0xFF, 4);  // ones are black here
    for (uint32_t y = 0; y < 40; ++y) ok = TIFFWriteScanline(tiff, line, y, 0) == 1 && ok;
    ok = TIFFWriteDirectory(tiff) == 1 && ok;
    TIFFClose(tiff);
    return ok;
}

bool writeFaxScan(const std::string& path, int32_t width, int32_t height, float dpi) {
    TIFF* tiff = TIFFOpen(rz::osPath(path).c_str(), "w8");
    if (!tiff) return false;
    startPage(tiff, uint32_t(width), uint32_t(height), uint32_t(height), dpi, true);
    std::vector<uint8_t> line((size_t(width) + 7) / 8);
    bool ok = true;
    const auto black = [&line](int32_t x) { line[size_t(x) / 8] |= static_cast<uint8_t>(0x80u >> (x % 8)); };
    for (int32_t y = 0; y < height && ok; ++y) {
        std::fill(line.begin(), line.end(), 0);
        if (y < 40 || y >= height - 40) {
            std::fill(line.begin(), line.end(), 0xFF);
        } else {
            for (int32_t x = 0; x < 40; ++x) black(x), black(width - 1 - x);
            black(static_cast<int32_t>(int64_t(y) * (width - 1) / (height - 1)));
        }
        ok = TIFFWriteScanline(tiff, line.data(), uint32_t(y), 0) == 1;
    }
    ok = ok && TIFFWriteDirectory(tiff) == 1;
    TIFFClose(tiff);
    return ok;
}

bool writeTiffPages(const std::string& path, int pages, int32_t width, int32_t height) {
    TIFF* tiff = TIFFOpen(rz::osPath(path).c_str(), "w");
    if (!tiff) return false;
    std::vector<uint8_t> line(size_t(width) * 3);
    uint32_t seed = 12345;
    bool ok = true;
    for (int page = 0; page < pages && ok; ++page) {
        startPage(tiff, uint32_t(width), uint32_t(height), 16, 150.0f);
        for (int32_t y = 0; y < height && ok; ++y) {
            for (uint8_t& b : line) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
            ok = TIFFWriteScanline(tiff, line.data(), uint32_t(y), 0) == 1;
        }
        ok = ok && TIFFWriteDirectory(tiff) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

}  // namespace rzimage_samples
