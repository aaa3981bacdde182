// The imaging kit's entries that the user interface calls, bound by name at run time. An image
// is a 32-bit handle of an image held by the kit; 0 is no image. Kinds: 1 raster, 2 vector.
// Files larger than kMaxSide pixels a side or kMaxPixels in all, damaged or cut short, are not
// read: the entries answer 0.
#pragma once

#include <cstdint>

namespace ikit {
constexpr int32_t kMaxSide = 32767;
constexpr int64_t kMaxPixels = 64LL * 1024 * 1024;
}  // namespace ikit

// What the kit tells of a file or an image.
struct IKINFO {
    int32_t kind;    // 1 raster, 2 vector
    int32_t width;   // pixels
    int32_t height;  // pixels
    int32_t bits;    // bits a pixel (24 for the rasters read here)
};

extern "C" {
// IK6COM
typedef int32_t (*IKGetImageTypeProc)(uint32_t image, IKINFO* info);
typedef uint32_t (*IKCreateImageProc)(int32_t width, int32_t height, int32_t bits, int32_t, int32_t, int32_t,
                                      int32_t, int32_t, int32_t, int32_t);
typedef uint32_t (*IKCreateVectImageProc)(int32_t width, int32_t height, int32_t, int32_t);
// IK6FILE
typedef int32_t (*IKFileTypeProc)(const char* file, int32_t flags, IKINFO* info);
typedef uint32_t (*IKFileLoadProc)(const char* file, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                   int32_t);
}
