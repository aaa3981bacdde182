// The soil-test list check of each later edition, run as the engine runs check 1002 of the
// edition's rule: June 2004's list against ST0210.DTD, December 2008's and October 2016's lists of a
// data folder (ST0300.DTD, ST0400.DTD) with the site in the title record, the sample serial matched
// against the folder's data sheets, the permeability rules and October 2016's publication flag.
#include "SoilFixture.h"

#include <pedrelb/STListFileChecker0210.h>
#include <pedrelc/STListFileChecker0300.h>
#include <pedreld/STListFileChecker0400.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckMessage.h>
#include <moldo/RuleCheckerImpl.h>
#include <moldo/RuleImpl.h>

#include <axiomet/IDataDiskLastChecker.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>

#include <testkit/testkit.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

namespace pb = mlit_doboku_kouji_BORING_TEST_H16_06;
namespace pc = mlit_doboku_kouji_BORING_TEST_H20_08;
using boring_test::message;
using boring_test::Report;

// Names the message table of the list check; expected texts are looked up there, so the tests fix
// number and values, not wording.
const char* const kList = "STLIST.XMLファイルチェック";

// Errors are the common case; warnings have to name their evaluation.
Report finding(const std::string& number, const std::vector<std::string>& values, const char* evaluation = Evaluation::Error) {
    return Report{evaluation, message(kList, number, values)};
}

// Reaches the protected createDiskLastChecker: a derived class may form the member pointer through
// its own name, and the call through it still dispatches to the edition's override.
struct FactoryAccess : RuleCheckerImpl {
    static IDataDiskLastChecker* diskLast(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createDiskLastChecker))(id);
    }
};

using Values = std::map<std::string, std::string>;

// `base` is a copy, so the shared constants stay as they are; on equal keys the change wins.
Values with(Values base, const Values& changes) {
    for (const auto& change : changes) base[change.first] = change.second;
    return base;
}

// A name without a value gives an empty element, not a missing one.
std::string element(const std::string& name, const Values& v) {
    const auto found = v.find(name);
    return "<" + name + ">" + (found == v.end() ? std::string() : found->second) + "</" + name + ">";
}

// These values agree with the folder record that useEdition builds, so an unchanged title yields
// no finding. Elevation is compared as written: 12.30 matches, 12.3 does not.
const Values kTitle = {{"調査名", "石狩川護岸地質調査"}, {"整理年月日", "2009-01-30"}, {"整理担当者", "高橋一郎"},
                       {"調査業者名", "株式会社高橋地質"}, {"発注機関名称", "札幌開発建設部"}, {"地点名", "BOR-1"},
                       {"フォルダ名", "BRG0001"}, {"経度_度", "139"}, {"経度_分", "45"}, {"経度_秒", "0"}, {"緯度_度", "35"},
                       {"緯度_分", "30"}, {"緯度_秒", "0"}, {"経緯度取得方法_コード", "01"}, {"経緯度読取精度", "1"},
                       {"測地系", "1"}, {"標高", "12.30"}};
// Agrees with the sheet record in useEdition; serial 001 fits the sheet name TS001001.PDF.
const Values kSample = {{"試料番号", "S-1"}, {"試料連番", "001"}, {"試料採取情報", "0"}, {"上端深度", "1.00"}, {"下端深度", "1.50"}};

// A title record of December 2008 on.
std::string title(const Values& changes = {}) {
    const Values v = with(kTitle, changes);
    std::string xml = "<標題情報>";
    for (const char* name : {"調査名", "整理年月日", "整理担当者", "調査業者名", "発注機関名称"}) xml += element(name, v);
    xml += "<位置情報>";
    for (const char* name : {"地点名", "フォルダ名", "経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒",
                             "経緯度取得方法_コード", "経緯度読取精度", "測地系", "標高"}) {
        xml += element(name, v);
    }
    return xml + "</位置情報></標題情報>";
}

