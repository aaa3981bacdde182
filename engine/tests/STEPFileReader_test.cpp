// The SXF drawing reader: detection of raster, user-attribute and attribute-file references,
// the rewritten copies against golden texts and the files recorded on the raster role.
#include "SxfFixture.h"

#include <moldo/STEPFileReader.h>

#include <gtest/gtest.h>

using namespace sxf_test;

namespace {

class Reader : public STEPFileReader {
public:
    using STEPFileReader::STEPFileReader;
    using STEPFileReader::findLevel2Check;
    using STEPFileReader::findLevel3CheckATRU;
    using STEPFileReader::getRasterFilename;
};

const std::string kSaf = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<sxfAttributeFile sxfFile="D1.SFC">
<Figure id="12"><Attr name="画像">pic1.jpg</Attr></Figure>
<Figure id="13"><Attr name="色">x</Attr></Figure>
<Figure id="14"><Attr name="画像">p.jp</Attr></Figure>
</sxfAttributeFile>
)";

class STEPFileReaderTest : public SxfFixture {
protected:
    std::string write(const std::string& name, const std::string& content) {
        const std::string path = folder + "/" + name;
        rz::test::writeFile(path, content);
        return path;
    }
    std::string tmpCopy(IRoroz* object) {
        RorozHasCadRefFile* role = rasterRole(object);
        return role == nullptr || role->getCadTmpPath().empty() ? std::string("<none>")
                                                                : rz::test::readFile(role->getCadTmpPath());
    }
    std::vector<std::pair<std::string, std::string>> recorded(IRoroz* object) {
        std::vector<std::pair<std::string, std::string>> list;
        for (const RefFile& file : refFiles(object)) {
            list.emplace_back(file.kind == 0 ? file.path.substr(folder.size() + 1) : "<tmp>", file.fileName);
        }
        return list;
    }
    typedef std::vector<std::pair<std::string, std::string>> Pairs;
};

TEST_F(STEPFileReaderTest, DetectionOfRasterReferences) {
    IRoroz* sfc = drawing(write("D1.SFC", "a\r\nb \\'$$RASTER$$r0001.tif\\',1\r\n"), "D0PL001Z.SFC");
    Reader reader(sfc);
    EXPECT_TRUE(reader.isIncludeRefFile());
    EXPECT_EQ(STEPFileReader::EXT_SFC, reader.getExtType());
    EXPECT_TRUE(reader.IsExtOK());
    EXPECT_NE(nullptr, rasterRole(sfc));
    EXPECT_TRUE(reader.isIncludeRefFile());  // the role is kept, not replaced

    IRoroz* limited = drawing(folder + "/D1.SFC", "X");
    Reader none(limited);
    none.setMaxRasterCnt(0);
    EXPECT_FALSE(none.isIncludeRefFile());
    EXPECT_EQ(nullptr, rasterRole(limited));

    IRoroz* zipped = drawing(write("D2.P2Z", "('$$SXF_G_$$RASTER$$A.TIF')\n"), "X");
    Reader other(zipped);
    EXPECT_FALSE(other.isIncludeRefFile());
    EXPECT_FALSE(other.isIncludeRefFileSXF3());
    EXPECT_FALSE(other.IsExtOK());

    // a marker past byte 999 of a long line is found: lines are read whole
    IRoroz* longLine = drawing(write("D3.P21", "#1=X('" + std::string(1500, 'a') + "',Y('$$SXF_G_$$RASTER$$B.TIF'));\n"), "X");
    EXPECT_TRUE(Reader(longLine).isIncludeRefFile());
    EXPECT_EQ(STEPFileReader::EXT_P21, Reader(longLine).getExtType());

    for (const char* content : {"", "x", "no marker\n"}) {
        IRoroz* empty = drawing(write("E.P21", content), "X");
        EXPECT_FALSE(Reader(empty).isIncludeRefFile()) << content;
        EXPECT_FALSE(Reader(empty).isIncludeRefFileSXF3()) << content;
    }
    // a drawing that cannot be opened (here a folder of that name)
    ASSERT_TRUE(rz::createFolderTree(folder + "/DIR.P21"));
    IRoroz* unreadable = drawing(folder + "/DIR.P21", "D0PL009Z.P21");
    Reader closed(unreadable);
    EXPECT_FALSE(closed.isIncludeRefFile());
    EXPECT_FALSE(closed.isIncludeRefFileSXF3());
    unreadable->addRole(new RorozHasCadRefFile(ROROZ_TYPE{product, 500, ROLE_HASCADREFFILE}));
    EXPECT_FALSE(closed.write());
    EXPECT_EQ("", rasterRole(unreadable)->getCadTmpPath());
    EXPECT_FALSE(Reader(drawing(folder + "/MISSING.P21", "X")).isIncludeRefFile());
    EXPECT_FALSE(Reader(drawing(folder + "/MISSING.P21", "X")).isIncludeRefFileSXF3());
}

