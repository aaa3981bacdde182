#include <rzimage/ImageFile.h>

#include "Decoders.h"

#include <win32/path.h>

#include <cstdio>
#include <cstring>

namespace rz::image {

namespace detail {

Result checkSize(uint64_t width, uint64_t height, std::string& message) {
    if (width == 0 || height == 0) {
        message = "the image declares no size";
        return Result::Broken;
    }
    if (width > kMaxPixels || height > kMaxPixels || width * height > kMaxPixels) {
        message = "the image declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return Result::TooLarge;
    }
    return Result::Ok;
}

}  // namespace detail

Kind kindOf(const std::string& path) {
    std::FILE* file = std::fopen(rz::osPath(path).c_str(), "rbe");
    if (!file) return Kind::Unknown;
    unsigned char head[8] = {0};
    const size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return Kind::Jpeg;
    if (got >= 8 && std::memcmp(head, "\x89PNG\r\n\x1A\n", 8) == 0) return Kind::Png;
    if (got >= 4 && (std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "MM\0*", 4) == 0 ||
                     std::memcmp(head, "II+\0", 4) == 0 || std::memcmp(head, "MM\0+", 4) == 0))
        return Kind::Tiff;
    if (got >= 2 && head[0] == 'B' && head[1] == 'M') return Kind::Bmp;
    return Kind::Unknown;
}

Result ImageFile::open(const std::string& path) {
    path_ = path;
    pages_ = 0;
    message_.clear();
    std::FILE* probe = std::fopen(rz::osPath(path).c_str(), "rbe");
    if (!probe) {
        message_ = "the file cannot be opened";
        kind_ = Kind::Unknown;
        return Result::Unreadable;
    }
    std::fclose(probe);
    kind_ = kindOf(path);
    const std::string os = rz::osPath(path);
    PageInfo first;
    switch (kind_) {
    case Kind::Jpeg:
    case Kind::Png:
    case Kind::Bmp: {
        const Result r = info(0, first);
        if (r != Result::Ok) return r;
        pages_ = 1;
        return Result::Ok;
    }
    case Kind::Tiff: {
        int pages = 0;
        const Result r = detail::tiffPages(os, pages, message_);
        if (r != Result::Ok) return r;
        pages_ = pages;
        return info(0, first);
    }
    case Kind::Unknown:
        break;
    }
    message_ = "no image of a known kind";
    return Result::Unsupported;
}

Result ImageFile::info(int page, PageInfo& out) const {
    const std::string os = rz::osPath(path_);
    message_.clear();
    switch (kind_) {
    case Kind::Jpeg: return page == 0 ? detail::jpegInfo(os, out, message_) : Result::Unsupported;
    case Kind::Png: return page == 0 ? detail::pngInfo(os, out, message_) : Result::Unsupported;
    case Kind::Bmp: return page == 0 ? detail::bmpInfo(os, out, message_) : Result::Unsupported;
    case Kind::Tiff: return detail::tiffInfo(os, page, out, message_);
    case Kind::Unknown: break;
    }
    return Result::Unsupported;
}

Result ImageFile::decode(int page, int32_t width, int32_t height, Raster& out) const {
    const std::string os = rz::osPath(path_);
    message_.clear();
    switch (kind_) {
    case Kind::Jpeg: return page == 0 ? detail::jpegDecode(os, width, height, out, message_) : Result::Unsupported;
    case Kind::Png: return page == 0 ? detail::pngDecode(os, width, height, out, message_) : Result::Unsupported;
    case Kind::Bmp: return page == 0 ? detail::bmpDecode(os, width, height, out, message_) : Result::Unsupported;
    case Kind::Tiff: return detail::tiffDecode(os, page, width, height, out, message_);
    case Kind::Unknown: break;
    }
    return Result::Unsupported;
}

}  // namespace rz::image