// A test entry of December 2008 on, with its permeability records (code, method, coefficient).
std::string testEntry(const Values& changes = {}, const std::vector<std::vector<std::string>>& permeability = {}) {
    const Values v = with(kSample, changes);
    std::string xml = "<試験情報><試料情報>";
    for (const char* name : {"試料番号", "試料連番", "試料採取情報", "上端深度", "下端深度"}) xml += element(name, v);
    xml += "</試料情報>";
    // Method and coefficient are optional: {"01"} writes neither element, whereas {"99999", "",
    // "1.0E-05"} writes an empty method, which the rules judge differently from a filled one.
    for (const std::vector<std::string>& p : permeability) {
        xml += "<透水><透水試験方法コード>" + p[0] + "</透水試験方法コード>";
        if (p.size() > 1) xml += "<透水試験方法>" + p[1] + "</透水試験方法>";
        if (p.size() > 2) xml += "<透水係数>" + p[2] + "</透水係数>";
        xml += "</透水>";
    }
    return xml + "</試験情報>";
}

// The DOCTYPE carries the DTD name under test; a list naming another edition's DTD is refused on
// loading.
std::string list(const std::string& dtd, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE 土質試験結果一覧表データ SYSTEM \"" + dtd +
           "\">\r\n<土質試験結果一覧表データ>" + body + "</土質試験結果一覧表データ>\r\n";
}

// The remark must directly follow the flag, because the checker looks at the flag's next sibling
// only.
std::string basic(const std::string& flag, const std::string& remark) {
    return "<基礎情報><公開フラグ_コード>" + flag + "</公開フラグ_コード><公開フラグ_備考>" + remark + "</公開フラグ_備考></基礎情報>";
}

// June 2004's list: July 2003's grammar with the site in each test entry.
std::string juneList(const Values& changes) {
    // Caller's changes are merged last and win. This grammar spells the acquisition element
    // without its code suffix, and the serial is 1 here instead of 001.
    const Values v = with(with(with(kTitle, kSample), {{"経緯度取得方法", "01"}, {"試料連番", "1"}}), changes);
    std::string xml = "<標題情報>";
    for (const char* name : {"調査名", "整理年月日", "整理担当者", "調査業者名", "発注機関名称"}) xml += element(name, v);
    xml += "</標題情報><試験情報><試験データ><位置情報>";
    for (const char* name : {"地点名", "フォルダ名", "経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒",
                             "経緯度取得方法", "経緯度読取精度", "測地系", "標高"}) {
        xml += element(name, v);
    }
    xml += "</位置情報><試料情報>";
    for (const char* name : {"試料番号", "試料連番", "試料採取情報", "上端深度", "下端深度"}) xml += element(name, v);
    return list("ST0210.DTD", xml + "</試料情報></試験データ></試験情報>");
}

// Builds one data folder with one sheet, runs the list check on it and keeps the type of the last
// checker. useEdition has to come before run, which needs both the rule and the TEST folder.
class VersionList : public soil_test::SoilFixture {
protected:
    // The soil-test rule of the edition, a TEST folder holding BRG0001 with its data sheet TS001001.
    void useEdition(const std::string& key, const std::string& geodetic = "1") {
        rule = loadBoringRule("GRNDTST.XML", key);
        // A fatal failure leaves this helper only; the calling test goes on.
        ASSERT_NE(rule, nullptr) << key;
        test = object(5003, ROLE_FOLDER, "TEST", nullptr);
        std::string record = soil_test::folderRecord("BRG0001");
        // The closing bracket makes the whole value match. With "01" the record then reads
        // <測地系>01<; a record without this text would make replace throw, as find returns npos.
        const std::string datum = "<測地系>1<";
        record.replace(record.find(datum), datum.size(), "<測地系>" + geodetic + "<");
        IRoroz* folder = builder->makeRecord(5018, record, ROLE_XMLDATA | ROLE_FOLDER, 5018,
                                             "BRG0001", test->getTreeMainRef());
        // The sheet hangs below the folder's node, which is how the list's sample entry is matched
        // to it.
        builder->makeRecord(5019,
                            "<各種試験情報><電子データシートファイル名>TS001001.PDF</電子データシートファイル名><試料番号>S-1"
                            "</試料番号><試料採取情報>0</試料採取情報><試験上端深度>1.00</試験上端深度><試験下端深度>1.50"
                            "</試験下端深度></各種試験情報>",
                            ROLE_XMLDATA, 5019, "TS001001.PDF", folder->getTreeMainRef());
        writeMediumFile("BORING/TEST/BRG0001/TS001001.PDF", "%PDF");
    }

