/*
 * Checks two jobs of CommonFunction: reading a boundary coordinate from an index document, and
 * filling a web map template from four coordinates. For the first, the schema master turns a
 * special number into an item name, and the document is searched for an element of that name. For
 * the second, the fixture registers a common master, which supplies the zoom, and keeps template
 * and page in the process's temporary folder. The page tests then search the written text, or
 * check that no page was written.
 */
#include "ObjectModelFixture.h"

#include <brume/BrumeException.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <testkit/testkit.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <win32/fileapi.h>

#include <memory>
#include <string>

namespace {

// Specials 29 to 32 name the boundary items; 33 names an item that the document lacks, 34 one
// that holds an element instead of text.
const char* const kSchema = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><セクション/><スペシャル/></項目></example>
  <項目><項目名>西側境界座標経度</項目名><セクション>1</セクション><スペシャル>29</スペシャル></項目>
  <項目><項目名>東側境界座標経度</項目名><セクション>1</セクション><スペシャル>30</スペシャル></項目>
  <項目><項目名>北側境界座標緯度</項目名><セクション>1</セクション><スペシャル>31</スペシャル></項目>
  <項目><項目名>南側境界座標緯度</項目名><セクション>1</セクション><スペシャル>32</スペシャル></項目>
  <項目><項目名>欠けた要素</項目名><セクション>1</セクション><スペシャル>33</スペシャル></項目>
  <項目><項目名>境界座標情報</項目名><セクション>1</セクション><スペシャル>34</スペシャル></項目>
</SCHEMAMST>
)";

// The west longitude occurs twice: 1393000 inside the boundary block and 1200000 later, directly
// under the root. The search is by name at any depth, so document order decides. The south
// latitude is present but has no text.
const char* const kIndex = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<constdata>
  <基礎情報>
    <境界座標情報><西側境界座標経度>1393000</西側境界座標経度><東側境界座標経度>1394500</東側境界座標経度>
      <北側境界座標緯度>354000</北側境界座標緯度><南側境界座標緯度></南側境界座標緯度></境界座標情報>
  </基礎情報>
  <西側境界座標経度>1200000</西側境界座標経度>
</constdata>
)";

// Writes and loads both files anew for each test. A failed load in SetUp() is fatal, so no test
// body runs with a null or empty document.
class CommonFunctionMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string folder = rz::test::makeTempDir("map");
        rz::test::writeFile(folder + "/SCHEMAMST.XML", kSchema);
        rz::test::writeFile(folder + "/INDEX_C.XML", kIndex);
        master = std::make_unique<SchemaMaster>(MASTER_TYPE{4003, MASTER_SCHEMA});
        ASSERT_TRUE(master->load(folder + "/SCHEMAMST.XML", true));
        document.reset(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(document->load(folder + "/INDEX_C.XML", false));
    }

    std::unique_ptr<SchemaMaster> master;
    std::unique_ptr<XmlDOMDocument> document;
};

}  // namespace

TEST_F(CommonFunctionMapTest, CoordinateOfTheFirstElementTheSchemaNames) {
    // Each case passes two lookups. For example, 29 gives 西側境界座標経度 in the schema, and the first
    // element of that name holds 1393000. A miss at either lookup gives an empty string, not an
    // exception.
    const struct {
        unsigned int special;
        const char* expected;
    } cases[] = {
        {29, "1393000"},  // the first of two elements counts
        {30, "1394500"},
        {31, "354000"},
        {32, ""},  // no text
        {33, ""},  // no such element
        {34, ""},  // an element's first child is an element
        {35, ""},  // no schema record
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFunction::getCoordinate(master.get(), document.get(), c.special), std::string(c.expected))
            << c.special;
    }
}

TEST_F(CommonFunctionMapTest, CoordinateNeedsALoadedSchemaMaster) {
    EXPECT_THROW(CommonFunction::getCoordinate(nullptr, document.get(), 29), BrumeException);
    SchemaMaster unloaded(MASTER_TYPE{4003, MASTER_SCHEMA});
    EXPECT_THROW(CommonFunction::getCoordinate(&unloaded, document.get(), 29), BrumeException);
    // A null document is treated like a missing element, unlike a null or unloaded master, which
    // throws.
    EXPECT_EQ(CommonFunction::getCoordinate(master.get(), nullptr, 29), "");
}

// --- the map page ------------------------------------------------------------------------------

