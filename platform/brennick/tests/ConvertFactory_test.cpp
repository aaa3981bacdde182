// Conversions as the worker drives them (initialize, every page, finalize): PDF pages as bitmaps
// with searchable words and the raster against pdftoppm's, images of every kind and page, SXF
// drawings as vectors with their negative companion, and the files that must fail or are not
// converted.
#include <brennick/ConvertFactory.h>

#include "CairoCanvas.h"
#include "PdfConverter.h"
#include "SampleImages.h"
#include "SampleConversion.h"
#include "SamplePdf.h"
#include "DraftlinkFixtures.h"

#include <rzimage/ImageFile.h>
#include <rzimage/ImageWriter.h>

#include <testkit/testkit.h>

#include <win32/emfwriter.h>
#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

typedef ConvertFactory::CONV_RET_TYPE Ret;

// The outputs of each conversion go into a folder of their own.
struct Conversion : brennick_samples::SampleConversion {
    explicit Conversion(const std::string& path, bool thumbnail = false)
        : SampleConversion(path, rz::test::makeTempDir("out"), thumbnail) {}
};

struct Record {
    DWORD type;
    std::string bytes;
};

int collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    reinterpret_cast<std::vector<Record>*>(data)->push_back(
        Record{record->iType, std::string(reinterpret_cast<const char*>(record), record->nSize)});
    return 1;
}

