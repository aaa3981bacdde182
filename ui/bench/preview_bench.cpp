// The preview's page at fit: a 6,000 x 4,000 JPEG read by the imaging kit's file control at the
// size of a 900 x 600 pane and drawn by its display control into a memory bitmap; beside it the
// floor: the same file decoded by libjpeg at 1/8 and scaled once by Cairo onto the pane.
// Goal: ours <= 1.5 x the floor. (Page flips in a 20-page metafile: RzWin32EmfPlayBench.)
//
//   TarrowPreviewBench [runs]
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

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A photograph-like picture: smooth gradients with fine texture, at quality 85.
std::string photoJpeg() {
    jpeg_compress_struct c{};
    jpeg_error_mgr e{};
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = kWidth;
    c.image_height = kHeight;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 85, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(kWidth * 3);
    unsigned seed = 7;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int noise = static_cast<int>((seed >> 16) & 15);
            row[x * 3] = static_cast<unsigned char>((x * 255 / kWidth + noise) & 0xFF);
            row[x * 3 + 1] = static_cast<unsigned char>((y * 255 / kHeight + noise) & 0xFF);
            row[x * 3 + 2] = static_cast<unsigned char>(((x + y) / 40 + noise) & 0xFF);
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string bytes(reinterpret_cast<char*>(out), size);
    std::free(out);
    return bytes;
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

// Ours: the file control reads the file at the pane's size, the display control draws it at fit.
double ourRun(CIkFile& file, CIkDisp& display, CIkCommon& common, const std::string& path, HDC target) {
    const auto start = std::chrono::steady_clock::now();
    file.SetFileName(path);
    file.SetLoadSize(kPaneW, kPaneH);
    if (!file.Load()) {
        std::fprintf(stderr, "the kit did not read %s\n", path.c_str());
        std::exit(1);
    }
    const long image = file.GetImageHandle();
    display.SetImageHandle(image);
    display.SetDispMode(1);
    display.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target), 0);
    const double elapsed = seconds(start);
    display.SetImageHandle(0);
    common.SetImageHandle(image);
    common.FreeImage();
    return elapsed;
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
    std::sort(ours.begin(), ours.end());
    std::sort(floors.begin(), floors.end());
    const double o = ours[ours.size() / 2] * 1000, f = floors[floors.size() / 2] * 1000;
    std::printf("jpeg %dx%d at fit in %dx%d: ours %.1f ms, floor %.1f ms, ratio %.2f (goal <= 1.5)\n", kWidth, kHeight,
                kPaneW, kPaneH, o, f, o / f);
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
