// The metafile writer read back through the reader: header, description, the records in order
// with their contents, and the file written aside without following a link.
#include <testkit/testkit.h>
#include <win32/emfwriter.h>
#include <win32/fileapi.h>
#include <win32/text.h>

#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

struct Record {
    DWORD type;
    std::string bytes;
};

int collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    auto* out = reinterpret_cast<std::vector<Record>*>(data);
    out->push_back(Record{record->iType, std::string(reinterpret_cast<const char*>(record), record->nSize)});
    return 1;
}

uint32_t at(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

struct Opened {
    explicit Opened(const std::string& path) : handle(GetEnhMetaFileA(path.c_str())) {}
    ~Opened() { DeleteEnhMetaFile(handle); }
    HENHMETAFILE handle;
};

TEST(EmfWriter, WritesAPageThatTheReaderTakesRecordByRecord) {
    const std::string path = rz::test::makeTempDir("emf") + "/page.EMF(P1)";
    rz::EmfWriter page(1240, 1754, 150, u"Orvane DrawToDCFromFile");
    page.pen(RGB(255, 255, 255), 2);
    page.pen(RGB(255, 255, 255), 2);  // the same pen is not made twice
    page.polyline({{10, 20}, {30, 5}, {40, 60}});
    page.arc(RECTL{0, 0, 100, 100}, POINTL{100, 50}, POINTL{50, 0});
    page.font(-24, 900, 400, u"IPAGothic");
    page.transparentText();
    page.textColour(RGB(255, 255, 255));
    page.textAlign(TA_BASELINE | TA_LEFT);
    const RECTL empty{0, 0, 0, 0};
    page.text(5, 7, u"図面 abc", &empty);
    page.jpeg(RECTL{0, 0, 1240, 1754}, 620, 877, std::string("\xFF\xD8jpeg\xFF\xD9", 8));
    ASSERT_TRUE(page.save(path));

    Opened metafile(path);
    ASSERT_NE(metafile.handle, nullptr);
    ENHMETAHEADER header{};
    EXPECT_EQ(GetEnhMetaFileHeader(metafile.handle, 0, nullptr), sizeof(ENHMETAHEADER));
    ASSERT_EQ(GetEnhMetaFileHeader(metafile.handle, sizeof header, &header), sizeof header);
    EXPECT_EQ(header.rclFrame.right, 20997);  // 1240 px at 150 dpi in 0.01 mm
    EXPECT_EQ(header.rclFrame.bottom, 29701);
    EXPECT_EQ(header.szlDevice.cx, 1240);
    EXPECT_EQ(header.szlMillimeters.cy, 297);
    EXPECT_EQ(header.nBytes, rz::test::readFile(path).size());

    const UINT chars = GetEnhMetaFileDescriptionW(metafile.handle, 0, nullptr);
    ASSERT_EQ(chars, 24u);
    std::u16string description(chars, u'x');
    ASSERT_EQ(GetEnhMetaFileDescriptionW(metafile.handle, chars, &description[0]), chars);
    EXPECT_EQ(description, std::u16string(u"Orvane DrawToDCFromFile") + u'\0');

    std::vector<Record> records;
    ASSERT_TRUE(EnumEnhMetaFile(nullptr, metafile.handle, &collect, &records, nullptr));
    std::vector<DWORD> types;
    for (const Record& r : records) types.push_back(r.type);
    EXPECT_EQ(types, (std::vector<DWORD>{EMR_HEADER, EMR_CREATEPEN, EMR_SELECTOBJECT, EMR_POLYLINE, EMR_ARC,
                                         EMR_EXTCREATEFONTINDIRECTW, EMR_SELECTOBJECT, EMR_SETBKMODE,
                                         EMR_SETTEXTCOLOR, EMR_SETTEXTALIGN, EMR_EXTTEXTOUTW, EMR_STRETCHDIBITS,
                                         EMR_EOF}));
    EXPECT_EQ(header.nRecords, records.size());
    EXPECT_EQ(at(records[1].bytes, 24), 0x00FFFFFFu) << "the pen's colour";
    EXPECT_EQ(at(records[3].bytes, 24), 3u) << "three points";
    const std::string& text = records[10].bytes;
    EXPECT_EQ(at(text, 36), 5u);
    EXPECT_EQ(at(text, 52), static_cast<uint32_t>(ETO_CLIPPED));
    std::u16string written(at(text, 44), u'\0');
    std::memcpy(&written[0], text.data() + at(text, 48), written.size() * 2);
    EXPECT_EQ(written, u"図面 abc");
    const std::string& bitmap = records[11].bytes;
    EXPECT_EQ(at(bitmap, 80 + 16), static_cast<uint32_t>(BI_JPEG));
    EXPECT_EQ(bitmap.substr(at(bitmap, 56), at(bitmap, 60)), std::string("\xFF\xD8jpeg\xFF\xD9", 8));
}

TEST(EmfWriter, WithoutDescriptionAndNeverThroughALink) {
    const std::string folder = rz::test::makeTempDir("emf");
    rz::EmfWriter plain(10, 10, 96);
    ASSERT_TRUE(plain.save(folder + "/plain.emf"));
    Opened metafile(folder + "/plain.emf");
    ASSERT_NE(metafile.handle, nullptr);
    EXPECT_EQ(GetEnhMetaFileDescriptionW(metafile.handle, 0, nullptr), 0u);
    EXPECT_EQ(GetEnhMetaFileDescriptionW(nullptr, 0, nullptr), GDI_ERROR);

    // A link in the file's place is replaced; the file it pointed to stays as it was.
    rz::test::writeFile(folder + "/elsewhere", "keep");
    ASSERT_EQ(::symlink(rz::toUtf8(folder + "/elsewhere").c_str(), rz::toUtf8(folder + "/page.emf").c_str()), 0);
    ASSERT_TRUE(plain.save(folder + "/page.emf"));
    EXPECT_EQ(rz::test::readFile(folder + "/elsewhere"), "keep");
    EXPECT_FALSE(rz::isSymbolicLink(folder + "/page.emf"));
    EXPECT_FALSE(rz::writeFileAside(folder + "/missing/page.emf", "x"));
}

}  // namespace

namespace {

TEST(WriteFileAside, TheFirstWriteIntoAFolderSweepsItsLeftoversOnce) {
    const std::string folder = rz::test::makeTempDir("aside");
    const std::string dead = folder + "/.A_JPG.JPG.2147483.3.tmp";    // of a process that is gone
    const std::string live = folder + "/.B_JPG.PNG.1.4.tmp";          // of a process that runs
    const std::string other = folder + "/.hidden";
    for (const std::string& path : {dead, live, other}) rz::test::writeFile(path, "left");
    ASSERT_TRUE(rz::writeFileAside(folder + "/C_JPG.JPG", "new"));
    EXPECT_FALSE(rz::test::fileExists(dead));
    EXPECT_TRUE(rz::test::fileExists(live));
    EXPECT_TRUE(rz::test::fileExists(other));
    EXPECT_EQ(rz::test::readFile(folder + "/C_JPG.JPG"), "new");
    // Once swept, the folder is not looked through again by this process.
    rz::test::writeFile(dead, "left again");
    ASSERT_TRUE(rz::writeFileAside(folder + "/D_JPG.JPG", "new"));
    EXPECT_TRUE(rz::test::fileExists(dead));
}

}  // namespace