uint32_t at(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// A page metafile read back: its header, description and records.
struct Page {
    explicit Page(const std::string& path) {
        HENHMETAFILE m = GetEnhMetaFileA(path.c_str());
        if (!m) return;
        GetEnhMetaFileHeader(m, sizeof header, &header);
        std::u16string text(GetEnhMetaFileDescriptionW(m, 0, nullptr), u'\0');
        if (!text.empty()) GetEnhMetaFileDescriptionW(m, static_cast<UINT>(text.size()), &text[0]);
        description = text.empty() ? std::u16string() : std::u16string(text.c_str());
        EnumEnhMetaFile(nullptr, m, &collect, &records, nullptr);
        DeleteEnhMetaFile(m);
        valid = true;
    }
    std::vector<const Record*> of(DWORD type) const {
        std::vector<const Record*> out;
        for (const Record& r : records)
            if (r.type == type) out.push_back(&r);
        return out;
    }
    std::vector<std::u16string> texts() const {
        std::vector<std::u16string> out;
        for (const Record* r : of(EMR_EXTTEXTOUTW)) {
            std::u16string t(at(r->bytes, 44), u'\0');
            std::memcpy(&t[0], r->bytes.data() + at(r->bytes, 48), t.size() * 2);
            out.push_back(t);
        }
        return out;
    }
    bool valid = false;
    ENHMETAHEADER header{};
    std::u16string description;
    std::vector<Record> records;
};

rz::image::PageInfo imageInfo(const std::string& path) {
    rz::image::ImageFile image;
    rz::image::PageInfo info;
    if (image.open(path) == rz::image::Result::Ok) image.info(0, info);
    return info;
}

TEST(ConvertFactory, PdfPagesAreBitmapsWithTheirWordsAndThePdfIsItsOwnPreview) {
    const std::string pdf = rz::test::makeTempDir("src") + "/REPORT.PDF";
    ASSERT_TRUE(brennick_samples::writePdf(pdf, 3, "kensaku"));
    Conversion plain(pdf);
    ASSERT_EQ(plain.opened, ConvertFactory::CONV_SUCCESS);
    EXPECT_EQ(plain.pages, ConvertFactory::CONV_SUCCESS);
    EXPECT_EQ(plain.count, 3u);
    EXPECT_EQ(plain.param.pageCount, 3);
    EXPECT_EQ(std::string(plain.param.outPath1), pdf) << "the document itself";
    EXPECT_EQ(std::string(plain.param.outPath2), "") << "no thumbnail without the flag";
    EXPECT_EQ(std::string(plain.param.outPath3), plain.folder + "/REPORT_PDF.EMF");

    const Page page(std::string(plain.param.outPath3) + "(P2)");
    ASSERT_TRUE(page.valid);
    EXPECT_EQ(page.header.szlDevice.cx, 1240) << "A4 at 150 dpi";
    EXPECT_EQ(page.header.szlDevice.cy, 1754);
    EXPECT_NEAR(page.header.rclFrame.right, 21000, 20);
    EXPECT_TRUE(page.description.empty());
    const std::vector<const Record*> bitmaps = page.of(EMR_STRETCHDIBITS);
    ASSERT_EQ(bitmaps.size(), 1u);
    const std::string jpegPath = plain.folder + "/page.jpg";
    rz::test::writeFile(jpegPath, bitmaps[0]->bytes.substr(at(bitmaps[0]->bytes, 56), at(bitmaps[0]->bytes, 60)));
    EXPECT_EQ(imageInfo(jpegPath).width, 1240) << "the bitmap is a JPEG of the whole page";
    bool found = false;
    for (const Record* r : page.of(EMR_EXTTEXTOUTW)) {
        std::u16string t(at(r->bytes, 44), u'\0');
        std::memcpy(&t[0], r->bytes.data() + at(r->bytes, 48), t.size() * 2);
        if (t != u"kensaku") continue;
        found = true;
        EXPECT_EQ(at(r->bytes, 52), static_cast<uint32_t>(ETO_CLIPPED)) << "searched, never drawn";
        EXPECT_EQ(at(r->bytes, 56), at(r->bytes, 64)) << "an empty clip";
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(rz::fileExists(std::string(plain.param.outPath3) + "(P3)"));

    Conversion thumbnail(pdf, true);
    ASSERT_EQ(thumbnail.pages, ConvertFactory::CONV_SUCCESS);
    EXPECT_EQ(std::string(thumbnail.param.outPath2), thumbnail.folder + "/REPORT_PDF.PNG");
    const rz::image::PageInfo small = imageInfo(thumbnail.param.outPath2);
    EXPECT_EQ(small.height, 256);
    EXPECT_EQ(small.width, 181);
}

// A binary PPM ("P6") as a raster.
bool readPpm(const std::string& path, rz::image::Raster& out) {
    std::istringstream in(rz::test::readFile(path));
    std::string magic;
    int max = 0;
    in >> magic >> out.width >> out.height >> max;
    in.get();
    if (magic != "P6" || max != 255) return false;
    out.pixels.resize(size_t(out.width) * out.height * 3);
    in.read(reinterpret_cast<char*>(out.pixels.data()), static_cast<std::streamsize>(out.pixels.size()));
    return static_cast<size_t>(in.gcount()) == out.pixels.size();
}

TEST(ConvertFactory, APdfPageRasterIsPdftoppmsWithinItsTolerance) {
    const std::string folder = rz::test::makeTempDir("ppm");
    const std::string pdf = folder + "/a.pdf";
    ASSERT_TRUE(brennick_samples::writePdf(pdf, 1, "word"));
    ASSERT_EQ(rz::test::runProcess({"/usr/bin/pdftoppm", "-r", "150", "-f", "1", "-l", "1", "-singlefile", pdf,
                                    folder + "/floor"}),
              0);
    rz::image::Raster theirs, ours;
    ASSERT_TRUE(readPpm(folder + "/floor.ppm", theirs));
    ASSERT_TRUE(brennick::renderPdfPage(pdf, 1, 150, ours));
    // The sizes may differ by the rounding of the last row or column.
    ASSERT_LE(std::abs(ours.width - theirs.width), 1);
    ASSERT_LE(std::abs(ours.height - theirs.height), 1);
    const int32_t width = std::min(ours.width, theirs.width), height = std::min(ours.height, theirs.height);
    size_t differing = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            int worst = 0;
            for (size_t c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(ours.row(y)[x * 3 + c]) - int(theirs.row(y)[x * 3 + c])));
            if (worst > 16) ++differing;
        }
    EXPECT_LE(differing * 100, size_t(width) * size_t(height)) << differing << " pixels differ by more than 16 levels";
}

