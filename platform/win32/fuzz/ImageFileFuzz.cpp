// Fuzz target: the BMP, DIB, ICO and CUR readers behind LoadImage and the resources. Whatever the
// bytes, a reader gives nothing or an image whose sides lie within GDI's largest.
#include "gdi/imagefile.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(cairo_surface_t* surface) {
    if (!surface) return;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) std::abort();
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    if (w < 1 || h < 1 || w > 32767 || h > 32767) std::abort();
    cairo_surface_destroy(surface);
}

void checkIcon(const uint8_t* data, size_t size, int width, int height) {
    rz::gdi::IconImage icon;
    if (!rz::gdi::readIcon(data, size, width, height, icon)) return;
    if (!icon.color || icon.width != cairo_image_surface_get_width(icon.color) ||
        icon.height != cairo_image_surface_get_height(icon.color))
        std::abort();
    check(icon.color);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    check(rz::gdi::readBmp(data, size));
    check(rz::gdi::readDib(data, size));
    check(rz::gdi::readDib(data, size, true));
    checkIcon(data, size, 0, 0);
    checkIcon(data, size, 16, 16);
    return 0;
}
