// Fitting a size into a long side, and the area-averaging reduction.
#include <testkit/testkit.h>
#include <rzimage/Raster.h>

namespace {

using rz::image::Raster;

TEST(Raster, FitIntoKeepsProportionsAndNeverEnlarges) {
    struct Case {
        int32_t width, height, longSide, outWidth, outHeight;
    };
    const Case cases[] = {
        {6000, 4000, 3000, 3000, 2000}, {4000, 6000, 256, 171, 256}, {100, 50, 256, 100, 50},
        {10000, 1, 256, 256, 1},         {0, 0, 256, 1, 1},          {3000, 3000, 3000, 3000, 3000},
    };
    for (const Case& c : cases) {
        int32_t w = 0, h = 0;
        rz::image::fitInto(c.width, c.height, c.longSide, w, h);
        EXPECT_EQ(w, c.outWidth) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.outHeight) << c.width << "x" << c.height;
    }
}

TEST(Raster, EachOutputPixelIsTheMeanOfItsSourcePixels) {
    Raster in;
    in.width = 4;
    in.height = 2;
    // Left half black and white in columns, right half all 100.
    in.pixels = {0, 0, 0, 255, 255, 255, 100, 100, 100, 100, 100, 100,
                 0, 0, 0, 255, 255, 255, 100, 100, 100, 100, 100, 100};
    const Raster out = rz::image::scaled(in, 2, 1);
    ASSERT_EQ(out.pixels.size(), 6u);
    EXPECT_EQ(out.pixels[0], 128);
    EXPECT_EQ(out.pixels[3], 100);
    // Never enlarged: a larger size is clamped to the source's.
    const Raster same = rz::image::scaled(in, 8, 8);
    EXPECT_EQ(same.width, 4);
    EXPECT_EQ(same.height, 2);
}

}  // namespace