TEST(ConvertFactory, ImagesOfEveryKindAndPage) {
    const std::string folder = rz::test::makeTempDir("src");
    ASSERT_TRUE(rz::image::writeJpeg(folder + "/PHOTO.JPG", rzimage_samples::halves(600, 400), 90, 300));
    ASSERT_TRUE(rzimage_samples::writeTwoPageTiff(folder + "/SCAN.TIF"));
    ASSERT_TRUE(rz::image::writePng(folder + "/shot.png", rzimage_samples::halves(40, 30)));

    Conversion photo(folder + "/PHOTO.JPG");
    ASSERT_EQ(photo.pages, ConvertFactory::CONV_SUCCESS);
    EXPECT_EQ(std::string(photo.param.outPath1), photo.folder + "/PHOTO_JPG.JPG");
    EXPECT_EQ(std::string(photo.param.outPath2), photo.folder + "/PHOTO_JPG.PNG");
    EXPECT_EQ(std::string(photo.param.outPath3), photo.folder + "/PHOTO_JPG.EMF");
    EXPECT_EQ(photo.param.pageCount, 1);
    const Page page(std::string(photo.param.outPath3) + "(P1)");
    EXPECT_EQ(page.header.szlDevice.cx, 300) << "300 dpi brought to 150";
    EXPECT_NEAR(page.header.rclFrame.right, 5080, 2) << "the photograph's own size on paper";
    EXPECT_EQ(imageInfo(photo.param.outPath1).width, 300);
    EXPECT_EQ(imageInfo(photo.param.outPath2).width, 256);

    Conversion scan(folder + "/SCAN.TIF");
    ASSERT_EQ(scan.pages, ConvertFactory::CONV_SUCCESS);
    EXPECT_EQ(scan.param.pageCount, 2);
    EXPECT_EQ(Page(std::string(scan.param.outPath3) + "(P2)").header.szlDevice.cx, 24) << "400 dpi brought to 150";

    Conversion shot(folder + "/shot.png");
    EXPECT_EQ(shot.pages, ConvertFactory::CONV_SUCCESS);
    EXPECT_EQ(std::string(shot.param.outPath1), shot.folder + "/shot_png.JPG");
}

