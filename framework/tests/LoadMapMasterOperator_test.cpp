// The load map: guideline entries of a management file by name, DTD version and folder, by a
// filter record, and through the product's item-check master; the latest guideline base name.
#include "ProductMasterFixture.h"

#include <garnox/CommonMasterManager.h>
#include <garnox/LoadMapMasterOperator.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>

#include <win32/fileapi.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using garnox_test::loadMaster;
using garnox_test::texts;

namespace {

// R1 and R2 differ in DTD version and folder (R1's written as a Windows path); R3 is written in
// lower case with a short first base name; R4 stands outside every standard; R5 has no key;
// R6 names a class that the work definition does not know.
const char* const kLoadMap = R"(<loadmap>
  <example><loadmapitem><管理ファイル名/><DTDファイル名/><DTDバージョン/><フォルダ名/><SPEC_CLASS/><SPEC_KEY/><CONTROL_NAME/><RULE_ID/><適用要領基準/></loadmapitem></example>
  <loadmapitem><管理ファイル名>INDEX_C.XML</管理ファイル名><DTDファイル名>INDEX_C05.DTD</DTDファイル名><DTDバージョン>05</DTDバージョン>
    <フォルダ名>ROOT\ICON</フォルダ名><SPEC_CLASS>工事/土木/道路</SPEC_CLASS><SPEC_KEY>KEY-A</SPEC_KEY><CONTROL_NAME>INDEX_C.XML</CONTROL_NAME><RULE_ID>1</RULE_ID>
    <適用要領基準>土木要領200406-01</適用要領基準><適用要領基準>土木要領200805-01</適用要領基準><適用要領基準>土木要領200805-02</適用要領基準><適用要領基準>土木要領200805</適用要領基準></loadmapitem>
  <loadmapitem><管理ファイル名>INDEX_C.XML</管理ファイル名><DTDファイル名>INDEX_C04.DTD</DTDファイル名><DTDバージョン>04</DTDバージョン>
    <フォルダ名>ICON</フォルダ名><SPEC_CLASS>工事/土木/道路</SPEC_CLASS><SPEC_KEY>KEY-B</SPEC_KEY><CONTROL_NAME>INDEX_C.XML</CONTROL_NAME><RULE_ID>1</RULE_ID>
    <適用要領基準>土木要領200805</適用要領基準><適用要領基準>土木要領200805-01</適用要領基準></loadmapitem>
  <loadmapitem><管理ファイル名>index_c.xml</管理ファイル名><DTDバージョン>05</DTDバージョン><フォルダ名>OTHER</フォルダ名>
    <SPEC_CLASS>工事/土木/河川</SPEC_CLASS><SPEC_KEY>KEY-R</SPEC_KEY><CONTROL_NAME>RIVER.XML</CONTROL_NAME><RULE_ID>2</RULE_ID>
    <適用要領基準>短い</適用要領基準><適用要領基準>河川要領201001</適用要領基準></loadmapitem>
  <loadmapitem><管理ファイル名>INDEX_C.XML</管理ファイル名><DTDバージョン>05</DTDバージョン><フォルダ名>ICON</フォルダ名>
    <SPEC_CLASS>基準外/基準外/基準外</SPEC_CLASS><SPEC_KEY/><CONTROL_NAME>INDEX_C.XML</CONTROL_NAME><RULE_ID>0</RULE_ID></loadmapitem>
  <loadmapitem><管理ファイル名>INDEX_C.XML</管理ファイル名><DTDバージョン>05</DTDバージョン><フォルダ名>ICON</フォルダ名>
    <SPEC_CLASS>工事/土木/道路</SPEC_CLASS><CONTROL_NAME>PHOTO.XML</CONTROL_NAME><RULE_ID>3</RULE_ID><適用要領基準>X</適用要領基準></loadmapitem>
  <loadmapitem><管理ファイル名>DRAWING.XML</管理ファイル名><SPEC_CLASS>工事/土木/未知</SPEC_CLASS><SPEC_KEY>KEY-Z</SPEC_KEY><CONTROL_NAME>DRAWING.XML</CONTROL_NAME></loadmapitem>
</loadmap>)";

const char* const kWorkdef = R"(<workdef>
  <example><work><class_a/><class_b/><class_c/><spec id=""/></work></example>
  <work><class_a>工事</class_a><class_b>土木</class_b><class_c>道路</class_c><spec id="1">SPECDEF_ROAD.XML</spec></work>
  <work><class_a>工事</class_a><class_b>土木</class_b><class_c>河川</class_c><spec id="2">SPECDEF_RIVER.XML</spec></work>
</workdef>)";

