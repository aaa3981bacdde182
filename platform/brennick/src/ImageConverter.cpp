#include "ImageConverter.h"

#include <rzimage/ImageWriter.h>

#include <win32/emfwriter.h>
#include <win32/path.h>

#include <algorithm>
#include <cmath>

namespace brennick {

Converter::Result ImageConverter::open(Outputs& outputs) {
    if (image_.open(outputs.source) != rz::image::Result::Ok || image_.pages() < 1) return ConvertFactory::CONV_FAILED;
    outputs.preview = rz::join(outputs.folder, outputs.stem + ".JPG");
    outputs.thumbnail = rz::join(outputs.folder, outputs.stem + ".PNG");
    outputs.meta = rz::join(outputs.folder, outputs.stem + ".EMF");
    outputs_ = outputs;
    return ConvertFactory::CONV_SUCCESS;
}

unsigned int ImageConverter::pages() const { return static_cast<unsigned int>(std::max(image_.pages(), 0)); }

Converter::Result ImageConverter::page(unsigned int number) {
    const int index = static_cast<int>(number) - 1;
    rz::image::PageInfo info;
    if (image_.info(index, info) != rz::image::Result::Ok) return ConvertFactory::CONV_FAILED;
    const double declaredX = info.dpiX > 0 ? info.dpiX : kPageDpi;
    const double declaredY = info.dpiY > 0 ? info.dpiY : declaredX;
    const double scaleX = std::min(1.0, kPageDpi / declaredX);
    const double scaleY = std::min(1.0, kPageDpi / declaredY);
    const int32_t width = std::max<int32_t>(1, static_cast<int32_t>(std::lround(info.width * scaleX)));
    const int32_t height = std::max<int32_t>(1, static_cast<int32_t>(std::lround(info.height * scaleY)));
    rz::image::Raster raster;
    if (image_.decode(index, width, height, raster) != rz::image::Result::Ok) return ConvertFactory::CONV_FAILED;
    const double dpi = declaredX * raster.width / double(info.width);
    std::string jpeg;
    if (!rz::image::encodeJpeg(raster, kPageQuality, jpeg, dpi)) return ConvertFactory::CONV_FAILED;
    rz::EmfWriter metafile(raster.width, raster.height, dpi);
    metafile.jpeg(RECTL{0, 0, raster.width, raster.height}, raster.width, raster.height, jpeg);
    if (!metafile.save(pagePath(outputs_, number))) return ConvertFactory::CONV_FAILED;
    if (number != 1) return ConvertFactory::CONV_SUCCESS;
    int32_t w = 0, h = 0;
    rz::image::fitInto(raster.width, raster.height, kPreviewSide, w, h);
    if (!rz::image::writeJpeg(outputs_.preview, rz::image::scaled(raster, w, h), kPreviewQuality, dpi))
        return ConvertFactory::CONV_FAILED;
    rz::image::fitInto(raster.width, raster.height, kThumbnailSide, w, h);
    return rz::image::writePng(outputs_.thumbnail, rz::image::scaled(raster, w, h)) ? ConvertFactory::CONV_SUCCESS
                                                                                       : ConvertFactory::CONV_FAILED;
}

}  // namespace brennick
