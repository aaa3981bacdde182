// The soil-test pack's checks across records: a data folder's values against the boring record
// it names, its sample numbers against the boring exchange data file (validated against
// the pack's DTD), the dates of a test, a value once per data folder in the exchange data files, the boring
// record a data folder names, and the code master's test codes and standards.
#include "SoilFixture.h"

#include <pedrela/BoringTestOverlapChecker.h>
#include <pedrela/CompareBoringTestDataChecker.h>
#include <pedrela/ExistBoringTestChecker.h>
#include <pedrela/FixedBoringTestDataChecker.h>
#include <pedrela/InspectListCreater.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/CoreMain.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <string>
#include <vector>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;
using boring_test::boringRecord;
using boring_test::message;
using boring_test::Report;
using rulepack_test::Finding;
using rulepack_test::makeParam;
using rulepack_test::messageOf;
using rulepack_test::Row;
using soil_test::folderRecord;
using soil_test::Place;

// Rows go in through the constructor, so each test states its rule table beside its data. The
// using lines make isDataFormat, isRuleCheck and ruleCheckC callable from a test, which lets the
// date test try them without building a record.
class CompareProbe : public pa::CompareBoringTestDataChecker {
public:
    CompareProbe(IRule* rule, const std::vector<Row>& rows) : pa::CompareBoringTestDataChecker(rule, new CheckErrReporterImpl()) {
        setParam(makeParam(rows));
    }
    using pa::CompareBoringTestDataChecker::isDataFormat;
    using pa::CompareBoringTestDataChecker::isRuleCheck;
    using pa::CompareBoringTestDataChecker::ruleCheckC;
};

// Any checker with the same constructor and setParam fits here; the overlap, existence and
// fixed-data tests below all use it.
template <class Checker>
class LastProbe : public Checker {
public:
    LastProbe(IRule* rule, const std::vector<Row>& rows) : Checker(rule, new CheckErrReporterImpl()) {
        // The this-> is required: setParam belongs to a base that depends on the template
        // parameter, and an unqualified call would not be looked up there.
        this->setParam(makeParam(rows));
    }
};

// An "E" row asks that the value of item a, read from a data folder's record (5018), be found
// among the values of item b on the boring side. A value not found gives a finding on a that names
// b, as compared() builds it.
Row existence(const std::string& a, const std::string& b) {
    return {{"チェック対象項目名", a}, {"比較対象項目名", b}, {"比較方法", "E"}, {"チェック対象", "5018"}};
}

// Reads as end >= start: the end date is the checked item, so a finding carries its name and
// value, while the start date is only what it is measured against.
const Row kDates = {{"チェック対象項目名", "試験終了年月日"}, {"比較対象項目名", "試験開始年月日"}, {"比較方法", ">="},
                    {"チェック対象", "5018"}};

// The core of a boring exchange data file: its layer and one 試料採取 per number.
std::string sampled(const std::vector<std::string>& numbers) {
    std::string xml = boring_test::layerRecord();
    for (const std::string& number : numbers) {
        // Only the number varies; the depths and the sampling method are the same for every
        // sample. The number is pasted in as it is, so it must not hold XML markup characters.
        xml += "<試料採取><試料採取_上端深度>1.00</試料採取_上端深度><試料採取_下端深度>1.50</試料採取_下端深度><試料採取_試料番号>" +
               number + "</試料採取_試料番号><試料採取_採取方法コード>1</試料採取_採取方法コード><試料採取_採取方法>シンウォール</試料採取_採取方法></試料採取>";
    }
    return xml;
}

class SoilCrossChecks : public soil_test::SoilFixture {
protected:
    void SetUp() override {
        SoilFixture::SetUp();
        // The checks here look from soil records across to boring records, so the boring rule must
        // be loaded on top of what the soil fixture sets up.
        ASSERT_NE(loadBoringRule(), nullptr);
    }

    // The boring record named like the file, for the boring exchange data file at `path`.
    IRoroz* boring(const std::map<std::string, std::string>& values, const std::string& path) {
        return boringObject(boringRecord("1", values), path);
    }

