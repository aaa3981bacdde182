// The pages of the page-flip benchmarks: a metafile page as the conversion library writes it (one
// JPEG of 1240 x 1754 at 150 dpi, 400 words clipped to nothing, 60 red lines), and the floor that
// draws the same records straight into Cairo (the JPEG decoded with libjpeg's own reduction,
// scaled by Cairo onto the pane, the lines stroked). Shared by the metafile player's bench and the
// preview's.
#pragma once

#include <win32/emfwriter.h>
#include <win32/wingdi.h>

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace emfbench {

constexpr int kPageW = 1240, kPageH = 1754, kPaneW = 900, kPaneH = 600, kPages = 20;

inline double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A JPEG of w x h at the quality, its pixels given row by row, left to right, by rgb(x, y, out).
template <class Rgb>
std::string encodeJpeg(int w, int h, int quality, Rgb rgb) {
    jpeg_compress_struct c{};
    jpeg_error_mgr e{};
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) rgb(x, y, &row[static_cast<size_t>(x) * 3]);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string bytes(reinterpret_cast<char*>(out), size);
    std::free(out);
    return bytes;
}

inline std::string pageJpeg(int seed) {
    return encodeJpeg(kPageW, kPageH, 75, [seed](int x, int y, unsigned char* px) {
        // white paper with dark strokes of text-like density
        const bool ink = ((x / 7 + y / 23 + seed) % 5 == 0) && (y % 23 < 14);
        px[0] = px[1] = px[2] = ink ? 40 : 250;
    });
}

// The median of the times, in milliseconds.
inline double medianMs(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2] * 1000;
}

struct Page {
    std::string jpeg;
    std::vector<std::vector<POINTL>> lines;
    std::string emf;
};

inline Page makePage(int seed) {
    Page p;
    p.jpeg = pageJpeg(seed);
    rz::EmfWriter w(kPageW, kPageH, 150);
    w.jpeg(RECTL{0, 0, kPageW, kPageH}, kPageW, kPageH, p.jpeg);
    const RECTL nothing{0, 0, 0, 0};
    for (int i = 0; i < 400; ++i) w.text(20 + (i % 20) * 60, 40 + (i / 20) * 80, u"検査項目", &nothing);
    w.pen(RGB(255, 0, 0), 2);
    for (int i = 0; i < 60; ++i) {
        p.lines.push_back({{10, 10 + i * 28}, {kPageW - 10, 10 + i * 28 + seed}});
        w.polyline(p.lines.back());
    }
    p.emf = w.finish();
    return p;
}

// The floor: decode reduced, scale onto the pane, stroke the lines.
inline void drawStraight(const Page& p, cairo_surface_t* pane, double scale, int w, int h) {
    jpeg_decompress_struct d{};
    jpeg_error_mgr e{};
    d.err = jpeg_std_error(&e);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(p.jpeg.data()), p.jpeg.size());
    jpeg_read_header(&d, TRUE);
    d.out_color_space = JCS_EXT_BGRX;
    d.scale_num = 1;
    for (unsigned denom : {8u, 4u, 2u, 1u}) {
        d.scale_denom = denom;
        jpeg_calc_output_dimensions(&d);
        if (int(d.output_width) >= w && int(d.output_height) >= h) break;
    }
    jpeg_start_decompress(&d);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(d.output_width), int(d.output_height));
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    while (d.output_scanline < d.output_height) {
        JSAMPROW r = data + size_t(d.output_scanline) * size_t(stride);
        jpeg_read_scanlines(&d, &r, 1);
    }
    cairo_surface_mark_dirty(image);
    const double reduced = double(d.output_width) / kPageW;
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    cairo_t* cr = cairo_create(pane);
    cairo_save(cr);
    cairo_scale(cr, scale / reduced, scale / reduced);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_set_line_width(cr, std::max(1.0, 2 * scale));
    for (const auto& line : p.lines) {
        cairo_move_to(cr, line[0].x * scale, line[0].y * scale);
        for (size_t i = 1; i < line.size(); ++i) cairo_line_to(cr, line[i].x * scale, line[i].y * scale);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(image);
}

}  // namespace emfbench
