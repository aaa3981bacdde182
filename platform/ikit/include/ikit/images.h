// The images IK6COM holds, for IK6FILE: a new raster joins under a new handle.
#pragma once

#include <cstdint>
#include <vector>

namespace ikit {

struct Image {
    int32_t kind = 1;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;  // 3 bytes (R, G, B) a pixel, rows top to bottom; empty for a vector image
};

// The handle of the image now held; 0 when it cannot be held.
uint32_t addImage(Image image);

}  // namespace ikit