namespace {

// Only the $SAKUZULIST line ends with CR LF, the others with LF, so the page shows whether line
// ends are made uniform.
const char* const kTemplate =
    "<html><script>\n"
    "var a = 1;$RETURN\n"
    "var b = 2;\n"
    "$SAKUZULIST\r\n"
    "$QUERYSTRING\n"
    "center($LATITUDE, $LONGITUDE, $Z);\n"
    "</script></html>\n";

const char* const kCommonMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><データ/></masteritem></example>
  <masteritem><対象>媒体保存場所</対象><データ>/data</データ></masteritem>
  <masteritem><対象>地図ズームレベル</対象><データ>14</データ></masteritem>
  <masteritem><対象>地図ズームレベル</対象><データ>9</データ></masteritem>
</CommonMaster>
)";

// Opening of the feature list. Without coordinates "]}];" follows directly, which leaves an empty
// but complete list.
const char* const kHeader = "GSI.ClientMode.sakuzuList = [{\"fileName\":\"\",\"visible\":true,\"features\":[";

// Adds a common master manager to the object model, because setWebMapProperty() is given no master
// and has to find the zoom there.
class CommonFunctionWebMap : public garnox_test::ObjectModelFixture {
protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        masters = add(new CommonMasterManager(MANAGER_TYPE{product, 3}));
        const std::string dir = rz::test::makeTempDir("common");
        rz::test::writeFile(dir + "/COMMONMST.XML", kCommonMaster);
        ASSERT_TRUE(masters->setMasterType(1, dir + "/COMMONMST.XML"));
        temp = CommonFunction::getWindowsTempPath();
        ASSERT_FALSE(temp.empty());
        // No separator is added, since the temporary path already ends with one.
        templatePath = temp + "webmap.htm";
        rz::test::writeFile(templatePath, kTemplate);
        output = templatePath + ".htm";
    }

    // The temporary folder is the process's own: the next test must not find this test's page.
    void TearDown() override {
        // The result is ignored on purpose of the refusal tests: they leave no page, and a missing
        // file is no error here.
        DeleteFileA(output.c_str());
        DeleteFileA(templatePath.c_str());
        ObjectModelFixture::TearDown();
    }

    // Takes west, east, north and south in that order. A failed call is only recorded, as a fatal
    // assertion cannot be used in a function that returns a value. Each call replaces the page of
    // the one before.
    std::string page(const std::string& w, const std::string& e, const std::string& n, const std::string& s) {
        EXPECT_TRUE(CommonFunction::setWebMapProperty(templatePath, output, w, e, n, s));
        return rz::test::readFile(output);
    }

    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    CommonMasterManager* masters = nullptr;
    std::string temp;
    std::string templatePath;
    std::string output;
};

}  // namespace

