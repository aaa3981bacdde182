#include <rzimage/ImageWriter.h>

#include <win32/fileapi.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace rz::image {

namespace {

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void onJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }

struct JpegEncoding {
    jpeg_compress_struct info{};
    JpegErrors errors{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool created = false;
    ~JpegEncoding() {
        if (created) jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

int compress(JpegEncoding* e, const Raster* raster, int quality, double dpi) {
    if (setjmp(e->errors.jump)) return 0;
    jpeg_create_compress(&e->info);
    e->created = true;
    jpeg_mem_dest(&e->info, &e->buffer, &e->size);
    e->info.image_width = static_cast<JDIMENSION>(raster->width);
    e->info.image_height = static_cast<JDIMENSION>(raster->height);
    e->info.input_components = 3;
    e->info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&e->info);
    jpeg_set_quality(&e->info, quality, TRUE);
    if (dpi > 0) {
        e->info.density_unit = 1;
        e->info.X_density = e->info.Y_density = static_cast<UINT16>(dpi + 0.5);
    }
    jpeg_start_compress(&e->info, TRUE);
    while (e->info.next_scanline < e->info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(raster->row(static_cast<int32_t>(e->info.next_scanline)));
        jpeg_write_scanlines(&e->info, &row, 1);
    }
    jpeg_finish_compress(&e->info);
    return 1;
}

struct PngEncoding {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string* out = nullptr;
    ~PngEncoding() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

void onPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onPngWarning(png_structp, png_const_charp) {}

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* e = static_cast<PngEncoding*>(png_get_io_ptr(png));
    e->out->append(reinterpret_cast<const char*>(data), length);
}

void nothing(png_structp) {}

int deflate(PngEncoding* e, const Raster* raster) {
    if (setjmp(png_jmpbuf(e->png))) return 0;
    png_set_write_fn(e->png, e, &append, &nothing);
    png_set_IHDR(e->png, e->info, static_cast<png_uint_32>(raster->width), static_cast<png_uint_32>(raster->height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Thumbnails are small: the fastest compression costs little in size.
    png_set_compression_level(e->png, 1);
    png_write_info(e->png, e->info);
    for (int32_t y = 0; y < raster->height; ++y) png_write_row(e->png, const_cast<png_bytep>(raster->row(y)));
    png_write_end(e->png, e->info);
    return 1;
}

}  // namespace

bool encodeJpeg(const Raster& raster, int quality, std::string& out, double dpi) {
    out.clear();
    if (raster.width <= 0 || raster.height <= 0) return false;
    auto e = std::make_unique<JpegEncoding>();
    e->info.err = jpeg_std_error(&e->errors.manager);
    e->errors.manager.error_exit = &onJpegError;
    if (!compress(e.get(), &raster, quality, dpi)) return false;
    out.assign(reinterpret_cast<const char*>(e->buffer), e->size);
    return true;
}

bool encodePng(const Raster& raster, std::string& out) {
    out.clear();
    if (raster.width <= 0 || raster.height <= 0) return false;
    auto e = std::make_unique<PngEncoding>();
    e->out = &out;
    e->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &onPngError, &onPngWarning);
    if (e->png) e->info = png_create_info_struct(e->png);
    if (!e->png || !e->info || !deflate(e.get(), &raster)) {
        out.clear();
        return false;
    }
    return true;
}

bool writeJpeg(const std::string& path, const Raster& raster, int quality, double dpi) {
    std::string bytes;
    return encodeJpeg(raster, quality, bytes, dpi) && rz::writeFileAside(path, bytes);
}

bool writePng(const std::string& path, const Raster& raster) {
    std::string bytes;
    return encodePng(raster, bytes) && rz::writeFileAside(path, bytes);
}

}  // namespace rz::image
