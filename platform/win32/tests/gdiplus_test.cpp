// The small GDI+: bitmaps and metafiles from files, drawn onto a DC whole or in part, with remap
// tables that change a bitmap's pixels and a metafile's brushes, pens and text colours; files it
// cannot read leave an image that draws nothing.
#include <testkit/testkit.h>

#include <rzimage/ImageWriter.h>
#include <win32/gdiplus.h>
#include <win32/text.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Gdiplus;

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

std::u16string wide(const std::string& path) { return rz::toUtf16(path); }

void put(std::string& s, uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); }

// A metafile of a page of 100 x 100 pixels: a solid `brush` rectangle over the left half and a
// rectangle of a `pen` over the right half.
std::string picture(COLORREF brush, COLORREF pen) {
    std::string h;
    put(h, EMR_HEADER);
    put(h, 108);
    for (uint32_t v : {0u, 0u, 99u, 99u, 0u, 0u, 1000u, 1000u, 0x464D4520u, 0x10000u, 0u, 0u, 4u, 0u, 0u, 0u})
        put(h, v);
    for (uint32_t v : {100u, 100u, 10u, 10u, 0u, 0u, 0u, 10000u, 10000u}) put(h, v);
    std::string all = h;
    auto rec = [&](uint32_t type, std::initializer_list<uint32_t> words) {
        put(all, type);
        put(all, uint32_t(8 + 4 * words.size()));
        for (uint32_t w : words) put(all, w);
    };
    rec(EMR_CREATEBRUSHINDIRECT, {1, BS_SOLID, brush, 0});
    rec(EMR_SELECTOBJECT, {1});
    rec(EMR_SELECTOBJECT, {0x80000000u | NULL_PEN});
    rec(EMR_RECTANGLE, {0, 0, 50, 100});
    rec(EMR_CREATEPEN, {2, PS_SOLID, 10, 0, pen});
    rec(EMR_SELECTOBJECT, {2});
    rec(EMR_SELECTOBJECT, {0x80000000u | NULL_BRUSH});
    rec(EMR_RECTANGLE, {60, 10, 90, 90});
    rec(EMR_EOF, {0, 16, 20});
    const uint32_t total = uint32_t(all.size()), count = 11;
    std::memcpy(&all[48], &total, 4);
    std::memcpy(&all[52], &count, 4);
    return all;
}

class OnBitmap : public ::testing::Test {
protected:
    void SetUp() override {
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = 100;
        bi.bmiHeader.biHeight = -100;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* data = nullptr;
        bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &data, nullptr, 0);
        bits = static_cast<const uint32_t*>(data);
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, 100, 100};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        folder = rz::test::makeTempDir("gdiplus");
    }
    void TearDown() override {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    COLORREF at(int x, int y) const {
        const uint32_t p = bits[y * 100 + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    const uint32_t* bits = nullptr;
    HGDIOBJ old = nullptr;
    std::string folder;
};

TEST_F(OnBitmap, ABitmapDrawsWholeOrInPartWithItsColoursRemapped) {
    rz::image::Raster r;
    r.width = r.height = 4;
    r.pixels.assign(4 * 4 * 3, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) r.row(y)[x * 3] = 255;  // left half red, right half black
    const std::string png = folder + "/two.png";
    ASSERT_TRUE(rz::image::writePng(png, r));

    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), Ok);
    Bitmap image(wide(png).c_str());
    ASSERT_EQ(image.GetLastStatus(), Ok);
    EXPECT_EQ(image.GetType(), ImageTypeBitmap);
    EXPECT_EQ(image.GetWidth(), 4u);
    Color c;
    ASSERT_EQ(image.GetPixel(0, 0, &c), Ok);
    EXPECT_EQ(c.GetValue(), 0xFFFF0000u);
    EXPECT_EQ(image.GetPixel(4, 0, &c), InvalidParameter);

    Graphics g(dc);
    EXPECT_EQ(g.DrawImage(&image, 0, 0, 40, 40), Ok);
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(30, 10), RGB(0, 0, 0));

    ImageAttributes attributes;
    ColorMap map{Color(255, 0, 0), Color(0, 0, 255)};
    ASSERT_EQ(attributes.SetRemapTable(1, &map, ColorAdjustTypeBitmap), Ok);
    EXPECT_EQ(g.DrawImage(&image, Rect(50, 0, 40, 40), 0, 0, 4, 4, UnitPixel, &attributes), Ok);
    EXPECT_EQ(at(60, 10), kBlue) << "red becomes blue";
    EXPECT_EQ(at(80, 10), RGB(0, 0, 0)) << "black stays";
    // the right half alone, stretched over the whole rectangle
    EXPECT_EQ(g.DrawImage(&image, Rect(0, 50, 40, 40), 2, 0, 2, 4, UnitPixel, &attributes), Ok);
    EXPECT_EQ(at(5, 60), RGB(0, 0, 0));
    GdiplusShutdown(token);
}