    // The message takes only the name of the compared item; the checked item and its value travel
    // in the finding's own fields. Both the record comparison and the sample-number comparison
    // expect this form.
    Finding compared(const std::string& itemA, const std::string& value, const std::string& itemB) {
        return Finding{itemA, value, Evaluation::Error, messageOf("データ比較チェック", "7", itemB)};
    }
};

}  // namespace

TEST_F(SoilCrossChecks, AFoldersValuesAreThoseOfTheBoringRecordItNames) {
    boring({{"ボーリング名", "BOR-1"}, {"孔口標高", "12.30"}}, "/M/BORING/DATA/BED0001.XML");
    std::string elsewhere = folderRecord("BRG0001", Place(), "BED0001.XML");
    // Only the first BOR-1 changes, to a name of the same length, so the rest of the record stays
    // equal to the default place. If the default place stopped using that name, find would return
    // npos and replace would throw.
    elsewhere.replace(elsewhere.find("BOR-1"), 5, "BOR-2");
    // The values given for the boring record hold no latitude, so the third row reports 35
    // whenever the boring record is reached. That finding proves the comparison ran in the first
    // case, where the name and elevation agree and would otherwise leave no trace.
    const std::vector<Row> rows = {existence("地点名", "ボーリング名"), existence("標高", "孔口標高"),
                                   existence("緯度_度", "緯度_度")};
    // The first two cases reach the boring record, the first through a file name that differs from
    // it only in letter case. The other four expect nothing, not even the latitude finding: a SIT
    // folder, a code ending in A, a folder naming no file and one naming a file that no boring
    // record has.
    const struct {
        const char* name;
        std::string record;
        const char* folder;
        std::vector<Finding> findings;
    } cases[] = {
        {"bor-1 against BOR-1", folderRecord("BRG0001", Place(), "bed0001.xml"), "BRG0001",
         {compared("緯度_度", "35", "緯度_度")}},
        {"another place", elsewhere, "BRG0001",
         {compared("地点名", "BOR-2", "ボーリング名"), compared("緯度_度", "35", "緯度_度")}},
        {"a site", folderRecord("SIT0001", Place(), "BED0001.XML"), "SIT0001", {}},
        {"an existing borehole", folderRecord("BRG0001A", Place(), "BED0001.XML"), "BRG0001A", {}},
        {"no boring file", folderRecord("BRG0001"), "BRG0001", {}},
        {"an unknown boring file", folderRecord("BRG0001", Place(), "BED0009.XML"), "BRG0001", {}},
    };
    for (const auto& c : cases) {
        CompareProbe checker(soil, rows);
        // With "E" rows the check returns true even when it has findings, so the result must be
        // read from the findings. The ">=" row of the date test returns false instead.
        EXPECT_TRUE(checker.check(dataFolder(c.record, c.folder))) << c.name;
        EXPECT_EQ(takeFindings(), c.findings) << c.name;
    }
    // a folder without its record names no boring file
    CompareProbe checker(soil, {existence("地点名", "ボーリング名")});
    EXPECT_TRUE(checker.check(object(5018, ROLE_FOLDER, "BRG0001", nullptr)));
}

