// An 8-bit RGB raster and the area-averaging reduction that the decoders feed row by row, so an
// image of any size is reduced while it is read, holding only the raster it becomes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rz::image {

struct Raster {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;  // rows top to bottom, 3 bytes (R, G, B) a pixel

    uint8_t* row(int32_t y) { return pixels.data() + size_t(y) * size_t(width) * 3; }
    const uint8_t* row(int32_t y) const { return pixels.data() + size_t(y) * size_t(width) * 3; }
};

// The size that `width` x `height` takes when its longer side is at most `longSide`, keeping
// its proportions (each side at least 1); never larger than it is.
void fitInto(int32_t width, int32_t height, int32_t longSide, int32_t& outWidth, int32_t& outHeight);

// Reduces a source of `sourceWidth` x `sourceHeight` to `width` x `height` (each at most the
// source's): every output pixel is the mean of the source pixels that fall into it.
class RowScaler {
public:
    RowScaler(int32_t sourceWidth, int32_t sourceHeight, int32_t width, int32_t height, Raster& out);
    // The next source row, top to bottom: sourceWidth RGB pixels.
    void add(const uint8_t* rgb);
    // Rows still missing are left white.
    void finish();

private:
    void flush();

    int32_t sourceWidth_, sourceHeight_;
    Raster& out_;
    std::vector<int32_t> column_;     // output column of each source column
    std::vector<uint32_t> perColumn_;  // source columns in each output column
    std::vector<uint64_t> sums_;
    int32_t sourceRow_ = 0;
    int32_t outRow_ = 0;
    uint32_t rowsIn_ = 0;
};

// The raster reduced (or copied) to `width` x `height`.
Raster scaled(const Raster& in, int32_t width, int32_t height);

}  // namespace rz::image
