// The drawing interface that a drawing's sheet is drawn into, and the one walk of its elements
// that feeds it. The canvas works in page millimetres: the origin at the sheet's top left, y
// growing downwards, angles in degrees from the x axis towards the y axis (clockwise as seen on
// the page). Lines and curves come as polylines and arcs (hatches as their boundaries), texts with
// their anchor; figures are placed, line types are drawn solid, and markers, rasters, dimensions
// and leaders of the feature-comment form are not drawn.
#pragma once

#include <sxf/SxfDrawing.h>

#include <vector>

namespace sxf {

class SxfCanvas {
public:
    virtual ~SxfCanvas() = default;
    // The pen of the strokes that follow: its colour and width in millimetres.
    virtual void pen(const SxfColour& colour, double width) = 0;
    virtual void polyline(const std::vector<double>& points) = 0;
    virtual void arc(const SxfArc& arc) = 0;
    // A text at its anchor point (x, y) with the anchor's place in its box (1 to 9, as written).
    virtual void text(const SxfTextPlacement& text, const SxfColour& colour) = 0;
};

// The sheet's size in millimetres: as written, else the paper of its size kind and orientation.
// False when the drawing has no sheet.
bool sheetSize(const SxfDrawing& drawing, double& width, double& height);

// Draws the sheet's elements (with their figures placed) of a drawing read with its geometry.
// False when there is no sheet, or the elements could not all be expanded (what could be is
// drawn).
bool drawSheet(const SxfDrawing& drawing, SxfCanvas& canvas);

}  // namespace sxf