    // Check 1002 of the rule on the list file `name` of kind `kind` holding `content`; its return value.
    unsigned int run(unsigned int kind, const std::string& name, const std::string& content) {
        // A repeated call overwrites the same file but adds a new object below TEST; only the new
        // one becomes the checker's target.
        const std::string path = writeMediumFile("BORING/TEST/" + name, content);
        IRoroz* file = object(kind, ROLE_REALFILE | ROLE_MEDIA, name, test->getTreeMainRef());
        // The cast to a reference throws if the role is of another class, so a wrong set-up does
        // not go unnoticed.
        dynamic_cast<RorozRealFile&>(file->getRole(ROLE_REALFILE)).setOnlyPath(path);
        std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_RULE_CHECKER));
        // Points into `role`, which must therefore outlive its use.
        auto* factory = dynamic_cast<RuleCheckerImpl*>(role.get());
        EXPECT_NE(factory, nullptr);
        // ASSERT macros cannot be used in a function returning a value, hence the explicit exit.
        // The 0 differs from the 1 and 12 the tests expect, so they fail as well.
        if (factory == nullptr) return 0;
        std::unique_ptr<IDataDiskLastChecker> checker(FactoryAccess::diskLast(*factory, 1002));
        EXPECT_NE(checker, nullptr);
        if (checker == nullptr) return 0;
        // A type_info object lives until the program ends, so the pointer stays valid after the
        // checker is destroyed.
        lastType = &typeid(*checker);
        // True for the December 2008 class and for classes derived from it, unlike the exact
        // comparison by lastType.
        december = dynamic_cast<pc::STListFileChecker0300*>(checker.get()) != nullptr;
        checker->setTarget(file);
        // action() is expected to succeed even for a list that does not load; the return value
        // tells the two apart.
        EXPECT_TRUE(checker->action());
        return checker->getReturnValue();
    }

    // Serials that are no number, a three-digit geodetic code, a missing code table.
    void expectBadValuesEndInFindings(const char* key, const char* dtd, const std::string& geodetic,
                                      const char* geodeticRule, const std::string& head);

    RuleImpl* rule = nullptr;
    IRoroz* test = nullptr;
    // Null until run has made a checker; dereference it only after that.
    const std::type_info* lastType = nullptr;
    bool december = false;
};

// One body with the findings expected of each edition, in order; October 2016's test puts the
// basic information in front itself.
struct ListCase {
    const char* name;
    std::string body;  // below the root, after October 2016's basic information
    std::vector<Report> december, october;
};

