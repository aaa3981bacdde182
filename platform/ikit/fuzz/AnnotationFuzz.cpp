// Fuzz target: the annotation file reader. Whatever the bytes, the file is refused with a reason
// or read into shapes that are written again and read back the same.
#include <ikit/files.h>

#include <testkit/fuzzkit.h>
#include <win32/fileapi.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = rz::fuzz::folder("annotation");
    const std::string path = dir + "/P1.RED";
    rz::fuzz::writeParts(dir, {"P1.RED"}, data, size);
    ikit::Image image;
    std::string why;
    if (!ikit::readAnnotation(path, image, why)) {
        if (why.empty()) rz::fuzz::fail("a refused annotation file gives no reason");
        return 0;
    }
    const std::string again = ikit::writeAnnotation(image);
    const std::string copy = dir + "/COPY.RED";
    if (!rz::writeFileAtomic(copy, again)) rz::fuzz::fail("the copy cannot be written");
    ikit::Image read;
    if (!ikit::readAnnotation(copy, read, why)) rz::fuzz::fail("a written annotation file does not read");
    if (ikit::writeAnnotation(read) != again) rz::fuzz::fail("an annotation file reads back otherwise");
    return 0;
}