TEST_F(STEPFileReaderTest, LevelOfTheFirstReference) {
    const struct {
        const char* name;
        std::string content;
        bool found;
        int level;
    } cases[] = {
        {"user attribute first", "x \\'$$ATRU$$a$$b$$画像$$P.JPG\\'\nx \\'$$RASTER$$R.TIF\\'\n", true, 3},
        {"raster marker first", "x \\'$$RASTER$$R.TIF\\'\nx \\'$$ATRU$$a$$b$$画像$$P.JPG\\'\n", true, 2},
        {"both in one line: the raster marker wins",
         "x \\'$$ATRU$$a$$b$$画像$$P.JPG\\' \\'$$RASTER$$R.TIF\\'\n", true, 2},
        {"a user attribute without the image token", "x \\'$$ATRU$$a$$b$$色$$P.JPG\\'\n", false, 2},
        {"a figure of an attribute file not there", "x \\'$$ATRF$$12$$OTHER.SAF\\'\n", false, 2},
    };
    for (const auto& c : cases) {
        IRoroz* object = drawing(write("L.SFC", c.content), "D0PL001Z.SFC");
        Reader reader(object);
        EXPECT_EQ(c.found, reader.isIncludeRefFileSXF3()) << c.name;
        EXPECT_EQ(c.level, reader.getSXFLevel()) << c.name;
        EXPECT_EQ(c.found, rasterRole(object) != nullptr) << c.name;
    }
    // the image token written in lower-case hexadecimal still counts
    Reader p21(drawing(write("L.P21", "x"), "X"));
    p21.isIncludeRefFile();
    EXPECT_EQ(44, p21.findLevel3CheckATRU("#1=('$$SXF_G_$$ATRU$$a$$b$$\\x2\\753b50cf\\x0\\$$P.JPG');"));
    EXPECT_EQ(-1, p21.findLevel3CheckATRU("#1=('$$SXF_G_$$ATRU$$a$$b$$\\X2\\753B50D0\\X0\\$$P.JPG');"));
    EXPECT_EQ(23u, p21.findLevel2Check("#1=X('$$SXF_G_$$RASTER$$A.TIF');"));
    EXPECT_EQ(std::string::npos, p21.findLevel2Check("#1=X('$$RASTER$$A.TIF');"));
    EXPECT_EQ("A.TIF", p21.getRasterFilename(23, "#1=X('$$SXF_G_$$RASTER$$A.TIF');"));
    EXPECT_EQ("A.TIF", p21.getRasterFilename(11, "\\'$$RASTER$$A.TIF\\'"));
    EXPECT_EQ("A.TIF x", p21.getRasterFilename(11, "\\'$$RASTER$$A.TIF x"));
    EXPECT_EQ("表", p21.getRasterFilename(0, "$表'"));  // a trail byte 0x5C is no escape
}

