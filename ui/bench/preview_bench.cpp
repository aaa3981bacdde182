// The preview's page at fit: a 6,000 x 4,000 JPEG read by the imaging kit's file control at the
// size of a 900 x 600 pane and drawn by its display control into a memory bitmap; beside it the
// floor: the same file decoded by libjpeg at 1/8 and scaled once by Cairo onto the pane. Then a
// page flip in a 20-page metafile: each page file read by the file control and drawn at fit by the
// display control, as the preview turns a page; beside it the floor of the metafile player's bench
// (the same records drawn straight into Cairo). Goal: ours <= 1.5 x the floor, each.
//
//   TarrowPreviewBench [runs]
#include "emf_pages.h"

#include <tarrow/IkControls.h>

#include <ikit/controls.h>
#include <ikit/images.h>

#include <mfc/afx.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/wingdi.h>

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kWidth = 6000, kHeight = 4000, kPaneW = 900, kPaneH = 600;

using emfbench::seconds;

// A photograph-like picture: smooth gradients with fine texture, at quality 85.
std::string photoJpeg() {
    unsigned seed = 7;
    return emfbench::encodeJpeg(kWidth, kHeight, 85, [&seed](int x, int y, unsigned char* px) {
        seed = seed * 1103515245u + 12345u;
        const int noise = static_cast<int>((seed >> 16) & 15);
        px[0] = static_cast<unsigned char>((x * 255 / kWidth + noise) & 0xFF);
        px[1] = static_cast<unsigned char>((y * 255 / kHeight + noise) & 0xFF);
        px[2] = static_cast<unsigned char>(((x + y) / 40 + noise) & 0xFF);
    });
}

// The floor: libjpeg at 1/8, one Cairo scale onto the pane.
double floorRun(const std::string& jpeg) {
    const auto start = std::chrono::steady_clock::now();
    jpeg_decompress_struct d{};
    jpeg_error_mgr e{};
    d.err = jpeg_std_error(&e);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    jpeg_read_header(&d, TRUE);
    d.scale_num = 1;
    d.scale_denom = 8;
    d.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&d);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(d.output_width),
                                                          static_cast<int>(d.output_height));
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    while (d.output_scanline < d.output_height) {
        JSAMPROW r = data + static_cast<size_t>(d.output_scanline) * stride;
        jpeg_read_scanlines(&d, &r, 1);
    }
    cairo_surface_mark_dirty(picture);
    const double w = d.output_width, h = d.output_height;
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    cairo_surface_t* pane = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPaneW, kPaneH);
    cairo_t* cr = cairo_create(pane);
    const double s = std::min(kPaneW / (w * 8), kPaneH / (h * 8)) * 8;
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(pane);
    cairo_surface_destroy(pane);
    cairo_surface_destroy(picture);
    return seconds(start);
}

// The file read by the file control at the pane's size; its image handle. A file the kit does
// not read ends the bench.
long loadAtPaneSize(CIkFile& file, const std::string& path) {
    file.SetFileName(path);
    file.SetLoadSize(kPaneW, kPaneH);
    if (!file.Load()) {
        std::fprintf(stderr, "the kit did not read %s\n", path.c_str());
        std::exit(1);
    }
    return file.GetImageHandle();
}

// Ours: the file control reads the file at the pane's size, the display control draws it at fit.
double ourRun(CIkFile& file, CIkDisp& display, CIkCommon& common, const std::string& path, HDC target) {
    const auto start = std::chrono::steady_clock::now();
    const long image = loadAtPaneSize(file, path);
    display.SetImageHandle(image);
    display.SetDispMode(1);
    display.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target), 0);
    const double elapsed = seconds(start);
    display.SetImageHandle(0);
    common.SetImageHandle(image);
    common.FreeImage();
    return elapsed;
}

// Ours for a flip through every page: the page's file read, shown at fit as the preview shows a
// converted page (a picture in the display's first layer), then freed for the next; the time of
// one page.
double ourFlip(CIkFile& file, CIkDisp& display, CIkCommon& common, const std::vector<std::string>& pages, HDC target) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& page : pages) {
        const long image = loadAtPaneSize(file, page);
        common.SetImageHandle(image);
        const bool raster = common.Analyze() && common.GetImageKind() == 1;
        CIkLayer layer = display.GetLayer(0);
        if (raster) {
            display.SetImageHandle(image);
        } else {
            layer.SetImageHandle(image);
            layer.SetVisible(true);
        }
        display.SetDispMode(1);
        display.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target), 0);
        display.SetImageHandle(0);
        layer.SetImageHandle(0);
        common.SetImageHandle(image);
        common.FreeImage();
    }
    return seconds(start) / static_cast<double>(pages.size());
}

