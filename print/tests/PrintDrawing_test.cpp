// The drawing the printers share: fitting into a box, metafiles recoloured for paper, the marked
// metafiles of the conversion library without their raster companion, and the ".JPG" companion's
// name.
#include <inkra/PrintDrawing.h>

#include <mfc/gdi.h>

#include <win32/emfwriter.h>
#include <win32/metafile.h>
#include <win32/path.h>
#include <win32/wingdi.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// An enhanced metafile written record by record: a 100 × 100 pixel page at 96 dpi.
class RawEmf {
public:
    RawEmf() {
        words({EMR_HEADER, 108, 0, 0, 99, 99, 0, 0, 2646, 2646, 0x464D4520u, 0x10000u, 0, 0, 0, 0, 0, 0, 100, 100,
               26, 26, 0, 0, 0, 26458, 26458});
    }
    void words(std::initializer_list<uint32_t> list) {
        for (uint32_t w : list) bytes.append(reinterpret_cast<const char*>(&w), 4);
    }
    std::string finish() {
        words({EMR_EOF, 20, 0, 16, 20});
        std::string out = bytes;
        const uint32_t size = uint32_t(out.size()), records = countRecords(out);
        std::memcpy(&out[48], &size, 4);
        std::memcpy(&out[52], &records, 4);
        const uint16_t handles = 3;
        std::memcpy(&out[56], &handles, 2);
        return out;
    }
    static uint32_t countRecords(const std::string& data) {
        uint32_t n = 0;
        for (size_t at = 0; at + 8 <= data.size(); ++n) {
            uint32_t size = 0;
            std::memcpy(&size, &data[at + 4], 4);
            if (size == 0) break;
            at += size;
        }
        return n;
    }
    std::string bytes;
};

// A black rectangle framed with a thick white pen, white text colour, a red background colour.
std::string whiteOnBlack() {
    RawEmf emf;
    emf.words({EMR_CREATEBRUSHINDIRECT, 24, 1, 0 /*BS_SOLID*/, 0x000000, 0});
    emf.words({EMR_SELECTOBJECT, 12, 1});
    emf.words({EMR_CREATEPEN, 28, 2, 0 /*PS_SOLID*/, 8, 0, 0xFFFFFF});
    emf.words({EMR_SELECTOBJECT, 12, 2});
    emf.words({EMR_SETTEXTCOLOR, 12, 0xFFFFFF});
    emf.words({EMR_SETBKCOLOR, 12, 0x0000FF});
    emf.words({EMR_RECTANGLE, 24, 10, 10, 90, 90});
    return emf.finish();
}

