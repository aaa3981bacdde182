#include <sxf/SxfCanvas.h>

#include <algorithm>
#include <cmath>

namespace sxf {

namespace {

// Paper sizes A0 to A4, the short side and the long side in millimetres.
const double kPaper[5][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};
const double kDefaultWidth = 0.13;

}  // namespace

bool sheetSize(const SxfDrawing& drawing, double& width, double& height) {
    const SxfSheet* sheet = drawing.sheet();
    if (!sheet) return false;
    width = sheet->width;
    height = sheet->height;
    if (width > 0 && height > 0) return true;
    const int kind = sheet->sizeKind >= 0 && sheet->sizeKind <= 4 ? sheet->sizeKind : 3;
    // Orientation 0 stands upright, 1 lies on its long side.
    width = kPaper[kind][sheet->orientation == 0 ? 0 : 1];
    height = kPaper[kind][sheet->orientation == 0 ? 1 : 0];
    return true;
}

bool drawSheet(const SxfDrawing& drawing, SxfCanvas& canvas) {
    double width = 0, height = 0;
    if (!sheetSize(drawing, width, height)) return false;
    std::vector<SxfElement> elements;
    const bool whole = drawing.sheetElements(elements);
    std::vector<double> flipped;
    for (const SxfElement& e : elements) {
        if (e.paths.empty() && e.texts.empty()) continue;
        SxfColour colour;
        if (!drawing.colour(e.colour, colour)) colour = SxfColour{"black", 0, 0, 0};
        const double line = drawing.lineWidth(e.lineWidth);
        canvas.pen(colour, line > 0 ? line : kDefaultWidth);
        for (const SxfPath& path : e.paths) {
            if (path.isArc) {
                SxfArc a = path.arc;
                a.cy = height - a.cy;
                a.rotation = -a.rotation;
                a.start = -a.start;
                a.sweep = -a.sweep;
                canvas.arc(a);
                continue;
            }
            flipped = path.points;
            for (size_t i = 1; i < flipped.size(); i += 2) flipped[i] = height - flipped[i];
            if (flipped.size() >= 4) canvas.polyline(flipped);
        }
        for (const SxfTextPlacement& t : e.texts) {
            if (t.text.empty() || !(t.height > 0)) continue;
            SxfTextPlacement placed = t;
            placed.y = height - t.y;
            placed.angle = -t.angle;
            canvas.text(placed, colour);
        }
    }
    return whole;
}

}  // namespace sxf