// The cases of both lists of a data folder, whose record codes its geodetic system `geodetic`.
std::vector<ListCase> listCases(const std::string& geodetic) {
    // The case's own changes come last, so a case can still replace the folder's geodetic code.
    const auto site = [&](const Values& changes) { return title(with({{"測地系", geodetic}}, changes)); };
    // The code valid in the other edition: 01 for a folder coded 1, and 1 for a folder coded 01.
    const std::string other = geodetic == "1" ? "01" : "1";
    // The reports are compared as vectors, so order counts: 20 precedes 15, and the longitude
    // warning comes after both.
    const std::vector<Report> unknownFolder = {finding("20", {"BRG0009"}), finding("15", {"フォルダ名", "BRG0009"})};
    std::vector<Report> westOfJapan = unknownFolder;
    westOfJapan.push_back(finding("11", {"経度_度", "121"}, Evaluation::Warning));
    std::vector<Report> westThenSerial = westOfJapan;
    // December 2008 compares serials as text, so 01 misses the sheet of 001; October 2016 reads
    // both as 1 and stays silent.
    westThenSerial.push_back(finding("21", {"01"}));
    // Message 18 belongs to the first entry, code 99999 with an empty method; 19 belongs to the
    // second, code 01 without a coefficient.
    const std::vector<Report> both18and19 = {finding("18", {"透水試験方法"}), finding("19", {"透水試験方法コード", "透水係数"})};
    // Where the columns differ, the rule differs: a wrong geodetic code gives 9 in December 2008
    // and 23 in October 2016, each followed by 22 because it also departs from the folder record.
    // In the longitude case two titles follow each other; the second matches its folder, so the
    // entry after it is compared with the sheet.
    return {
        {"a list matching its folder and sheet", site({}) + testEntry(), {}, {}},
        {"the other edition's geodetic code", site({{"測地系", other}}) + testEntry(),
         {finding("9", {"測地系", other}), finding("22", {"測地系"})}, {finding("23", {"測地系", other}), finding("22", {"測地系"})}},
        {"a folder no record names", site({{"フォルダ名", "BRG0009"}}) + testEntry(), unknownFolder, unknownFolder},
        {"a longitude west of Japan, then the matching title", site({{"フォルダ名", "BRG0009"}, {"経度_度", "121"}}) + site({}) +
             testEntry({{"試料連番", "01"}}),
         westThenSerial, westOfJapan},
        {"a serial without its leading zeros", site({}) + testEntry({{"試料連番", "1"}}), {finding("21", {"1"})}, {}},
        {"an elevation written otherwise and an empty survey name", site({{"調査名", ""}, {"標高", "12.3"}}) + testEntry(),
         {finding("3", {"調査名"}), finding("22", {"標高"})}, {finding("3", {"調査名"}), finding("22", {"標高"})}},
        {"a permeability code 99999 without its method, then a record without coefficient",
         site({}) + testEntry({}, {{"99999", "", "1.0E-05"}}) + testEntry({}, {{"01"}}), both18and19, both18and19},
        {"a permeability code outside the code table", site({}) + testEntry({}, {{"98", "方法", "1.0E-05"}}),
         {finding("17", {"透水試験方法コード", "98"})}, {finding("17", {"透水試験方法コード", "98"})}},
    };
}

}  // namespace

TEST_F(VersionList, December2008ChecksTheSiteInTheTitleAndEachTestAgainstItsFolder) {
    useEdition("H20_08");
    for (const ListCase& c : listCases("1")) {
        SCOPED_TRACE(c.name);
        // The return value is 1 with or without findings; it says that the list was checked, not
        // that it passed.
        EXPECT_EQ(run(5101, "STB0001.XML", list("ST0300.DTD", c.body)), 1u);
        EXPECT_EQ(takeReports(), c.december);
        EXPECT_EQ(*lastType, typeid(pc::STListFileChecker0300));
    }
}

TEST_F(VersionList, October2016CodesTheGeodeticSystemAndComparesSerialsAsNumbers) {
    // The folder record is coded 01 too, so that a valid list also agrees with it.
    useEdition("H28_10", "01");
    for (const ListCase& c : listCases("01")) {
        SCOPED_TRACE(c.name);
        // Flag 1 needs no remark, so this head adds nothing to the expected findings.
        EXPECT_EQ(run(5101, "STB0001.XML", list("ST0400.DTD", basic("1", "") + c.body)), 1u);
        EXPECT_EQ(takeReports(), c.october);
        // Together with the next line: a class of its own, yet derived from the December 2008
        // checker.
        EXPECT_NE(*lastType, typeid(pc::STListFileChecker0300));
        EXPECT_TRUE(december) << "October 2016's checker is December 2008's";
    }
}

