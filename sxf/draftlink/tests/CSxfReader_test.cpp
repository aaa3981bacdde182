#include "CSxfReader.h"
#include "DraftlinkFixtures.h"

#include <testkit/testkit.h>
#include <win32/mbstring.h>

#include <string>
#include <vector>

namespace {

using fixture::P21;
using fixture::Sfc;

const std::vector<std::string> kAttributeTexts = {"P$$Q", "C", "T", "A", "X$$Y$$Z", "S", "K", "R", "O"};

// The same drawing in both forms: layers, a composite curve, a raster figure with a text holding
// machine-dependent characters and two leaders, a user-attribute figure, a figure without a name,
// and a sheet with a dimension, a balloon (feature-comment form only), a hatch and a "表" text.
Sfc sfcDrawing() {
    Sfc d;
    d.layer("S-TTL").layer("D-BMK-1").layer("表層");
    d.line().line().curve();
    d.text("a①bｱ").label(0, "①off").label(1, "①on").figure("$$RASTER$$map1.tif");
    d.line().figure("$$ATRU$$1$$緯度$$35.5$$経度$$139.75$$画像$$photo.jpg");
    d.text("①hidden").figure("");
    d.dimension("①12").balloon(1, "ｱ").hatch(5, "(6)").hatch(7, "()").text("表①").text("plain");
    d.attribute(kAttributeTexts, {2024, 5, 1});
    d.sheet("平面図", 3, 0, 0, 0);
    return d;
}

P21 p21Drawing() {
    P21 d;
    int c1 = d.curve();
    int c2 = d.curve();
    int t1 = d.text("a\\X2\\2460\\X0\\b\\X2\\FF71\\X0\\");
    int l1 = d.label("\\X2\\2460\\X0\\on");
    int f1 = d.figure("$$RASTER$$map1.tif", {t1, l1, d.line()});
    int f2 = d.figure("$$ATRU$$1$$\\X2\\7DEF5EA6\\X0\\$$35.5$$\\X2\\7D4C5EA6\\X0\\$$139.75$$\\X2\\753B50CF\\X0\\$$photo.jpg",
                      {d.line()});
    (void)f1;
    (void)f2;
    int dim = d.dimension("\\X2\\2460\\X0\\12");
    int hatch = d.hatch(c1, c2);
    int t2 = d.text("\\X2\\8868\\X0\\\\X2\\2460\\X0\\");
    int t3 = d.text("plain");
    d.layer("S-TTL", {t1});
    d.layer("D-BMK-1", {l1});
    d.layer("\\X2\\88685C64\\X0\\", {dim});
    d.sheet("A3_vertical", "\\X2\\5E73976256F3\\X0\\", 297, 420, {dim, hatch, t2, t3});
    return d;
}

std::string write(const std::string& folder, const std::string& name, const std::string& text) {
    std::string path = folder + "/" + name;
    rz::test::writeFile(path, text);
    return path;
}

TEST(CSxfReader, ReadsBothFormsInTheLibrarysOrder) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        std::vector<std::string> texts;
        std::vector<std::string> characters;
    };
    const Case cases[] = {
        {"feature comments", "plan.sfc", sfcDrawing().str(),
         {"a①bｱ", "①on", "①12", "ｱ", "表①"}, {"①,ｱ", "①", "①", "ｱ", "①"}},
        {"AP202", "plan.p21", p21Drawing().str(), {"a①bｱ", "①on", "①12", "表①"}, {"①,ｱ", "①", "①", "①"}},
    };
    for (const Case& c : cases) {
        std::string folder = rz::test::makeTempDir("read");
        rz::test::writeFile(folder + "/MAP1.TIF", "tiff");
        CSxfReader reader;
        ASSERT_EQ(reader.Read(write(folder, c.file, c.text), CSxfReader::kReadAll), 0) << c.name;
        const CSxfDrawingInfo& info = reader.Info();
        EXPECT_EQ(info.m_headerTexts[0], "設計") << c.name;
        EXPECT_EQ(info.m_headerTexts[1], "Org") << c.name;
        EXPECT_EQ(info.m_headerTexts[2], "SCADEC_API_Ver3.30$$3.1") << c.name;
        EXPECT_EQ(info.m_headerTexts[3], "CADX") << c.name;
        EXPECT_EQ(info.GetVersion(), "3.1") << c.name;
        EXPECT_EQ(info.m_layerNames, (std::vector<std::string>{"S-TTL", "D-BMK-1", "表層"})) << c.name;
        EXPECT_EQ(info.m_machineDependentTexts, c.texts) << c.name;
        EXPECT_EQ(info.m_machineDependentCharacters, c.characters) << c.name;
        const std::string upper = rz::mbUpper(folder);
        EXPECT_EQ(info.m_rasterNames, (std::vector<std::string>{upper + "/MAP1.TIF", upper + "/PHOTO.JPG"})) << c.name;
        EXPECT_EQ(info.m_rasterExists, (std::vector<char>{1, 0})) << c.name;
        EXPECT_EQ(info.m_rasterKinds, (std::vector<int>{0, 1})) << c.name;
        EXPECT_EQ(info.m_latitudes, (std::vector<double>{35.5})) << c.name;
        EXPECT_EQ(info.m_longitudes, (std::vector<double>{139.75})) << c.name;
        EXPECT_EQ(info.m_sheetName, "平面図") << c.name;
        EXPECT_EQ(info.m_sheetSizeName, "A3") << c.name;
        EXPECT_EQ(info.m_sheetOrientation, 0) << c.name;
        EXPECT_EQ(info.m_sheetWidth, 297) << c.name;
        EXPECT_EQ(info.m_sheetHeight, 420) << c.name;
        EXPECT_TRUE(info.GetAttributeFilePath().empty()) << c.name;
    }
}