// Whether the pane shows a page's ink (the page is white paper with dark strokes), so that a flip
// that drew nothing is not taken for a fast one.
bool showsInk(HDC pane) {
    const int y = kPaneH / 2;
    for (int x = 0; x < kPaneW; ++x)
        if (GetRValue(GetPixel(pane, x, y)) < 128) return true;
    return false;
}

// The floor for one page: the records drawn straight into Cairo.
double floorFlip(const std::vector<emfbench::Page>& pages, cairo_surface_t* pane) {
    const double scale = std::min(double(kPaneW) / emfbench::kPageW, double(kPaneH) / emfbench::kPageH);
    const int w = int(emfbench::kPageW * scale), h = int(emfbench::kPageH * scale);
    const auto start = std::chrono::steady_clock::now();
    for (const emfbench::Page& page : pages) emfbench::drawStraight(page, pane, scale, w, h);
    return seconds(start) / static_cast<double>(pages.size());
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string folder = rz::makePrivateFolder("previewbench-");
    if (folder.empty()) return 1;
    const std::string path = rz::join(folder, "photo.jpg");
    const std::string jpeg = photoJpeg();
    if (!rz::writeFileAtomic(path, jpeg)) return 1;

    // The application finds the kit's library by class id through its registry defaults and the
    // library registers the controls as it loads; here the library is linked in, so its controls
    // are registered directly.
    ikit::registerControls();
    CWnd parent;
    parent.CreateEx(0, nullptr, "bench", WS_OVERLAPPEDWINDOW, 0, 0, kPaneW + 20, kPaneH + 40, nullptr, nullptr);
    CIkDisp display;
    CIkFile file;
    CIkCommon common;
    if (!display.Create(nullptr, WS_VISIBLE, CRect(0, 0, kPaneW, kPaneH), &parent, 1184) ||
        !file.Create(nullptr, 0, CRect(0, 0, 10, 10), &parent, 10001) ||
        !common.Create(nullptr, 0, CRect(0, 0, 10, 10), &parent, 10002)) {
        std::fprintf(stderr, "the kit's controls cannot be made\n");
        return 1;
    }
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(kPaneW, kPaneH, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);

    ourRun(file, display, common, path, memory);  // warm the caches of both
    floorRun(jpeg);
    std::vector<double> ours, floors;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(ourRun(file, display, common, path, memory));
        floors.push_back(floorRun(jpeg));
    }
    const double o = emfbench::medianMs(ours), f = emfbench::medianMs(floors);
    std::printf("jpeg %dx%d at fit in %dx%d: ours %.1f ms, floor %.1f ms, ratio %.2f (goal <= 1.5)\n", kWidth, kHeight,
                kPaneW, kPaneH, o, f, o / f);

    // the converted pages of a 20-page file, one metafile each, as the preview finds them
    std::vector<emfbench::Page> pages;
    std::vector<std::string> pageFiles;
    for (int i = 0; i < emfbench::kPages; ++i) {
        pages.push_back(emfbench::makePage(i));
        pageFiles.push_back(rz::join(folder, "book.pdf.EMF(P" + std::to_string(i + 1) + ")"));
        if (!rz::writeFileAtomic(pageFiles.back(), pages.back().emf)) return 1;
    }
    cairo_surface_t* pane = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPaneW, kPaneH);
    RECT all{0, 0, kPaneW, kPaneH};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ourFlip(file, display, common, pageFiles, memory);  // warm both
    if (!showsInk(memory)) {
        std::fprintf(stderr, "the kit drew no page\n");
        return 1;
    }
    floorFlip(pages, pane);
    std::vector<double> ourFlips, floorFlips;
    for (int i = 0; i < runs; ++i) {
        ourFlips.push_back(ourFlip(file, display, common, pageFiles, memory));
        floorFlips.push_back(floorFlip(pages, pane));
    }
    const double fo = emfbench::medianMs(ourFlips), ff = emfbench::medianMs(floorFlips);
    std::printf("page flip in %d metafile pages of %dx%d at fit: ours %.2f ms, floor %.2f ms a page, ratio %.2f "
                "(goal <= 1.5)\n",
                emfbench::kPages, emfbench::kPageW, emfbench::kPageH, fo, ff, fo / ff);
    cairo_surface_destroy(pane);
    for (const std::string& page : pageFiles) DeleteFile(page.c_str());
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    display.DestroyWindow();
    file.DestroyWindow();
    common.DestroyWindow();
    parent.DestroyWindow();
    DeleteFile(path.c_str());
    RemoveDirectory(folder.c_str());
    return 0;
}
