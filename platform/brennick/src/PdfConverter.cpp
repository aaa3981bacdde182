#include "PdfConverter.h"

#include <rzimage/ImageWriter.h>

#include <win32/emfwriter.h>
#include <win32/path.h>

#include <cmath>
#include <mutex>

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

namespace brennick {

namespace {

// poppler writes its diagnostics to standard error unless told otherwise.
void quiet(const std::string&, void*) {}

void silencePoppler() {
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function(&quiet, nullptr); });
}

poppler::document* load(const std::string& path) {
    silencePoppler();
    poppler::document* document = poppler::document::load_from_file(rz::osPath(path));
    if (document && document->is_locked()) {
        delete document;
        return nullptr;
    }
    return document;
}

}  // namespace

bool renderPdfPage(poppler::document& document, unsigned int number, double dpi, rz::image::Raster& out,
                   double& used) {
    if (number == 0 || number > static_cast<unsigned int>(document.pages())) return false;
    std::unique_ptr<poppler::page> page(document.create_page(static_cast<int>(number - 1)));
    if (!page) return false;
    const poppler::rectf box = page->page_rect(poppler::media_box);
    const double points = std::fabs(box.width()) * std::fabs(box.height());
    used = dpi;
    const double pixels = points * (dpi / 72.0) * (dpi / 72.0);
    if (pixels > kMaxPagePixels) used = dpi * std::sqrt(kMaxPagePixels / pixels);
    poppler::page_renderer renderer;
    renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
    renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
    renderer.set_image_format(poppler::image::format_rgb24);
    const poppler::image image = renderer.render_page(page.get(), used, used);
    if (!image.is_valid() || image.width() <= 0 || image.height() <= 0) return false;
    const poppler::image::format_enum format = image.format();
    if (format != poppler::image::format_rgb24 && format != poppler::image::format_bgr24 &&
        format != poppler::image::format_argb32)
        return false;
    out.width = image.width();
    out.height = image.height();
    out.pixels.resize(size_t(out.width) * size_t(out.height) * 3);
    const auto* data = reinterpret_cast<const uint8_t*>(image.const_data());
    const size_t stride = static_cast<size_t>(image.bytes_per_row());
    for (int32_t y = 0; y < out.height; ++y) {
        const uint8_t* p = data + size_t(y) * stride;
        uint8_t* q = out.row(y);
        for (int32_t x = 0; x < out.width; ++x, q += 3) {
            switch (format) {
            case poppler::image::format_rgb24: q[0] = p[0], q[1] = p[1], q[2] = p[2], p += 3; break;
            case poppler::image::format_bgr24: q[0] = p[2], q[1] = p[1], q[2] = p[0], p += 3; break;
            default: q[0] = p[2], q[1] = p[1], q[2] = p[0], p += 4; break;  // 0xAARRGGBB words, low byte first
            }
        }
    }
    return true;
}

bool renderPdfPage(const std::string& path, unsigned int number, double dpi, rz::image::Raster& out) {
    std::unique_ptr<poppler::document> document(load(path));
    double used = dpi;
    return document && renderPdfPage(*document, number, dpi, out, used);
}

PdfConverter::PdfConverter() = default;

PdfConverter::~PdfConverter() = default;

Converter::Result PdfConverter::open(Outputs& outputs) {
    document_.reset(load(outputs.source));
    if (!document_ || document_->pages() <= 0) return ConvertFactory::CONV_FAILED;
    outputs.preview = outputs.source;
    outputs.thumbnail = outputs.pdfThumbnail ? rz::join(outputs.folder, outputs.stem + ".PNG") : std::string();
    outputs.meta = rz::join(outputs.folder, outputs.stem + ".EMF");
    outputs_ = outputs;
    return ConvertFactory::CONV_SUCCESS;
}

unsigned int PdfConverter::pages() const { return document_ ? static_cast<unsigned int>(document_->pages()) : 0; }

Converter::Result PdfConverter::page(unsigned int number) {
    rz::image::Raster raster;
    double dpi = kPageDpi;
    if (!renderPdfPage(*document_, number, kPageDpi, raster, dpi)) return ConvertFactory::CONV_FAILED;
    std::string jpeg;
    if (!rz::image::encodeJpeg(raster, kPageQuality, jpeg, dpi)) return ConvertFactory::CONV_FAILED;
    rz::EmfWriter metafile(raster.width, raster.height, dpi);
    metafile.jpeg(RECTL{0, 0, raster.width, raster.height}, raster.width, raster.height, jpeg);
    // The words, where they stand on the page, to be found by a search and never drawn.
    std::unique_ptr<poppler::page> page(document_->create_page(static_cast<int>(number - 1)));
    if (page) {
        const double scale = dpi / 72.0;
        const RECTL nothing{0, 0, 0, 0};
        for (const poppler::text_box& word : page->text_list()) {
            const poppler::ustring text = word.text();
            if (text.empty()) continue;
            const poppler::rectf box = word.bbox();
            metafile.text(static_cast<int32_t>(std::lround(box.left() * scale)),
                          static_cast<int32_t>(std::lround(box.bottom() * scale)),
                          std::u16string(text.begin(), text.end()), &nothing);
        }
    }
    if (!metafile.save(pagePath(outputs_, number))) return ConvertFactory::CONV_FAILED;
    if (number == 1 && !outputs_.thumbnail.empty()) {
        int32_t w = 0, h = 0;
        rz::image::fitInto(raster.width, raster.height, kThumbnailSide, w, h);
        if (!rz::image::writePng(outputs_.thumbnail, rz::image::scaled(raster, w, h))) return ConvertFactory::CONV_FAILED;
    }
    return ConvertFactory::CONV_SUCCESS;
}

}  // namespace brennick