TEST(CSxfReader, AttributeFeatureTexts) {
    std::string folder = rz::test::makeTempDir("attr");
    CSxfReader reader;
    ASSERT_EQ(reader.Read(write(folder, "plan.sfc", sfcDrawing().str()), CSxfReader::kReadAll), 0);
    EXPECT_EQ(reader.Info().m_attributeTexts,
              (std::vector<std::string>{"P\r\nQ", "C", "T", "A", "X", "Y$$Z", "S", "K", "2024", "5", "1", "R", "O"}));

    Sfc without = sfcDrawing();
    without.records.erase(without.records.end() - 2);  // the attribute feature
    CSxfReader plain;
    ASSERT_EQ(plain.Read(write(folder, "other.sfc", without.str()), CSxfReader::kReadAll), 0);
    EXPECT_EQ(plain.Info().m_attributeTexts, std::vector<std::string>(13));
}

TEST(CSxfReader, DrawingWithoutSheetKeepsTheDefaultSheet) {
    Sfc d;
    d.layer("L").text("①").figure("fig").text("①after");
    CSxfReader reader;
    ASSERT_EQ(reader.Read(write(rz::test::makeTempDir("nosheet"), "n.sfc", d.str()), CSxfReader::kReadAll), 0);
    const CSxfDrawingInfo& info = reader.Info();
    EXPECT_EQ(info.m_sheetSizeName, "A1");
    EXPECT_EQ(info.m_sheetWidth, 841);
    EXPECT_EQ(info.m_sheetHeight, 594);
    EXPECT_EQ(info.m_sheetOrientation, 1);
    // Only the figure's member was read; the features after the last assembly belong to none.
    EXPECT_EQ(info.m_machineDependentTexts, (std::vector<std::string>{"①"}));
}

