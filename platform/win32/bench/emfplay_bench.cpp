// Page flips in a 20-page metafile as the conversion library writes them (each page one JPEG of
// 1240 x 1754 at 150 dpi, 400 words clipped to nothing, 60 lines), played at fit into a 900 x 600
// pane; beside it the floor: the same records drawn straight into Cairo (the JPEG decoded with
// libjpeg's own reduction, scaled by Cairo onto the pane, the lines stroked).
//
//   RzWin32EmfPlayBench
#include "emf_pages.h"

#include <win32/metafile.h>
#include <win32/wingdi.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace emfbench;

int main() {
    std::vector<Page> pages;
    for (int i = 0; i < kPages; ++i) pages.push_back(makePage(i));
    const double scale = std::min(double(kPaneW) / kPageW, double(kPaneH) / kPageH);
    const int w = int(kPageW * scale), h = int(kPageH * scale);

    // an off-screen bitmap as a pane paints through (a DIB section would copy its pixels back
    // after every call)
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(kPaneW, kPaneH, 1, 32, nullptr);
    SelectObject(dc, bitmap);
    cairo_surface_t* pane = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPaneW, kPaneH);

    double ours = 1e9, floor = 1e9;
    for (int round = 0; round < 3; ++round) {
        auto start = std::chrono::steady_clock::now();
        for (const Page& p : pages) {
            HENHMETAFILE m = SetEnhMetaFileBits(UINT(p.emf.size()), reinterpret_cast<const BYTE*>(p.emf.data()));
            RECT into{0, 0, w, h};
            if (!PlayEnhMetaFile(dc, m, &into)) std::fprintf(stderr, "a page did not play\n");
            DeleteEnhMetaFile(m);
        }
        ours = std::min(ours, seconds(start) / kPages);
        start = std::chrono::steady_clock::now();
        for (const Page& p : pages) drawStraight(p, pane, scale, w, h);
        floor = std::min(floor, seconds(start) / kPages);
    }
    std::printf("page flip, %d x %d page at fit in %d x %d (best of 3 rounds of %d pages)\n", kPageW, kPageH, kPaneW,
                kPaneH, kPages);
    std::printf("  ours  %.2f ms a page\n  floor %.2f ms a page\n  ratio %.2f\n", ours * 1000, floor * 1000,
                ours / floor);
    cairo_surface_destroy(pane);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return 0;
}
