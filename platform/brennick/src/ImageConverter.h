// JPEG, PNG and TIFF through RzImage: each page decoded row by row at 150 dpi at most (its
// declared resolution, 150 when it declares none; never enlarged) into one JPEG bitmap of its page
// metafile; page 1 gives the preview and the thumbnail. A declared size over a gigapixel fails.
#pragma once

#include "Converter.h"

#include <rzimage/ImageFile.h>

namespace brennick {

class ImageConverter : public Converter {
public:
    Result open(Outputs& outputs) override;
    unsigned int pages() const override;
    Result page(unsigned int number) override;

private:
    rz::image::ImageFile image_;
    Outputs outputs_;
};

}  // namespace brennick