TEST_F(STEPFileReaderTest, SafFileOfTheDrawing) {
    const std::string path = write("D1.SFC", "plain\n");
    IRoroz* object = drawing(path, "D0PL001Z.SFC");
    write("D1.SAF", kSaf);
    Reader reader(object);
    EXPECT_TRUE(reader.isIncludeRefFileSXF3());  // no reference, but its SAF file names it
    EXPECT_TRUE(reader.IsSAFFile());
    EXPECT_EQ(3, reader.getSXFLevel());
    EXPECT_NE(nullptr, rasterRole(object));

    const struct {
        const char* name;
        std::string saf;
    } refused[] = {
        {"names another drawing", "<?xml version=\"1.0\"?><a sxfFile=\"D9.SFC\"/>"},
        {"not XML", "sxfFile=D2.SFC"},
        {"with an entity", "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e SYSTEM \"/etc/passwd\">]>"
                           "<a sxfFile=\"D2.SFC\">&e;</a>"},
    };
    for (const auto& c : refused) {
        write("D2.SAF", c.saf);
        IRoroz* plain = drawing(write("D2.SFC", "plain\n"), "X");
        Reader other(plain);
        EXPECT_FALSE(other.loadSXFAttributeFile(plain)) << c.name;
        EXPECT_FALSE(other.isIncludeRefFileSXF3()) << c.name;
        EXPECT_FALSE(other.IsSAFFile()) << c.name;
        IRoroz* marked = drawing(write("D2.SFC", "\\'$$RASTER$$R.TIF\\',\n"), "X");
        EXPECT_TRUE(Reader(marked).isIncludeRefFileSXF3()) << c.name;
    }
}

TEST_F(STEPFileReaderTest, WriteRenamesTheRaster) {
    const std::string content = "HEAD;\r\nb(\\'$$RASTER$$r0001.tif\\',1);\r\ntail\n";
    IRoroz* sfc = drawing(write("D1.SFC", content), "D0PL001Z.SFC");
    Reader reader(sfc);
    ASSERT_TRUE(reader.isIncludeRefFile());
    ASSERT_TRUE(reader.write());
    EXPECT_EQ("HEAD;\r\nB(\\'$$RASTER$$D0PL001Z.TIF\\',1);\r\ntail\n", tmpCopy(sfc));
    EXPECT_EQ((Pairs{{"R0001.TIF", "D0PL001Z.TIF"}}), recorded(sfc));
    EXPECT_EQ(folder + "/R0001.TIF", rasterRole(sfc)->getRefOrgPath());
    EXPECT_EQ("D0PL001Z.TIF", rasterRole(sfc)->getRefImageName());
    EXPECT_EQ(content, rz::test::readFile(folder + "/D1.SFC"));  // the drawing itself is untouched

    // P21: the new name escaped in the drawing, the names recorded in Shift_JIS
    IRoroz* p21 = drawing(write("D2.P21", "#5=X('$$SXF_G_$$RASTER$$\\X2\\56F3\\X0\\A.TIF');\n"), "図面01Z.P21");
    Reader escaped(p21);
    ASSERT_TRUE(escaped.isIncludeRefFile());
    ASSERT_TRUE(escaped.write());
    EXPECT_EQ("#5=X('$$SXF_G_$$RASTER$$\\X2\\56F39762\\X0\\01Z.TIF');\n", tmpCopy(p21));
    EXPECT_EQ((Pairs{{"図A.TIF", "図面01Z.TIF"}}), recorded(p21));

    // a name longer than any fixed buffer
    const std::string longName(600, 'R');
    IRoroz* longer = drawing(write("D6.P21", "#5=X('$$SXF_G_$$RASTER$$" + longName + ".TIF');\n"), "D0PL006Z.P21");
    Reader lengthy(longer);
    ASSERT_TRUE(lengthy.isIncludeRefFile());
    ASSERT_TRUE(lengthy.write());
    EXPECT_EQ("#5=X('$$SXF_G_$$RASTER$$D0PL006Z.TIF');\n", tmpCopy(longer));
    EXPECT_EQ((Pairs{{longName + ".TIF", "D0PL006Z.TIF"}}), recorded(longer));

    // no marker: the copy comes out unchanged and nothing is to be copied
    IRoroz* plain = drawing(write("D3.SFC", "a\r\nb"), "D0PL003Z.SFC");
    Reader unmarked(plain);
    unmarked.isIncludeRefFileSXF3();
    write("D3.SAF", "<?xml version=\"1.0\"?><a sxfFile=\"D3.SFC\"/>");
    ASSERT_TRUE(Reader(plain).isIncludeRefFileSXF3());
    ASSERT_TRUE(unmarked.write());
    EXPECT_EQ("a\r\nb", tmpCopy(plain));
    EXPECT_TRUE(recorded(plain).empty());

    // a name with a folder part is not followed: the line stays, nothing is recorded
    IRoroz* escape = drawing(write("D4.SFC", "x\\'$$RASTER$$../../A.TIF\\'\n"), "D0PL004Z.SFC");
    Reader outside(escape);
    ASSERT_TRUE(outside.isIncludeRefFile());
    ASSERT_TRUE(outside.write());
    EXPECT_EQ("x\\'$$RASTER$$../../A.TIF\\'\n", tmpCopy(escape));
    EXPECT_TRUE(recorded(escape).empty());
    EXPECT_EQ(1u, logLinesWith("図面が参照するファイル名がファイル名だけではないため使用しません。").size());

    // a new name that is no file name, a drawing gone
    IRoroz* badName = drawing(folder + "/D1.SFC", "../D0PL001Z.SFC");
    Reader refused(badName);
    ASSERT_TRUE(refused.isIncludeRefFile());
    EXPECT_FALSE(refused.write());
    EXPECT_EQ("", rasterRole(badName)->getCadTmpPath());
    IRoroz* gone = drawing(write("D5.SFC", "x\\'$$RASTER$$A.TIF\\'\n"), "D0PL005Z.SFC");
    Reader vanished(gone);
    ASSERT_TRUE(vanished.isIncludeRefFile());
    DeleteFileA((folder + "/D5.SFC").c_str());
    EXPECT_FALSE(vanished.write());
    int rasters = 0;
    int attributes = 0;
    EXPECT_FALSE(vanished.writeMulti(rasters, attributes));
}

