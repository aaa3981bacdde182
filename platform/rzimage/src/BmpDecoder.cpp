// Windows bitmap files (BMP): uncompressed 1, 4, 8, 24 and 32 bits a pixel (BI_RGB, or
// BI_BITFIELDS in the usual 32-bit layout), bottom-up or top-down. The rows are read one at a
// time, top to bottom, into the scaler; the file must hold every row its header declares.
#include "Decoders.h"

#include <cstdio>
#include <vector>

namespace rz::image::detail {

namespace {

const uint32_t kFileHeader = 14;
const uint32_t kInfoHeader = 40;

uint32_t u32(const uint8_t* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

uint16_t u16(const uint8_t* b) {
    return static_cast<uint16_t>(b[0] | b[1] << 8);
}

struct File {
    std::FILE* file = nullptr;
    ~File() {
        if (file) std::fclose(file);
    }
    bool readAt(uint64_t at, void* into, size_t size) {
        if (at > uint64_t(INT64_MAX) || std::fseek(file, static_cast<long>(at), SEEK_SET) != 0) return false;
        return std::fread(into, 1, size, file) == size;
    }
};

struct Header {
    int32_t width = 0;
    int32_t height = 0;
    bool topDown = false;
    int bits = 0;
    uint64_t offset = 0;  // of the pixel rows
    uint64_t fileSize = 0;
    std::vector<uint8_t> palette;  // B, G, R, reserved per entry
};

uint64_t stride(const Header& h) {
    return ((uint64_t(h.width) * uint64_t(h.bits) + 31) / 32) * 4;
}

Result readHeader(File& f, const std::string& osPath, Header& h, PageInfo& page, std::string& message) {
    f.file = std::fopen(osPath.c_str(), "rbe");
    if (!f.file) {
        message = "the file cannot be opened";
        return Result::Unreadable;
    }
    if (std::fseek(f.file, 0, SEEK_END) != 0) {
        message = "the file cannot be read";
        return Result::Unreadable;
    }
    const long size = std::ftell(f.file);
    h.fileSize = size > 0 ? uint64_t(size) : 0;
    uint8_t b[kFileHeader + kInfoHeader];
    if (!f.readAt(0, b, sizeof b) || b[0] != 'B' || b[1] != 'M') {
        message = "the bitmap header is cut short";
        return Result::Broken;
    }
    const uint8_t* info = b + kFileHeader;
    const uint32_t infoSize = u32(info);
    const int32_t width = static_cast<int32_t>(u32(info + 4));
    const int32_t height = static_cast<int32_t>(u32(info + 8));
    const uint16_t planes = u16(info + 12);
    const uint16_t bits = u16(info + 14);
    const uint32_t compression = u32(info + 16);
    uint32_t colours = u32(info + 32);
    if (infoSize < kInfoHeader || uint64_t(kFileHeader) + infoSize > h.fileSize) {
        message = "the bitmap header is cut short";
        return Result::Broken;
    }
    if (planes != 1 || (compression != 0 && !(compression == 3 && bits == 32)) ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        message = "a compressed or unusual bitmap";
        return Result::Unsupported;
    }
    if (width <= 0 || height == 0 || height == INT32_MIN) {
        message = "the bitmap declares no size";
        return Result::Broken;
    }
    h.width = width;
    h.height = height < 0 ? -height : height;
    h.topDown = height < 0;
    h.bits = bits;
    h.offset = u32(b + 10);
    h.palette.clear();
    if (bits <= 8) {
        if (colours == 0 || colours > (1u << bits)) colours = 1u << bits;
        h.palette.resize(size_t(colours) * 4);
        if (!f.readAt(uint64_t(kFileHeader) + infoSize, h.palette.data(), h.palette.size())) {
            message = "the bitmap's colours are cut short";
            return Result::Broken;
        }
    }
    if (h.offset < uint64_t(kFileHeader) + infoSize || h.offset > h.fileSize) {
        message = "the bitmap's pixels lie outside the file";
        return Result::Broken;
    }
    page.width = h.width;
    page.height = h.height;
    // pixels a metre, as the header gives them
    const uint32_t x = u32(info + 24), y = u32(info + 28);
    if (x != 0 && y != 0) {
        page.dpiX = x * 0.0254;
        page.dpiY = y * 0.0254;
    }
    return checkSize(uint64_t(h.width), uint64_t(h.height), message);
}

void toRgb(const Header& h, const uint8_t* row, uint8_t* out) {
    const size_t colours = h.palette.size() / 4;
    for (int32_t x = 0; x < h.width; ++x, out += 3) {
        if (h.bits >= 24) {
            const uint8_t* p = row + size_t(x) * size_t(h.bits / 8);
            out[0] = p[2];
            out[1] = p[1];
            out[2] = p[0];
            continue;
        }
        const size_t bit = size_t(x) * size_t(h.bits);
        const unsigned index = (row[bit / 8] >> (8 - h.bits - bit % 8)) & ((1u << h.bits) - 1);
        if (index >= colours) {
            out[0] = out[1] = out[2] = 0;  // outside the palette: black
            continue;
        }
        out[0] = h.palette[index * 4 + 2];
        out[1] = h.palette[index * 4 + 1];
        out[2] = h.palette[index * 4];
    }
}

}  // namespace

Result bmpInfo(const std::string& osPath, PageInfo& out, std::string& message) {
    File f;
    Header h;
    return readHeader(f, osPath, h, out, message);
}

Result bmpDecode(const std::string& osPath, int32_t width, int32_t height, Raster& out, std::string& message) {
    File f;
    Header h;
    PageInfo page;
    const Result started = readHeader(f, osPath, h, page, message);
    if (started != Result::Ok) return started;
    const uint64_t rowBytes = stride(h);
    // every row is there before a raster is made for them
    if (h.offset + rowBytes * uint64_t(h.height) > h.fileSize) {
        message = "the bitmap's rows are cut short";
        return Result::Broken;
    }
    RowScaler scaler(h.width, h.height, width, height, out);
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes)), rgb(size_t(h.width) * 3);
    for (int32_t y = 0; y < h.height; ++y) {
        const int32_t fileRow = h.topDown ? y : h.height - 1 - y;
        if (!f.readAt(h.offset + rowBytes * uint64_t(fileRow), row.data(), row.size())) {
            message = "the bitmap's rows cannot be read";
            return Result::Broken;
        }
        toRgb(h, row.data(), rgb.data());
        scaler.add(rgb.data());
    }
    scaler.finish();
    return Result::Ok;
}

}  // namespace rz::image::detail
