// Windows bitmap files (BMP): uncompressed 1, 4, 8, 24 and 32 bits a pixel, bottom-up or
// top-down, read whole into an RGB raster.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ikit::bmp {

struct Header {
    int32_t width = 0;
    int32_t height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t offset = 0;  // of the pixel rows
    std::vector<uint8_t> palette;  // B, G, R, reserved per entry
};

// The header of the file's bytes; false when they are no bitmap read here or are cut short.
bool readHeader(const std::string& bytes, Header& out);
// The pixels, 3 bytes (R, G, B) each, rows top to bottom; false when the rows are cut short.
bool decode(const std::string& bytes, const Header& header, std::vector<uint8_t>& rgb);

}  // namespace ikit::bmp
