#include "SxfConverter.h"

#include "CairoCanvas.h"
#include "EmfCanvas.h"
#include "ImageConverter.h"
#include "PdfConverter.h"

#include <rzimage/ImageWriter.h>

#include <sxf/SxfArchive.h>
#include <sxf/SxfCanvas.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>

namespace brennick {

namespace {

const char16_t kDescription[] = u"Orvane DrawToDCFromFile";

}  // namespace

Converter* converterFor(const std::string& source) {
    const std::string e = rz::mbUpper(rz::extension(source));
    if (e == "PDF") return new PdfConverter();
    if (e == "JPG" || e == "JPEG" || e == "PNG" || e == "TIF" || e == "TIFF") return new ImageConverter();
    if (e == "P21" || e == "SFC" || e == "P2Z" || e == "SFZ") return new SxfConverter();
    return nullptr;
}

SxfConverter::~SxfConverter() {
    if (!unpacked_.empty()) sxf::removeUnpackFolder(unpacked_);
}

Converter::Result SxfConverter::open(Outputs& outputs) {
    std::string drawing = outputs.source;
    if (!sxf::innerExtension(drawing).empty()) {
        std::string folder, inner;
        const bool unpacked = sxf::unpackDrawing(drawing, folder, inner);
        if (!unpacked) return ConvertFactory::CONV_FAILED;
        unpacked_ = folder;
        drawing = inner;
    }
    const std::string e = rz::mbUpper(rz::extension(drawing));
    sxf::SxfReadOptions options;
    options.readGeometry = true;
    if (drawing_.open(drawing, e == "SFC" ? sxf::SxfForm::FeatureComment : sxf::SxfForm::Ap202, options) != 0 ||
        !drawing_.complete() || !drawing_.sheet())
        return ConvertFactory::CONV_FAILED;
    outputs.preview = rz::join(outputs.folder, outputs.stem + ".JPG");
    outputs.thumbnail = rz::join(outputs.folder, outputs.stem + ".PNG");
    outputs.meta = rz::join(outputs.folder, outputs.stem + ".EMF");
    outputs_ = outputs;
    return ConvertFactory::CONV_SUCCESS;
}

Converter::Result SxfConverter::page(unsigned int number) {
    double width = 0, height = 0;
    if (!sxf::sheetSize(drawing_, width, height) || !(width > 0) || !(height > 0)) return ConvertFactory::CONV_FAILED;
    EmfCanvas metafile(width, height, kDescription);
    sxf::drawSheet(drawing_, metafile);
    if (!metafile.writer().save(pagePath(outputs_, number))) return ConvertFactory::CONV_FAILED;

    const double scale = std::min(kPageDpi / 25.4, kPreviewSide / std::max(width, height));
    CairoCanvas picture(width, height, scale);
    if (!picture.valid()) return ConvertFactory::CONV_FAILED;
    sxf::drawSheet(drawing_, picture);
    const rz::image::Raster raster = picture.raster();
    if (!rz::image::writeJpeg(outputs_.preview, greyNegative(raster), kPreviewQuality)) return ConvertFactory::CONV_FAILED;
    int32_t w = 0, h = 0;
    rz::image::fitInto(raster.width, raster.height, kThumbnailSide, w, h);
    return rz::image::writePng(outputs_.thumbnail, rz::image::scaled(raster, w, h)) ? ConvertFactory::CONV_SUCCESS
                                                                                       : ConvertFactory::CONV_FAILED;
}

}  // namespace brennick
