// JPEG through libjpeg: its errors jump back here (no C++ object lives in the frames they cross),
// its warning of data cut short makes the page Broken, and the DCT scaling reduces a page while
// it is decoded when the raster asked for is much smaller.
#include "Decoders.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include <win32/jpegerrors.h>

namespace rz::image::detail {

namespace {

using rz::jpeg::ErrorManager;
using rz::jpeg::onError;
using rz::jpeg::onMessage;

// One decompression of one file; the jump target lives in `run`, which holds no C++ objects.
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    std::FILE* file = nullptr;
    bool created = false;

    ~Decoding() {
        if (created) jpeg_destroy_decompress(&info);
        if (file) std::fclose(file);
    }
};

// 1 when the header was read, 0 on a libjpeg error.
int readHeader(Decoding* d) {
    if (setjmp(d->errors.jump)) return 0;
    jpeg_create_decompress(&d->info);
    d->created = true;
    jpeg_stdio_src(&d->info, d->file);
    jpeg_read_header(&d->info, TRUE);
    return 1;
}

double dpiOf(const jpeg_decompress_struct& info, UINT16 density) {
    if (info.density_unit == 1) return density;
    if (info.density_unit == 2) return density * 2.54;
    return 0.0;
}

Result start(Decoding& d, const std::string& osPath, PageInfo& page, std::string& message) {
    d.file = std::fopen(osPath.c_str(), "rbe");
    if (!d.file) {
        message = "the file cannot be opened";
        return Result::Unreadable;
    }
    d.info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = &onError;
    d.errors.manager.emit_message = &onMessage;
    if (!readHeader(&d)) {
        message = d.errors.message;
        return Result::Broken;
    }
    page.width = static_cast<int32_t>(d.info.image_width);
    page.height = static_cast<int32_t>(d.info.image_height);
    page.dpiX = dpiOf(d.info, d.info.X_density);
    page.dpiY = dpiOf(d.info, d.info.Y_density);
    return checkSize(d.info.image_width, d.info.image_height, message);
}

// Decodes every row into the scaler; 1 when done, 0 on a libjpeg error.
int decodeRows(Decoding* d, RowScaler* scaler, std::vector<uint8_t>* line, std::vector<uint8_t>* rgb, bool cmyk,
               bool inverted) {
    if (setjmp(d->errors.jump)) return 0;
    jpeg_start_decompress(&d->info);
    const JDIMENSION width = d->info.output_width;
    line->resize(size_t(width) * size_t(d->info.output_components));
    rgb->resize(size_t(width) * 3);
    while (d->info.output_scanline < d->info.output_height) {
        JSAMPROW row = line->data();
        if (jpeg_read_scanlines(&d->info, &row, 1) != 1) break;
        if (!cmyk) {
            scaler->add(line->data());
            continue;
        }
        const uint8_t* p = line->data();
        uint8_t* q = rgb->data();
        for (JDIMENSION x = 0; x < width; ++x, p += 4, q += 3) {
            const unsigned c = inverted ? p[0] : 255u - p[0];
            const unsigned m = inverted ? p[1] : 255u - p[1];
            const unsigned y = inverted ? p[2] : 255u - p[2];
            const unsigned k = inverted ? p[3] : 255u - p[3];
            q[0] = static_cast<uint8_t>(c * k / 255);
            q[1] = static_cast<uint8_t>(m * k / 255);
            q[2] = static_cast<uint8_t>(y * k / 255);
        }
        scaler->add(rgb->data());
    }
    jpeg_finish_decompress(&d->info);
    return 1;
}

}  // namespace

Result jpegInfo(const std::string& osPath, PageInfo& out, std::string& message) {
    Decoding d;
    return start(d, osPath, out, message);
}

Result jpegDecode(const std::string& osPath, int32_t width, int32_t height, Raster& out, std::string& message) {
    auto d = std::make_unique<Decoding>();
    PageInfo page;
    const Result started = start(*d, osPath, page, message);
    if (started != Result::Ok) return started;
    jpeg_decompress_struct& info = d->info;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // The largest reduction in the decoder that still leaves at least the raster asked for.
    info.scale_num = 1;
    for (unsigned denom : {8u, 4u, 2u, 1u}) {
        info.scale_denom = denom;
        jpeg_calc_output_dimensions(&info);
        if (int64_t(info.output_width) >= width && int64_t(info.output_height) >= height) break;
    }
    jpeg_calc_output_dimensions(&info);
    RowScaler scaler(static_cast<int32_t>(info.output_width), static_cast<int32_t>(info.output_height), width, height,
                     out);
    std::vector<uint8_t> line, rgb;
    if (!decodeRows(d.get(), &scaler, &line, &rgb, cmyk, info.saw_Adobe_marker)) {
        message = d->errors.message;
        return Result::Broken;
    }
    scaler.finish();
    if (d->errors.cutShort) {
        message = "the JPEG data ends too soon";
        return Result::Broken;
    }
    return Result::Ok;
}

}  // namespace rz::image::detail
