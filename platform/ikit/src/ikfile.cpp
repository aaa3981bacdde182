// IK6FILE: image files read into the kit. JPEG, PNG and TIFF (its first page) through RzImage,
// BMP here; the image is held by IK6COM.
#include <ikit/ikit.h>
#include <ikit/images.h>

#include <rzimage/ImageFile.h>

#include <win32/filereader.h>
#include <win32/module.h>

#include "bmp.h"

#include <string>

RZ_LIBRARY_TRACE("IK6FILE")

namespace {

bool fits(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= ikit::kMaxSide && height <= ikit::kMaxSide &&
           width * height <= ikit::kMaxPixels;
}

// The whole file, when it is no larger than a bitmap of the largest size could be.
bool readSmallFile(const std::string& path, std::string& bytes) {
    rz::FileReader reader;
    if (reader.open(path) != 0) return false;
    int64_t size = 0;
    if (!reader.size(size) || size > ikit::kMaxPixels * 4 + 4096) return false;
    bytes.resize(static_cast<size_t>(size));
    size_t at = 0;
    while (at < bytes.size()) {
        size_t got = 0;
        if (reader.read(&bytes[at], bytes.size() - at, got) != 0 || got == 0) return false;
        at += got;
    }
    return true;
}

bool isBitmapFile(const std::string& path) {
    rz::FileReader reader;
    char magic[2] = {};
    size_t got = 0;
    return reader.open(path) == 0 && reader.read(magic, 2, got) == 0 && got == 2 && magic[0] == 'B' && magic[1] == 'M';
}

// The kind (1, raster) and size of a file the kit reads; false for any other.
bool describe(const std::string& path, IKINFO& info) {
    rz::image::ImageFile file;
    if (file.open(path) == rz::image::Result::Ok) {
        rz::image::PageInfo page;
        if (file.info(0, page) != rz::image::Result::Ok || !fits(page.width, page.height)) return false;
        info = IKINFO{1, page.width, page.height, 24};
        return true;
    }
    if (!isBitmapFile(path)) return false;
    std::string bytes;
    ikit::bmp::Header header;
    if (!readSmallFile(path, bytes) || !ikit::bmp::readHeader(bytes, header) || !fits(header.width, header.height))
        return false;
    info = IKINFO{1, header.width, header.height, 24};
    return true;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t IKFileType(const char* file, int32_t, IKINFO* info) {
    if (file == nullptr || info == nullptr) return 0;
    IKINFO found{};
    if (!describe(file, found)) return 0;
    *info = found;
    return 1;
}

__attribute__((visibility("default"))) uint32_t IKFileLoad(const char* file, int32_t, int32_t, int32_t, int32_t,
                                                           int32_t, int32_t, int32_t) {
    if (file == nullptr) return 0;
    IKINFO info{};
    if (!describe(file, info)) return 0;
    ikit::Image image;
    image.width = info.width;
    image.height = info.height;
    rz::image::ImageFile raster;
    if (raster.open(file) == rz::image::Result::Ok) {
        rz::image::Raster decoded;
        if (raster.decode(0, info.width, info.height, decoded) != rz::image::Result::Ok) return 0;
        if (decoded.width != info.width || decoded.height != info.height) return 0;
        image.pixels = std::move(decoded.pixels);
    } else {
        std::string bytes;
        ikit::bmp::Header header;
        if (!readSmallFile(file, bytes) || !ikit::bmp::readHeader(bytes, header) ||
            !ikit::bmp::decode(bytes, header, image.pixels))
            return 0;
    }
    return ikit::addImage(std::move(image));
}

}  // extern "C"
