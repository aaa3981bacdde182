// The ordering documents' fixed-value checker (id 5) on a Dm record: each check type against its
// list, range or value file (CP932, LF and CRLF, a last line without line end, full-width commas
// that split nothing), the types of the delivered data's twin that pass here, exceptions and
// targets, a value file that cannot be opened and a message master that cannot be read.
#include "DmCheckerFixture.h"

#include <moldo/DmFixedDataChecker.h>

#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/Evaluation.h>


#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kFixed = "固定データチェック";
const char* const kValueFile = "\\MINI\\DM\\KUBUN.TXT";

class MoldoDmFixedDataChecker : public DmCheckerFixture {
protected:
    // A data record whose データ区分 holds the values and whose データ名称 is `name`.
    IRoroz* record(const std::vector<std::string>& values, const std::string& name = "ABC") {
        DmValues elements{{"データ名称", name}};
        for (const std::string& value : values) elements.emplace_back("データ区分", value);
        return dmObject(kDataRecord, elements);
    }

    static Finding error(const std::string& value, const char* number, const std::vector<CheckMessage::Value>& values = {}) {
        return Finding{"データ区分", value, Evaluation::Error, messageOf(kFixed, number, values)};
    }
};

// The value test of the first row, open to the tests: values the XML data cannot hold.
struct OpenFixedDataChecker : DmFixedDataChecker {
    using DmFixedDataChecker::DmFixedDataChecker;
    bool test(IRoroz* object, const std::string& value, const std::string& type) const {
        m_pCheckerItems = m_pParam->indexOf(0);
        m_itemName = m_pCheckerItems->getValue("項目名");
        return checkFixedDataCheck(object, value, type);
    }
};

Row row(const char* type, Row more) {
    Row items{{"項目名", "データ区分"}, {"チェックタイプ", type}};
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

}  // namespace

TEST_F(MoldoDmFixedDataChecker, EachTypeAgainstItsListRangeOrFile) {
    const Row file{{"ファイル", kValueFile}, {"定義元", "区分一覧"}};
    struct Case {
        const char* name;
        Row row;
        std::vector<std::string> values;
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        {"M: the list, exceptions and empty values pass",
         row("M", {{"固定データ", "測定"}, {"固定データ", "解析"}, {"例外", "未定"}}), {"測定", "未定", "", "調査", "測定 "},
         {error("調査", "1"), error("測定 ", "1")}},
        {"another kind's rule", row("M", {{"固定データ", "測定"}, {"チェック対象", "1205"}}), {"調査"}, {}},
        {"this kind's rule", row("M", {{"固定データ", "測定"}, {"チェック対象", "1205"}, {"チェック対象", "1204"}}),
         {"調査"}, {error("調査", "1")}},
        {"M+: a range alone", row("M+", {{"数値上限", "10"}, {"数値下限", "1"}}), {"5", "11", "05", "５", "1", "10"},
         {error("11", "1"), error("５", "1")}},
        {"M+: the list or the range", row("M+", {{"数値上限", "10"}, {"数値下限", "1"}, {"固定データ", "A"}}),
         {"A", "7", "B"}, {error("B", "1")}},
        {"F: anywhere in a line, the last line without line end too", row("F", file),
         {"確認", "最終行", "Ｂ", "末尾", "調査", "Ａ"}, {error("調査", "2", {"区分一覧"})}},
        {"F+: a whole comma-separated field", row("F+", file),
         {"測定", "Ａ，Ｂ", "表示、確認", "末尾", "最終行の値", "確認", "Ａ", "解析,"},
         {error("確認", "2", {"区分一覧"}), error("Ａ", "2", {"区分一覧"}), error("解析,", "2", {"区分一覧"})}},
        {"FKW: full width first", row("FKW", file), {"A，B", "B", "C"}, {error("C", "2", {"区分一覧"})}},
        {"FKW+: full width, whole field", row("FKW+", file), {"A，B", "B"}, {error("B", "2", {"区分一覧"})}},
        {"a file that cannot be opened fails every value",
         row("F+", {{"ファイル", "\\MINI\\DM\\NONE.TXT"}, {"定義元", "区分一覧"}}), {"測定", "解析"},
         {error("測定", "2", {"区分一覧"}), error("解析", "2", {"区分一覧"})}},
        {"S: the condition holds ignoring case",
         row("S", {{"チェック条件項目名", "データ名称"}, {"チェック条件データ", "abc"}, {"固定データ", "測定"}}),
         {"測定", "調査"}, {error("調査", "6", {""})}},
        {"S: a condition of another length does not hold",
         row("S", {{"チェック条件項目名", "データ名称"}, {"チェック条件データ", "ab"}, {"固定データ", "測定"}}), {"調査"}, {}},
        {"the delivered data's types X, Y and P pass",
         row("X", {{"固定データ", "測定"}}), {"調査"}, {}},
        {"Y", row("Y", file), {"調査"}, {}},
        {"P", row("P", {{"固定データ", "測定"}}), {"調査"}, {}},
        {"an unknown type", row("Q", {{"固定データ", "測定"}}), {"調査"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        IRoroz* object = record(c.values);
        ASSERT_NE(object, nullptr) << c.name;
        EXPECT_EQ(runDmChecker<DmFixedDataChecker>(object, {c.row}, findings), c.expected.empty()) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
}

TEST_F(MoldoDmFixedDataChecker, EveryRowRunsAndAnUnreadableMessageMasterStillReports) {
    std::vector<Finding> findings;
    // Two failing rows: both report; an object without XML data fails a rule that applies to it.
    EXPECT_FALSE(runDmChecker<DmFixedDataChecker>(
        record({"調査"}), {row("M", {{"固定データ", "測定"}}), row("M+", {{"数値上限", "3"}, {"数値下限", "1"}})}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{error("調査", "1"), error("調査", "1")}));
    EXPECT_FALSE(runDmChecker<DmFixedDataChecker>(dmObject(kRootFolder), {row("M", {})}, findings));
    EXPECT_TRUE(runDmChecker<DmFixedDataChecker>(dmObject(kRootFolder), {row("M", {{"チェック対象", "1204"}})}, findings));

    useUnreadableMessageMaster();
    EXPECT_FALSE(runDmChecker<DmFixedDataChecker>(record({"調査"}), {row("M", {{"固定データ", "測定"}})}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{Finding{"データ区分", "調査", Evaluation::Error, ""}}));
}

TEST_F(MoldoDmFixedDataChecker, AValueEndingInALoneLeadByteFailsWithoutReadingPastIt) {
    OpenFixedDataChecker checker(indexRule, new DmCheckErrReporterImpl);
    checker.setParam(makeParam({row("F+", {{"ファイル", kValueFile}, {"定義元", "区分一覧"}, {"固定データ", "測定"}})}));
    IRoroz* object = record({});
    // The first byte of "測" alone, after a value that the file holds whole.
    const std::string cut = std::string("測定") + std::string("測").substr(0, 1);
    for (const char* type : {"F", "F+", "FKW", "FKW+", "M"}) {
        EXPECT_FALSE(checker.test(object, cut, type)) << type;
    }
    EXPECT_EQ(takeFindings().size(), 5u);
}
