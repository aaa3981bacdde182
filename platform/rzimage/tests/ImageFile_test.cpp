// Images written here (JPEG and PNG by the writer, TIFF pages by libtiff) read back page by page
// at their own size and reduced; damaged, empty, unknown and oversized files give their result.
#include <testkit/testkit.h>
#include <rzimage/ImageFile.h>
#include <rzimage/ImageWriter.h>

#include "SampleImages.h"

#include <win32/path.h>

#include <cstring>
#include <string>
#include <vector>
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

// A BMP file of the rows as stored (each padded to 4 bytes here).
std::string bmp(int32_t width, int32_t height, uint16_t bits, const std::string& colours,
                const std::vector<std::string>& stored, uint32_t compression = 0) {
    std::string pixels;
    for (std::string row : stored) {
        row.resize((row.size() + 3) / 4 * 4, '\0');
        pixels += row;
    }
    return rzimage_samples::bitmapBytes(width, height, bits, colours, pixels, compression);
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

// Bitmaps of each depth, stored bottom-up and top-down, come out top row first; a 2 x 2 image
// whose top row is red and white and whose bottom row is blue and black.
TEST(ImageFile, BitmapsOfEveryDepthReadTopRowFirst) {
    const std::string folder = rz::test::makeTempDir("img");
    const std::string red("\x00\x00\xFF", 3), white("\xFF\xFF\xFF", 3), blue("\xFF\x00\x00", 3),
        black("\x00\x00\x00", 3);
    // palette: 0 black, 1 red, 2 white, 3 blue
    const std::string palette = black + '\0' + red + '\0' + white + '\0' + blue + '\0';
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"24 bottom-up", bmp(2, 2, 24, "", {blue + black, red + white})},
        {"24 top-down", bmp(2, -2, 24, "", {red + white, blue + black})},
        {"32 bitfields", bmp(2, 2, 32, "", {blue + '\0' + black + '\0', red + '\0' + white + '\0'}, 3)},
        {"8", bmp(2, 2, 8, palette, {std::string("\x03\x00", 2), std::string("\x01\x02", 2)})},
        {"4", bmp(2, 2, 4, palette, {std::string("\x30", 1), std::string("\x12", 1)})},
        {"1", bmp(2, 2, 1, black + '\0' + white + '\0', {std::string("\x40", 1), std::string("\x40", 1)})},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/a.bmp";
        rz::test::writeFile(path, c.file);
        ImageFile image;
        ASSERT_EQ(image.open(path), Result::Ok) << c.name << " " << image.message();
        EXPECT_EQ(image.kind(), Kind::Bmp) << c.name;
        PageInfo info;
        ASSERT_EQ(image.info(0, info), Result::Ok) << c.name;
        EXPECT_EQ(info.width, 2) << c.name;
        EXPECT_EQ(info.height, 2) << c.name;
        EXPECT_NEAR(info.dpiX, 100.0, 0.01) << c.name;
        Raster out;
        ASSERT_EQ(image.decode(0, 2, 2, out), Result::Ok) << c.name << " " << image.message();
        const std::string got(out.pixels.begin(), out.pixels.end());
        // the files store B, G, R; the raster holds R, G, B
        auto rgb = [](const std::string& bgr) { return std::string{bgr[2], bgr[1], bgr[0]}; };
        const std::string expected = std::string(c.name) == "1"
                                         ? rgb(black) + rgb(white) + rgb(black) + rgb(white)
                                         : rgb(red) + rgb(white) + rgb(blue) + rgb(black);
        EXPECT_EQ(got, expected) << c.name;
    }

    // reduced while read: the halves at a tenth
    rz::test::writeFile(folder + "/big.bmp", rzimage_samples::bitmapFile(300, 200, 24));
    ImageFile big;
    ASSERT_EQ(big.open(folder + "/big.bmp"), Result::Ok);
    Raster small;
    ASSERT_EQ(big.decode(0, 30, 20, small), Result::Ok);
    ASSERT_EQ(small.width, 30);
    EXPECT_EQ(small.pixels, halves(30, 20).pixels);
}

// Bitmaps the reader refuses: cut short (header, colours, rows), compressed, no size, pixels
// outside the file, or more pixels than are read.
TEST(ImageFile, DamagedAndUnusualBitmaps) {
    const std::string folder = rz::test::makeTempDir("img");
    const std::string whole = rzimage_samples::bitmapFile(20, 10, 24);
    std::string outside = whole;
    outside[13] = static_cast<char>(0x01);  // the pixels' offset past the end
    std::string rle = bmp(2, 2, 8, std::string(8, '\0'), {"ab", "cd"}, 1);
    std::string noWidth = bmp(0, 2, 24, "", {"", ""});
    std::string huge = bmp(100000, 100000, 24, "", {});
    std::string colours = bmp(2, 2, 8, std::string(1024, '\0'), {}).substr(0, 54 + 100);
    struct Case {
        const char* name;
        std::string file;
        Result open;
        Result decode;
    };
    const Case cases[] = {
        {"header cut", whole.substr(0, 40), Result::Broken, Result::Unsupported},
        {"rows cut", rzimage_samples::bitmapFile(20, 10, 24, true), Result::Ok, Result::Broken},
        {"colours cut", colours, Result::Broken, Result::Unsupported},
        {"offset outside", outside, Result::Broken, Result::Unsupported},
        {"compressed", rle, Result::Unsupported, Result::Unsupported},
        {"no width", noWidth, Result::Broken, Result::Unsupported},
        {"too large", huge, Result::TooLarge, Result::Unsupported},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/bad.bmp";
        rz::test::writeFile(path, c.file);
        ImageFile image;
        EXPECT_EQ(image.open(path), c.open) << c.name << " " << image.message();
        EXPECT_FALSE(c.open != Result::Ok && image.message().empty()) << c.name;
        if (c.open != Result::Ok) continue;
        Raster out;
        EXPECT_EQ(image.decode(0, 5, 5, out), c.decode) << c.name;
        EXPECT_FALSE(image.message().empty()) << c.name;
    }
}

}  // namespace