TEST(CSxfReader, ResultsOfReadsThatFail) {
    std::string folder = rz::test::makeTempDir("fail");
    std::string text = sfcDrawing().str();
    std::string truncated = text.substr(0, text.find("linear_dim_feature")) + "linear_dim_feature('1',\\'open";
    struct Case {
        const char* name;
        std::string path;
        int result;
    };
    const Case cases[] = {
        {"other extension", write(folder, "plan.dxf", text), 2},
        {"no extension", write(folder, "plan", text), 2},
        {"capital extension", write(folder, "PLAN.SFC", text), 0},
        {"missing file", folder + "/missing.sfc", 5},
        {"not an exchange structure", write(folder, "bad.p21", "hello\r\n"), 5},
        {"truncated inside a string", write(folder, "cut.sfc", truncated), 5},
        {"no data section end", write(folder, "cut2.p21", p21Drawing().str().substr(0, 600)), 5},
        {"zipped drawing without its archive", folder + "/none.sfz", 7},
    };
    for (const Case& c : cases) {
        CSxfReader reader;
        EXPECT_EQ(reader.Read(c.path, CSxfReader::kReadAll), c.result) << c.name;
    }
    // A drawing that breaks off keeps what was read before.
    CSxfReader reader;
    ASSERT_EQ(reader.Read(folder + "/cut.sfc", CSxfReader::kReadAll), 5);
    EXPECT_EQ(reader.Info().m_layerNames.size(), 3u);
    EXPECT_EQ(reader.Info().m_rasterNames.size(), 2u);
}

TEST(CSxfReader, AttributeFileAddsRastersAndCoordinatesOfItsFigures) {
    struct Case {
        const char* name;
        std::string drawingVersion;  // the preprocessor version
        std::string saf;             // empty: no attribute file
        int mode;
        int result;
        std::string version;
        size_t rasters;
        std::vector<double> latitudes;
    };
    const std::string v3 = fixture::saf("3.0", {"10", "99"}, "img.tif", "36.25", "140.5");
    const std::string v2 = fixture::saf("2.0", {"10"}, "img.tif", "36.25", "140.5");
    const std::string nested = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><SxfAttributeXML version=\"2.0\"><SxfAttributeXML version=\"3.0\">"
                               "<Figure id=\"10\"><AttributeSet><Attr name=\"画像\">img.tif</Attr></AttributeSet></Figure>"
                               "</SxfAttributeXML></SxfAttributeXML>";
    const Case cases[] = {
        {"version 3.0 adds the image and the coordinates", "SCADEC_API_Ver3.30$$3.0", v3, 0, 0, "3.0", 1,
         {36.25}},
        {"version 2.0 reads AttrSetRef and adds no image", "SCADEC_API_Ver3.30$$2.0", v2, 0, 0, "2.0", 0, {36.25}},
        {"the file's version when the drawing has none", "SCADEC_API_Ver3.30", v3, 2, 0, "3.0", 1, {36.25}},
        {"the last of nested versions", "SCADEC_API_Ver3.30", nested, 0, 0, "3.0", 1, {}},
        {"a drawing version 3.0 with a 2.0 file reads AttributeSet", "SCADEC_API_Ver3.30$$3.0", v2, 0, 0, "3.0", 0,
         {}},
        {"missing attribute file", "SCADEC_API_Ver3.30$$3.0", "", 0, 1, "3.0", 0, {}},
        {"layer mode does not read it", "SCADEC_API_Ver3.30$$3.0", "", 1, 0, "3.0", 0, {}},
        {"not well-formed", "SCADEC_API_Ver3.30$$3.0", "<SxfAttributeXML><Figure>", 0, 1, "3.0", 0, {}},
    };
    for (const Case& c : cases) {
        std::string folder = rz::test::makeTempDir("saf");
        Sfc d;
        d.version = c.drawingVersion;
        d.layer("L").line().figure("$$ATRF$$10").line().figure("$$ATRF$$11").sheet("s", 1, 1, 0, 0);
        if (!c.saf.empty()) write(folder, "PLAN.saf", c.saf);
        CSxfReader reader;
        ASSERT_EQ(reader.Read(write(folder, "plan.sfc", d.str()), c.mode), c.result) << c.name;
        const CSxfDrawingInfo& info = reader.Info();
        EXPECT_EQ(info.GetVersion(), c.version) << c.name;
        EXPECT_EQ(info.GetAttributeFilePath(), folder + "/plan.SAF") << c.name;
        EXPECT_EQ(info.m_rasterNames.size(), c.rasters) << c.name;
        if (c.rasters) {
            EXPECT_EQ(info.m_rasterNames[0], rz::mbUpper(folder) + "/IMG.TIF") << c.name;
            EXPECT_EQ(info.m_rasterKinds[0], 2) << c.name;
        }
        EXPECT_EQ(info.m_latitudes, c.latitudes) << c.name;
    }
}

