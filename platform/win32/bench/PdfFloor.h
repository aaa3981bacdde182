// The floor of the printing benchmarks: texts and rules laid out with Pango and Cairo straight onto
// a Cairo PDF surface of A4 at 600 dpi, in the fixed-pitch Mincho face the printers use.
#pragma once

#include <win32/text.h>

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <string>

namespace rz::bench {

class PdfFloor {
public:
    explicit PdfFloor(const std::string& file, int fontPixels = 75) {
        const double points = 72.0 / 600;
        pdf_ = cairo_pdf_surface_create(file.c_str(), 4960 * points, 7015 * points);
        cairo_surface_set_device_scale(pdf_, points, points);
        cr_ = cairo_create(pdf_);
        layout_ = pango_cairo_create_layout(cr_);
        desc_ = pango_font_description_from_string("IPAMincho");
        pango_font_description_set_absolute_size(desc_, fontPixels * PANGO_SCALE);
        pango_layout_set_font_description(layout_, desc_);
    }
    ~PdfFloor() {
        pango_font_description_free(desc_);
        g_object_unref(layout_);
        cairo_destroy(cr_);
        cairo_surface_finish(pdf_);
        cairo_surface_destroy(pdf_);
    }
    PdfFloor(const PdfFloor&) = delete;
    PdfFloor& operator=(const PdfFloor&) = delete;

    // A CP932 text with its top left at x, y.
    void text(const std::string& cp932, int x, int y) {
        const std::string utf8 = rz::toUtf8(cp932);
        pango_layout_set_text(layout_, utf8.c_str(), int(utf8.size()));
        cairo_move_to(cr_, x, y);
        pango_cairo_show_layout(cr_, layout_);
    }
    void line(int x1, int y1, int x2, int y2, int width) {
        cairo_set_line_width(cr_, width);
        cairo_move_to(cr_, x1, y1);
        cairo_line_to(cr_, x2, y2);
        cairo_stroke(cr_);
    }
    void page() { cairo_show_page(cr_); }

private:
    cairo_surface_t* pdf_;
    cairo_t* cr_;
    PangoLayout* layout_;
    PangoFontDescription* desc_;
};

}  // namespace rz::bench
