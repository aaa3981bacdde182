// The rules of a boring data file that look beyond one element, as the walk runs them: depths within
// a record and from one record to the next, the last depth against the total drilled length, the
// sums of the standard penetration test, the state of a relative code 9, the numbering of tests
// and their detail records, the required elements of a partly filled record, and the title
// information against each boring record of BORING.XML.
#include "BoringWalk.h"

#include <moldo/RuleImpl.h>

#include <garnox/Evaluation.h>

#include <string>
#include <vector>

namespace {

using boring_test::BoringWalk;
using boring_test::boringRecord;
using boring_test::kBedCategory;
using boring_test::message;
using boring_test::Report;

class DesignRule : public RuleImpl {
public:
    DesignRule() { setSpecClass("国土交通省/土木/設計"); }
    HMODULE getModuleHandle() override { return nullptr; }
};

std::string text(const std::string& name, const std::string& value) {
    return value.empty() ? "<" + name + "/>" : "<" + name + ">" + value + "</" + name + ">";
}
std::string core(const std::string& records) {
    return "<ボーリング情報><標題情報><ボーリング基本情報><総掘進長>25.00</総掘進長></ボーリング基本情報></標題情報>"
           "<コア情報>" + records + "</コア情報></ボーリング情報>";
}
std::string article(const std::string& top, const std::string& bottom, bool last = false) {
    return "<観察記事>" + text("観察記事_上端深度", top) + text("観察記事_下端深度", bottom) +
           (last ? "" : "<観察記事_記事>砂</観察記事_記事>") + "</観察記事>";
}
std::string strata(const std::string& bottom) {
    return "<土質岩種区分>" + text("土質岩種区分_下端深度", bottom) +
           "<土質岩種区分_土質岩種区分1>砂</土質岩種区分_土質岩種区分1><土質岩種区分_分類コード1>02100</土質岩種区分_分類コード1>"
           "</土質岩種区分>";
}
std::string colour = "<色調><色調_下端深度>1.00</色調_下端深度><色調_色調名>灰</色調_色調名></色調>";
std::string penetration(const std::string& a, const std::string& b, const std::string& c, const std::string& total) {
    return "<標準貫入試験><標準貫入試験_開始深度>1.15</標準貫入試験_開始深度>" + text("標準貫入試験_0_10打撃回数", a) +
           text("標準貫入試験_10_20打撃回数", b) + text("標準貫入試験_20_30打撃回数", c) +
           text("標準貫入試験_合計打撃回数", total) + "</標準貫入試験>";
}
std::string test(const char* kind, const std::string& number) {
    const std::string record = kind;
    return "<" + record + ">" + text(record + "_試験番号", number) + "</" + record + ">";
}
std::string detail(const char* kind, const std::string& number) {
    const std::string record = std::string(kind) + "詳細データ";
    return "<" + record + ">" + text(record + "_試験番号", number) + "</" + record + ">";
}

class BoringDepths : public BoringWalk {
protected:
    std::vector<Report> run(const std::string& body, bool withSchema = false) { return walk(&rule, body, nullptr, withSchema); }
    static Report error(const char* number, const std::string& name = std::string()) {
        return Report{Evaluation::Error, name.empty() ? message(kBedCategory, number) : message(kBedCategory, number, {name})};
    }
    DesignRule rule;
};

TEST_F(BoringDepths, DepthsWithinARecordAndFromOneRecordToTheNext) {
    const std::vector<Report> none;
    EXPECT_EQ(run(core(article("5.00", "3.00"))), std::vector<Report>{error("4", "観察記事_下端深度")});
    EXPECT_EQ(run(core(article("3.00", "3.00"))), none);
    // a bottom depth that ends its record is not examined
    EXPECT_EQ(run(core(article("5.00", "3.00", true))), none);
    // not plain numbers: not compared
    EXPECT_EQ(run(core(article("5a", "3.00"))), none);
    EXPECT_EQ(run(core(article("1.00", "2.00") + article("0.50", "3.00"))),
              std::vector<Report>{error("14", "観察記事_上端深度")});
    EXPECT_EQ(run(core(article("1.00", "2.00") + colour + article("0.50", "3.00"))), none);
    // the two depth rules of the geological body in one record
    const std::string body = "<地層岩体区分><地層岩体区分_上端深度>9.00</地層岩体区分_上端深度><地層岩体区分_下端深度>30.00"
                             "</地層岩体区分_下端深度><地層岩体区分_地層岩体区分名>砂岩</地層岩体区分_地層岩体区分名></地層岩体区分>";
    EXPECT_EQ(run(core(body + colour)), (std::vector<Report>{{Evaluation::Warning, message(kBedCategory, "15", {"地層岩体区分_下端深度"})}}));
}

TEST_F(BoringDepths, TheLastBottomDepthAgainstTheTotalDrilledLength) {
    const std::vector<Report> beyond = {{Evaluation::Warning, message(kBedCategory, "15", {"土質岩種区分_下端深度"})}};
    EXPECT_EQ(run(core(strata("10.00") + strata("25.5") + colour)), beyond);
    EXPECT_EQ(run(core(strata("10.00") + strata("25.00") + colour)), std::vector<Report>{});
    // only the last record of its kind; and one that ends the section is not examined
    EXPECT_EQ(run(core(strata("26.00") + strata("25.00") + colour)),
              std::vector<Report>{error("14", "土質岩種区分_下端深度")});
    EXPECT_EQ(run(core(strata("10.00") + strata("25.5"))), std::vector<Report>{});
}

TEST_F(BoringDepths, TheSumsOfTheStandardPenetrationTest) {
    const std::vector<Report> none;
    EXPECT_EQ(run(core(penetration("10", "10", "9", "30"))), std::vector<Report>{error("8")});
    EXPECT_EQ(run(core(penetration("10", "10", "10", "30"))), none);
    // a part without text counts as 0
    EXPECT_EQ(run(core(penetration("10", "10", "", "20"))), none);
    // a total or a part that is no plain count is not compared
    EXPECT_EQ(run(core(penetration("10", "10", "9", "3O"))), none);
    EXPECT_EQ(run(core(penetration("10", "10", "99999999999999999999", "30"))), none);
    EXPECT_EQ(run(core(penetration("10", "10", "9", "99999999999999999999"))), none);
}

TEST_F(BoringDepths, ARelativeCodeNineNeedsItsState) {
    auto record = [](const std::string& code, const std::string& state) {
        return "<相対密度稠度><相対密度稠度_下端深度>1.00</相対密度稠度_下端深度><相対稠度_コード>" + code +
               "</相対稠度_コード>" + text("相対稠度_状態", state) + "</相対密度稠度>";
    };
    EXPECT_EQ(run(core(record("9", ""))), std::vector<Report>{error("10", "相対稠度_コード")});
    EXPECT_EQ(run(core(record("9", "軟らかい"))), std::vector<Report>{});
    EXPECT_EQ(run(core(record("1", ""))), std::vector<Report>{});
}

TEST_F(BoringDepths, TestsAreNumberedFromOneAndDetailsBelongToATest) {
    const std::vector<Report> none;
    const char* groundwater = "地下水検層試験";
    const char* lugeon = "ルジオン試験";
    EXPECT_EQ(run(core(test(groundwater, "1") + test(groundwater, "2") + test(groundwater, "4"))),
              std::vector<Report>{error("13", "地下水検層試験_試験番号")});
    EXPECT_EQ(run(core(test(groundwater, "2"))), std::vector<Report>{error("13", "地下水検層試験_試験番号")});
    EXPECT_EQ(run(core(test(lugeon, "1") + detail(lugeon, "1") + test(lugeon, "2"))),
              std::vector<Report>{error("13", "ルジオン試験_試験番号")});
    EXPECT_EQ(run(core(test(lugeon, ""))), std::vector<Report>{error("13", "ルジオン試験_試験番号")});
    EXPECT_EQ(run(core(test(lugeon, "1") + test(lugeon, "99999999999999999999"))),
              std::vector<Report>{error("13", "ルジオン試験_試験番号")});

    const std::string tests = test(lugeon, "1") + test(lugeon, "2") + detail(lugeon, "1") + detail(lugeon, "2");
    EXPECT_EQ(run(core(tests + detail(lugeon, "3"))), std::vector<Report>{error("12")});
    EXPECT_EQ(run(core(tests + detail(lugeon, "2"))), none);
    // a detail record that another kind precedes passes
    EXPECT_EQ(run(core(colour + detail(groundwater, "5"))), none);
    EXPECT_EQ(run(core(test(groundwater, "1") + detail(groundwater, "2"))), std::vector<Report>{error("11")});
}

TEST_F(BoringDepths, RequiredElementsOfAPartlyFilledRecord) {
    const std::vector<Report> none;
    // the schema master marks the three elements of an observation as required
    EXPECT_EQ(run(core("<観察記事><観察記事_上端深度>1.00</観察記事_上端深度><観察記事_下端深度>2.00</観察記事_下端深度>"
                       "<観察記事_記事/></観察記事>"),
                  true),
              std::vector<Report>{error("3", "観察記事_記事")});
    EXPECT_EQ(run(core("<観察記事><観察記事_上端深度/><観察記事_下端深度/><観察記事_記事/></観察記事>"), true), none);
    // the strata are covered by the elements that must never be empty
    EXPECT_EQ(run(core("<土質岩種区分><土質岩種区分_下端深度>1.00</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>砂"
                       "</土質岩種区分_土質岩種区分1><土質岩種区分_土質岩種記号1/><土質岩種区分_分類コード1/></土質岩種区分>"),
                  true),
              std::vector<Report>{error("3", "土質岩種区分_分類コード1")});
}

class BoringTitle : public BoringWalk {
protected:
    void SetUp() override {
        BoringWalk::SetUp();
        ASSERT_NE(loadBoringRule(), nullptr);
        for (const char* serial : {"1", "2", "3"}) {
            boringObject(boringRecord(serial, {{"経度_度", "141"}, {"孔口標高", "12.30"}, {"掘進長", "25.50"}}));
        }
    }
    std::vector<Report> title(const std::string& serial, const std::string& element, const std::string& value) {
        const std::string group = element == "経度_度" || element == "測地系" ? "経度緯度情報" : "ボーリング基本情報";
        return walk(&rule, "<ボーリング情報><標題情報><調査基本情報><ボーリング連番>" + serial +
                               "</ボーリング連番></調査基本情報><" + group + ">" + text(element, value) + "</" + group +
                               "></標題情報></ボーリング情報>",
                    nullptr, false);
    }
    DesignRule rule;
};

TEST_F(BoringTitle, TheTitleAgainstTheBoringRecordOfTheSameSerialNumber) {
    const std::vector<Report> none;
    const Report differs{Evaluation::Error, message(kBedCategory, "16", {"経度_度"})};
    EXPECT_EQ(title("3", "経度_度", "141"), none);
    EXPECT_EQ(title("3", "経度_度", "142"), std::vector<Report>{differs});
    EXPECT_EQ(title("03", "経度_度", "142"), std::vector<Report>{differs});
    EXPECT_EQ(title("4", "経度_度", "142"), none);
    // compared as texts: 25.5 is not 25.50
    EXPECT_EQ(title("2", "総掘進長", "25.5"), (std::vector<Report>{{Evaluation::Error, message(kBedCategory, "16", {"総掘進長"})}}));
    EXPECT_EQ(title("2", "総掘進長", "25.50"), none);
    EXPECT_EQ(title("2", "孔口標高", "-1.00"), (std::vector<Report>{{Evaluation::Error, message(kBedCategory, "16", {"孔口標高"})}}));
    // a record without the value: empty coordinates are compared, an empty elevation is not
    boringObject(boringRecord("5", {{"孔口標高", ""}, {"測地系", ""}}));
    EXPECT_EQ(title("5", "孔口標高", "9.99"), none);
    EXPECT_EQ(title("5", "測地系", "1"), (std::vector<Report>{{Evaluation::Error, message(kBedCategory, "16", {"測地系"})}}));
    EXPECT_EQ(title("1", "柱状図様式", "2"), (std::vector<Report>{{Evaluation::Error, message(kBedCategory, "17")}}));
    EXPECT_EQ(title("1", "柱状図様式", "1"), none);
}

TEST_F(BoringTitle, AnyOtherColumnarKindMustNotNameAKnownOne) {
    boringObject(boringRecord("7", {{"柱状図区分", "その他"}}));
    EXPECT_EQ(title("7", "柱状図様式", "9"), std::vector<Report>{});
    EXPECT_EQ(title("1", "柱状図様式", "9"), (std::vector<Report>{{Evaluation::Error, message(kBedCategory, "17")}}));
}

}  // namespace