const char* const kRoad = R"(<specdef ministry="国土交通省">
  <example><spec><key/><control_name/></spec></example>
  <specs>
    <spec><key>KEY-A</key><control_name>INDEX_C.XML</control_name></spec>
    <spec><key>KEY-B</key><control_name>INDEX_C.XML</control_name></spec>
    <spec><key>KEY-P</key><control_name>PHOTO.XML</control_name></spec>
  </specs>
  <spec_info key="KEY-A"><name>要領A</name><date>2004/06</date></spec_info>
  <spec_info key="KEY-B"><name>要領B</name><date>2010/04</date></spec_info>
  <spec_info key="KEY-P"><name>要領P</name><date>2004/06</date></spec_info>
</specdef>)";

const char* const kRiver = R"(<specdef ministry="国土交通省">
  <example><spec><key/><control_name/></spec></example>
  <specs><spec><key>KEY-R</key><control_name>RIVER.XML</control_name></spec></specs>
</specdef>)";

// Admits the road guidelines of INDEX_C.XML and PHOTO.XML announced 2004/06.
const char* const kItemCheck = R"(<itemcheck>
  <example><masteritem><対象/><条件/></masteritem></example>
  <masteritem><対象>/工事/土木/道路</対象><条件>PHOTO.XML/2004/06</条件><条件>index_c.xml/2004/06</条件></masteritem>
</itemcheck>)";

const char* const kXmlHead = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

void writeMasterFile(const std::string& path, const std::string& xml) {
    ASSERT_TRUE(rz::createFolderTree(path.substr(0, path.rfind('/'))));
    rz::test::writeFile(path, kXmlHead + xml);
}

// "file|base" per entry.
std::vector<std::string> describe(const std::vector<SPEC_INFO>& entries) {
    std::vector<std::string> out;
    for (const SPEC_INFO& e : entries) out.push_back(e.specKey + "|" + e.controlName + "|" + e.baseName);
    return out;
}

const std::string R1 = "KEY-A|INDEX_C.XML|土木要領200805-02";
const std::string R2 = "KEY-B|INDEX_C.XML|土木要領200805-01";
const std::string R3 = "KEY-R|RIVER.XML|短い";
const std::string R4 = "|INDEX_C.XML|";
const std::string R5 = "|PHOTO.XML|X";
const std::string R6 = "KEY-Z|DRAWING.XML|";

// Products of their own: 4307 knows its guideline catalogue (manager 3 with the work
// definition and the guideline-definition masters in its master folder); 4308 has none.
class GarnoxLoadMap : public ::testing::Test {
protected:
    static constexpr unsigned int kProduct = 4307;
    static constexpr unsigned int kBareProduct = 4308;

    static void SetUpTestSuite() {
        const std::string folder = CoreMain::getMasterPath(kProduct);
        writeMasterFile(folder + "/WORKDEF.XML", kWorkdef);
        writeMasterFile(folder + "/SPEC/SPECDEF_ROAD.XML", kRoad);
        writeMasterFile(folder + "/SPEC/SPECDEF_RIVER.XML", kRiver);
        auto* manager = new CommonMasterManager(MANAGER_TYPE{kProduct, 3});
        manager->setMasterType(4, folder + "/WORKDEF.XML");
        CoreMain::getInstance()->appendManager(MANAGER_TYPE{kProduct, 3}, manager);
    }

    void SetUp() override {
        use(kProduct);
        std::remove(itemCheckPath(kProduct).c_str());
        std::remove(itemCheckPath(kBareProduct).c_str());
    }

    void TearDown() override { CoreMain::getInstance()->setActiveProductID(0); }

    void use(unsigned int product) {
        CoreMain::getInstance()->setActiveProductID(product);
        op.reset();
        master = loadMaster(3, kLoadMap, product);
        op = std::make_unique<LoadMapMasterOperator>(master.get(), false);
        ASSERT_TRUE(op->initData());
    }

    static std::string itemCheckPath(unsigned int product) {
        return CoreMain::getMasterPath(product) + "/CONF/ITEMCHECK.XML";
    }

    std::unique_ptr<IMaster> master;
    std::unique_ptr<LoadMapMasterOperator> op;
};

SPEC_INFO filter(const char* specClass, const char* specKey, const char* baseName = "", const char* folder = "") {
    SPEC_INFO f;
    f.specClass = specClass;
    f.specKey = specKey;
    f.baseName = baseName;
    f.folderName = folder;
    return f;
}

}  // namespace

