// The soil-test list check: STLIST.XML validated in memory against the pack's ST0200.DTD,
// its header's required elements, and each test entry against the data folder and data sheet it
// names: value rules, codes of the code master, the folder beside the list, the values of the
// records.
#include "SoilFixture.h"

#include <pedrela/STListFileChecker.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleImpl.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;
using boring_test::message;
using boring_test::Report;
using soil_test::folderRecord;

const char* const kCategory = "STLIST.XMLファイルチェック";

class ListProbe : public pa::STListFileChecker {
public:
    explicit ListProbe(IRule* rule) : pa::STListFileChecker(rule, new CheckErrReporterImpl()) {}
    using pa::STListFileChecker::checkFrom01To03;
    using pa::STListFileChecker::checkFrom0To4;
    using pa::STListFileChecker::checkFrom1To8;
    using pa::STListFileChecker::check0or1;
    using pa::STListFileChecker::checkIdoKeido_Byou;
    using pa::STListFileChecker::checkIdoKeido_Fun;
    using pa::STListFileChecker::checkIdo_Do;
    using pa::STListFileChecker::checkKeido_Do;
    using pa::STListFileChecker::checkSameTag_ShiryouSaishuInfo;
};

using Values = std::map<std::string, std::string>;

// One 試験情報 of the list, the values of `values` replacing those that match BRG0001's records.
std::string testEntry(const Values& values = {}) {
    Values v = {{"地点名", "BOR-1"},       {"フォルダ名", "BRG0001"}, {"経度_度", "139"},      {"経度_分", "45"},
                {"経度_秒", "0"},          {"緯度_度", "35"},         {"緯度_分", "30"},       {"緯度_秒", "0"},
                {"経緯度取得方法", "01"},  {"経緯度読取精度", "1"},   {"測地系", "1"},         {"標高", "12.30"},
                {"試料番号", "S-1"},       {"試料連番", "1"},         {"試料採取情報", "0"},   {"上端深度", "1.00"},
                {"下端深度", "1.50"},      {"試料の状態", "1"},       {"せん断試験条件コード", "UU"}};
    for (const auto& value : values) v[value.first] = value.second;
    const auto e = [&](const char* name) { return std::string("<") + name + ">" + v[name] + "</" + name + ">"; };
    std::string xml = "<試験情報><試験データ><位置情報>";
    for (const char* name : {"地点名", "フォルダ名", "経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒",
                             "経緯度取得方法", "経緯度読取精度", "測地系", "標高"}) {
        xml += e(name);
    }
    xml += "</位置情報><試料情報>";
    for (const char* name : {"試料番号", "試料連番", "試料採取情報", "上端深度", "下端深度", "試料の状態"}) xml += e(name);
    return xml + "</試料情報><試験結果>" + e("せん断試験条件コード") + "</試験結果></試験データ></試験情報>";
}

std::string listXml(const std::vector<std::string>& entries, const std::string& surveyName = "石狩川護岸地質調査",
                    const std::string& doctype = "ST0200.DTD") {
    std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE 土質試験結果一覧表データ SYSTEM \"" + doctype +
                      "\">\r\n<土質試験結果一覧表データ DTD_version=\"2.00\"><標題情報><調査名>" + surveyName +
                      "</調査名><整理年月日>2003-09-30</整理年月日><整理担当者>高橋一郎</整理担当者><調査業者名>株式会社高橋地質"
                      "</調査業者名><発注機関名称>札幌開発建設部</発注機関名称></標題情報>";
    for (const std::string& e : entries) xml += e;
    return xml + "</土質試験結果一覧表データ>\r\n";
}

Report error(const std::string& number, const std::vector<std::string>& values, const char* evaluation = Evaluation::Error) {
    return Report{evaluation, message(kCategory, number, values)};
}

