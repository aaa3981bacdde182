// Images written here (JPEG and PNG by the writer, TIFF pages by libtiff) read back page by page
// at their own size and reduced; damaged, empty, unknown and oversized files give their result.
#include <testkit/testkit.h>
#include <rzimage/ImageFile.h>
#include <rzimage/ImageWriter.h>

#include "SampleImages.h"

#include <win32/path.h>

#include <cstring>
#include <zlib.h>

namespace {

using namespace rz::image;

using rzimage_samples::halves;

bool near(int a, int b, int tolerance = 12) { return a - b <= tolerance && b - a <= tolerance; }

void chunk(std::string& out, const char* type, const std::string& data) {
    const std::string body = type + data;
    const uint32_t length = __builtin_bswap32(static_cast<uint32_t>(data.size()));
    const uint32_t crc = __builtin_bswap32(
        static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    out.append(reinterpret_cast<const char*>(&length), 4);
    out += body;
    out.append(reinterpret_cast<const char*>(&crc), 4);
}

// A PNG whose header declares `width` x `height` and which holds no image data.
std::string pngHeaderOnly(uint32_t width, uint32_t height) {
    std::string out("\x89PNG\r\n\x1A\n", 8);
    const uint32_t w = __builtin_bswap32(width), h = __builtin_bswap32(height);
    std::string header(reinterpret_cast<const char*>(&w), 4);
    header.append(reinterpret_cast<const char*>(&h), 4);
    header.append("\x08\x02\x00\x00\x00", 5);
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", "");
    chunk(out, "IEND", "");
    return out;
}

TEST(ImageFile, JpegAndPngReadBackWholeAndReduced) {
    const std::string folder = rz::test::makeTempDir("img");
    const Raster source = halves(300, 200);
    ASSERT_TRUE(writeJpeg(folder + "/a.jpg", source, 90, 300));
    ASSERT_TRUE(writePng(folder + "/a.png", source));

    ImageFile jpeg;
    ASSERT_EQ(jpeg.open(folder + "/a.jpg"), Result::Ok);
    EXPECT_EQ(jpeg.kind(), Kind::Jpeg);
    EXPECT_EQ(jpeg.pages(), 1);
    PageInfo info;
    ASSERT_EQ(jpeg.info(0, info), Result::Ok);
    EXPECT_EQ(info.width, 300);
    EXPECT_EQ(info.height, 200);
    EXPECT_DOUBLE_EQ(info.dpiX, 300.0);
    Raster small;
    ASSERT_EQ(jpeg.decode(0, 30, 20, small), Result::Ok);
    ASSERT_EQ(small.width, 30);
    ASSERT_EQ(small.height, 20);
    EXPECT_TRUE(near(small.row(10)[0], 255) && near(small.row(10)[2], 0)) << int(small.row(10)[0]);
    EXPECT_TRUE(near(small.row(10)[29 * 3 + 2], 255) && near(small.row(10)[29 * 3], 0));

    ImageFile png;
    ASSERT_EQ(png.open(folder + "/a.png"), Result::Ok);
    EXPECT_EQ(png.kind(), Kind::Png);
    Raster whole;
    ASSERT_EQ(png.decode(0, 300, 200, whole), Result::Ok);
    EXPECT_EQ(whole.pixels, source.pixels) << "lossless at its own size";
}

TEST(ImageFile, EveryPageOfATiff) {
    const std::string path = rz::test::makeTempDir("img") + "/two.tif";
    ASSERT_TRUE(rzimage_samples::writeTwoPageTiff(path));
    ImageFile tiff;
    ASSERT_EQ(tiff.open(path), Result::Ok) << tiff.message();
    EXPECT_EQ(tiff.kind(), Kind::Tiff);
    ASSERT_EQ(tiff.pages(), 2);
    PageInfo first, second;
    ASSERT_EQ(tiff.info(0, first), Result::Ok);
    ASSERT_EQ(tiff.info(1, second), Result::Ok);
    EXPECT_EQ(first.height, 32);
    EXPECT_DOUBLE_EQ(first.dpiX, 200.0);
    EXPECT_EQ(second.height, 40);
    EXPECT_DOUBLE_EQ(second.dpiY, 400.0);
    Raster colour, fax;
    ASSERT_EQ(tiff.decode(0, 64, 32, colour), Result::Ok);
    EXPECT_EQ(colour.pixels, halves(64, 32).pixels);
    ASSERT_EQ(tiff.decode(1, 16, 10, fax), Result::Ok) << tiff.message();
    EXPECT_EQ(fax.row(5)[0], 0) << "black on the left";
    EXPECT_EQ(fax.row(5)[15 * 3], 255) << "white on the right";
    EXPECT_NE(tiff.decode(2, 16, 10, fax), Result::Ok) << "no third page";
}

TEST(ImageFile, DamagedEmptyUnknownAndOversizedFiles) {
    const std::string folder = rz::test::makeTempDir("img");
    std::string jpeg;
    ASSERT_TRUE(encodeJpeg(halves(200, 200), 90, jpeg));
    rz::test::writeFile(folder + "/cut.jpg", jpeg.substr(0, jpeg.size() / 2));
    rz::test::writeFile(folder + "/empty.png", "");
    rz::test::writeFile(folder + "/text.tif", "not an image at all");
    rz::test::writeFile(folder + "/huge.png", pngHeaderOnly(100000, 100000));
    // A JPEG frame header declaring 65000 x 65000 pixels.
    std::string big = jpeg;
    const size_t sof = big.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    big[sof + 5] = big[sof + 7] = static_cast<char>(0xFD);
    big[sof + 6] = big[sof + 8] = static_cast<char>(0xE8);
    rz::test::writeFile(folder + "/huge.jpg", big);
    struct Case {
        const char* name;
        Result open;
        Result decode;
    };
    const Case cases[] = {
        {"cut.jpg", Result::Ok, Result::Broken},
        {"empty.png", Result::Unsupported, Result::Unsupported},
        {"text.tif", Result::Unsupported, Result::Unsupported},
        {"missing.jpg", Result::Unreadable, Result::Unsupported},
        {"huge.png", Result::TooLarge, Result::Unsupported},
        {"huge.jpg", Result::TooLarge, Result::Unsupported},
    };
    for (const Case& c : cases) {
        ImageFile image;
        EXPECT_EQ(image.open(folder + "/" + c.name), c.open) << c.name << " " << image.message();
        if (c.open != Result::Ok) continue;
        Raster out;
        EXPECT_EQ(image.decode(0, 50, 50, out), c.decode) << c.name;
        EXPECT_FALSE(image.message().empty()) << c.name;
    }
}

}  // namespace
