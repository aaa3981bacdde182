// IK6FILE's reading and writing for the kit's controls: files into images, a raster's pixels at
// the size it is drawn, and annotation layers as files.
//
// The annotation file is an SVG subset in UTF-8, in the picture's pixels:
//   <svg xmlns="http://www.w3.org/2000/svg" width="W" height="H">
//     <polyline fill="none" stroke="#RRGGBB" stroke-width="N" points="x,y x,y ..."/>
//     <line x1 y1 x2 y2 stroke stroke-width/>  <rect x y width height fill="none" stroke stroke-width/>
//     <text x y font-family font-size fill>…</text>
// Anything else in it makes the file unreadable.
#pragma once

#include <ikit/images.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ikit {

// Reads a file into a new image: a JPEG, PNG, TIFF (first page) or BMP raster, an enhanced
// metafile (a vector image drawn from its file) or an annotation file. A raster is decoded once
// to check it, held reduced to about `fitWidth` x `fitHeight` when both are above 0 (else whole):
// at the decoder's largest reduction (1/8, 1/4, 1/2) that gives at least 80 % of that size,
// averaged down to that size when it gives more.
// 0, with the reason in `why`, when the file cannot be read.
uint32_t loadFile(const std::string& path, int32_t fitWidth, int32_t fitHeight, std::string* why = nullptr);

// The raster under the handle with about `width` x `height` pixels held (at least 80 % of each,
// or its own size): read again from its file when it holds fewer. The image as held when it
// cannot be.
std::shared_ptr<const Image> pixelsFor(uint32_t handle, int32_t width, int32_t height);

// The annotation file's text of an image's shapes.
std::string writeAnnotation(const Image& image);
// The shapes and size of an annotation file's text; false, with the reason, when it is not one.
bool readAnnotation(const std::string& path, Image& out, std::string& why);
// Writes the handle's annotation layer to the file (aside, then renamed); false when it cannot.
bool saveAnnotation(uint32_t handle, const std::string& path);

}  // namespace ikit