class SoilList : public soil_test::SoilFixture {
protected:
    void SetUp() override {
        SoilFixture::SetUp();
        test = object(5003, ROLE_FOLDER, "TEST", nullptr);
        TreeNode* testNode = test->getTreeMainRef();
        IRoroz* folder = builder->makeRecord(5018, folderRecord("BRG0001"), ROLE_XMLDATA | ROLE_FOLDER, 5018, "BRG0001",
                                             testNode);
        builder->makeRecord(5019,
                            "<各種試験情報><電子データシートファイル名>TS001001.PDF</電子データシートファイル名><試料番号>S-1"
                            "</試料番号><試料採取情報>乱さない試料</試料採取情報><試験上端深度>1.00</試験上端深度><試験下端深度>"
                            "1.50</試験下端深度></各種試験情報>",
                            ROLE_XMLDATA, 5019, "TS001001.PDF", folder->getTreeMainRef());
        writeMediumFile("BORING/TEST/BRG0001/TS001001.PDF", "%PDF");
    }

    // The list object of `name` in BORING/TEST of the medium, with the file written when `content`
    // is not empty.
    IRoroz* list(const std::string& name, const std::string& content, unsigned int roles = ROLE_REALFILE | ROLE_MEDIA) {
        const std::string path = rz::join(medium, "BORING/TEST/" + name);
        if (!content.empty()) writeMediumFile("BORING/TEST/" + name, content);
        IRoroz* made = object(5016, roles, name, test->getTreeMainRef());
        dynamic_cast<RorozRealFile&>(made->getRole(ROLE_REALFILE)).setOnlyPath(path);
        return made;
    }

    // Runs the check on the list; its return value.
    unsigned int run(IRoroz* target) {
        ListProbe checker(soil);
        checker.setTarget(target);
        EXPECT_TRUE(checker.action());
        return checker.getReturnValue();
    }

    IRoroz* test = nullptr;
};

}  // namespace

TEST_F(SoilList, AnEntryMatchingItsFolderAndSheetGivesNothing) {
    EXPECT_EQ(run(list("STLIST.XML", listXml({testEntry()}))), 1u);
    EXPECT_TRUE(takeReports().empty());
    // a list whose name is written in lower case is checked the same way
    EXPECT_EQ(run(list("stlist.xml", listXml({testEntry({{"地点名", "bor-1"}})}))), 1u);
    EXPECT_EQ(takeReports(), (std::vector<Report>{error("6", {"地点名"})}));
}

TEST_F(SoilList, EachRuleOfTheHeaderAndTheEntriesGivesItsFinding) {
    const std::string third = testEntry({{"フォルダ名", "BRG0009"}, {"経度_度", "12"}, {"緯度_度", "9"}, {"経緯度取得方法", "1"},
                                     {"経緯度読取精度", "04"}, {"測地系", "2"}, {"緯度_分", "60"}, {"経度_秒", "60"},
                                     {"試料の状態", "9"}, {"せん断試験条件コード", "ZZ"}, {"上端深度", ""}});
    EXPECT_EQ(run(list("STLIST.XML", listXml({testEntry({{"地点名", "bor-1"}}), testEntry({{"試料連番", "01"}}), third}, ""))), 1u);
    EXPECT_EQ(takeReports(),
              (std::vector<Report>{
                  error("3", {"調査名"}), error("6", {"地点名"}), error("5", {"01"}), error("4", {"BRG0009"}),
                  error("15", {"フォルダ名", "BRG0009"}), error("11", {"経度_度", "12"}, Evaluation::Warning), error("14", {"経度_秒", "60"}),
                  error("12", {"緯度_度", "9"}, Evaluation::Warning), error("13", {"緯度_分", "60"}), error("7", {"経緯度取得方法", "1"}),
                  error("8", {"経緯度読取精度", "04"}), error("9", {"測地系", "2"}), error("3", {"上端深度"}),
                  error("10", {"試料の状態", "9"}), error("17", {"せん断試験条件コード", "ZZ"})}));
}

TEST_F(SoilList, TheSheetRecordsValuesAreTheEntrysOwn) {
    const struct {
        const char* name;
        Values values;
        std::vector<Report> reports;
    } cases[] = {
        {"a disturbed sample", {{"試料採取情報", "1"}}, {error("6", {"試料採取情報"})}},
        {"a depth written otherwise", {{"下端深度", "1.5"}}, {error("6", {"下端深度"})}},
        {"a negative depth", {{"上端深度", "-1"}}, {error("6", {"上端深度"})}},
        {"another sample number", {{"試料番号", "s-1"}}, {error("6", {"試料番号"})}},
        {"another datum", {{"測地系", "0"}}, {error("6", {"測地系"})}},
        {"a serial past every int", {{"試料連番", "123456789012345678901234567890"}}, {}},
    };
    for (const auto& c : cases) {
        run(list("STLIST.XML", listXml({testEntry(c.values)})));
        const std::vector<Report> reports = takeReports();
        if (std::string(c.name) == "a serial past every int") {
            // the sample search and then the format check report, and nothing is compared
            ASSERT_EQ(reports.size(), 2u) << c.name;
            EXPECT_EQ(reports.front(), error("5", {"123456789012345678901234567890"})) << c.name;
            continue;
        }
        EXPECT_EQ(reports, c.reports) << c.name;
    }
}

