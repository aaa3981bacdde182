#include <rzimage/Raster.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rz::image {

void fitInto(int32_t width, int32_t height, int32_t longSide, int32_t& outWidth, int32_t& outHeight) {
    outWidth = std::max(width, 1);
    outHeight = std::max(height, 1);
    const int32_t longer = std::max(outWidth, outHeight);
    if (longSide < 1 || longer <= longSide) return;
    const double factor = double(longSide) / double(longer);
    outWidth = std::max<int32_t>(1, static_cast<int32_t>(std::lround(outWidth * factor)));
    outHeight = std::max<int32_t>(1, static_cast<int32_t>(std::lround(outHeight * factor)));
    outWidth = std::min(outWidth, longSide);
    outHeight = std::min(outHeight, longSide);
}

RowScaler::RowScaler(int32_t sourceWidth, int32_t sourceHeight, int32_t width, int32_t height, Raster& out)
    : sourceWidth_(std::max(sourceWidth, 1)), sourceHeight_(std::max(sourceHeight, 1)), out_(out) {
    out_.width = std::clamp(width, 1, sourceWidth_);
    out_.height = std::clamp(height, 1, sourceHeight_);
    out_.pixels.assign(size_t(out_.width) * size_t(out_.height) * 3, 0xFF);
    column_.resize(size_t(sourceWidth_));
    perColumn_.assign(size_t(out_.width), 0);
    for (int32_t x = 0; x < sourceWidth_; ++x) {
        column_[size_t(x)] = static_cast<int32_t>(int64_t(x) * out_.width / sourceWidth_);
        ++perColumn_[size_t(column_[size_t(x)])];
    }
    sums_.assign(size_t(out_.width) * 3, 0);
}

void RowScaler::add(const uint8_t* rgb) {
    if (sourceRow_ >= sourceHeight_) return;
    const int32_t target = static_cast<int32_t>(int64_t(sourceRow_) * out_.height / sourceHeight_);
    if (target != outRow_) flush();
    outRow_ = target;
    uint64_t* sums = sums_.data();
    for (int32_t x = 0; x < sourceWidth_; ++x) {
        uint64_t* s = sums + size_t(column_[size_t(x)]) * 3;
        s[0] += rgb[0];
        s[1] += rgb[1];
        s[2] += rgb[2];
        rgb += 3;
    }
    ++rowsIn_;
    ++sourceRow_;
}

void RowScaler::flush() {
    if (rowsIn_ == 0) return;
    uint8_t* row = out_.row(outRow_);
    for (int32_t x = 0; x < out_.width; ++x) {
        const uint64_t n = uint64_t(perColumn_[size_t(x)]) * rowsIn_;
        for (int c = 0; c < 3; ++c) {
            uint64_t& s = sums_[size_t(x) * 3 + size_t(c)];
            row[size_t(x) * 3 + size_t(c)] = static_cast<uint8_t>((s + n / 2) / n);
            s = 0;
        }
    }
    rowsIn_ = 0;
}

void RowScaler::finish() { flush(); }

Raster scaled(const Raster& in, int32_t width, int32_t height) {
    Raster out;
    if (in.width == width && in.height == height) return in;
    RowScaler scaler(in.width, in.height, width, height, out);
    for (int32_t y = 0; y < in.height; ++y) scaler.add(in.row(y));
    scaler.finish();
    return out;
}

}  // namespace rz::image
