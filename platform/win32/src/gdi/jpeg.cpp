// JPEG data of metafile bitmap records through libjpeg: its errors jump back into the functions
// that set the jump (no C++ object is made between the jump and the code that may take it), and
// the image is reduced while it is read.
#include "gdi/metafile.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

#include <win32/jpegerrors.h>

namespace rz::gdi {

namespace {

using rz::jpeg::ErrorManager;
using rz::jpeg::onError;
using rz::jpeg::onMessage;

struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    bool created = false;

    Decoding() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = &onError;
        errors.manager.emit_message = &onMessage;
    }
    ~Decoding() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

int readHeader(Decoding* d, const unsigned char* data, size_t size) {
    if (setjmp(d->errors.jump)) return 0;
    jpeg_create_decompress(&d->info);
    d->created = true;
    jpeg_mem_src(&d->info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d->info, TRUE);
    return 1;
}

// Sums of the source pixels falling into each output pixel of the current output row.
struct Reducer {
    int sourceWidth, sourceHeight;
    Pixels* out;
    std::vector<int> column;            // output column of each source column
    std::vector<uint32_t> perColumn;    // source columns in each output column
    std::vector<uint64_t> sums;         // R, G, B per output column
    int outRow = 0;
    int rowsIn = 0;
    int sourceRow = 0;

    void flush() {
        if (outRow >= out->height || rowsIn == 0) return;
        uint32_t* row = out->data.data() + size_t(outRow) * size_t(out->width);
        for (int x = 0; x < out->width; ++x) {
            const uint64_t n = uint64_t(perColumn[size_t(x)]) * uint64_t(rowsIn);
            const uint64_t* s = &sums[size_t(x) * 3];
            row[x] = (uint32_t((s[0] + n / 2) / n) << 16) | (uint32_t((s[1] + n / 2) / n) << 8) |
                     uint32_t((s[2] + n / 2) / n);
        }
        std::fill(sums.begin(), sums.end(), 0);
        rowsIn = 0;
        ++outRow;
    }
    void add(const unsigned char* rgb) {
        const int target = int(int64_t(sourceRow) * out->height / sourceHeight);
        if (target != outRow) flush();
        for (int x = 0; x < sourceWidth; ++x) {
            uint64_t* s = &sums[size_t(column[size_t(x)]) * 3];
            s[0] += rgb[x * 3];
            s[1] += rgb[x * 3 + 1];
            s[2] += rgb[x * 3 + 2];
        }
        ++rowsIn;
        ++sourceRow;
    }
};

int decodeRows(Decoding* d, Reducer* reducer, std::vector<unsigned char>* line, std::vector<unsigned char>* rgb,
               bool cmyk, bool inverted) {
    if (setjmp(d->errors.jump)) return 0;
    jpeg_start_decompress(&d->info);
    const JDIMENSION width = d->info.output_width;
    line->resize(size_t(width) * size_t(d->info.output_components));
    rgb->resize(size_t(width) * 3);
    while (d->info.output_scanline < d->info.output_height) {
        JSAMPROW row = line->data();
        if (jpeg_read_scanlines(&d->info, &row, 1) != 1) break;
        if (!cmyk) {
            reducer->add(line->data());
            continue;
        }
        const unsigned char* p = line->data();
        unsigned char* q = rgb->data();
        for (JDIMENSION x = 0; x < width; ++x, p += 4, q += 3) {
            const unsigned c = inverted ? p[0] : 255u - p[0];
            const unsigned m = inverted ? p[1] : 255u - p[1];
            const unsigned y = inverted ? p[2] : 255u - p[2];
            const unsigned k = inverted ? p[3] : 255u - p[3];
            q[0] = static_cast<unsigned char>(c * k / 255);
            q[1] = static_cast<unsigned char>(m * k / 255);
            q[2] = static_cast<unsigned char>(y * k / 255);
        }
        reducer->add(rgb->data());
    }
    jpeg_finish_decompress(&d->info);
    return 1;
}

}  // namespace

bool jpegSize(const unsigned char* data, size_t size, int& width, int& height) {
    if (!data || size == 0) return false;
    auto d = std::make_unique<Decoding>();
    if (!readHeader(d.get(), data, size)) return false;
    width = static_cast<int>(std::min<JDIMENSION>(d->info.image_width, 0x7FFFFFFF));
    height = static_cast<int>(std::min<JDIMENSION>(d->info.image_height, 0x7FFFFFFF));
    return true;
}

bool decodeJpeg(const unsigned char* data, size_t size, int width, int height, uint64_t maxPixels, Pixels& out,
                std::string& error) {
    out = Pixels();
    if (!data || size == 0) {
        error = "the JPEG data is empty";
        return false;
    }
    auto d = std::make_unique<Decoding>();
    if (!readHeader(d.get(), data, size)) {
        error = std::string("the JPEG header cannot be read: ") + d->errors.message;
        return false;
    }
    jpeg_decompress_struct& info = d->info;
    if (info.image_width == 0 || info.image_height == 0 ||
        uint64_t(info.image_width) * uint64_t(info.image_height) > maxPixels) {
        error = "the JPEG declares " + std::to_string(info.image_width) + " x " + std::to_string(info.image_height) +
                " pixels, more than are decoded";
        return false;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    width = std::max(1, width);
    height = std::max(1, height);
    // The largest reduction in the decoder that still leaves at least the size asked for.
    info.scale_num = 1;
    for (unsigned denom : {8u, 4u, 2u, 1u}) {
        info.scale_denom = denom;
        jpeg_calc_output_dimensions(&info);
        if (int64_t(info.output_width) >= width && int64_t(info.output_height) >= height) break;
    }
    jpeg_calc_output_dimensions(&info);
    Reducer reducer{static_cast<int>(info.output_width), static_cast<int>(info.output_height), &out, {}, {}, {}};
    out.width = std::min<int>(width, reducer.sourceWidth);
    out.height = std::min<int>(height, reducer.sourceHeight);
    out.data.assign(size_t(out.width) * size_t(out.height), 0xFFFFFFu);
    reducer.column.resize(size_t(reducer.sourceWidth));
    reducer.perColumn.assign(size_t(out.width), 0);
    reducer.sums.assign(size_t(out.width) * 3, 0);
    for (int x = 0; x < reducer.sourceWidth; ++x) {
        const int c = int(int64_t(x) * out.width / reducer.sourceWidth);
        reducer.column[size_t(x)] = c;
        ++reducer.perColumn[size_t(c)];
    }
    std::vector<unsigned char> line, rgb;
    if (!decodeRows(d.get(), &reducer, &line, &rgb, cmyk, info.saw_Adobe_marker)) {
        error = std::string("the JPEG data cannot be decoded: ") + d->errors.message;
        out = Pixels();
        return false;
    }
    reducer.flush();
    if (d->errors.cutShort) {
        error = "the JPEG data ends too soon";
        out = Pixels();
        return false;
    }
    return true;
}

}  // namespace rz::gdi