// An SXF sheet in the feature-comment form: a black line, a red arc and a text.
std::string sfcSheet() {
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\r\n"
           "FILE_NAME('d','2024-05-01T10:00:00',('a'),('o'),'SCADEC_API_Ver3.30$$3.1','CADX','');\r\n"
           "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n"
           "/*SXF\r\n#1 = layer_feature(\\'L\\','1')\r\nSXF*/\r\n"
           "/*SXF\r\n#2 = line_feature('1','1','1','5','10','10','200','150')\r\nSXF*/\r\n"
           "/*SXF\r\n#3 = arc_feature('1','2','1','3','100','100','30','0','0','180')\r\nSXF*/\r\n"
           "/*SXF\r\n#4 = text_string_feature('1','1','1',\\'図面名\\','20','20','5','30','0','0','0','1','1')\r\nSXF*/\r\n"
           "/*SXF\r\n#5 = drawing_sheet_feature(\\'S\\','3','1','420','297')\r\nSXF*/\r\n"
           "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

TEST(ConvertFactory, DrawingsAreVectorsWithANegativeCompanion) {
    const std::string folder = rz::test::makeTempDir("src");
    rz::test::writeFile(folder + "/PLAN.SFC", sfcSheet());
    Conversion plan(folder + "/PLAN.SFC");
    ASSERT_EQ(plan.pages, ConvertFactory::CONV_SUCCESS);
    EXPECT_EQ(plan.param.pageCount, 1);
    EXPECT_EQ(std::string(plan.param.outPath1), plan.folder + "/PLAN_SFC.JPG");
    const Page page(std::string(plan.param.outPath3) + "(P1)");
    ASSERT_TRUE(page.valid);
    EXPECT_EQ(page.description, u"Orvane DrawToDCFromFile");
    EXPECT_NEAR(page.header.rclFrame.right, 42000, 5);
    ASSERT_EQ(page.of(EMR_POLYLINE).size(), 1u);
    ASSERT_EQ(page.of(EMR_ARC).size(), 1u);
    EXPECT_EQ(page.texts(), std::vector<std::u16string>{u"図面名"});
    std::vector<uint32_t> pens;
    for (const Record* r : page.of(EMR_CREATEPEN)) pens.push_back(at(r->bytes, 24));
    EXPECT_EQ(pens, (std::vector<uint32_t>{0x00FFFFFFu, 0x000000FFu, 0x00FFFFFFu})) << "black drawn white, red kept";

    // The companion is the negative: a black sheet with light lines; the thumbnail is positive.
    rz::image::ImageFile preview;
    ASSERT_EQ(preview.open(plan.param.outPath1), rz::image::Result::Ok);
    rz::image::PageInfo info;
    ASSERT_EQ(preview.info(0, info), rz::image::Result::Ok);
    EXPECT_EQ(info.width, 2480) << "420 mm at 150 dpi";
    rz::image::Raster negative;
    ASSERT_EQ(preview.decode(0, info.width, info.height, negative), rz::image::Result::Ok);
    EXPECT_LT(negative.row(5)[5 * 3], 20);
    rz::image::ImageFile thumbnail;
    ASSERT_EQ(thumbnail.open(plan.param.outPath2), rz::image::Result::Ok);
    rz::image::Raster positive;
    ASSERT_EQ(thumbnail.decode(0, 256, 181, positive), rz::image::Result::Ok);
    EXPECT_GT(positive.row(2)[2 * 3], 235);

    // A zipped AP202 drawing of the SXF fixtures: unpacked, converted, its folder gone again.
    fixture::P21 d;
    d.sheet("A3_horizontal", "title", 420, 297, {d.text("abc")});
    fixture::writeZip(folder + "/ZIPPED.P2Z", {{"ZIPPED.P21", d.str()}});
    Conversion zipped(folder + "/ZIPPED.P2Z");
    EXPECT_EQ(zipped.pages, ConvertFactory::CONV_SUCCESS);
    EXPECT_EQ(Page(std::string(zipped.param.outPath3) + "(P1)").texts(), std::vector<std::u16string>{u"abc"});
    EXPECT_TRUE(fixture::unpackFolders().empty());
}

TEST(ConvertFactory, DamagedFilesFailAndOtherKindsAreNotConverted) {
    const std::string folder = rz::test::makeTempDir("src");
    const std::string pdf = folder + "/GOOD.PDF";
    ASSERT_TRUE(brennick_samples::writePdf(pdf, 1, "x"));
    const std::string bytes = rz::test::readFile(pdf);
    rz::test::writeFile(folder + "/CUT.PDF", bytes.substr(0, bytes.size() / 3));
    rz::test::writeFile(folder + "/EMPTY.PDF", "");
    ASSERT_EQ(rz::test::runProcess({"/usr/bin/qpdf", "--encrypt", "user", "owner", "256", "--", pdf,
                                    folder + "/LOCKED.PDF"}),
              0);
    std::string jpeg;
    ASSERT_TRUE(rz::image::encodeJpeg(rzimage_samples::halves(200, 200), 90, jpeg));
    rz::test::writeFile(folder + "/CUT.JPG", jpeg.substr(0, jpeg.size() / 2));
    rz::test::writeFile(folder + "/TEXT.JPG", "no image");
    rz::test::writeFile(folder + "/BROKEN.SFC", sfcSheet().substr(0, 500));
    rz::test::writeFile(folder + "/A.DWG", "drawing of another kind");
    struct Case {
        const char* name;
        Ret opened;
        Ret pages;
    };
    const Case cases[] = {
        {"CUT.PDF", ConvertFactory::CONV_FAILED, ConvertFactory::CONV_FAILED},
        {"EMPTY.PDF", ConvertFactory::CONV_FAILED, ConvertFactory::CONV_FAILED},
        {"LOCKED.PDF", ConvertFactory::CONV_FAILED, ConvertFactory::CONV_FAILED},
        {"CUT.JPG", ConvertFactory::CONV_SUCCESS, ConvertFactory::CONV_FAILED},
        {"TEXT.JPG", ConvertFactory::CONV_FAILED, ConvertFactory::CONV_FAILED},
        {"BROKEN.SFC", ConvertFactory::CONV_FAILED, ConvertFactory::CONV_FAILED},
        {"A.DWG", ConvertFactory::CONV_UNSUPPORTED, ConvertFactory::CONV_FAILED},
        {"MISSING.PNG", ConvertFactory::CONV_FAILED, ConvertFactory::CONV_FAILED},
    };
    for (const Case& c : cases) {
        Conversion run(folder + "/" + c.name);
        EXPECT_EQ(run.opened, c.opened) << c.name;
        EXPECT_EQ(run.pages, c.pages) << c.name;
    }
    // A target folder path so long that the record cannot hold the outputs.
    std::string deep = rz::test::makeTempDir("deep");
    while (deep.size() < 300) deep += "/folder";
    ASSERT_TRUE(rz::createFolderTree(deep));
    ConvertFactory factory;
    ConvertFactory::CONV_PARAM param{};
    param.srcPath = pdf.c_str();
    param.dstFolder = deep.c_str();
    param.baseName = "GOOD";
    EXPECT_EQ(factory.initialize(&param), ConvertFactory::CONV_FAILED);
    EXPECT_EQ(factory.next(1), ConvertFactory::CONV_FAILED);
}

}  // namespace
