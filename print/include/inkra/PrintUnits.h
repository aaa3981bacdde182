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
}  // namespace inkra