TEST_F(SoilList, AListThatIsNoXmlIsNotThereOrBreaksItsDtd) {
    EXPECT_EQ(run(list("STLIST.PDF", "%PDF")), 10u);
    EXPECT_TRUE(takeReports().empty());
    EXPECT_EQ(run(list("STLIST.XML", "")), 11u);
    EXPECT_TRUE(takeReports().empty());
    const Report notLoaded = error("2", {}, Evaluation::Warning);
    for (const std::string& content :
         {listXml({"<試験情報/>"}), listXml({testEntry()}, "調査", "..\\x.dtd"), listXml({testEntry()}, "調査", "/etc/x"),
          listXml({testEntry()}, "調査", "http://example.invalid/x.dtd"), std::string("<broken")}) {
        EXPECT_EQ(run(list("STLIST.XML", content)), 12u);
        EXPECT_EQ(takeReports(), std::vector<Report>{notLoaded});
    }
    // without a real file there is nothing to check
    EXPECT_EQ(run(object(5016, ROLE_XMLDATA, "STLIST.XML", nullptr)), 10u);
    EXPECT_EQ(takeReports(), (std::vector<Report>{error("1", {}, Evaluation::Warning)}));
}

TEST_F(SoilList, TheFolderBesideTheListIsLookedForOnlyByAPlainName) {
    const struct {
        const char* folder;
        unsigned int roles;
        size_t findings;
    } cases[] = {
        {"BRG0001", ROLE_REALFILE | ROLE_MEDIA, 0},
        {"..", ROLE_REALFILE | ROLE_MEDIA, 2},
        {"BRG0009", ROLE_REALFILE, 1},  // without the medium role the folder is not looked for
    };
    for (const auto& c : cases) {
        run(list("STLIST.XML", listXml({testEntry({{"フォルダ名", c.folder}})}), c.roles));
        std::vector<Report> reports = takeReports();
        EXPECT_EQ(reports.size(), c.findings) << c.folder;
    }
}

TEST_F(SoilList, ValueRules) {
    ListProbe rules(soil);
    std::string t;
    const struct {
        bool (ListProbe::*rule)(std::string&, const std::string&);
        const char* value;
        bool passes;
    } cases[] = {
        {&ListProbe::checkKeido_Do, "122", true},   {&ListProbe::checkKeido_Do, "154", false},
        {&ListProbe::checkKeido_Do, "12", false},   {&ListProbe::checkIdo_Do, "045", true},
        {&ListProbe::checkIdo_Do, "9", false},      {&ListProbe::checkFrom01To03, "1", false},
        {&ListProbe::checkFrom01To03, "03", true},  {&ListProbe::checkFrom0To4, "04", false},
        {&ListProbe::checkFrom0To4, "4", true},     {&ListProbe::checkFrom1To8, "0", false},
        {&ListProbe::checkFrom1To8, "9", false},    {&ListProbe::checkIdoKeido_Byou, "59.9999", true},
        {&ListProbe::checkIdoKeido_Byou, "60", false}, {&ListProbe::checkIdoKeido_Fun, "60", false},
        {&ListProbe::check0or1, "2", false},        {&ListProbe::checkIdoKeido_Fun, "99999999999999999999", false},
    };
    for (const auto& c : cases) EXPECT_EQ((rules.*c.rule)(t, c.value), c.passes) << c.value;
    EXPECT_EQ(rules.checkSameTag_ShiryouSaishuInfo("乱さない試料"), "0");
    EXPECT_EQ(rules.checkSameTag_ShiryouSaishuInfo("乱した試料"), "1");
    EXPECT_EQ(rules.checkSameTag_ShiryouSaishuInfo("乱した"), "9999");
}