TEST_F(VersionList, October2016AsksTheRemarkOfAnUnpublishedList) {
    useEdition("H28_10", "01");
    // Message 24 needs flag 0 and a remark element that is present but empty. Flag 2 gives message
    // 9 and no question about the remark, and a flag 0 with no remark element at all passes.
    const struct {
        std::string basic;
        std::vector<Report> reports;
    } cases[] = {
        {basic("0", ""), {finding("24", {"公開フラグ_備考"})}},
        {basic("0", "地権者の意向"), {}},
        {basic("1", ""), {}},
        {basic("2", ""), {finding("9", {"公開フラグ_コード", "2"})}},
        {"<基礎情報><公開フラグ_コード>0</公開フラグ_コード></基礎情報>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.basic);
        EXPECT_EQ(run(5101, "STB0001.XML", list("ST0400.DTD", c.basic + title({{"測地系", "01"}}) + testEntry())), 1u);
        EXPECT_EQ(takeReports(), c.reports);
    }
}

TEST_F(VersionList, June2004CodesTheSampleTakingAndAllows09AsAcquisitionMethod) {
    useEdition("H16_06");
    // A disallowed acquisition method is reported from the boring-data message table, not from the
    // list's. Sample taking 2 earns two findings: outside the code range, and different from the
    // sheet's 0.
    const struct {
        Values values;
        std::vector<Report> reports;
    } cases[] = {
        {{}, {}},
        {{{"経緯度取得方法", "09"}}, {}},
        {{{"経緯度取得方法", "04"}},
         {Report{Evaluation::Error, message("ボーリング交換用データファイルチェック", "16", {"経緯度取得方法", "04"})}}},
        {{{"試料採取情報", "2"}}, {finding("9", {"試料採取情報", "2"}), finding("6", {"試料採取情報"})}},
        // the sheet's record holds the code: compared as it stands
        {{{"試料採取情報", "1"}}, {finding("6", {"試料採取情報"})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        // This edition's list has another kind number and file name than the lists of a data
        // folder.
        EXPECT_EQ(run(5016, "STLIST.XML", juneList(c.values)), 1u);
        EXPECT_EQ(takeReports(), c.reports);
        EXPECT_EQ(*lastType, typeid(pb::STListFileChecker0210));
    }
    // a list of another edition's DTD does not load
    EXPECT_EQ(run(5016, "STLIST.XML", list("ST0300.DTD", title() + testEntry())), 12u);
    // Just the loading warning: no content finding follows when the list is refused.
    EXPECT_EQ(takeReports(), (std::vector<Report>{finding("2", {}, Evaluation::Warning)}));
}

namespace {

// Whether the report is message `number` of the list check, whatever its one value.
bool isListMessage(const Report& report, const char* number) {
    const std::string text = CheckMessage::find(kList, number).text;
    // Splits the text at the first %s; without a placeholder the whole message must be equal.
    const size_t value = text.find("%s");
    if (value == std::string::npos) return report.message == text;
    const std::string head = text.substr(0, value), tail = text.substr(value + 2);
    // The length test comes first: it keeps head and tail from overlapping in a short message, and
    // keeps the subtraction from wrapping around.
    return report.message.size() >= head.size() + tail.size() && report.message.compare(0, head.size(), head) == 0 &&
           report.message.compare(report.message.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Body shared by both editions; `geodeticRule` is the message number for a wrong geodetic code and
// `head` the basic information, empty for December 2008.
void VersionList::expectBadValuesEndInFindings(const char* key, const char* dtd, const std::string& geodetic,
                                               const char* geodeticRule, const std::string& head) {
    useEdition(key, geodetic);
    const Values site = {{"測地系", geodetic}};
    // a serial that is no number names no data sheet, and the search says so
    for (const char* serial : {"abc", "123456789012345678901234567890"}) {
        SCOPED_TRACE(serial);
        // The second serial has 30 digits, more than a 64-bit integer holds, so a conversion to a
        // number has to cope with overflow.
        EXPECT_EQ(run(5101, "STB0001.XML", list(dtd, head + title(site) + testEntry({{"試料連番", serial}}))), 1u);
        const std::vector<Report> reports = takeReports();
        // Exactly one message 21 is required, whatever value it quotes; other findings are not
        // looked at.
        EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const Report& r) { return isListMessage(r, "21"); }), 1);
    }
    // 001 is neither 1 nor 01: codes are compared as whole strings, not as numbers. It also
    // differs from the folder record, hence 22.
    EXPECT_EQ(run(5101, "STB0001.XML", list(dtd, head + title({{"測地系", "001"}}) + testEntry())), 1u);
    EXPECT_EQ(takeReports(), (std::vector<Report>{finding(geodeticRule, {"測地系", "001"}), finding("22", {"測地系"})}));
    // without the code table a code is not looked up
    const std::string codes = rz::join(masterFolder, std::string("DOBOKU/BORING/") + key + "/TEST/BORING_TEST_CODE.CSV");
    // Proves the table was there; otherwise the removal below would test nothing.
    ASSERT_TRUE(rz::test::fileExists(codes));
    std::remove(codes.c_str());
    // Code 98 gives message 17 while the table exists, as in listCases; with the file gone it
    // passes. The runs above hold no permeability record.
    EXPECT_EQ(run(5101, "STB0001.XML", list(dtd, head + title(site) + testEntry({}, {{"98", "方法", "1.0E-05"}}))), 1u);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(VersionList, BadValuesOfDecember2008EndInFindingsAndAMissingCodeTablePassesEveryCode) {
    // No basic information here, and a bad geodetic code is message 9.
    expectBadValuesEndInFindings("H20_08", "ST0300.DTD", "1", "9", "");
}

TEST_F(VersionList, BadValuesOfOctober2016EndInFindingsAndAMissingCodeTablePassesEveryCode) {
    // The basic information is complete, so it adds no finding to the counts; a bad geodetic code
    // is message 23.
    expectBadValuesEndInFindings("H28_10", "ST0400.DTD", "01", "23", basic("1", "理由"));
}

namespace {

// Makes three protected rules callable from the test, without a list file or a run of the whole
// check.
template <class Base>
class ListRules : public Base {
public:
    explicit ListRules(IRule* rule) : Base(rule, new CheckErrReporterImpl()) {}
    using Base::checkDataRangeExtention;
    using Base::checkSameTag_ShiryouSaishuInfo;
    using Base::IdoKeidoAcquisitionMethod;
};

// An empty fixture; its parameter only carries the checker type under test.
template <class Checker>
class VersionListRules : public soil_test::SoilFixture {};

using SinceJune2004 = ::testing::Types<ListRules<pb::STListFileChecker0210>, ListRules<pc::STListFileChecker0300>,
                                       ListRules<mlit_doboku_kouji_BORING_TEST_H28_10::STListFileChecker0400>>;
// Runs the test below once for each of the three editions' checkers.
TYPED_TEST_SUITE(VersionListRules, SinceJune2004);

}  // namespace

// June 2004's three small rules, kept by the later editions.
TYPED_TEST(VersionListRules, TheSampleTakingAndAcquisitionRulesAreJune2004s) {
    // The base fixture depends on the template parameter, so its member has to be reached through
    // `this`.
    TypeParam rules(this->soil);
    std::string text;
    // The value comes back unchanged, whereas elsewhere it might be translated into a code.
    EXPECT_EQ(rules.checkSameTag_ShiryouSaishuInfo("乱さない試料"), "乱さない試料");
    EXPECT_TRUE(rules.checkDataRangeExtention("試料採取情報", text, "1"));
    EXPECT_FALSE(rules.checkDataRangeExtention("試料採取情報", text, "2"));
    // `text` receives the message with its placeholders still unfilled; filling in the values is
    // the caller's part.
    EXPECT_EQ(text, CheckMessage::find(kList, "9").text);
    // Elements without a rule of their own pass with any value, even x.
    EXPECT_TRUE(rules.checkDataRangeExtention("試料の状態", text, "x"));
    for (const char* method : {"01", "02", "03", "09"}) EXPECT_TRUE(rules.IdoKeidoAcquisitionMethod(text, method)) << method;
    // Only the listed codes pass; the gap between 03 and 09 is refused, and `text` is overwritten
    // with message 16 of the boring-data table.
    EXPECT_FALSE(rules.IdoKeidoAcquisitionMethod(text, "04"));
    EXPECT_EQ(text, CheckMessage::find("ボーリング交換用データファイルチェック", "16").text);
}
