// A drawing's sheet drawn with Cairo onto an image surface, white underneath, `scale` pixels a
// millimetre; texts through fontconfig in the IPA Gothic face, stretched to the width their box
// gives. The surface becomes an RGB raster.
#pragma once

#include <sxf/SxfCanvas.h>

#include <rzimage/Raster.h>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace brennick {

class CairoCanvas : public sxf::SxfCanvas {
public:
    CairoCanvas(double widthMm, double heightMm, double scale);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    bool valid() const;
    void pen(const sxf::SxfColour& colour, double width) override;
    void polyline(const std::vector<double>& points) override;
    void arc(const sxf::SxfArc& arc) override;
    void text(const sxf::SxfTextPlacement& text, const sxf::SxfColour& colour) override;

    rz::image::Raster raster();

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    double scale_;
};

// The raster's negative in grey: each pixel's lightness turned round (black becomes white).
rz::image::Raster greyNegative(const rz::image::Raster& raster);

}  // namespace brennick
