// A drawing's sheet as an enhanced metafile of vectors and texts at kDpi: pens, polylines, arcs
// (an ellipse turned off its axes as a polyline) and texts in the IPA Gothic face. Black and
// white are drawn white: the printer swaps them for paper.
#pragma once

#include <sxf/SxfCanvas.h>

#include <win32/emfwriter.h>

namespace brennick {

class EmfCanvas : public sxf::SxfCanvas {
public:
    static constexpr double kDpi = 300.0;

    EmfCanvas(double widthMm, double heightMm, const std::u16string& description);

    void pen(const sxf::SxfColour& colour, double width) override;
    void polyline(const std::vector<double>& points) override;
    void arc(const sxf::SxfArc& arc) override;
    void text(const sxf::SxfTextPlacement& text, const sxf::SxfColour& colour) override;

    rz::EmfWriter& writer() { return writer_; }

private:
    LONG px(double mm) const;
    POINTL point(double x, double y) const;

    rz::EmfWriter writer_;
    bool textStarted_ = false;
};

}  // namespace brennick