// Drawings larger than the reading blocks: a marker line across a block boundary, lines with both
// line ends, the marker on the last line without a line end.
TEST_F(STEPFileReaderTest, DrawingsLargerThanTheReadingBlocks) {
    std::string content;
    std::string expected;
    const std::string marked = "#9=X('$$SXF_G_$$RASTER$$r0001.tif');";
    const std::string renamed = "#9=X('$$SXF_G_$$RASTER$$D0PL001Z.TIF');";
    bool placed = false;
    for (int i = 0; content.size() < (5u << 19); ++i) {
        const std::string line = "#" + std::to_string(i) + "=POLYLINE('a',(" + std::to_string(i * 7) + ".5));";
        const std::string end = i % 3 == 0 ? "\r\n" : "\n";
        if (!placed && content.size() > (1u << 20) - 20) {
            placed = true;
            content += marked + end;
            expected += renamed + end;
        }
        content += line + end;
        expected += line + end;
    }
    content += marked;
    expected += renamed;
    IRoroz* big = drawing(write("BIG.P21", content), "D0PL001Z.P21");
    Reader reader(big);
    ASSERT_TRUE(reader.isIncludeRefFile());
    ASSERT_TRUE(reader.write());
    EXPECT_TRUE(expected == tmpCopy(big));
    IRoroz* last = drawing(write("LAST.P21", content.substr(content.find(marked) + marked.size())), "D0PL002Z.P21");
    EXPECT_TRUE(Reader(last).isIncludeRefFile());
}

