#include "CSxfDrawingInfo.h"

#include <testkit/testkit.h>
#include <win32/mbstring.h>

#include <string>
#include <vector>

namespace {

TEST(CSxfDrawingInfo, SetSheetSettlesSizeAndWhetherItIsListed) {
    struct Case {
        const char* name;
        int kind, orientation, width, height;
        std::vector<std::string> table;  // empty: the built-in one
        const char* sizeName;
        int storedKind, storedOrientation, storedWidth, storedHeight, notListed;
    };
    const std::vector<std::string> b4 = {"B4 257 364"};
    const Case cases[] = {
        {"A3 portrait", 3, 0, 0, 0, {}, "A3", 3, 0, 297, 420, 0},
        {"A3 landscape", 3, 1, 0, 0, {}, "A3", 3, 1, 420, 297, 0},
        {"A0 takes its sides, not the record's", 0, 1, 5, 5, {}, "A0", 0, 1, 1189, 841, 0},
        {"free size not listed", 9, 1, 500, 300, {}, "FREE", 9, 1, 500, 300, 1},
        {"free size of A1 sides", 9, 0, 594, 841, {}, "FREE", 9, 0, 594, 841, 0},
        {"kind 7 is A1 with the record's sides", 7, 1, 700, 500, {}, "A1", 1, 1, 700, 500, 1},
        {"orientation 5 is 1", 2, 5, 0, 0, {}, "A2", 2, 1, 594, 420, 0},
        {"caller's B4 row: A4 not listed", 4, 0, 0, 0, b4, "A4", 4, 0, 210, 297, 1},
        {"caller's B4 row: 364 x 257 listed", 9, 1, 364, 257, b4, "FREE", 9, 1, 364, 257, 0},
        {"rows without three words pass", 9, 1, 10, 20, {"X 10", "Y 10 20 30", "Z 20 10"}, "FREE", 9, 1, 10, 20, 0},
    };
    for (const Case& c : cases) {
        CSxfDrawingInfo info;
        if (!c.table.empty()) info.SetSheetSizeTable(c.table);
        info.SetSheet("sheet", c.kind, c.orientation, c.width, c.height);
        EXPECT_EQ(info.m_sheetName, "sheet") << c.name;
        EXPECT_EQ(info.m_sheetSizeName, c.sizeName) << c.name;
        EXPECT_EQ(info.m_sheetSizeKind, c.storedKind) << c.name;
        EXPECT_EQ(info.m_sheetOrientation, c.storedOrientation) << c.name;
        EXPECT_EQ(info.m_sheetWidth, c.storedWidth) << c.name;
        EXPECT_EQ(info.m_sheetHeight, c.storedHeight) << c.name;
        EXPECT_EQ(info.m_sheetSizeNotListed, c.notListed) << c.name;
    }
    CSxfDrawingInfo fresh;
    EXPECT_EQ(fresh.m_sheetSizeName, "A1");
    EXPECT_EQ(fresh.m_sheetWidth, 841);
    EXPECT_EQ(fresh.m_sheetHeight, 594);
}

TEST(CSxfDrawingInfo, CheckTextCharactersListsEveryMachineDependentCharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> table;  // empty: the built-in one
        const char* characters;          // null: the text is not recorded
    };
    const Case cases[] = {
        {"circled one and half-width katakana", "a①bｱ", {}, "①,ｱ"},
        {"repeats are listed", "①①", {}, "①,①"},
        {"ordinary text", "表示ABC", {}, nullptr},
        {"IBM extension", "髙", {}, "髙"},
        {"0x5C trail byte is no match for ASCII rows", "表", {"0x5c-0x5c"}, nullptr},
        {"caller's row like the built-in one", "ｱ", {"0xa1-0xdf"}, "ｱ"},
        {"bounds of different widths read otherwise", "ｱ", {"0x00a1-0xdf"}, nullptr},
        {"row without a dash matches nothing", "ｱ", {"0xa1"}, nullptr},
        {"lead byte at the end of the text", std::string("x\x87"), {"0x87-0x87"}, "\x87"},
    };
    for (const Case& c : cases) {
        CSxfDrawingInfo info;
        if (!c.table.empty()) info.SetCodeRangeTable(c.table);
        info.CheckTextCharacters(c.text);
        EXPECT_EQ(info.HasMachineDependentCharacters(c.text), c.characters != nullptr) << c.name;
        if (!c.characters) {
            EXPECT_TRUE(info.m_machineDependentTexts.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(info.m_machineDependentTexts.size(), 1u) << c.name;
        EXPECT_EQ(info.m_machineDependentTexts[0], c.text) << c.name;
        EXPECT_EQ(info.m_machineDependentCharacters[0], c.characters) << c.name;
    }
}

TEST(CSxfDrawingInfo, MarkersAtTheStartOfFigureNames) {
    std::string folder = rz::test::makeTempDir("markers");
    rz::test::writeFile(folder + "/MAP1.TIF", "x");
    CSxfDrawingInfo info;
    info.SetFilePath(folder + "/plan.sfc");
    info.ParseMarkers("$$RASTER$$map1.tif");
    info.ParseMarkers("$$RASTER$$missing.tif");
    info.ParseMarkers("name$$RASTER$$other.tif");
    info.ParseMarkers("$$ATRU$$1$$緯度$$35.5$$経度$$139.75$$画像$$photo.jpg$$x");
    info.ParseMarkers("$$ATRU$$2$$緯度$$abc");
    info.ParseMarkers("$$ATRF$$10");
    info.ParseMarkers("$$ATRF$$10");

    const std::string upper = rz::mbUpper(folder);
    EXPECT_EQ(info.m_rasterNames, (std::vector<std::string>{upper + "/MAP1.TIF", upper + "/MISSING.TIF",
                                                            upper + "/PHOTO.JPG$$X"}));
    EXPECT_EQ(info.m_rasterExists, (std::vector<char>{1, 0, 0}));
    EXPECT_EQ(info.m_rasterKinds, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(info.m_latitudes, (std::vector<double>{35.5, 0.0}));
    EXPECT_EQ(info.m_longitudes, (std::vector<double>{139.75}));
    EXPECT_EQ(info.m_attributeIds, (std::vector<std::string>{"10", "10"}));
    EXPECT_TRUE(info.m_atruSeen);
    EXPECT_TRUE(info.m_atrfSeen);
    EXPECT_FALSE(info.m_atrsSeen);
    EXPECT_EQ(info.GetAttributeFilePath(), folder + "/plan.SAF");
}

TEST(CSxfDrawingInfo, VersionFallsBackOnTheMarkersSeen) {
    CSxfDrawingInfo info;
    EXPECT_EQ(info.GetVersion(), "2.0");
    info.m_version.clear();
    EXPECT_EQ(info.GetVersion(), "2.0");
    info.ParseMarkers("$$ATRS$$title");
    EXPECT_EQ(info.GetVersion(), "3.0");
    info.m_version = "3.1";
    EXPECT_EQ(info.GetVersion(), "3.1");
    // Without a folder there is no attribute file, even after "$$ATRF$$".
    info.SetFilePath("plan.sfc");
    info.ParseMarkers("$$ATRF$$1");
    EXPECT_EQ(info.GetAttributeFilePath(), "");
}

}  // namespace