TEST_F(GarnoxLoadMap, EntriesOfAManagementFile) {
    struct Case {
        const char *file, *version, *folder;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", "", "", {}},
        {"", "05", "ICON", {}},
        {"INDEX_C.XML", "", "", {R1, R2, R3, R4, R5}},
        // the folder is compared only when a DTD version is given
        {"INDEX_C.XML", "", "NOPE", {R1, R2, R3, R4, R5}},
        {"index_c.xml", "05", "", {R1, R3, R4, R5}},
        {"INDEX_C.XML", "05", "icon", {R1, R4, R5}},
        {"INDEX_C.XML", "04", "ROOT", {}},
        {"INDEX_C.XML", "06", "", {}},
        {"INDEX_C.XM", "", "", {}},
    };
    for (const Case& c : cases) {
        std::vector<SPEC_INFO> out;
        EXPECT_EQ(op->getSpecInfo(out, c.file, c.version, c.folder), c.expected.size()) << c.file << "/" << c.version;
        EXPECT_EQ(describe(out), c.expected) << c.file << "/" << c.version << "/" << c.folder;
    }

    std::vector<SPEC_INFO> out(2);
    EXPECT_EQ(op->getSpecInfo(out, "", "", ""), 2u);
    ASSERT_EQ(op->getSpecInfo(out, "INDEX_C.XML", "05", "ICON"), 5u);
    const SPEC_INFO& first = out[2];
    const std::vector<std::string> fields{first.fileName, first.dtdFileName, first.dtdVersion, first.folderName,
                                          first.specClass, first.specKey, first.controlName, first.ruleID,
                                          first.baseName, first.otherText};
    EXPECT_EQ(fields, (std::vector<std::string>{"INDEX_C.XML", "INDEX_C05.DTD", "05", "ROOT\\ICON", "工事/土木/道路",
                                                "KEY-A", "INDEX_C.XML", "1", "土木要領200805-02", ""}));
    EXPECT_EQ(texts(first.baseNameList), (std::vector<std::string>{"土木要領200406-01", "土木要領200805-01",
                                                                    "土木要領200805-02", "土木要領200805"}));
    EXPECT_TRUE(first.otherList.empty());

    EXPECT_TRUE(op->IsBaseSpacName(out[2], "土木要領200805"));
    EXPECT_FALSE(op->IsBaseSpacName(out[2], "土木要領20080"));
    EXPECT_TRUE(op->IsBaseSpacName(out[4], "x"));
    EXPECT_FALSE(op->IsBaseSpacName(out[3], ""));
}

TEST_F(GarnoxLoadMap, EntriesByFilter) {
    struct Case {
        const char* name;
        SPEC_INFO filter;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"empty filter: every record", SPEC_INFO(), {R1, R2, R3, R4, R5, R6}},
        {"class and key", filter("工事/土木/道路", "key-a"), {R1}},
        {"class only", filter("工事/土木/道路", ""), {R1, R2, R5}},
        {"base name: the filter's text", filter("", "", "x"), {"|PHOTO.XML|x"}},
        {"base name listed by two",
         filter("工事/土木/道路", "", "土木要領200805"),
         {"KEY-A|INDEX_C.XML|土木要領200805", "KEY-B|INDEX_C.XML|土木要領200805"}},
        {"base name nobody lists", filter("", "", "土木要領209912"), {}},
        {"folder as written", filter("", "", "", "ICON"), {R2, R4, R5}},
        {"folder path", filter("", "", "", "root\\icon"), {R1}},
    };
    for (const Case& c : cases) {
        std::vector<SPEC_INFO> out;
        SPEC_INFO f = c.filter;
        EXPECT_EQ(op->getSpecInfo(out, f), c.expected.size()) << c.name;
        EXPECT_EQ(describe(out), c.expected) << c.name;
        // without the item-check file the filter is all there is
        std::vector<SPEC_INFO> filtered;
        EXPECT_EQ(op->getSpecInfoFilterAri(filtered, f), c.expected.size()) << c.name;
        EXPECT_EQ(describe(filtered), c.expected) << c.name;
    }
}