TEST_F(STEPFileReaderTest, LineOverTheLimitFailsTheOperation) {
    std::string content = "x\\'$$RASTER$$A.TIF\\'\n";
    content += std::string((16u << 20) + 10, 'a');
    content += "\n";
    IRoroz* huge = drawing(write("H.SFC", content), "D0PL001Z.SFC");
    Reader reader(huge);
    EXPECT_TRUE(reader.isIncludeRefFile());  // found before the long line
    int rasters = 0;
    int attributes = 0;
    EXPECT_FALSE(reader.write());
    EXPECT_FALSE(reader.writeMulti(rasters, attributes));
    EXPECT_EQ(0, rasters);
    EXPECT_EQ("", rasterRole(huge)->getCadTmpPath());
    EXPECT_TRUE(recorded(huge).empty());
    IRoroz* late = drawing(write("H2.SFC", std::string((16u << 20) + 10, 'a') + "\nx\\'$$RASTER$$A.TIF\\'\n"), "X");
    EXPECT_FALSE(Reader(late).isIncludeRefFile());
}

TEST_F(STEPFileReaderTest, WriteMultiNumbersTheReferences) {
    const std::string first =
        "#1=X('$$SXF_G_$$RASTER$$r1.tif',1);\n"
        "#2=X('$$SXF_G_$$RASTER$$r1.tif',2);\n"
        "#3=X('$$SXF_G_$$RASTER$$r2.tif',3);\n"
        "#4=Y('plain');\n";
    IRoroz* one = drawing(write("D1.P21", first), "D0PL001Z.P21");
    Reader reader(one);
    ASSERT_TRUE(reader.isIncludeRefFile());
    int rasters = 0;
    int attributes = 0;
    STEPFileReader::RenameTable renames;
    ASSERT_TRUE(reader.writeMulti(rasters, attributes, renames));
    EXPECT_EQ(
        "#1=X('$$SXF_G_$$RASTER$$D0PL0011.TIF',1);\n"
        "#2=X('$$SXF_G_$$RASTER$$D0PL0011.TIF',2);\n"
        "#3=X('$$SXF_G_$$RASTER$$D0PL0012.TIF',3);\n"
        "#4=Y('plain');\n",
        tmpCopy(one));
    EXPECT_EQ(2, rasters);
    EXPECT_EQ((Pairs{{"R1.TIF", "D0PL0011.TIF"}, {"R2.TIF", "D0PL0012.TIF"}}), recorded(one));
    EXPECT_EQ((STEPFileReader::RenameTable{{"R1.TIF", "D0PL0011.TIF"}, {"R2.TIF", "D0PL0012.TIF"}}), renames);

    // the counters go on across drawings
    IRoroz* two = drawing(write("D2.SFC", "a\\'$$RASTER$$r9.tif\\',1\n"), "D0PL002Z.SFC");
    Reader next(two);
    ASSERT_TRUE(next.isIncludeRefFile());
    ASSERT_TRUE(next.writeMulti(rasters, attributes));
    EXPECT_EQ("a\\'$$RASTER$$D0PL0023.TIF\\',1\n", tmpCopy(two));
    EXPECT_EQ(3, rasters);

    // at the maximum raster count no further name is given
    IRoroz* three = drawing(write("D3.SFC", "a\\'$$RASTER$$r1.tif\\'\n"), "D0PL003Z.SFC");
    Reader limited(three);
    limited.setMaxRasterCnt(3);
    ASSERT_TRUE(limited.isIncludeRefFile());
    int atMaximum = 3;
    ASSERT_TRUE(limited.writeMulti(atMaximum, attributes));
    EXPECT_EQ("a\\'$$RASTER$$D0PL0034.TIF\\'\n", tmpCopy(three));  // the reused count is still 0
    IRoroz* four = drawing(write("D4.SFC", "a\\'$$RASTER$$r1.tif\\'\na\\'$$RASTER$$r1.tif\\'\n"), "D0PL004Z.SFC");
    Reader two2(four);
    two2.setMaxRasterCnt(1);
    ASSERT_TRUE(two2.isIncludeRefFile());
    int count = 0;
    ASSERT_TRUE(two2.writeMulti(count, attributes));
    // the first line takes the one name, the second reuses it; then both counts stand at 1
    EXPECT_EQ("a\\'$$RASTER$$D0PL0041.TIF\\'\na\\'$$RASTER$$D0PL0041.TIF\\'\n", tmpCopy(four));

    // a new base name under 8 characters: false, nothing recorded, the counters kept
    IRoroz* shortName = drawing(write("D5.SFC", "a\\'$$RASTER$$r1.tif\\'\n"), "AB.SFC");
    Reader tooShort(shortName);
    ASSERT_TRUE(tooShort.isIncludeRefFile());
    int kept = 5;
    EXPECT_FALSE(tooShort.writeMulti(kept, attributes));
    EXPECT_EQ(5, kept);
    EXPECT_EQ("", rasterRole(shortName)->getCadTmpPath());
    EXPECT_TRUE(recorded(shortName).empty());
}

