// The imaging kit's stand-in: image files of each kind read into the kit by handle, their kind
// and size, blank and vector images, and the files it refuses (cut short, too large, unknown).
#include <ikit/files.h>
#include <ikit/ikit.h>

#include <SampleImages.h>
#include <rzimage/ImageWriter.h>

#include <testkit/testkit.h>

#include <cstring>
#include <string>

extern "C" {
// Declared with C linkage to match the kit's exports. Images are named by non-zero handles, and 0
// means failure from the calls that make or load one as well as from those that fill an IKINFO.
int32_t IKGetImageType(uint32_t image, IKINFO* info);
uint32_t IKCreateImage(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
uint32_t IKCreateVectImage(int32_t, int32_t, int32_t, int32_t);
int32_t IKFileType(const char* file, int32_t flags, IKINFO* info);
uint32_t IKFileLoad(const char* file, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
}

using rzimage_samples::bitmapFile;

TEST(IKit, FilesOfEveryKindAreReadWithTheirSize) {
    const std::string folder = rz::test::makeTempDir("ikit");
    const rz::image::Raster picture = rzimage_samples::halves(600, 400);
    ASSERT_TRUE(rz::image::writeJpeg(folder + "/picture.jpg", picture, 90));
    ASSERT_TRUE(rz::image::writePng(folder + "/picture.png", picture));
    // The file has two pages of the same size; the height expected below is that of one page, not
    // of both together.
    ASSERT_TRUE(rzimage_samples::writeTiffPages(folder + "/picture.tif", 2, 600, 400));
    rz::test::writeFile(folder + "/picture.bmp", bitmapFile(600, 400, 24));
    // A negative height in a BMP header means that the rows are stored from the top down. The kit
    // must still report 400, not -400.
    rz::test::writeFile(folder + "/topdown.bmp", bitmapFile(600, -400, 8));
    for (const char* name : {"picture.jpg", "picture.png", "picture.tif", "picture.bmp", "topdown.bmp"}) {
        const std::string path = folder + "/" + name;
        // Cleared for every file, so the sizes checked cannot be left over from the one before.
        IKINFO info{};
        EXPECT_NE(IKFileType(path.c_str(), 0, &info), 0) << name;
        EXPECT_EQ(info.width, 600) << name;
        EXPECT_EQ(info.height, 400) << name;
        const uint32_t image = IKFileLoad(path.c_str(), 0, 0, 0, 0, 0, 0, 0);
        ASSERT_NE(image, 0u) << name;
        IKINFO loaded{};
        ASSERT_NE(IKGetImageType(image, &loaded), 0) << name;
        // Kind 1 is a raster and 2 a vector image, as the test of blank images shows by making one
        // of each.
        EXPECT_EQ(loaded.kind, 1) << name;
        EXPECT_EQ(loaded.width, 600) << name;
        EXPECT_EQ(loaded.height, 400) << name;
    }
}

TEST(IKit, BlankAndVectorImages) {
    IKINFO info{};
    const uint32_t blank = IKCreateImage(1000, 1000, 1, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(blank, 0u);
    ASSERT_NE(IKGetImageType(blank, &info), 0);
    EXPECT_EQ(info.kind, 1);
    EXPECT_EQ(info.width, 1000);
    const uint32_t vector = IKCreateVectImage(600, 400, 0, 0);
    ASSERT_NE(vector, 0u);
    ASSERT_NE(IKGetImageType(vector, &info), 0);
    EXPECT_EQ(info.kind, 2);
    EXPECT_EQ(info.height, 400);
    EXPECT_NE(blank, vector);
    // Neither 0 nor a number that was never handed out may be taken for an image.
    EXPECT_EQ(IKGetImageType(0, &info), 0);
    EXPECT_EQ(IKGetImageType(0xFFFFFF, &info), 0);
    EXPECT_EQ(IKCreateImage(0, 10, 24, 0, 0, 0, 0, 0, 0, 0), 0u);
    // 100000 x 10 is 1,000,000 pixels, as many as the 1000 x 1000 image accepted above, so the
    // pixel count alone does not explain the refusal.
    EXPECT_EQ(IKCreateImage(100000, 10, 24, 0, 0, 0, 0, 0, 0, 0), 0u);
}

TEST(IKit, FilesItRefuseAnswerNothing) {
    const std::string folder = rz::test::makeTempDir("ikit-bad");
    const rz::image::Raster picture = rzimage_samples::halves(600, 400);
    std::string jpeg, png;
    ASSERT_TRUE(rz::image::encodeJpeg(picture, 90, jpeg));
    ASSERT_TRUE(rz::image::encodePng(picture, png));
    rz::test::writeFile(folder + "/cut.jpg", jpeg.substr(0, jpeg.size() / 2));
    rz::test::writeFile(folder + "/cut.png", png.substr(0, png.size() / 2));
    rz::test::writeFile(folder + "/cut.bmp", bitmapFile(600, 400, 24, true));
    // The one-row files are small in bytes but 100000 pixels wide, which separates the limit on a
    // side from a limit on the file's size.
    ASSERT_TRUE(rz::image::writePng(folder + "/wide.png", rzimage_samples::halves(100000, 1)));
    rz::test::writeFile(folder + "/wide.bmp", bitmapFile(100000, 1, 24));
    // 54 bytes are the two BMP headers, 14 + 40, with no pixels after them. They declare 30000 x
    // 30000 at 24 bits, which is 2,700,000,000 bytes.
    rz::test::writeFile(folder + "/huge.bmp", bitmapFile(30000, 30000, 24).substr(0, 54));
    rz::test::writeFile(folder + "/text.txt", "not an image");
    struct Case {
        const char* name;
        bool known;  // its header alone reads
    } cases[] = {{"cut.jpg", true}, {"cut.png", true}, {"cut.bmp", true},   {"wide.png", false},
                 {"wide.bmp", false}, {"huge.bmp", false}, {"text.txt", false}, {"missing.jpg", false}};
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.name;
        IKINFO info{};
        // Asking for the type succeeds on the files cut short, as their headers are whole, while
        // loading fails on them. Files over the limits are refused at both steps.
        EXPECT_EQ(IKFileType(path.c_str(), 0, &info) != 0, c.known) << c.name;
        EXPECT_EQ(IKFileLoad(path.c_str(), 0, 0, 0, 0, 0, 0, 0), 0u) << c.name;
    }
    EXPECT_EQ(IKFileType(nullptr, 0, nullptr), 0);
}

// A file replaced after it was first read is held to the same size limits when it is read again
// for drawing: the image keeps the pixels it had.
TEST(IKit, FileReplacedByAnOversizedOneIsNotReadAgain) {
    const std::string folder = rz::test::makeTempDir("ikit-swap");
    // The name has no extension, so the kind must be told from the contents. That lets a BMP take
    // the place of the JPEG under the same path.
    const std::string path = folder + "/picture";
    std::string jpeg;
    ASSERT_TRUE(rz::image::encodeJpeg(rzimage_samples::halves(600, 400), 90, jpeg));
    rz::test::writeFile(path, jpeg);
    // Read at about a tenth of its size on purpose: asking later for 600 x 400 then needs more
    // pixels than are held, which sends the kit back to the file.
    const uint32_t handle = ikit::loadFile(path, 60, 40);
    ASSERT_NE(handle, 0u);
    const std::shared_ptr<const ikit::Image> before = ikit::findImage(handle);
    ASSERT_LT(before->pixelWidth, 600);
    // The first replacement is too wide; the second is only a header that declares too many
    // pixels. Each overwrites the file that the handle still refers to.
    for (const std::string& bigger : {bitmapFile(100000, 1, 24), bitmapFile(30000, 30000, 24).substr(0, 54)}) {
        rz::test::writeFile(path, bigger);
        const std::shared_ptr<const ikit::Image> drawn = ikit::pixelsFor(handle, 600, 400);
        ASSERT_TRUE(drawn);
        // The answer is still an image, with the size and the amount of pixels held before the
        // file changed; a failed second read does not empty it.
        EXPECT_EQ(drawn->pixelWidth, before->pixelWidth);
        EXPECT_EQ(drawn->pixelHeight, before->pixelHeight);
        EXPECT_EQ(drawn->pixels.size(), before->pixels.size());
    }
    ikit::freeImage(handle);
}
