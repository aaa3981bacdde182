// Private to the platform: what the window tree asks of GDI (window DCs, regions behind HRGN,
// scrolling pixels) and the pieces of GDI that the drawing of controls and frames shares.
#pragma once

#include <win32/window.h>

#include "gdi/region.h"

namespace rz::gdi {

// The region behind an HRGN (null for a bad handle), and its replacement.
const Region* regionOf(HRGN region);
bool setRegion(HRGN region, const Region& value);
HRGN makeRegion(const Region& value);

// A DC on a window's client area (or whole window), clipped to what can be seen of it and, for
// a paint DC, to the update region (client coordinates). Headless it only measures.
HDC windowDC(HWND h, bool wholeWindow, bool clipChildren, bool clipSiblings, const Region* intersect,
             const Region* exclude);
HDC paintDC(HWND h, const Region& update);
// Ends a window DC: what it drew goes to the screen. False for a DC that is no window DC.
bool releaseWindowDC(HDC dc);
HWND windowOfDC(HDC dc);
// Moves the pixels of a window's client area on screen: `source` (client coordinates) by dx, dy,
// keeping only what lands in `valid` (client coordinates).
void scrollPixels(HWND h, const RECT& source, const RECT& bounds, int dx, int dy, const Region& valid);

}  // namespace rz::gdi
