// Rasters encoded as JPEG (baseline, with a resolution when one is given) and as PNG, into memory
// or into a file written aside and renamed into place.
#pragma once

#include <rzimage/Raster.h>

#include <string>

namespace rz::image {

bool encodeJpeg(const Raster& raster, int quality, std::string& out, double dpi = 0.0);
bool encodePng(const Raster& raster, std::string& out);
// False with the last error set when the file cannot be written.
bool writeJpeg(const std::string& path, const Raster& raster, int quality, double dpi = 0.0);
bool writePng(const std::string& path, const Raster& raster);

}  // namespace rz::image
