// PDF through poppler: the document opened once (an encrypted, damaged or empty one fails), each
// page rendered at 150 dpi (less for a page so large that it would pass kMaxPagePixels) into one
// JPEG bitmap of its page metafile, with the page's words as texts clipped to an empty rectangle.
#pragma once

#include "Converter.h"

#include <rzimage/Raster.h>

#include <memory>

namespace poppler {
class document;
}

namespace brennick {

constexpr double kMaxPagePixels = 64.0 * 1024 * 1024;

class PdfConverter : public Converter {
public:
    PdfConverter();
    ~PdfConverter() override;

    Result open(Outputs& outputs) override;
    unsigned int pages() const override;
    Result page(unsigned int number) override;

private:
    std::unique_ptr<poppler::document> document_;
    Outputs outputs_;
};

// Page `number` (from 1) of an open document rendered at `dpi` (lowered for a very large page) as
// an RGB raster on white; the dpi used in `used`. False when the page cannot be rendered.
bool renderPdfPage(poppler::document& document, unsigned int number, double dpi, rz::image::Raster& out,
                   double& used);
// The same for a file, for tests.
bool renderPdfPage(const std::string& path, unsigned int number, double dpi, rz::image::Raster& out);

}  // namespace brennick
