// PNG through libpng: every kind expanded to 8-bit RGBA and laid onto white. Rows are fed to the
// scaler one by one; an interlaced image needs its whole raster and is read only up to
// kInterlacedLimit pixels.
#include "Decoders.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <png.h>

namespace rz::image::detail {

namespace {

const uint64_t kInterlacedLimit = 64ull * 1024 * 1024;

struct Decoding {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::FILE* file = nullptr;
    char message[200] = {0};

    ~Decoding() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

void onError(png_structp png, png_const_charp text) {
    auto* d = static_cast<Decoding*>(png_get_error_ptr(png));
    std::snprintf(d->message, sizeof d->message, "%s", text);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

int readInfo(Decoding* d) {
    if (setjmp(png_jmpbuf(d->png))) return 0;
    png_init_io(d->png, d->file);
    png_read_info(d->png, d->info);
    return 1;
}

Result start(Decoding& d, const std::string& osPath, PageInfo& page, std::string& message) {
    d.file = std::fopen(osPath.c_str(), "rbe");
    if (!d.file) {
        message = "the file cannot be opened";
        return Result::Unreadable;
    }
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, &onError, &onWarning);
    if (d.png) d.info = png_create_info_struct(d.png);
    if (!d.png || !d.info) {
        message = "out of memory";
        return Result::Broken;
    }
    if (!readInfo(&d)) {
        message = d.message;
        return Result::Broken;
    }
    page.width = static_cast<int32_t>(png_get_image_width(d.png, d.info));
    page.height = static_cast<int32_t>(png_get_image_height(d.png, d.info));
    png_uint_32 x = 0, y = 0;
    int unit = 0;
    if (png_get_pHYs(d.png, d.info, &x, &y, &unit) && unit == PNG_RESOLUTION_METER) {
        page.dpiX = x * 0.0254;
        page.dpiY = y * 0.0254;
    }
    return checkSize(png_get_image_width(d.png, d.info), png_get_image_height(d.png, d.info), message);
}

void blend(const uint8_t* rgba, uint8_t* rgb, png_uint_32 width) {
    for (png_uint_32 x = 0; x < width; ++x, rgba += 4, rgb += 3) {
        const unsigned a = rgba[3];
        for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>((rgba[c] * a + 255u * (255u - a) + 127u) / 255u);
    }
}

int decodeRows(Decoding* d, RowScaler* scaler, std::vector<uint8_t>* rows, std::vector<uint8_t>* rgb, bool interlaced) {
    if (setjmp(png_jmpbuf(d->png))) return 0;
    png_structp png = d->png;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, d->info);
    const png_uint_32 width = png_get_image_width(png, d->info);
    const png_uint_32 height = png_get_image_height(png, d->info);
    rgb->resize(size_t(width) * 3);
    if (!interlaced) {
        rows->resize(size_t(width) * 4);
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, rows->data(), nullptr);
            blend(rows->data(), rgb->data(), width);
            scaler->add(rgb->data());
        }
    } else {
        rows->resize(size_t(width) * 4 * height);
        std::vector<png_bytep> pointers(height);
        for (png_uint_32 y = 0; y < height; ++y) pointers[y] = rows->data() + size_t(y) * width * 4;
        for (int pass = 0; pass < passes; ++pass)
            for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, pointers[y], nullptr);
        for (png_uint_32 y = 0; y < height; ++y) {
            blend(pointers[y], rgb->data(), width);
            scaler->add(rgb->data());
        }
    }
    png_read_end(png, nullptr);
    return 1;
}

}  // namespace

Result pngInfo(const std::string& osPath, PageInfo& out, std::string& message) {
    Decoding d;
    return start(d, osPath, out, message);
}

Result pngDecode(const std::string& osPath, int32_t width, int32_t height, Raster& out, std::string& message) {
    auto d = std::make_unique<Decoding>();
    PageInfo page;
    const Result started = start(*d, osPath, page, message);
    if (started != Result::Ok) return started;
    const bool interlaced = png_get_interlace_type(d->png, d->info) != PNG_INTERLACE_NONE;
    if (interlaced && uint64_t(page.width) * uint64_t(page.height) > kInterlacedLimit) {
        message = "an interlaced image this large is not read";
        return Result::TooLarge;
    }
    RowScaler scaler(page.width, page.height, width, height, out);
    std::vector<uint8_t> rows, rgb;
    if (!decodeRows(d.get(), &scaler, &rows, &rgb, interlaced)) {
        message = d->message;
        return Result::Broken;
    }
    scaler.finish();
    return Result::Ok;
}

}  // namespace rz::image::detail
