// The extension's binding of the imaging kit: the entries of the libraries found, looked up by
// name, and the preview's calls through them on pictures of each kind.
#include <tarrow/ImagingKit.h>

#include <ikit/ikit.h>

#include <SampleImages.h>
#include <rzimage/ImageWriter.h>

#include <testkit/testkit.h>

#include <cstdlib>

using namespace tarrow::ikit;

TEST(TarrowImagingKit, BindsTheLibrariesFoundAndCallsThroughThem) {
    // loaded from the application folder first: the binding finds them among the loaded modules
    const char* app = std::getenv("ROROZ_APP_DIR");
    ASSERT_TRUE(app);
    HMODULE com = LoadLibrary((std::string(app) + "/IK6COM.so").c_str());
    HMODULE file = LoadLibrary((std::string(app) + "/IK6FILE.so").c_str());
    ASSERT_TRUE(com && file);
    bind();
    EXPECT_TRUE(isLoaded(IK6COM));
    EXPECT_TRUE(isLoaded(IK6FILE));
    EXPECT_FALSE(isLoaded(IK6PRINT));
    EXPECT_EQ(entryNames(IK6COM).size(), 24u);
    EXPECT_EQ(entryNames(IK6FILE).size(), 32u);
    EXPECT_EQ(entryNames(IK6PRINT).size(), 35u);
    for (const char* name : {"IKGetImageType", "IKCreateImage", "IKCreateVectImage"})
        EXPECT_NE(entry(IK6COM, name), nullptr) << name;
    for (const char* name : {"IKFileType", "IKFileLoad"}) EXPECT_NE(entry(IK6FILE, name), nullptr) << name;
    EXPECT_EQ(entry(IK6COM, "IKCopyImage"), nullptr) << "not provided by the stand-in";
    EXPECT_EQ(entry(IK6PRINT, "IKImageOut"), nullptr);
    EXPECT_EQ(entry(IK6COM, "IKFileType"), nullptr) << "looked up in its own library only";

    const std::string folder = rz::test::makeTempDir("kit");
    const rz::image::Raster picture = rzimage_samples::halves(600, 400);
    ASSERT_TRUE(rz::image::writeJpeg(folder + "/p.jpg", picture, 90));
    ASSERT_TRUE(rz::image::writePng(folder + "/p.png", picture));
    ASSERT_TRUE(rzimage_samples::writeTiffPages(folder + "/p.tif", 1, 600, 400));
    auto fileType = function<IKFileTypeProc>(IK6FILE, "IKFileType");
    auto fileLoad = function<IKFileLoadProc>(IK6FILE, "IKFileLoad");
    auto imageType = function<IKGetImageTypeProc>(IK6COM, "IKGetImageType");
    for (const char* name : {"p.jpg", "p.png", "p.tif"}) {
        const std::string path = folder + "/" + name;
        IKINFO info{};
        EXPECT_NE(fileType(path.c_str(), 0, &info), 0) << name;
        const uint32_t image = fileLoad(path.c_str(), 0, 0, 0, 0, 0, 0, 0);
        ASSERT_NE(image, 0u) << name;
        IKINFO loaded{};
        ASSERT_NE(imageType(image, &loaded), 0);
        EXPECT_EQ((std::vector<int32_t>{loaded.kind, loaded.width, loaded.height}), (std::vector<int32_t>{1, 600, 400}))
            << name;
    }
    release();
    EXPECT_FALSE(isLoaded(IK6COM));
    EXPECT_EQ(entry(IK6FILE, "IKFileLoad"), nullptr);
    FreeLibrary(file);
    FreeLibrary(com);
}
