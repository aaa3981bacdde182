// Print lengths in device pixels of a page's DC, measured on its attribute DC: millimetres as
// (int)(resolution × mm × 10) / 254, lengths in 1/600 inch as MulDiv(length, resolution, 600).
// The DC keeps one logical unit per device pixel.
#pragma once

class CDC;

namespace inkra {
int GetMmPixelX(CDC* dc, double millimetres);
int GetMmPixelY(CDC* dc, double millimetres);
long L2D_X(CDC* dc, long length);
long L2D_Y(CDC* dc, long length);
// The DC that answers measures: the attribute DC, else the output DC.
void* measureDC(CDC* dc);

// A page as its printer measures it, in device pixels: the sheet, the unprintable border at its
// top left (the printable area's offset) and the printable area.
struct PageMeasures {
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
    int horzRes = 0, vertRes = 0;
};
struct FrameEdges {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// The frame inside margins measured from the sheet's edge, in the printable area's coordinates:
// where the printer cannot print that close to an edge, the printable edge instead.
FrameEdges frameInMargins(const PageMeasures& page, int top, int left, int bottom, int right);
// The measures of the page of `dc` (its attribute DC).
PageMeasures pageMeasures(CDC* dc);
}  // namespace inkra
