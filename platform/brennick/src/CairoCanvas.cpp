#include "CairoCanvas.h"

#include <win32/text.h>

#include <algorithm>
#include <cmath>

#include <cairo.h>

namespace brennick {

namespace {

const double kPi = 3.14159265358979323846;
// Larger surfaces are not made: the preview is at most kPreviewSide on its long side.
const int kLargestSide = 16384;

}  // namespace

CairoCanvas::CairoCanvas(double widthMm, double heightMm, double scale) : scale_(scale) {
    const int width = std::clamp(static_cast<int>(std::lround(widthMm * scale)), 1, kLargestSide);
    const int height = std::clamp(static_cast<int>(std::lround(heightMm * scale)), 1, kLargestSide);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_ = cairo_create(surface_);
    cairo_set_source_rgb(cairo_, 1, 1, 1);
    cairo_paint(cairo_);
    cairo_scale(cairo_, scale, scale);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_select_font_face(cairo_, "IPAGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

CairoCanvas::~CairoCanvas() {
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) cairo_surface_destroy(surface_);
}

bool CairoCanvas::valid() const {
    return cairo_status(cairo_) == CAIRO_STATUS_SUCCESS && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
}

void CairoCanvas::pen(const sxf::SxfColour& colour, double width) {
    cairo_set_source_rgb(cairo_, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
    // At least a pixel wide, so thin lines of a reduced sheet stay visible.
    cairo_set_line_width(cairo_, std::max(width, 1.0 / scale_));
}

void CairoCanvas::polyline(const std::vector<double>& points) {
    if (points.size() < 4) return;
    cairo_move_to(cairo_, points[0], points[1]);
    for (size_t i = 2; i + 1 < points.size(); i += 2) cairo_line_to(cairo_, points[i], points[i + 1]);
    cairo_stroke(cairo_);
}

void CairoCanvas::arc(const sxf::SxfArc& a) {
    if (!(a.rx > 0) || !(a.ry > 0)) return;
    cairo_save(cairo_);
    cairo_translate(cairo_, a.cx, a.cy);
    cairo_rotate(cairo_, a.rotation * kPi / 180.0);
    cairo_scale(cairo_, a.rx, a.ry);
    const double from = a.start * kPi / 180.0;
    const double to = (a.start + std::clamp(a.sweep, -360.0, 360.0)) * kPi / 180.0;
    cairo_new_sub_path(cairo_);
    if (a.sweep >= 0)
        cairo_arc(cairo_, 0, 0, 1, from, to);
    else
        cairo_arc_negative(cairo_, 0, 0, 1, from, to);
    cairo_restore(cairo_);
    cairo_stroke(cairo_);
}

void CairoCanvas::text(const sxf::SxfTextPlacement& t, const sxf::SxfColour& colour) {
    const std::string utf8 = rz::toUtf8(t.text);
    cairo_save(cairo_);
    cairo_set_source_rgb(cairo_, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
    cairo_set_font_size(cairo_, t.height);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo_, utf8.c_str(), &extents);
    const double natural = extents.x_advance;
    const double stretch = t.width > 0 && natural > 0 ? t.width / natural : 1.0;
    const double width = natural * stretch;
    const int column = (t.anchor - 1) % 3, row = (t.anchor - 1) / 3;
    cairo_translate(cairo_, t.x, t.y);
    cairo_rotate(cairo_, t.angle * kPi / 180.0);
    cairo_translate(cairo_, -width * column / 2.0, t.height * row / 2.0);
    cairo_scale(cairo_, stretch, 1.0);
    cairo_move_to(cairo_, 0, 0);
    cairo_show_text(cairo_, utf8.c_str());
    cairo_restore(cairo_);
}

rz::image::Raster CairoCanvas::raster() {
    rz::image::Raster out;
    cairo_surface_flush(surface_);
    out.width = cairo_image_surface_get_width(surface_);
    out.height = cairo_image_surface_get_height(surface_);
    out.pixels.resize(size_t(out.width) * size_t(out.height) * 3);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int32_t y = 0; y < out.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        uint8_t* q = out.row(y);
        for (int32_t x = 0; x < out.width; ++x, q += 3) {
            q[0] = static_cast<uint8_t>(row[x] >> 16);
            q[1] = static_cast<uint8_t>(row[x] >> 8);
            q[2] = static_cast<uint8_t>(row[x]);
        }
    }
    return out;
}

rz::image::Raster greyNegative(const rz::image::Raster& raster) {
    rz::image::Raster out = raster;
    for (size_t i = 0; i + 2 < out.pixels.size(); i += 3) {
        const unsigned lightness = (out.pixels[i] * 77u + out.pixels[i + 1] * 150u + out.pixels[i + 2] * 29u) >> 8;
        out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = static_cast<uint8_t>(255u - lightness);
    }
    return out;
}

}  // namespace brennick
