// SXF drawings through SxfModel: a zipped one is unpacked first (the folder goes with the
// converter), the drawing is read with its geometry (one that breaks off fails), and its one page
// is drawn twice from the same walk: as a metafile of vectors and texts, and with Cairo for the
// grey negative companion and the thumbnail.
#pragma once

#include "Converter.h"

#include <sxf/SxfDrawing.h>

#include <string>

namespace brennick {

class SxfConverter : public Converter {
public:
    ~SxfConverter() override;

    Result open(Outputs& outputs) override;
    unsigned int pages() const override { return 1; }
    Result page(unsigned int number) override;

private:
    sxf::SxfDrawing drawing_;
    std::string unpacked_;
    Outputs outputs_;
};

}  // namespace brennick