TEST_F(STEPFileReaderTest, ImageAttributesAndTheSafFile) {
    const std::string content =
        "a \\'$$ATRU$$n$$v$$画像$$pic9.jpg\\',1\n"
        "b \\'$$ATRF$$12\\',1\n"
        "c \\'$$ATRF$$13\\',1\n";
    const struct {
        const char* version;
        bool safExists;
        bool renamed;
    } cases[] = {{"3.0", true, true}, {"2.0", true, false}, {"3.0", false, false}};
    for (const auto& c : cases) {
        write("D1.SAF", kSaf);
        IRoroz* object = drawing(write("D1.SFC", content), "D0PL001Z.SFC");
        Reader reader(object);
        ASSERT_TRUE(reader.isIncludeRefFileSXF3());
        EXPECT_EQ(3, reader.getSXFLevel());
        reader.setDrawSaveVer(c.version);
        reader.setSafFileExist(c.safExists);
        int rasters = 0;
        int attributes = 0;
        ASSERT_TRUE(reader.writeMulti(rasters, attributes));
        EXPECT_EQ(
            "a \\'$$ATRU$$n$$v$$画像$$D0PL0011.JPG\\',1\n"
            "b \\'$$ATRF$$12\\',1\n"
            "c \\'$$ATRF$$13\\',1\n",
            tmpCopy(object))
            << c.version << c.safExists;
        Pairs expected{{"PIC9.JPG", "D0PL0011.JPG"}};
        if (c.renamed) expected.insert(expected.begin(), {"PIC1.JPG", "D0PL0012.JPG"});
        EXPECT_EQ(expected, recorded(object)) << c.version << c.safExists;
        EXPECT_EQ(c.renamed ? 2 : 1, rasters);

        // the SAF file saved naming the new drawing, under the new SAF name
        ASSERT_TRUE(reader.searchSXFAttributeFile(object, "SAF"));
        const std::vector<RefFile> files = refFiles(object);
        ASSERT_EQ(expected.size() + 1, files.size());
        EXPECT_EQ(1, files.back().kind);
        EXPECT_EQ("D0PL001Z.SAF", files.back().fileName);
        const std::string saved = rz::test::readFile(files.back().path);
        EXPECT_NE(std::string::npos, saved.find("sxfFile=\"D0PL001Z.SFC\""));
        EXPECT_EQ(c.renamed, saved.find("D0PL0012.JPG") != std::string::npos) << saved;
        EXPECT_NE(std::string::npos, saved.find(">p.jp<"));  // four characters keep their name
    }
}

