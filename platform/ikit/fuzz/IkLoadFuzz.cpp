// Fuzz target: the kit's file reading. Whatever the bytes (a raster of any kind, a metafile, an
// annotation file or none), the file is refused with a reason or held as an image whose pixels
// match its size, also when its pixels are asked for again at another size.
#include <ikit/files.h>
#include <ikit/images.h>

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = rz::fuzz::folder("ikload");
    const std::string path = dir + "/PAGE.IMG";
    rz::fuzz::writeParts(dir, {"PAGE.IMG"}, data, size);
    std::string why;
    const uint32_t handle = ikit::loadFile(path, 64, 48, &why);
    if (handle == 0) {
        if (why.empty()) rz::fuzz::fail("a refused file gives no reason");
        return 0;
    }
    for (const auto& image : {ikit::findImage(handle), ikit::pixelsFor(handle, 200, 150)}) {
        if (!image) rz::fuzz::fail("a held image cannot be found");
        if (!image->pixels.empty() &&
            image->pixels.size() < static_cast<size_t>(image->pixelWidth) * static_cast<size_t>(image->pixelHeight) * 3)
            rz::fuzz::fail("a raster holds fewer pixels than its size");
    }
    if (!ikit::freeImage(handle)) rz::fuzz::fail("a held image cannot be freed");
    return 0;
}
