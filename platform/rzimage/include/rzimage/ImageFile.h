// A raster image file: JPEG, PNG, BMP or TIFF (told by its first bytes, every page of a TIFF), its
// pages' sizes and resolutions, and a page decoded row by row into a raster of the size asked for,
// so memory follows the output, not the file. A declared size over kMaxPixels is refused before
// anything is decoded.
#pragma once

#include <rzimage/Raster.h>

#include <cstdint>
#include <string>

namespace rz::image {

enum class Kind { Unknown, Jpeg, Png, Tiff, Bmp };

enum class Result {
    Ok,
    Unreadable,   // the file cannot be opened
    Unsupported,  // no image of a kind read here
    Broken,       // the data is damaged or cut short
    TooLarge,     // it declares more than kMaxPixels pixels
};

constexpr uint64_t kMaxPixels = 1000000000;

struct PageInfo {
    int32_t width = 0;
    int32_t height = 0;
    double dpiX = 0.0;  // 0 when the file declares none
    double dpiY = 0.0;
};

// The kind by the file's first bytes; Unknown when it cannot be read.
Kind kindOf(const std::string& path);

class ImageFile {
public:
    // Reads the kind, the number of pages and the first page's size (program path).
    Result open(const std::string& path);

    Kind kind() const { return kind_; }
    int pages() const { return pages_; }
    // The size and resolution of page `page` (from 0).
    Result info(int page, PageInfo& out) const;
    // Page `page` reduced to `width` x `height` (each clamped to the page's own size).
    Result decode(int page, int32_t width, int32_t height, Raster& out) const;
    // Why the last call failed, for a log line.
    const std::string& message() const { return message_; }

private:
    std::string path_;
    Kind kind_ = Kind::Unknown;
    int pages_ = 0;
    mutable std::string message_;
};

}  // namespace rz::image