TEST_F(CommonFunctionWebMap, LinesBoxCentreAndZoomFollowTheGivenCoordinates) {
    const std::string all = page("139.5", "139.75", "35.5", "35.25");
    // Four lines, one for each coordinate, and the rectangle.
    EXPECT_EQ(count(all, "\"type\":\"Feature\""), 5u);
    // Points are written as longitude, then latitude. A longitude becomes a line from latitude 20
    // to 50, and a latitude one from longitude 120 to 160.
    EXPECT_NE(all.find("{\"type\":\"Feature\",\"properties\":{\"_color\":\"#000000\",\"_opacity\":0.5,\"_weight\":3},"
                       "\"geometry\":{\"type\":\"LineString\",\"coordinates\":[[139.5,20],[139.5,50]]}}"),
              std::string::npos);
    EXPECT_NE(all.find("\"coordinates\":[[120,35.25],[160,35.25]]"), std::string::npos);
    // The ring repeats its first corner at the end, as a GeoJSON polygon must. The rectangle is
    // the last feature, so the end of the list follows it.
    EXPECT_NE(all.find("\"_fillColor\":\"#ff9900\",\"_fillOpacity\":0.5},\"geometry\":{\"type\":\"Polygon\","
                       "\"coordinates\":[[[139.5,35.5],[139.75,35.5],[139.75,35.25],[139.5,35.25],[139.5,35.5]]]}}]}];"),
              std::string::npos);
    // The first zoom record of the common master, though not its first record.
    EXPECT_NE(all.find("GSI.ClientMode.queryString = \"ll=35.375,139.625&z=14&base=std&hc=hifcb&vs=c0j0l0u0\""),
              std::string::npos);
    // The centre is the mean of each pair: (35.5 + 35.25) / 2 = 35.375 and (139.5 + 139.75) / 2 =
    // 139.625.
    EXPECT_NE(all.find("center(35.375, 139.625, 14);"), std::string::npos);
    // "$RETURN" joins its line with the next; every line ends with CR LF.
    EXPECT_NE(all.find("var a = 1;var b = 2;\r\n"), std::string::npos);
    EXPECT_EQ(all.find('$'), std::string::npos);
    // Equal counts mean that no LF stands without its CR.
    EXPECT_EQ(count(all, "\n"), count(all, "\r\n"));

    // One longitude and one latitude are enough for a centre, which is then that very point, but
    // not for a rectangle.
    const std::string westNorth = page("139.5", "", "35.5", "");
    EXPECT_EQ(count(westNorth, "\"type\":\"Feature\""), 2u);
    EXPECT_EQ(westNorth.find("Polygon"), std::string::npos);
    EXPECT_NE(westNorth.find("ll=35.5,139.5&z=14"), std::string::npos);

    // Without any latitude there is no centre, so the fixed view 33.00, 138.50 with zoom 10 is
    // used instead of the master's 14.
    const std::string longitudes = page("139.5", "139.75", "", "");
    EXPECT_EQ(count(longitudes, "\"type\":\"Feature\""), 2u);
    EXPECT_NE(longitudes.find("\"_color\":\"#ff0000\""), std::string::npos);
    EXPECT_NE(longitudes.find("ll=33.00,138.50&z=10&"), std::string::npos);

    const std::string none = page("", "", "", "");
    EXPECT_NE(none.find(std::string(kHeader) + "]}];\r\n"), std::string::npos);
    // With no coordinate at all the query string is left out, while the centre call still gets the
    // fixed view.
    EXPECT_EQ(none.find("queryString"), std::string::npos);
    EXPECT_NE(none.find("center(33.00, 138.50, 10);"), std::string::npos);
}

TEST_F(CommonFunctionWebMap, DeliveredTextNeverReachesTheScript) {
    const std::string hostile = "139\"]}];alert(1);//";
    // Two of the four values are numbers. 1.395E2 is parsed and written again as 139.5; the other
    // two are dropped, each with its own log line, and the page is still made.
    const std::string text = page(hostile, "1.395E2", "abc", "35.25");
    EXPECT_EQ(text.find("alert"), std::string::npos);
    EXPECT_EQ(text.find("abc"), std::string::npos);
    EXPECT_NE(text.find("[[139.5,20],[139.5,50]]"), std::string::npos);  // re-formatted number
    EXPECT_EQ(count(text, "\"type\":\"Feature\""), 2u);
    EXPECT_EQ(logLinesWith("地図に表示できない座標を除きました。").size(), 2u);
}

TEST_F(CommonFunctionWebMap, RefusalsWriteNothing) {
    EXPECT_FALSE(CommonFunction::setWebMapProperty(temp + "missing.htm", output, "1", "2", "3", "4"));
    EXPECT_FALSE(rz::test::fileExists(output));
    // Only inside the temporary folder.
    const std::string elsewhere = rz::test::makeTempDir("medium") + "/webmap.htm.htm";
    // Makes sure that the folder really lies outside the temporary one; otherwise the refusal
    // below would prove nothing.
    ASSERT_NE(elsewhere.compare(0, temp.size(), temp), 0);
    EXPECT_FALSE(CommonFunction::setWebMapProperty(templatePath, elsewhere, "1", "2", "3", "4"));
    EXPECT_FALSE(rz::test::fileExists(elsewhere));
    // This path begins with the temporary folder as text, but ".." leads out of it, so comparing
    // the beginning is not enough.
    EXPECT_FALSE(CommonFunction::setWebMapProperty(templatePath, temp + "../webmap.htm.htm", "1", "2", "3", "4"));

    // Without its common master the zoom cannot be read: nothing is written.
    ASSERT_TRUE(masters->unload());
    EXPECT_FALSE(CommonFunction::setWebMapProperty(templatePath, output, "139.5", "", "35.5", ""));
    EXPECT_FALSE(rz::test::fileExists(output));
    // Two longitudes give no centre, so the fixed zoom is used and the unloaded master is not
    // needed.
    EXPECT_TRUE(CommonFunction::setWebMapProperty(templatePath, output, "139.5", "139.6", "", ""));
}
