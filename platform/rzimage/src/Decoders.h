// The decoders of each kind behind ImageFile. Each answers Ok or the reason with a message.
#pragma once

#include <rzimage/ImageFile.h>

#include <string>

namespace rz::image::detail {

Result jpegInfo(const std::string& osPath, PageInfo& out, std::string& message);
Result jpegDecode(const std::string& osPath, int32_t width, int32_t height, Raster& out, std::string& message);
Result pngInfo(const std::string& osPath, PageInfo& out, std::string& message);
Result pngDecode(const std::string& osPath, int32_t width, int32_t height, Raster& out, std::string& message);
Result bmpInfo(const std::string& osPath, PageInfo& out, std::string& message);
Result bmpDecode(const std::string& osPath, int32_t width, int32_t height, Raster& out, std::string& message);
Result tiffPages(const std::string& osPath, int& pages, std::string& message);
Result tiffInfo(const std::string& osPath, int page, PageInfo& out, std::string& message);
Result tiffDecode(const std::string& osPath, int page, int32_t width, int32_t height, Raster& out,
                  std::string& message);

// Checks a declared size: positive and at most kMaxPixels.
Result checkSize(uint64_t width, uint64_t height, std::string& message);

}  // namespace rz::image::detail
