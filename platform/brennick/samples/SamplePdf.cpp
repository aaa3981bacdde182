#include "SamplePdf.h"

#include <win32/path.h>

#include <cmath>
#include <string>

#include <cairo-pdf.h>
#include <cairo.h>

namespace brennick_samples {

bool writePdf(const std::string& path, int pages, const std::string& word) {
    const double width = 595.0, height = 842.0;  // A4 in points
    cairo_surface_t* pdf = cairo_pdf_surface_create(rz::osPath(path).c_str(), width, height);
    cairo_t* cr = cairo_create(pdf);
    // The image: smooth colours with a few edges, as a photograph has.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const int r = static_cast<int>(128 + 127 * std::sin(x / 37.0));
            const int g = static_cast<int>(128 + 127 * std::cos(y / 23.0));
            const int b = (x / 50 + y / 50) % 2 ? 200 : 60;
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
        }
    cairo_surface_mark_dirty(image);
    for (int page = 1; page <= pages; ++page) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1.0);
        cairo_rectangle(cr, 40, 40, width - 80, height - 80);
        for (int i = 0; i < 20; ++i) {
            cairo_move_to(cr, 60, 420 + i * 18);
            cairo_line_to(cr, width - 60, 420 + i * 18 + (i % 3) * 4);
        }
        cairo_stroke(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 28);
        cairo_move_to(cr, 60, 100);
        cairo_show_text(cr, ("Page " + std::to_string(page)).c_str());
        cairo_set_font_size(cr, 14);
        cairo_move_to(cr, 60, 140);
        cairo_show_text(cr, ("Report of the delivered survey " + word).c_str());
        cairo_save(cr);
        cairo_translate(cr, 60, 170);
        cairo_scale(cr, 0.6, 0.6);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_surface_destroy(image);
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    const bool ok = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    return ok;
}

}  // namespace brennick_samples
