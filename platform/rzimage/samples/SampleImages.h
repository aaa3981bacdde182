// Images that tests write: a raster of two coloured halves, a bitmap file, and a two-page TIFF (an RGB page in
// strips, then a one-bit fax-compressed page in one strip), as scanners and cameras make them.
#pragma once

#include <rzimage/Raster.h>

#include <string>

namespace rzimage_samples {

// Left half red, right half blue.
rz::image::Raster halves(int32_t width, int32_t height);

// The bytes of a BMP file at 100 dpi: `height` negative for top-down, the palette's entries (B, G,
// R, 0 each) and the pixel rows as stored, each already padded to 4 bytes.
std::string bitmapBytes(int32_t width, int32_t height, uint16_t bits, const std::string& palette,
                        const std::string& rows, uint32_t compression = 0);

// The bytes of a BMP file of `width` x `height` (negative: top-down) at `bits` (24 or 8) a pixel:
// 24 bits `halves(width, height)`; 8 bits a grey palette with every pixel at index 7. `cut` leaves
// the last row out. Beyond 50 MB of pixels only the headers are given.
std::string bitmapFile(int32_t width, int32_t height, int bits, bool cut = false);

// Page 1: `halves(64, 32)` at 200 dpi in strips of 5 rows. Page 2: 64 x 40, white-is-zero, one
// bit, a black left half, at 400 dpi. False when it cannot be written.
bool writeTwoPageTiff(const std::string& path);

// One page of `width` x `height` one-bit pixels, fax-compressed in one strip, at `dpi`: a white
// sheet with a black border and a diagonal, as a scanned drawing. Written line by line.
bool writeFaxScan(const std::string& path, int32_t width, int32_t height, float dpi);

// `pages` RGB pages of `width` x `height` pixels of noise (slow to compress and decode), in
// strips of 16 rows, at 150 dpi.
bool writeTiffPages(const std::string& path, int pages, int32_t width, int32_t height);

}  // namespace rzimage_samples
