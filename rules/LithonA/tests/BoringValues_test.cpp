// The rules of single elements of a boring data file as the walk runs them: the format of the data
// file's schema master first, then the code or value rule of the element's name, its message
// formatted with the name and the value, Evaluation::Warning for the degrees of longitude and latitude; empty
// required elements; codes for any other kind whose name must be written out; and the rules that
// no element of this pack selects, for the later packs.
#include "BoringWalk.h"

#include <moldo/RuleImpl.h>

#include <garnox/Evaluation.h>

#include <string>
#include <vector>

namespace {

using boring_test::BoringWalk;
using boring_test::kBedCategory;
using boring_test::message;
using boring_test::Report;
using boring_test::WalkProbe;

// A rule whose guideline class the test chooses.
class ClassRule : public RuleImpl {
public:
    explicit ClassRule(const std::string& specClass) { setSpecClass(specClass); }
    HMODULE getModuleHandle() override { return nullptr; }
};

// One leaf in the group of the title information that holds it.
std::string leaf(const std::string& name, const std::string& value) {
    const std::string text = value.empty() ? "<" + name + "/>" : "<" + name + ">" + value + "</" + name + ">";
    return "<ボーリング情報><標題情報><群>" + text + "</群></標題情報></ボーリング情報>";
}

class BoringValues : public BoringWalk {};

TEST_F(BoringValues, EachNameItsRuleItsMessageAndItsEvaluation) {
    ClassRule design("国土交通省/土木/設計");
    ClassRule farm("農林水産省/農業農村/設計");
    const char* const caution = Evaluation::Warning;
    const char* const error = Evaluation::Error;
    const struct {
        const char* name;
        const char* value;
        ClassRule* rule;
        const char* number;  // none: passes
        const char* evaluation;
    } cases[] = {
        {"読取精度コード", "4", &design, nullptr, nullptr},
        {"読取精度コード", "04", &design, "21", error},
        {"読取精度コード", "5", &design, "21", error},
        {"調査目的", "19", &design, "19", error},
        {"調査目的", "18", &design, nullptr, nullptr},
        {"調査目的", "51", &farm, nullptr, nullptr},
        {"調査目的", "85", &farm, nullptr, nullptr},
        {"調査目的", "99", &farm, nullptr, nullptr},
        {"調査目的", "50", &farm, "57", error},
        {"取得方法コード", "19", &design, "19", error},
        {"取得方法コード", "99", &farm, nullptr, nullptr},
        {"経度_度", "139", &design, nullptr, nullptr},
        {"経度_度", "99", &design, "37", caution},
        {"経度_度", "154", &design, "37", caution},
        {"緯度_度", "19", &design, "38", caution},
        {"緯度_秒", "59.9999", &design, nullptr, nullptr},
        {"緯度_秒", "60", &design, "40", error},
        {"経度_分", "60", &design, "39", error},
        {"掘進方向", "-360", &design, nullptr, nullptr},
        {"掘進方向", "360", &design, nullptr, nullptr},
        {"掘進方向", "360.5", &design, "74", error},
        {"地盤勾配", "-90.0", &design, nullptr, nullptr},
        {"地盤勾配", "90.5", &design, "30", error},
        {"掘進角度", "181", &design, "29", error},
        {"硬軟区分_硬軟区分", "016", &design, "51", error},
        {"硬軟区分_硬軟区分", "045", &design, nullptr, nullptr},
        {"硬軟区分_硬軟区分", "011", &design, nullptr, nullptr},
        {"硬軟区分_硬軟区分", "046", &design, "51", error},
        {"硬軟区分_硬軟区分", "901", &design, nullptr, nullptr},
        {"硬軟区分_硬軟区分", "999", &design, nullptr, nullptr},
        {"硬軟区分_硬軟区分", "900", &design, "51", error},
        {"透水試験_試験コード", "04", &design, "35", error},
        {"透水試験_試験コード", "30", &design, nullptr, nullptr},
        {"透水試験_試験コード", "02", &design, nullptr, nullptr},
        {"試錐機_方法", "4", &design, nullptr, nullptr},
        {"試錐機_方法", "5", &design, "26", error},
        {"柱状図様式", "9", &design, nullptr, nullptr},
        {"柱状図様式", "4", &design, "27", error},
        {"測地系", "2", &design, "22", error},
        {"調査対象", "21", &design, nullptr, nullptr},
        {"調査対象", "22", &design, "20", error},
        {"ハンマー落下用具_コード", "5", &design, "24", error},
        {"N値記録用具_コード", "3", &design, "18", error},
        {"櫓種類コード", "05", &design, "34", error},
        {"相対密度_コード", "6", &design, "28", error},
        {"ルジオン試験_ルジオン値区分", "3", &design, "23", error},
        {"孔内水平載荷試験_試験方法コード", "99", &design, nullptr, nullptr},
        {"孔内水平載荷試験_試験方法コード", "04", &design, "25", error},
        {"断層破砕帯区分_性状コード", "7", &design, "48", error},
        {"名前のない項目", "何でも", &design, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const std::vector<Report> reports = walk(c.rule, leaf(c.name, c.value), nullptr, false);
        std::vector<Report> expected;
        if (c.number != nullptr) expected.push_back(Report{c.evaluation, message(kBedCategory, c.number, {c.name, c.value})});
        EXPECT_EQ(reports, expected) << c.name << " " << c.value;
    }
}

TEST_F(BoringValues, TheFormatOfTheSchemaMasterComesFirstAndEmptyRequiredElementsAreFindings) {
    ClassRule design("国土交通省/土木/設計");
    // a value out of format gives the format's own message and no value rule
    std::vector<Report> reports = walk(&design, leaf("経度_度", "1a"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].evaluation, Evaluation::Error);
    EXPECT_EQ(reports[0].message.rfind("【経度_度】 ", 0), 0u) << reports[0].message;
    // a value in format reaches its rule
    EXPECT_EQ(walk(&design, leaf("経度_度", "99")),
              (std::vector<Report>{{Evaluation::Warning, message(kBedCategory, "37", {"経度_度", "99"})}}));
    // one of the elements that must not be empty, and one that may be
    EXPECT_EQ(walk(&design, leaf("ボーリング名", "")),
              (std::vector<Report>{{Evaluation::Error, message(kBedCategory, "3", {"ボーリング名"})}}));
    EXPECT_EQ(walk(&design, leaf("事業工事名", "")), std::vector<Report>{});
}

TEST_F(BoringValues, TheEndOfTheInvestigationIsNotBeforeItsStart) {
    ClassRule design("国土交通省/土木/設計");
    auto period = [](const std::string& start, const std::string& end) {
        const std::string first = start.empty() ? "<調査期間_開始年月日/>"
                                                : "<調査期間_開始年月日>" + start + "</調査期間_開始年月日>";
        return "<ボーリング情報><標題情報><調査期間>" + first + "<調査期間_終了年月日>" + end +
               "</調査期間_終了年月日></調査期間></標題情報></ボーリング情報>";
    };
    EXPECT_EQ(walk(&design, period("2003-04-02", "2003-04-01"), nullptr, false),
              (std::vector<Report>{{Evaluation::Error, message(kBedCategory, "46", {"調査期間_終了年月日", "2003-04-01"})}}));
    EXPECT_EQ(walk(&design, period("2003-04-01", "2003-04-02"), nullptr, false), std::vector<Report>{});
    // an empty start is the one finding of its own element
    EXPECT_EQ(walk(&design, period("", "2003-04-01"), nullptr, false),
              (std::vector<Report>{{Evaluation::Error, message(kBedCategory, "3", {"調査期間_開始年月日"})}}));
}

TEST_F(BoringValues, ACodeForAnyOtherKindNeedsItsNameWrittenOut) {
    ClassRule design("国土交通省/土木/設計");
    auto pair = [](const std::string& code, const std::string& value, const std::string& name, const std::string& text) {
        const std::string second = text.empty() ? "<" + name + "/>" : "<" + name + ">" + text + "</" + name + ">";
        return "<ボーリング情報><標題情報><群><" + code + ">" + value + "</" + code + ">" + second +
               "</群></標題情報></ボーリング情報>";
    };
    const std::vector<Report> none;
    EXPECT_EQ(walk(&design, pair("ハンマー落下用具_コード", "9", "ハンマー落下用具_名称", ""), nullptr, false),
              (std::vector<Report>{{Evaluation::Warning, message(kBedCategory, "5")}}));
    EXPECT_EQ(walk(&design, pair("ハンマー落下用具_コード", "9", "ハンマー落下用具_名称", "自作装置"), nullptr, false),
              none);
    EXPECT_EQ(walk(&design, pair("N値記録用具_コード", "9", "N値記録用具_名称", "12"), nullptr, false),
              (std::vector<Report>{{Evaluation::Warning, message(kBedCategory, "6")}}));
    EXPECT_EQ(walk(&design, pair("ルジオン試験_圧力管理方法コード", "9", "ルジオン試験_圧力管理方法", "123"), nullptr, false),
              (std::vector<Report>{{Evaluation::Warning, message(kBedCategory, "47", {"ルジオン試験_圧力管理方法"})}}));
    EXPECT_EQ(walk(&design, pair("ルジオン試験_圧力管理方法コード", "9", "ルジオン試験_圧力管理方法", "圧力計"), nullptr, false),
              none);
    // another element after the code: nothing to name
    EXPECT_EQ(walk(&design, pair("ルジオン試験_圧力管理方法コード", "9", "ルジオン試験_ルジオン値区分", "1"), nullptr, false),
              none);
    EXPECT_EQ(walk(&design, pair("試料採取_採取方法コード", "500", "試料採取_採取方法", ""), nullptr, false),
              (std::vector<Report>{{Evaluation::Warning, message(kBedCategory, "7")}}));
}

TEST_F(BoringValues, RulesThatLaterPacksSelect) {
    ClassRule design("国土交通省/土木/設計");
    WalkProbe checker(&design);
    struct Case {
        const char* rule;
        bool (WalkProbe::*check)(std::string&, const std::string&) const;
        const char* value;
        bool passes;
        const char* number;
    };
    const Case cases[] = {
        {"day", &WalkProbe::checkDay, "1", true, "41"},         {"day", &WalkProbe::checkDay, "01", true, "41"},
        {"day", &WalkProbe::checkDay, "32", false, "41"},       {"day", &WalkProbe::checkDay, "001", false, "41"},
        {"month", &WalkProbe::checkMonth, "12", true, "42"},    {"month", &WalkProbe::checkMonth, "13", false, "42"},
        {"year", &WalkProbe::checkYear, "2003", true, nullptr}, {"year", &WalkProbe::checkYear, "1899", false, "43"},
        {"year", &WalkProbe::checkYear, "03", false, "43"},
        {"kind", &WalkProbe::checkCyujyozuKubun, "岩盤", true, nullptr},
        {"kind", &WalkProbe::checkCyujyozuKubun, "岩", false, "44"},
        {"sample", &WalkProbe::checkSampleExtractionCode, "505", true, nullptr},
        {"sample", &WalkProbe::checkSampleExtractionCode, "511", false, "50"},
        {"sample", &WalkProbe::checkSampleExtractionCode, "999", true, nullptr},
        {"01-03", &WalkProbe::checkFrom01To03, "2", false, "36"},
        {"1-8", &WalkProbe::checkFrom1To8, "9", false, "32"},
        {"01-13/99", &WalkProbe::checkFrom01To13_Or99, "99", true, nullptr},
        {"01-13/99", &WalkProbe::checkFrom01To13_Or99, "14", false, "33"},
        {"1-6/9", &WalkProbe::checkFrom1To6_Or9, "7", false, "31"},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ((checker.*c.check)(text, c.value), c.passes) << c.rule << " " << c.value;
        // the day and the month write their message before they test
        if (!c.passes || std::string(c.rule) == "day" || std::string(c.rule) == "month") {
            EXPECT_EQ(text, message(kBedCategory, c.number)) << c.rule << " " << c.value;
        } else {
            EXPECT_EQ(text, "") << c.rule << " " << c.value;
        }
    }
}

}  // namespace
