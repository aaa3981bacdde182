// The rules of an October 2016 boring data file that look beyond one element, over that guideline's
// names: the tracer logging numbered from one and its details after it, the sum of the penetration
// of the standard penetration test, a relative code 99 with its state, the depths of the renamed
// groups and of the crushing degree from one record to the next, the last bottom depth against the
// drilled length "総削孔長", and the title against the boring record of BORING.XML.
#include "VersionWalk.h"

#include <map>
#include <string>
#include <vector>
#include <garnox/Evaluation.h>

namespace {

using namespace version_test;
typedef d::BoringDataFileChecker0400 D;

const std::vector<Report> none;

std::string core(const std::string& records) { return coreOf(records, "総削孔長"); }

// A record of one element after another, named by the record's kind.
std::string record(const std::string& kind, const std::vector<std::pair<std::string, std::string>>& items) {
    std::string xml = "<" + kind + ">";
    for (const auto& item : items) xml += leafText(kind + "_" + item.first, item.second);
    return xml + "</" + kind + ">";
}

const char* const kTracer = "トレーサーによる地下水流動層検層";
const char* const kTracerDetail = "トレーサーによる地下水流動層検層詳細データ";

std::string tracer(const std::string& number) { return record(kTracer, {{"検層番号", number}}); }
std::string tracerDetail(const std::string& number) { return record(kTracerDetail, {{"検層番号", number}}); }
std::string colour() { return record("色調", {{"下端深度", "1.00"}, {"色調名", "灰"}}); }

class OctoberRecords : public VersionWalk {
protected:
    std::vector<Report> run(const std::string& records) { return walk<D>(core(records)); }
    static Report caution(const char* number, const std::string& name) {
        return Report{Evaluation::Warning, message(kBedCategory, number, {name})};
    }
};

TEST_F(OctoberRecords, TheTracerLoggingIsNumberedFromOneAndItsDetailsFollowIt) {
    const std::string number = std::string(kTracer) + "_検層番号";
    EXPECT_EQ(run(tracer("1") + tracer("2")), none);
    EXPECT_EQ(run(tracer("1") + tracer("3")), std::vector<Report>{error("13", {number})});
    EXPECT_EQ(run(tracer("2")), std::vector<Report>{error("13", {number})});
    EXPECT_EQ(run(tracer("")), std::vector<Report>{error("13", {number})});
    // the Lugeon test keeps its numbering
    EXPECT_EQ(run(record("ルジオン試験", {{"試験番号", "2"}})), std::vector<Report>{error("13", {"ルジオン試験_試験番号"})});

    EXPECT_EQ(run(tracer("1") + tracer("2") + tracerDetail("1") + tracerDetail("2")), none);
    EXPECT_EQ(run(tracer("1") + tracerDetail("2")), std::vector<Report>{error("91")});
    // a detail that another kind of record precedes
    EXPECT_EQ(run(colour() + tracerDetail("5")), none);
    // the names of December 2008 are no tests of this guideline
    EXPECT_EQ(run(record("地下水検層試験", {{"試験番号", "2"}}) + record("地下水検層試験詳細データ", {{"試験番号", "3"}})), none);
}

TEST_F(OctoberRecords, ThePenetrationIsTheSumOfItsThreeParts) {
    auto test = [](const std::string& a, const std::string& b, const std::string& c, const std::string& total) {
        return record("標準貫入試験", {{"開始深度", "1.15"}, {"0_100貫入量", a}, {"100_200貫入量", b},
                                       {"200_300貫入量", c}, {"合計貫入量", total}});
    };
    EXPECT_EQ(run(test("100", "100", "100", "300")), none);
    EXPECT_EQ(run(test("100", "100", "90", "300")), std::vector<Report>{error("9")});
    // a part without text counts as 0, a total that is no count is not compared
    EXPECT_EQ(run(test("100", "100", "", "200")), none);
    EXPECT_EQ(run(test("100", "100", "90", "3OO")), none);
}

TEST_F(OctoberRecords, ARelativeCodeNinetyNineNeedsItsState) {
    auto relative = [](const std::string& kind, const std::string& code, const std::string& state) {
        return "<相対密度稠度><相対密度稠度_下端深度>1.00</相対密度稠度_下端深度>" + leafText(kind + "_コード", code) +
               leafText(kind + "_状態", state) + "</相対密度稠度>";
    };
    EXPECT_EQ(run(relative("相対密度", "99", "")), std::vector<Report>{error("84", {"相対密度_コード"})});
    EXPECT_EQ(run(relative("相対稠度", "99", "")), std::vector<Report>{error("84", {"相対稠度_コード"})});
    EXPECT_EQ(run(relative("相対密度", "99", "非常に緩い")), none);
    EXPECT_EQ(run(relative("相対密度", "30", "")), none);
    // the code 9 of the earlier guidelines is no code of this one, and needs no state
    EXPECT_EQ(run(relative("相対稠度", "9", "")), std::vector<Report>{error("77", {"相対稠度_コード", "9"})});
}

TEST_F(OctoberRecords, TheDepthsOfTheRenamedGroupsGoDownFromOneRecordToTheNext) {
    const std::string layer = "工学的地質区分名現場土質名";
    auto bottom = [](const std::string& kind, const std::string& depth) { return record(kind, {{"下端深度", depth}}); };
    EXPECT_EQ(run(bottom(layer, "5.00") + bottom(layer, "4.00")), std::vector<Report>{error("14", {layer + "_下端深度"})});
    EXPECT_EQ(run(bottom(layer, "4.00") + bottom(layer, "5.00")), none);
    for (const char* kind : {"ボーリングコアの形状区分", "割れ目の状態区分", "風化の程度区分", "熱水変質の程度区分", "削孔速度",
                             "コア質量"}) {
        EXPECT_EQ(run(bottom(kind, "5.00") + bottom(kind, "4.00")),
                  std::vector<Report>{error("14", {std::string(kind) + "_下端深度"})})
            << kind;
    }
    auto crushing = [](const std::string& top, const std::string& bottom) {
        return record("破砕度", {{"上端深度", top}, {"下端深度", bottom}});
    };
    EXPECT_EQ(run(crushing("2.00", "3.00") + crushing("1.00", "4.00")), std::vector<Report>{error("14", {"破砕度_上端深度"})});
    EXPECT_EQ(run(crushing("2.00", "3.00") + crushing("3.00", "4.00")), none);
    EXPECT_EQ(run(record(kTracer, {{"検層番号", "1"}, {"上端深度", "3.00"}}) +
                  record(kTracer, {{"検層番号", "2"}, {"上端深度", "2.00"}})),
              std::vector<Report>{error("14", {std::string(kTracer) + "_上端深度"})});
    // the names of December 2008 are not this guideline's
    EXPECT_EQ(run(bottom("岩石土区分", "5.00") + bottom("岩石土区分", "4.00")), none);
}

TEST_F(OctoberRecords, TheLastBottomDepthAgainstTheDrilledLength) {
    auto bottom = [](const std::string& kind, const std::string& depth) { return record(kind, {{"下端深度", depth}}); };
    EXPECT_EQ(run(bottom("破砕度", "10.00") + bottom("破砕度", "25.50") + colour()),
              std::vector<Report>{caution("15", "破砕度_下端深度")});
    EXPECT_EQ(run(bottom("コア質量", "25.50") + colour()), std::vector<Report>{caution("15", "コア質量_下端深度")});
    EXPECT_EQ(run(bottom("工学的地質区分名現場土質名", "26.00") + colour()),
              std::vector<Report>{caution("15", "工学的地質区分名現場土質名_下端深度")});
    EXPECT_EQ(run(bottom("破砕度", "25.00") + colour()), none);
    // the total drilled length of December 2008 is not this guideline's
    EXPECT_EQ(walk<D>(coreOf(bottom("破砕度", "26.00") + colour())), none);
}

// A boring record of BORING.XML of October 2016: the drilled length "総削孔長".
std::string boringRecord(const std::string& serial, const std::string& length, const std::string& plan) {
    return "<ボーリング情報><ボーリング名>BV-" + serial + "</ボーリング名><ボーリング連番>" + serial +
           "</ボーリング連番><経度><経度_度>141</経度_度><経度_分>20</経度_分><経度_秒>10.0</経度_秒></経度><緯度><緯度_度>43"
           "</緯度_度><緯度_分>5</緯度_分><緯度_秒>20.25</緯度_秒></緯度><測地系>02</測地系><孔口標高>12.30</孔口標高>" +
           leafText("総削孔長", length) + leafText("柱状図区分", plan) +
           "<ボーリング交換用データ><ボーリング交換用データファイル名>BED000" + serial +
           ".XML</ボーリング交換用データファイル名><ボーリング交換用データ作成ソフトウェア名>作成"
           "</ボーリング交換用データ作成ソフトウェア名></ボーリング交換用データ></ボーリング情報>";
}

class OctoberTitle : public VersionWalk {
protected:
    void SetUp() override {
        VersionWalk::SetUp();
        ASSERT_NE(editionRule("H28_10"), nullptr);
        boringObject(boringRecord("1", "25.50", "岩盤"));
        boringObject(boringRecord("2", "", "その他"));
    }
    std::vector<Report> title(const std::string& serial, const std::string& element, const std::string& value) {
        return walk<D>("<ボーリング情報><標題情報><調査基本情報><ボーリング連番>" + serial +
                       "</ボーリング連番></調査基本情報><ボーリング基本情報>" + leafText(element, value) +
                       "</ボーリング基本情報></標題情報></ボーリング情報>");
    }
};

TEST_F(OctoberTitle, TheDrilledLengthAndTheColumnarFormAgainstTheBoringRecord) {
    EXPECT_EQ(title("1", "総削孔長", "25.50"), none);
    EXPECT_EQ(title("1", "総削孔長", "25.5"), std::vector<Report>{error("16", {"総削孔長"})});
    // a record without the length: not compared
    EXPECT_EQ(title("2", "総削孔長", "9.99"), none);
    EXPECT_EQ(title("1", "柱状図様式", "21"), none);
    EXPECT_EQ(title("1", "柱状図様式", "11"), std::vector<Report>{error("17")});
    EXPECT_EQ(title("2", "柱状図様式", "99"), none);
    EXPECT_EQ(title("2", "柱状図様式", "21"), std::vector<Report>{error("17")});
    // a form of no code names no known kind of record; the form's own rule finds the code
    EXPECT_EQ(title("1", "柱状図様式", "2"),
              (std::vector<Report>{error("76", {"柱状図様式", "2"}), error("17")}));
    // the form of December 2008 names another kind of record
    EXPECT_EQ(title("1", "柱状図様式", "1"),
              (std::vector<Report>{error("76", {"柱状図様式", "1"}), error("17")}));
}

}  // namespace