TEST_F(GarnoxLoadMap, ItemCheckMasterWithholdsEntries) {
    writeMasterFile(itemCheckPath(kProduct), kItemCheck);
    SPEC_INFO all;
    std::vector<SPEC_INFO> out;
    // R1 is admitted by its date, R4 stands outside the standards, R5 has no key; R2 (another
    // date), R3 (no record for its class) and R6 (a class the catalogue lacks) are withheld
    EXPECT_EQ(op->getSpecInfoFilterAri(out, all), 3u);
    EXPECT_EQ(describe(out), (std::vector<std::string>{R1, R4, R5}));

    // read again whenever the file changes, even with its size and modification time as before
    const auto written = std::filesystem::last_write_time(itemCheckPath(kProduct));
    writeMasterFile(itemCheckPath(kProduct), replaced(kItemCheck, "index_c.xml/2004/06", "index_c.xml/2004/07"));
    std::filesystem::last_write_time(itemCheckPath(kProduct), written);
    for (int query = 0; query < 2; ++query) {
        LoadMapMasterOperator other(master.get(), false);
        ASSERT_TRUE(other.initData());
        out.clear();
        EXPECT_EQ(other.getSpecInfoFilterAri(out, all), 2u) << query;
        EXPECT_EQ(describe(out), (std::vector<std::string>{R4, R5})) << query;
    }
    writeMasterFile(itemCheckPath(kProduct), "<itemcheck><masteritem><対象>x</対象></masteritem></itemcheck>");
    out.clear();
    EXPECT_EQ(op->getSpecInfoFilterAri(out, all), 6u);
    writeMasterFile(itemCheckPath(kProduct), "<itemcheck><broken>");
    out.clear();
    EXPECT_EQ(op->getSpecInfoFilterAri(out, all), 6u);
    writeMasterFile(itemCheckPath(kProduct), kItemCheck);
    out.clear();
    EXPECT_EQ(op->getSpecInfoFilterAri(out, all), 3u);
    ASSERT_EQ(std::remove(itemCheckPath(kProduct).c_str()), 0);
    out.clear();
    EXPECT_EQ(op->getSpecInfoFilterAri(out, all), 6u) << "a removed file withholds nothing";
}

// Operators on several threads query the one item-check master read from the file at once.
TEST_F(GarnoxLoadMap, ItemCheckMasterServesQueriesOfSeveralThreads) {
    writeMasterFile(itemCheckPath(kProduct), kItemCheck);
    std::vector<std::vector<std::string>> seen(4);
    std::vector<std::thread> threads;
    for (auto& entries : seen) {
        threads.emplace_back([this, &entries] {
            LoadMapMasterOperator mine(master.get(), false);
            if (!mine.initData()) return;
            for (int query = 0; query < 20; ++query) {
                std::vector<SPEC_INFO> out;
                SPEC_INFO all;
                mine.getSpecInfoFilterAri(out, all);
                const std::vector<std::string> described = describe(out);
                if (query == 0 || described != entries) entries.insert(entries.end(), described.begin(), described.end());
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const auto& entries : seen) EXPECT_EQ(entries, (std::vector<std::string>{R1, R4, R5}));
}

TEST_F(GarnoxLoadMap, CatalogueFailuresReachTheCaller) {
    use(kBareProduct);
    writeMasterFile(itemCheckPath(kBareProduct), kItemCheck);
    SPEC_INFO outside = filter("基準外/基準外/基準外", "");
    std::vector<SPEC_INFO> out;
    EXPECT_EQ(op->getSpecInfoFilterAri(out, outside), 1u);
    SPEC_INFO road = filter("工事/土木/道路", "KEY-A");
    EXPECT_THROW(op->getSpecInfoFilterAri(out, road), BrumeException);

    // records not collected, or another master
    LoadMapMasterOperator fresh(master.get(), false);
    EXPECT_THROW(fresh.getSpecInfo(out, "INDEX_C.XML", "", ""), BrumeException);
    EXPECT_THROW(LoadMapMasterOperator(loadMaster(13, kLoadMap).get(), false), BrumeException);
}

TEST(GarnoxLoadMapLatest, LatestBaseName) {
    struct Case {
        const char* name;
        std::vector<std::string> values;
        const char* latest;
    };
    const Case cases[] = {
        {"revisions", {"要領200406-01", "要領200805-01", "要領200805-02"}, "要領200805-02"},
        {"a revision beats none", {"要領200805", "要領200805-01"}, "要領200805-01"},
        {"none loses to a revision", {"要領200805-01", "要領200805"}, "要領200805-01"},
        {"later date without revision", {"要領200805-09", "要領200901"}, "要領200901"},
        {"ties keep the earlier", {"A要領200805", "B要領200805"}, "A要領200805"},
        {"short first stays", {"短い", "要領209912-99"}, "短い"},
        {"short later ignored", {"要領200805-01", "X"}, "要領200805-01"},
        {"none", {}, ""},
    };
    for (const Case& c : cases) {
        std::string records;
        for (const std::string& v : c.values) records += "<適用要領基準>" + v + "</適用要領基準>";
        auto master = loadMaster(3, "<m><example><loadmapitem/></example><loadmapitem>" + records +
                                        "</loadmapitem></m>");
        LoadMapMasterOperator op(master.get(), false);
        ASSERT_TRUE(op.initData());
        MasterData record = op.indexOf(1);
        EXPECT_EQ(op.getLatestSpacName(record), c.latest) << c.name;
    }
}