TEST_F(SoilCrossChecks, EverySampleNumberIsAmongTheSamplesOfTheBoringExchangeData) {
    // The file is really written, because the sample numbers are read from its XML; the boring
    // record registered next, under the same path, is given only a name.
    const std::string bed = writeMediumFile("BORING/DATA/BED0001.XML", boring_test::bedXml({}, sampled({"S-1", "S-3"})));
    boring({{"ボーリング名", "BOR-1"}}, bed);
    // S-1 matches exactly and s-3 matches S-3 without regard to case; S-2 is the one number the
    // file lacks.
    const std::string tests =
        "<各種試験情報><試料番号>S-1</試料番号></各種試験情報><各種試験情報><試料番号>s-3</試料番号></各種試験情報>"
        "<各種試験情報><試料番号>S-2</試料番号></各種試験情報>";
    // The record names the same boring file twice, once through folderRecord's file argument and
    // once in the added text. Each naming is compared separately, so the single S-2 is reported
    // two times.
    const std::string twice = "<grndtstdata>" +
                              folderRecord("BRG0001", Place(), "BED0001.XML",
                                           "<ボーリング交換用データファイル名>BED0001.XML</ボーリング交換用データファイル名>" + tests) +
                              "</grndtstdata>";
    CompareProbe checker(soil, {existence("試料番号", "試料採取_試料番号")});
    EXPECT_TRUE(checker.check(dataFolder(twice, "BRG0001")));
    EXPECT_EQ(takeFindings(), (std::vector<Finding>{compared("試料番号", "S-2", "試料採取_試料番号"),
                                                   compared("試料番号", "S-2", "試料採取_試料番号")}));

    // a boring exchange data file that breaks the DTD, or names another DTD, is skipped
    for (const std::string& content :
         {boring_test::bedXml({}, "<試料採取><試料採取_試料番号>S-1</試料採取_試料番号></試料採取>"),
          boring_test::bedXml({}, sampled({"S-1"}), "<!DOCTYPE ボーリング情報 SYSTEM \"..\\x.dtd\">"),
          boring_test::bedXml({}, sampled({"S-1"}), "<!DOCTYPE ボーリング情報 SYSTEM \"/etc/x\">")}) {
        // The file is overwritten in place, so the boring record registered above still points at
        // it. S-2 is missing from all three contents, so an empty result shows that the comparison
        // was dropped, not that the numbers matched.
        rz::test::writeFile(bed, content);
        CompareProbe again(soil, {existence("試料番号", "試料採取_試料番号")});
        EXPECT_TRUE(again.check(dataFolder(twice, "BRG0001")));
        EXPECT_TRUE(takeFindings().empty());
    }
}

TEST_F(SoilCrossChecks, TheTestEndsOnOrAfterItsStart) {
    // The start stays at 2003-07-01 and only the end varies, so 2003-07-10 passes and 2003-06-30
    // fails by one day.
    const auto folder = [&](const std::string& end) {
        return dataFolder(folderRecord("BRG0001", Place(), "",
                                       "<各種試験情報><試験開始年月日>2003-07-01</試験開始年月日><試験終了年月日>" + end +
                                           "</試験終了年月日></各種試験情報>"),
                          "BRG0001");
    };
    CompareProbe later(soil, {kDates});
    EXPECT_TRUE(later.check(folder("2003-07-10")));
    EXPECT_TRUE(takeFindings().empty());
    CompareProbe earlier(soil, {kDates});
    EXPECT_FALSE(earlier.check(folder("2003-06-30")));
    // The message names the start date first and the end date second, the reverse of their order
    // in the rule row.
    EXPECT_EQ(takeFindings(), (std::vector<Finding>{Finding{
                                  "試験終了年月日", "2003-06-30", Evaluation::Error,
                                  message("データ比較チェック", "4", {"試験開始年月日", "試験終了年月日"})}}));

    CompareProbe checker(soil, {});
    // The comparison heeds letter case and follows character codes: B (0x42) comes before b
    // (0x62), so "B" <= "b" holds and the reverse does not. This differs from the "E" rows, which
    // ignore case.
    EXPECT_TRUE(checker.ruleCheckC("B", "b", "<="));
    EXPECT_FALSE(checker.ruleCheckC("b", "B", "<="));
    EXPECT_FALSE(checker.ruleCheckC("A", "B", "=="));
    // isRuleCheck writes its result through this argument. The starting 7 is overwritten both
    // times, with 10 for the known pair and -1 when the same two items come in the opposite order.
    int row = 7;
    EXPECT_TRUE(checker.isRuleCheck("試験終了年月日", "試験開始年月日", row));
    EXPECT_EQ(row, 10);
    EXPECT_FALSE(checker.isRuleCheck("試験開始年月日", "試験終了年月日", row));
    EXPECT_EQ(row, -1);
    // Each text breaks the form in one way: slashes for hyphens, the year last, a one-digit day, a
    // letter in the month.
    for (const char* text : {"2003/07/01", "03-07-2001", "2003-07-1", "2003-0a-01"}) EXPECT_FALSE(checker.isDataFormat(text)) << text;
    EXPECT_TRUE(checker.isDataFormat("2003-07-01"));
}