class Canvas {
public:
    Canvas() {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(dc_, 100, 100);
        old_ = SelectObject(dc_, bitmap_);
        cdc.Attach(dc_);
    }
    ~Canvas() {
        cdc.Detach();
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    COLORREF at(int x, int y) { return GetPixel(dc_, x, y) & 0xFFFFFF; }
    CDC cdc;

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

TEST(PrintDrawing, FitKeepsTheProportionsCentredInTheBox) {
    struct Case {
        const char* name;
        int width, height;
        CRect expected;
    } cases[] = {
        {"wide", 2000, 1000, CRect(40, 20 + 75, 40 + 300, 20 + 225)},
        {"tall", 1000, 2000, CRect(40 + 75, 20, 40 + 225, 20 + 300)},
        {"square", 50, 50, CRect(40, 20, 340, 320)},
        {"no size", 0, 10, CRect(40, 20, 340, 320)},
        // sides far beyond the box, as a damaged metafile header gives them
        {"a sliver, tall", 1, std::numeric_limits<int>::max(), CRect(190, 20, 190, 320)},
        {"a sliver, wide", std::numeric_limits<int>::max(), 1, CRect(40, 170, 340, 170)},
    };
    for (const Case& c : cases) {
        const CRect got = fitRect(c.width, c.height, CRect(40, 20, 340, 320));
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(PrintDrawing, AFrameWiderThanAnIntIsClampedNotWrapped) {
    RawEmf emf;
    std::string bytes = emf.finish();
    const int32_t frame[4] = {std::numeric_limits<int32_t>::min(), -5, std::numeric_limits<int32_t>::max(), 5};
    std::memcpy(&bytes[24], frame, sizeof frame);
    HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()));
    ASSERT_NE(metafile, nullptr);
    const CSize size = metafileFrameSize(metafile);
    EXPECT_EQ(size.cx, std::numeric_limits<int>::max());
    EXPECT_EQ(size.cy, 10);
    const CRect fitted = fitRect(size.cx, size.cy, CRect(0, 0, 64, 64));
    EXPECT_EQ(fitted, CRect(0, 32, 64, 32)) << "a ribbon across the middle of the box";
    DeleteEnhMetaFile(metafile);
}

TEST(PrintDrawing, RecolouringTurnsWhiteOnBlackIntoBlackOnWhite) {
    const std::string folder = rz::test::makeTempDir("inkra-emf");
    const std::string path = rz::join(folder, "PAGE.EMF");
    rz::test::writeFile(path, whiteOnBlack());
    HENHMETAFILE metafile = GetEnhMetaFileA(path.c_str());
    ASSERT_NE(metafile, nullptr);

    Canvas recoloured;
    EXPECT_TRUE(playRecoloured(&recoloured.cdc, metafile, CRect(0, 0, 100, 100)));
    EXPECT_EQ(recoloured.at(50, 50), RGB(255, 255, 255)) << "the black brush prints white";
    EXPECT_EQ(recoloured.at(11, 50), RGB(0, 0, 0)) << "the white pen prints black";

    Canvas plain;
    RECT bounds{0, 0, 100, 100};
    ASSERT_TRUE(PlayEnhMetaFile(plain.cdc.GetSafeHdc(), metafile, &bounds));
    EXPECT_EQ(plain.at(50, 50), RGB(0, 0, 0)) << "played as it is";
    EXPECT_EQ(plain.at(11, 50), RGB(255, 255, 255));
    DeleteEnhMetaFile(metafile);
}

TEST(PrintDrawing, DamagedRecordsAreSkippedAndTheRestIsPlayed) {
    RawEmf emf;
    emf.words({EMR_CREATEBRUSHINDIRECT, 24, 1, 0, 0x000000, 0});
    emf.words({EMR_SELECTOBJECT, 12, 1});
    // an object index far outside the table
    emf.words({EMR_SELECTOBJECT, 12, 0x7FFFFFF});
    emf.words({EMR_RECTANGLE, 24, 10, 10, 90, 90});
    const std::string folder = rz::test::makeTempDir("inkra-emf");
    const std::string path = rz::join(folder, "BAD.EMF");
    rz::test::writeFile(path, emf.finish());
    HENHMETAFILE metafile = GetEnhMetaFileA(path.c_str());
    ASSERT_NE(metafile, nullptr);
    Canvas canvas;
    EXPECT_TRUE(playRecoloured(&canvas.cdc, metafile, CRect(0, 0, 100, 100)));
    EXPECT_EQ(canvas.at(50, 50), RGB(255, 255, 255));
    DeleteEnhMetaFile(metafile);
}

TEST(PrintDrawing, AMarkedMetafileWithoutItsCompanionStillPrintsItsVectors) {
    const std::string folder = rz::test::makeTempDir("inkra-emf");
    const std::string path = rz::join(folder, "DRAWING.P21(P1)");
    rz::EmfWriter writer(100, 100, 96.0, u"Orvane DrawToDCFromFile");
    // the conversion library draws white on black: the printer swaps them
    writer.pen(RGB(255, 255, 255), 6);
    writer.polyline({{10, 50}, {90, 50}});
    ASSERT_TRUE(writer.save(path));
    HENHMETAFILE metafile = GetEnhMetaFileA(path.c_str());
    ASSERT_NE(metafile, nullptr);
    EXPECT_TRUE(isConvertedMetafile(metafile));
    Canvas canvas;
    EXPECT_TRUE(drawConvertedMetafile(&canvas.cdc, path.c_str(), nullptr, CRect(0, 0, 100, 100), metafile));
    EXPECT_EQ(canvas.at(50, 50), RGB(0, 0, 0)) << "the vectors, black on paper";
    EXPECT_EQ(canvas.at(50, 10), RGB(255, 255, 255)) << "over a blank";
    DeleteEnhMetaFile(metafile);

    EXPECT_FALSE(drawConvertedMetafile(&canvas.cdc, rz::join(folder, "NONE.EMF").c_str(), nullptr,
                                       CRect(0, 0, 100, 100), nullptr));
    EXPECT_FALSE(drawConvertedMetafile(&canvas.cdc, path.c_str(), nullptr, CRect(0, 0, 0, 0), nullptr));
}

TEST(PrintDrawing, OnlyTheExactMarkCountsAsConverted) {
    const std::string folder = rz::test::makeTempDir("inkra-emf");
    struct Case {
        const char* name;
        std::u16string description;
        bool converted;
    } cases[] = {
        {"exact", u"Orvane DrawToDCFromFile", true},
        {"case", u"orvane drawtodcfromfile", false},
        {"one character", u"Orvane DrawToDCFromFilf", false},
        {"none", u"", false},
    };
    for (const Case& c : cases) {
        const std::string path = rz::join(folder, std::string(c.name) + ".EMF");
        rz::EmfWriter writer(10, 10, 96.0, c.description);
        ASSERT_TRUE(writer.save(path));
        HENHMETAFILE metafile = GetEnhMetaFileA(path.c_str());
        ASSERT_NE(metafile, nullptr) << c.name;
        EXPECT_EQ(isConvertedMetafile(metafile), c.converted) << c.name;
        DeleteEnhMetaFile(metafile);
    }
}

TEST(PrintDrawing, TheRasterCompanionIsTheJpgOfTheSameName) {
    EXPECT_EQ(getRasterPath("/w/DISK01/DRAWING/D01.P21"), "/w/DISK01/DRAWING/D01.JPG");
    EXPECT_EQ(getRasterPath(""), "");
}

}  // namespace