TEST_F(OnBitmap, AMetafilesBrushesPensAndDefaultTablesAreRemapped) {
    const std::string emf = folder + "/picture.emf";
    rz::test::writeFile(emf, picture(kRed, kRed));
    Metafile image(wide(emf).c_str());
    ASSERT_EQ(image.GetLastStatus(), Ok);
    EXPECT_EQ(image.GetType(), ImageTypeMetafile);
    EXPECT_EQ(image.GetWidth(), 100u);
    Graphics g(dc);

    struct Case {
        const char* what;
        ColorAdjustType type;
        COLORREF brush, pen;  // what the left area and the right frame become
    };
    const Case cases[] = {
        {"brushes only", ColorAdjustTypeBrush, kGreen, kRed},
        {"pens only", ColorAdjustTypePen, kRed, kGreen},
        {"the default table serves both", ColorAdjustTypeDefault, kGreen, kGreen},
    };
    for (const Case& c : cases) {
        RECT all{0, 0, 100, 100};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ImageAttributes attributes;
        ColorMap map{Color(255, 0, 0), Color(0, 255, 0)};
        ASSERT_EQ(attributes.SetRemapTable(1, &map, c.type), Ok);
        EXPECT_EQ(g.DrawImage(&image, Rect(0, 0, 100, 100), 0, 0, 100, 100, UnitPixel, &attributes), Ok) << c.what;
        EXPECT_EQ(at(25, 50), c.brush) << c.what;
        EXPECT_EQ(at(61, 50), c.pen) << c.what;
        EXPECT_EQ(at(75, 50), RGB(255, 255, 255)) << c.what << ": the frame is hollow";
    }
    // the left half alone, stretched over the bitmap, clipped to it
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(g.DrawImage(&image, Rect(0, 0, 50, 50), 0, 0, 50, 100, UnitPixel), Ok);
    EXPECT_EQ(at(40, 40), kRed);
    EXPECT_EQ(at(60, 60), RGB(255, 255, 255)) << "nothing outside the rectangle";
}

TEST_F(OnBitmap, FilesThatCannotBeReadDrawNothing) {
    rz::test::writeFile(folder + "/bad.png", "\x89PNG\r\n\x1a\nnot really");
    rz::test::writeFile(folder + "/text.txt", "plain text");
    struct Case {
        std::string file;
        Status status;
    } cases[] = {{folder + "/missing.jpg", FileNotFound},
                 {folder + "/bad.png", UnknownImageFormat},
                 {folder + "/text.txt", UnknownImageFormat}};
    Graphics g(dc);
    for (const Case& c : cases) {
        std::unique_ptr<Image> image(Image::FromFile(wide(c.file).c_str()));
        EXPECT_EQ(image->GetLastStatus(), c.status) << c.file;
        EXPECT_EQ(image->GetWidth(), 0u);
        EXPECT_EQ(g.DrawImage(image.get(), 0, 0, 10, 10), InvalidParameter);
    }
    EXPECT_EQ(at(5, 5), RGB(255, 255, 255));
    Metafile notAMetafile(wide(folder + "/bad.png").c_str());
    EXPECT_NE(notAMetafile.GetLastStatus(), Ok);
    EXPECT_EQ(g.DrawImage(nullptr, 0, 0, 1, 1), InvalidParameter);
    ULONG_PTR token = 0;
    GdiplusStartupInput later;
    later.GdiplusVersion = 2;
    EXPECT_EQ(GdiplusStartup(&token, &later, nullptr), InvalidParameter);
}

}  // namespace