TEST_F(SoilCrossChecks, AnExchangeDataFileNameIsGivenOncePerDataFolder) {
    const Row once = {{"項目名", "データシート交換用データファイル名"}, {"チェックタイプ", "B"}, {"チェック対象", "5032"}};
    // a data folder's path comes from the tree
    const auto folderAt = [&](const std::string& name) { return dataFolder(folderRecord(name), name); };
    const auto exchange = [&](IRoroz* folder, const std::string& file) {
        // The last argument hangs the record under the given folder's tree node, which is how the
        // checker can tell one data folder's files from another's.
        return builder->makeRecord(5032, "<各種試験情報><データシート交換用データファイル名>" + file +
                                             "</データシート交換用データファイル名></各種試験情報>",
                                   ROLE_XMLDATA, 0, file, folder->getTreeMainRef());
    };
    IRoroz* first = folderAt("BRG0001");
    IRoroz* second = folderAt("BRG0002");
    LastProbe<pa::BoringTestOverlapChecker> checker(soil, {once});
    IRoroz* repeated = exchange(first, "T0001.XML");
    // Four files are queued and one report is expected. The second T0001.XML in the first folder
    // causes it; the same name in BRG0002 is no repeat, and t0001.xml adds no further report.
    for (IRoroz* file : {exchange(first, "T0001.XML"), repeated, exchange(second, "T0001.XML"), exchange(first, "t0001.xml")}) {
        checker.appentTarget(file);
    }
    // Targets are only collected by appentTarget and judged together here, since a repeat cannot
    // be seen from one file. The return value is true although a repeat is reported.
    EXPECT_TRUE(checker.action());
    EXPECT_EQ(takeReports(), (std::vector<Report>{Report{Evaluation::Error, messageOf("重複データチェック", "2",
                                                                            "データシート交換用データファイル名")}}));
    // outside a data folder, or without a value: no finding
    LastProbe<pa::BoringTestOverlapChecker> alone(soil, {once});
    // This record is made without a parent node, so it belongs to no data folder. The check
    // returns false here and for the empty name below, yet neither leaves a report.
    EXPECT_FALSE(alone.check(builder->makeRecord(5032, "<各種試験情報><データシート交換用データファイル名>T.XML</データシート交換用データファイル名></各種試験情報>",
                                                 ROLE_XMLDATA, 0, "T.XML")));
    EXPECT_FALSE(alone.check(exchange(first, "")));
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(SoilCrossChecks, TheBoringExchangeDataFileADataFolderNamesIsInTheDelivery) {
    // The path is in lower case while the first folder below names BED0001.XML, so the match must
    // ignore case.
    boring({{"ボーリング名", "BOR-1"}}, "/M/BORING/DATA/bed0001.xml");
    LastProbe<pa::ExistBoringTestChecker> checker(soil, {{{"項目名", "ボーリング交換用データファイル名"}, {"チェックタイプ", ""},
                                                          {"チェック対象", "5018"}}});
    checker.appentTarget(dataFolder(folderRecord("BRG0001", Place(), "BED0001.XML"), "BRG0001"));
    checker.appentTarget(dataFolder(folderRecord("BRG0002", Place(), "BED0009.XML"), "BRG0002"));
    // This folder names no boring file and must stay silent, which leaves the missing BED0009.XML
    // as the source of the single report.
    checker.appentTarget(dataFolder(folderRecord("SIT0001"), "SIT0001"));
    EXPECT_TRUE(checker.action());
    EXPECT_EQ(takeReports(), (std::vector<Report>{Report{Evaluation::Error, messageOf("整合チェック", "4")}}));
}

TEST_F(SoilCrossChecks, TestCodesAndStandardsAreThoseOfTheCodeMaster) {
    // Each line holds a code, a name and a standard, so a standard can be in the file and still
    // belong to another code.
    rz::test::writeFile(rz::join(masterFolder, "CODES.CSV"), "\"0101\",\"X\",\"JIS A 1202\"\r\n\"0102\",\"Y\",\"JIS A 1203\"\r\n");
    const auto row = [](const std::string& item, const std::string& type = "F") {
        return Row{{"項目名", item}, {"チェックタイプ", type}, {"チェック対象", "5019"}, {"ファイル", "\\CODES.CSV"}};
    };
    const auto sheet = [&](const std::string& code, const std::string& standard) {
        return builder->makeRecord(5019, "<各種試験情報><試験コード>" + code + "</試験コード><規格番号>" + standard +
                                             "</規格番号><試験名称>密度</試験名称></各種試験情報>",
                                   ROLE_XMLDATA, 5019, "T.PDF");
    };
    // 010 is the beginning of 0101, so a plain text search would find it; the finding shows that a
    // code must equal a whole field.
    const Finding unknownCode{"試験コード", "010", Evaluation::Error, messageOf("固定データチェック", "3")};
    // JIS A 1203 is in the master, but on the line of 0102. Given with 0101 it is therefore an
    // error of the standard, not of the code.
    const Finding offLine{"規格番号", "JIS A 1203", Evaluation::Error, messageOf("固定データチェック", "4", "規格番号")};
    const struct {
        const char* name;
        std::string code;
        std::string standard;
        std::vector<Finding> findings;
    } cases[] = {
        {"a code and its standard", "0101", "JIS A 1202", {}},
        {"a code inside a longer field", "010", "JIS A 1202", {unknownCode}},
        {"a standard off its code's line", "0101", "JIS A 1203", {offLine}},
        {"a code the master lacks takes any standard", "0999", "JIS A 9999",
         {Finding{"試験コード", "0999", Evaluation::Error, messageOf("固定データチェック", "3")}}},
    };
    // Both rows run in one checker because the standard is judged by its code's line. With 0999
    // there is no such line, so only the code is reported and JIS A 9999 passes.
    for (const auto& c : cases) {
        LastProbe<pa::FixedBoringTestDataChecker> checker(soil, {row("試験コード"), row("規格番号")});
        EXPECT_TRUE(checker.check(sheet(c.code, c.standard))) << c.name;
        EXPECT_EQ(takeFindings(), c.findings) << c.name;
    }
    // other items are the engine's: "F" a line of the file, "F+" a field
    LastProbe<pa::FixedBoringTestDataChecker> other(soil, {row("試験名称"), row("試験名称", "F+")});
    // 密度 is neither in a line nor a field of CODES.CSV, so both rows give a finding. Here the
    // check returns false, whereas the code and standard rows above return true with findings.
    EXPECT_FALSE(other.check(sheet("0101", "JIS A 1202")));
    EXPECT_EQ(takeFindings().size(), 2u);
}

namespace {
// Makes getTitle callable from the test and takes over the base's constructors, so a title can be
// asked for without building the list.
class TitleProbe : public pa::InspectListCreater {
public:
    using pa::InspectListCreater::getTitle;
    using pa::InspectListCreater::InspectListCreater;
};
}  // namespace

TEST_F(SoilCrossChecks, AnInspectionListEntryIsTitledByItsPlaceOrItsTest) {
    TitleProbe list(soil);
    const std::string test = "<各種試験情報><試験コード>0111</試験コード><試験名称>土粒子の密度試験</試験名称></各種試験情報>";
    // The title is the place name inside the record, not the folder name BRG0001; for a test it is
    // the test name, not the code 0111.
    EXPECT_EQ(list.getTitle(dataFolder(folderRecord("BRG0001"), "BRG0001")), "BOR-1");
    EXPECT_EQ(list.getTitle(builder->makeRecord(5019, test, ROLE_XMLDATA, 5019, "T.PDF")), "土粒子の密度試験");
    // the exchange data of a sheet is titled as the sheet, whatever its own section
    EXPECT_EQ(list.getTitle(builder->makeRecord(5032, test, ROLE_XMLDATA, 0, "T.XML")), "土粒子の密度試験");
    EXPECT_EQ(list.getTitle(builder->makeRecord(5016, "<a/>", ROLE_XMLDATA, 0, "STLIST.XML")), "");
    // A folder without a record has no place name to read and gets an empty title; its folder name
    // is not used instead.
    EXPECT_EQ(list.getTitle(object(5018, ROLE_FOLDER, "BRG0002", nullptr)), "");
}
