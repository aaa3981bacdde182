// IK6FILE: image files read into the kit. JPEG, PNG, BMP and TIFF (its first page) through
// RzImage, enhanced metafiles (played from their file when drawn) and annotation files; the
// image is held by IK6COM.
#include <ikit/files.h>
#include <ikit/ikit.h>
#include <ikit/images.h>

#include <rzimage/ImageFile.h>

#include <win32/filereader.h>
#include <win32/metafile.h>
#include <win32/module.h>

#include <algorithm>
#include <cstring>
#include <string>

RZ_LIBRARY_TRACE("IK6FILE")

namespace {

bool fits(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= ikit::kMaxSide && height <= ikit::kMaxSide &&
           width * height <= ikit::kMaxPixels;
}

// The kind (1, raster) and size of a file the kit reads; false for any other.
bool describe(const std::string& path, IKINFO& info) {
    rz::image::ImageFile file;
    if (file.open(path) != rz::image::Result::Ok) return false;
    rz::image::PageInfo page;
    if (file.info(0, page) != rz::image::Result::Ok || !fits(page.width, page.height)) return false;
    info = IKINFO{1, page.width, page.height, 24};
    return true;
}

bool startsWith(const std::string& path, const char* magic) {
    rz::FileReader reader;
    char head[8] = {};
    size_t got = 0;
    const size_t n = std::strlen(magic);
    return reader.open(path) == 0 && reader.read(head, n, got) == 0 && got == n && std::memcmp(head, magic, n) == 0;
}

// The share of the size drawn that pixels held may fall short by: the display stretches them up
// that little rather than reading the file again at twice the size.
constexpr double kEnough = 0.8;

// The size to decode a `width` x `height` raster at for drawing at `wantWidth` x `wantHeight`:
// the decoder reduces by 1/8, 1/4, 1/2 or not at all; the largest reduction that still gives
// nearly what is drawn is taken (averaged down to the size drawn when it gives more).
void decodeSize(int32_t width, int32_t height, int32_t wantWidth, int32_t wantHeight, int32_t& outWidth,
                int32_t& outHeight) {
    for (int32_t r : {8, 4, 2, 1}) {
        const int32_t w = (width + r - 1) / r, h = (height + r - 1) / r;
        if (r != 1 && (w < kEnough * wantWidth || h < kEnough * wantHeight)) continue;
        if (w >= wantWidth && h >= wantHeight) {
            outWidth = std::max<int32_t>(1, std::min(w, wantWidth));
            outHeight = std::max<int32_t>(1, std::min(h, wantHeight));
        } else {
            outWidth = w;
            outHeight = h;
        }
        return;
    }
}

// A raster decoded to `width` x `height`; false when it cannot be. The file may have changed
// since it was first described, so its size is checked again on every read.
bool decodeRaster(const std::string& path, int32_t width, int32_t height, ikit::Image& image, std::string* why) {
    rz::image::ImageFile raster;
    if (raster.open(path) != rz::image::Result::Ok) {
        if (why) *why = raster.message();
        return false;
    }
    rz::image::PageInfo page;
    if (raster.info(0, page) != rz::image::Result::Ok || !fits(page.width, page.height) || !fits(width, height)) {
        if (why) *why = "an image too large to read";
        return false;
    }
    rz::image::Raster decoded;
    if (raster.decode(0, width, height, decoded) != rz::image::Result::Ok) {
        if (why) *why = raster.message();
        return false;
    }
    image.pixelWidth = decoded.width;
    image.pixelHeight = decoded.height;
    image.pixels = std::move(decoded.pixels);
    return true;
}

}  // namespace

namespace ikit {

uint32_t loadFile(const std::string& path, int32_t fitWidth, int32_t fitHeight, std::string* why) {
    Image image;
    IKINFO info{};
    if (describe(path, info)) {
        image.width = info.width;
        image.height = info.height;
        image.source = path;
        int32_t width = info.width, height = info.height;
        if (fitWidth > 0 && fitHeight > 0 && (width > fitWidth || height > fitHeight)) {
            const double scale = std::min(double(fitWidth) / width, double(fitHeight) / height);
            decodeSize(info.width, info.height, std::max<int32_t>(1, static_cast<int32_t>(width * scale + 0.5)),
                       std::max<int32_t>(1, static_cast<int32_t>(height * scale + 0.5)), width, height);
        }
        if (!decodeRaster(path, width, height, image, why)) return 0;
        return addImage(std::move(image));
    }
    if (HENHMETAFILE metafile = GetEnhMetaFileA(path.c_str())) {
        const SIZE size = rz::gdi::metafilePixels(metafile);
        DeleteEnhMetaFile(metafile);
        image.kind = 2;
        image.width = size.cx;
        image.height = size.cy;
        image.source = path;
        const uint32_t handle = addImage(std::move(image));
        if (handle == 0 && why) *why = "a metafile without a usable frame";
        return handle;
    }
    if (startsWith(path, "<?xml") || startsWith(path, "<svg")) {
        std::string reason;
        if (!readAnnotation(path, image, reason)) {
            if (why) *why = reason;
            return 0;
        }
        return addImage(std::move(image));
    }
    if (why) *why = "no image of a kind read here";
    return 0;
}

std::shared_ptr<const Image> pixelsFor(uint32_t handle, int32_t width, int32_t height) {
    std::shared_ptr<const Image> image = findImage(handle);
    if (!image || image->kind != 1 || image->source.empty()) return image;
    width = std::min(width, image->width);
    height = std::min(height, image->height);
    if (image->pixelWidth >= kEnough * width && image->pixelHeight >= kEnough * height) return image;
    if (image->pixelWidth >= image->width) return image;
    // read again so that both sides hold nearly what is asked, keeping the proportions
    const double scale = std::min(1.0, std::max(double(width) / image->width, double(height) / image->height));
    int32_t w = 0, h = 0;
    decodeSize(image->width, image->height, std::max<int32_t>(1, static_cast<int32_t>(image->width * scale + 0.5)),
               std::max<int32_t>(1, static_cast<int32_t>(image->height * scale + 0.5)), w, h);
    Image larger = *image;
    larger.pixels.clear();
    if (!decodeRaster(image->source, w, h, larger, nullptr)) return image;
    replaceImage(handle, std::move(larger));
    return findImage(handle);
}

}  // namespace ikit

extern "C" {

RZ_EXPORT int32_t IKFileType(const char* file, int32_t, IKINFO* info) {
    if (file == nullptr || info == nullptr) return 0;
    IKINFO found{};
    if (!describe(file, found)) return 0;
    *info = found;
    return 1;
}

RZ_EXPORT uint32_t IKFileLoad(const char* file, int32_t, int32_t, int32_t, int32_t,
                                                           int32_t, int32_t, int32_t) {
    return file == nullptr ? 0 : ikit::loadFile(file, 0, 0);
}

}  // extern "C"
