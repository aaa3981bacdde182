/*
 * Turns the bytes of a BMP file into RGB rows in two steps that must run in order. readHeader
 * checks the headers, copies the palette and fills a Header; decode then uses that Header on the
 * same bytes, checks that the rows are all there and converts them. Multi-byte fields are put
 * together byte by byte, and the readers check lengths before they index.
 */
#include "bmp.h"

namespace ikit::bmp {

namespace {

// Little-endian. The cast to uint8_t comes first because a plain char of 0x80 or more may be
// negative and would spill into the upper bytes. The caller checks the length.
uint32_t u32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t u16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

const size_t kFileHeader = 14;

// Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, hence 16 bytes. The
// 64-bit product cannot overflow.
uint64_t rowBytes(const Header& h) {
    return ((static_cast<uint64_t>(h.width) * static_cast<uint64_t>(h.bits) + 31) / 32) * 4;
}

}  // namespace

bool readHeader(const std::string& bytes, Header& out) {
    // 54 bytes cover the fixed fields read below, so these need no further length checks.
    if (bytes.size() < kFileHeader + 40 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const uint32_t infoSize = u32(bytes, kFileHeader);
    // Longer info headers are accepted; the palette is looked for behind their stated size.
    if (infoSize < 40 || kFileHeader + infoSize > bytes.size()) return false;
    const int32_t width = static_cast<int32_t>(u32(bytes, kFileHeader + 4));
    const int32_t height = static_cast<int32_t>(u32(bytes, kFileHeader + 8));
    const uint16_t planes = u16(bytes, kFileHeader + 12);
    const uint16_t bits = u16(bytes, kFileHeader + 14);
    const uint32_t compression = u32(bytes, kFileHeader + 16);
    uint32_t colours = u32(bytes, kFileHeader + 32);
    // BI_RGB, or BI_BITFIELDS for the usual 32-bit layout
    if (planes != 1 || (compression != 0 && !(compression == 3 && bits == 32))) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    // A negative height means rows from top to bottom. INT32_MIN is refused because it cannot be
    // negated.
    if (width <= 0 || height == 0 || height == INT32_MIN) return false;
    out.width = width;
    out.height = height < 0 ? -height : height;
    out.topDown = height < 0;
    out.bits = bits;
    out.offset = u32(bytes, 10);
    out.palette.clear();
    if (bits <= 8) {
        // 0 stands for the full palette, 16 entries at 4 bits; a larger count is cut to that.
        if (colours == 0 || colours > (1u << bits)) colours = 1u << bits;
        const size_t at = kFileHeader + infoSize;
        if (at + static_cast<size_t>(colours) * 4 > bytes.size()) return false;
        out.palette.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + colours * 4));
    }
    return out.offset >= kFileHeader + infoSize && out.offset <= bytes.size();
}

bool decode(const std::string& bytes, const Header& h, std::vector<uint8_t>& rgb) {
    const uint64_t stride = rowBytes(h);
    // Checked before the raster is allocated, so a short file with a huge stated size costs no
    // memory.
    if (h.offset + stride * static_cast<uint64_t>(h.height) > bytes.size()) return false;
    rgb.assign(static_cast<size_t>(h.width) * static_cast<size_t>(h.height) * 3, 0);
    const size_t colours = h.palette.size() / 4;
    for (int32_t y = 0; y < h.height; ++y) {
        // Bottom-up files store the last row first: with height 10, row 0 is file row 9.
        const int32_t fileRow = h.topDown ? y : h.height - 1 - y;
        const size_t row = h.offset + static_cast<size_t>(stride) * static_cast<size_t>(fileRow);
        uint8_t* out = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(h.width) * 3;
        for (int32_t x = 0; x < h.width; ++x, out += 3) {
            if (h.bits >= 24) {
                const size_t at = row + static_cast<size_t>(x) * static_cast<size_t>(h.bits / 8);
                out[0] = static_cast<uint8_t>(bytes[at + 2]);
                out[1] = static_cast<uint8_t>(bytes[at + 1]);
                out[2] = static_cast<uint8_t>(bytes[at]);
                continue;
            }
            const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(h.bits);
            const uint8_t byte = static_cast<uint8_t>(bytes[row + bit / 8]);
            // The leftmost pixel sits in the highest bits: at 4 bits, x 1 starts at bit 4, the
            // shift is 0 and the low half of the byte is taken.
            const unsigned index = (byte >> (8 - h.bits - bit % 8)) & ((1u << h.bits) - 1);
            if (index >= colours) continue;  // outside the palette: black
            out[0] = h.palette[index * 4 + 2];
            out[1] = h.palette[index * 4 + 1];
            out[2] = h.palette[index * 4];
        }
    }
    return true;
}

}  // namespace ikit::bmp