TEST_F(STEPFileReaderTest, FiguresOfAnotherAttributeFile) {
    write("OTHER.SAF", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a sxfFile=\"d1.p21\"><Figure id=\"20\"><Attr name=\"画像\">o.jpg</Attr>"
                       "</Figure><Figure id=\"13\"/></a>");
    write("ALIEN.SAF", "<?xml version=\"1.0\"?><a sxfFile=\"D9.P21\"><Figure id=\"20\"/></a>");
    const std::string content =
        "#1=X('$$SXF_G_$$ATRF$$13$$other.saf',1);\n"
        "#2=X('$$SXF_G_$$ATRF$$20$$OTHER.SAF',1);\n"
        "#3=X('$$SXF_G_$$ATRF$$20$$ALIEN.SAF',1);\n";
    IRoroz* object = drawing(write("D1.P21", content), "D0PL001Z.P21");
    Reader reader(object);
    ASSERT_TRUE(reader.isIncludeRefFileSXF3());  // figure 20 has an image attribute
    EXPECT_EQ(3, reader.getSXFLevel());
    EXPECT_TRUE(reader.IsSAFFile());
    int rasters = 0;
    int attributes = 0;
    ASSERT_TRUE(reader.writeMulti(rasters, attributes));
    // every reference to another attribute file takes a new name, also where its figure has no
    // image attribute or the file belongs to another drawing
    EXPECT_EQ(
        "#1=X('$$SXF_G_$$ATRF$$13$$D0PL0011.SAF',1);\n"
        "#2=X('$$SXF_G_$$ATRF$$20$$D0PL0012.SAF',1);\n"
        "#3=X('$$SXF_G_$$ATRF$$20$$D0PL0013.SAF',1);\n",
        tmpCopy(object));
    EXPECT_EQ(3, attributes);
    EXPECT_EQ(0, rasters);
    ASSERT_TRUE(reader.searchSXFAttributeFile(object, "SAF"));
    const std::vector<RefFile> files = refFiles(object);
    ASSERT_EQ(1u, files.size());  // the other drawing's file is not copied
    EXPECT_EQ(1, files[0].kind);
    EXPECT_EQ("D0PL0011.SAF", files[0].fileName);
    EXPECT_NE(std::string::npos, rz::test::readFile(files[0].path).find("sxfFile=\"D0PL001Z.P21\""));
}

TEST_F(STEPFileReaderTest, AttributeFileWithoutSaf) {
    write("D1.ATR", "<x file=\"d1.sfc\" other=\"D1.SFC\"/>\r\nno name here\r\n");
    IRoroz* object = drawing(write("D1.SFC", "a \\'$$RASTER$$r1.tif\\'\n"), "D0PL001Z.SFC");
    Reader reader(object);
    ASSERT_TRUE(reader.isIncludeRefFile());
    ASSERT_TRUE(reader.searchSXFAttributeFile(object, "ATR"));
    const std::vector<RefFile> files = refFiles(object);
    ASSERT_EQ(1u, files.size());
    EXPECT_EQ(1, files[0].kind);
    EXPECT_EQ("D0PL001Z.ATR", files[0].fileName);
    // the first occurrence of the drawing's old name in each line
    EXPECT_EQ("<x file=\"D0PL001Z.SFC\" other=\"D1.SFC\"/>\r\nno name here\r\n", rz::test::readFile(files[0].path));

    // a drawing without the raster role gets one with a copy of itself
    IRoroz* bare = drawing(write("D2.SFC", "plain\n"), "D0PL002Z.SFC");
    write("D2.ATR", "D2.SFC\n");
    Reader plain(bare);
    ASSERT_TRUE(plain.searchSXFAttributeFile(bare, "ATR"));
    EXPECT_EQ("plain\n", tmpCopy(bare));
    EXPECT_EQ(1u, refFiles(bare).size());
    EXPECT_FALSE(plain.searchSXFAttributeFile(drawing(write("D3.SFC", "x"), "D0PL003Z.SFC"), "ATR"));
}

TEST_F(STEPFileReaderTest, CopiesShareTheAttributeDocuments) {
    write("D1.SAF", kSaf);
    IRoroz* object = drawing(write("D1.SFC", "b \\'$$ATRF$$12\\',1\n"), "D0PL001Z.SFC");
    auto* original = new Reader(object);
    ASSERT_TRUE(original->isIncludeRefFileSXF3());
    Reader copy(*original);
    Reader assigned(object);
    assigned = *original;
    delete original;
    copy.setDrawSaveVer("3.0");
    copy.setSafFileExist(true);
    int rasters = 0;
    int attributes = 0;
    ASSERT_TRUE(copy.writeMulti(rasters, attributes));
    EXPECT_EQ((Pairs{{"PIC1.JPG", "D0PL0011.JPG"}}), recorded(object));
    ASSERT_TRUE(assigned.searchSXFAttributeFile(object, "SAF"));
}

}  // namespace
