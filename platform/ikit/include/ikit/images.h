// The images IK6COM holds, for the kit's other libraries: a new image joins under a new handle.
//
// A raster read from a file may hold its pixels reduced (`pixelWidth` x `pixelHeight` below its
// own `width` x `height`), or none yet: IK6FILE decodes it again from `source` at the size it is
// drawn (pixelsFor). A vector image is a metafile page (`source` set) or an annotation layer
// (its shapes, in the picture's pixels).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ikit {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

// One mark of an annotation layer.
struct Shape {
    enum Kind { Polyline = 1, Line = 2, Rect = 3, Text = 4 };
    Kind kind = Polyline;
    std::vector<Point> points;  // a polyline's points; a line's or a rectangle's two corners; a text's origin
    uint32_t color = 255;       // COLORREF
    int32_t width = 2;          // pen width
    std::string text;           // CP932
    std::string face;
    int32_t size = 36;          // font height
};

struct Image {
    int32_t kind = 1;  // 1 raster, 2 vector
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;  // 3 bytes (R, G, B) a pixel, rows top to bottom
    int32_t pixelWidth = 0;       // the size `pixels` holds; 0 when it holds none
    int32_t pixelHeight = 0;
    std::string source;           // the file it was read from (a raster read again, a metafile)
    std::vector<Shape> shapes;    // an annotation layer's marks
};

// The handle of the image now held; 0 when it cannot be held.
uint32_t addImage(Image image);
// The image held under the handle; null for none.
std::shared_ptr<const Image> findImage(uint32_t handle);
// The image under the handle replaced (same handle); false when none is held.
bool replaceImage(uint32_t handle, Image image);
// Frees the image; false when none was held.
bool freeImage(uint32_t handle);
// How many images are held (for tests).
size_t heldImages();

}  // namespace ikit