TEST(CSxfReader, AttributeFileNamingAnExternalEntityIsNotLoaded) {
    std::string folder = rz::test::makeTempDir("entity");
    write(folder, "secret.txt", "36.25");
    const std::string saf = "<?xml version=\"1.0\"?>\r\n<!DOCTYPE SxfAttributeXML [<!ENTITY s SYSTEM \"" + folder +
                            "/secret.txt\">]>\r\n<SxfAttributeXML version=\"3.0\"><Figure id=\"10\"><AttributeSet>"
                            "<Attr name=\"緯度\">&s;</Attr></AttributeSet></Figure></SxfAttributeXML>\r\n";
    write(folder, "plan.SAF", saf);
    Sfc d;
    d.layer("L").line().figure("$$ATRF$$10").sheet("s", 1, 1, 0, 0);
    CSxfReader reader;
    EXPECT_EQ(reader.Read(write(folder, "plan.sfc", d.str()), CSxfReader::kReadAll), 1);
    EXPECT_TRUE(reader.Info().m_latitudes.empty());
}

TEST(CSxfReader, RenumberHatchMakesTheFirstHatchPointAtOne) {
    auto hatch = [](int outer, std::vector<int32_t> inner) {
        sxf::SxfFeature f;
        f.type = sxf::type::kFillHatching;
        f.outerBoundary = outer;
        f.innerBoundaries = std::move(inner);
        return f;
    };
    CSxfReader reader;
    sxf::SxfFeature text;
    text.type = sxf::type::kText;
    text.outerBoundary = 9;
    reader.RenumberHatch(text);
    EXPECT_EQ(text.outerBoundary, 9);
    sxf::SxfFeature first = hatch(5, {6, 8});
    sxf::SxfFeature second = hatch(7, {});
    reader.RenumberHatch(first);
    reader.RenumberHatch(second);
    EXPECT_EQ(first.outerBoundary, 1);
    EXPECT_EQ(first.innerBoundaries, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(second.outerBoundary, 3);

    CSxfReader atOne;
    sxf::SxfFeature one = hatch(1, {2});
    sxf::SxfFeature later = hatch(7, {});
    atOne.RenumberHatch(one);
    atOne.RenumberHatch(later);
    EXPECT_EQ(one.outerBoundary, 1);
    EXPECT_EQ(later.outerBoundary, 7);
}

TEST(CSxfReader, ZippedDrawingsAreReadFromAFolderThatGoesAway) {
    std::string folder = rz::test::makeTempDir("zipped");
    struct Case {
        const char* name;
        std::string archive;
        std::string member;
        std::string text;
    };
    const Case cases[] = {
        {"feature comments", "plan.sfz", "plan.sfc", sfcDrawing().str()},
        {"AP202", "plan.P2Z", "PLAN.p21", p21Drawing().str()},
    };
    for (const Case& c : cases) {
        std::string archive = folder + "/" + c.archive;
        fixture::writeZip(archive, {{c.member, c.text}, {"MAP1.TIF", "tiff"}});
        CSxfReader reader;
        ASSERT_EQ(reader.Read(archive, CSxfReader::kReadAll), 0) << c.name;
        const CSxfDrawingInfo& info = reader.Info();
        EXPECT_EQ(info.m_layerNames.size(), 3u) << c.name;
        EXPECT_EQ(info.m_sheetSizeName, "A3") << c.name;
        // The raster was seen while its folder was there; its path is not reported.
        EXPECT_TRUE(info.m_rasterNames.empty()) << c.name;
        EXPECT_EQ(info.m_rasterExists, (std::vector<char>{1, 0})) << c.name;
        EXPECT_TRUE(fixture::unpackFolders().empty()) << c.name;
    }
    // Also when the read fails.
    std::string broken = folder + "/broken.sfz";
    fixture::writeZip(broken, {{"broken.sfc", "ISO-10303-21;\r\nHEADER;\r\n"}});
    CSxfReader reader;
    EXPECT_EQ(reader.Read(broken, CSxfReader::kReadAll), 5);
    EXPECT_TRUE(fixture::unpackFolders().empty());
}

}  // namespace
