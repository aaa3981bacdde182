// The single-value rules of the later boring data files as the walk runs them: the class codes,
// the orderer codes and the forwarded codes that June 2004 and December 2008 share (one table over
// both checkers), December 2008's standards, rock group and symbol, October 2016's own codes and
// names, the elements that must not be empty in each edition, the rules that no element reaches,
// and the lookups in the lists beside the schema master.
#include "VersionWalk.h"

#include <garnox/CheckErrMsgOperator.h>

#include <string>
#include <vector>

namespace {

using namespace version_test;

struct ValueCase {
    const char* name;
    const char* value;
    const char* number;  // none: passes
};

template <class Checker>
class SharedValues : public VersionWalk {
protected:
    void expectCases(const std::vector<ValueCase>& cases) {
        for (const ValueCase& c : cases) {
            std::vector<Report> expected;
            if (c.number != nullptr) expected.push_back(error(c.number, {c.name, c.value}));
            EXPECT_EQ(this->template walk<Checker>(titleLeaf(c.name, c.value)), expected) << c.name << " " << c.value;
        }
    }
};

typedef ::testing::Types<b::BoringDataFileChecker0210, c::BoringDataFileChecker0300> JuneAndDecember;
TYPED_TEST_SUITE(SharedValues, JuneAndDecember);

// "As in December 2008": the same codes in both editions.
TYPED_TEST(SharedValues, ClassCodesOrdererCodesAndForwardedCodes) {
    this->expectCases({
        {"コア形状区分_コア形状区分", "026", nullptr}, {"コア形状区分_コア形状区分", "950", nullptr},
        {"コア形状区分_コア形状区分", "019", "52"},    {"コア形状区分_コア形状区分", "20", "52"},
        {"コア形状区分_コア形状区分", "0011", "52"},   {"割れ目区分_割れ目区分", "014", nullptr},
        {"割れ目区分_割れ目区分", "015", "53"},        {"風化区分_風化区分", "056", nullptr},
        {"風化区分_風化区分", "041", "54"},            {"変質区分_変質区分", "024", nullptr},
        {"変質区分_変質区分", "031", "55"},            {"取得方法コード", "09", nullptr},
        {"取得方法コード", "04", "49"},                {"試錐機_方法", "9", nullptr},
        {"試錐機_方法", "4", "49"},                    {"櫓種類コード", "4", nullptr},
        {"櫓種類コード", "5", "24"},                   {"断層破砕帯区分_性状コード", "9", nullptr},
        {"断層破砕帯区分_性状コード", "7", "31"},      {"テクリスコード", "81110000", nullptr},
        {"テクリスコード", "8111", "45"},              {"テクリスコード", "99999999", "45"},
        {"試料採取_採取方法コード", "505", nullptr},   {"試料採取_採取方法コード", "511", "50"},
        {"透水試験_試験コード", "30", nullptr},        {"透水試験_試験コード", "04", "35"},
        {"柱状図様式", "9", nullptr},                  {"柱状図様式", "09", "27"},
        {"柱状図様式", "4", "27"},
    });
}

// The permeability test codes of the guideline and the boring machine rule of July 2003, which no
// element of these editions reaches.
TYPED_TEST(SharedValues, RulesThatNoElementReaches) {
    RuleImpl* rule = this->editionRule(Edition<TypeParam>::key);
    Probe<TypeParam> checker(rule);
    const struct {
        const char* value;
        const char* number;
    } tousui[] = {{"03", nullptr}, {"01", nullptr}, {"3", "49"}, {"05", "49"}, {"20", "56"}, {"99", "56"}};
    for (const auto& c : tousui) {
        std::string text;
        EXPECT_EQ(checker.checkTousuiCode(text, c.value), c.number == nullptr) << c.value;
        EXPECT_EQ(text, c.number == nullptr ? std::string() : message(kBedCategory, c.number)) << c.value;
    }
    std::string text;
    EXPECT_TRUE(checker.checkFrom1To3_Or9(text, "試錐機_方法", "4"));
    EXPECT_FALSE(checker.checkFrom1To3_Or9(text, "試錐機_方法", "5"));
    EXPECT_EQ(text, message(kBedCategory, "26"));
}

TYPED_TEST(SharedValues, ListsAreReadByFieldOrWithinALine) {
    const std::string key = Edition<TypeParam>::key;
    RuleImpl* rule = this->editionRule(key);
    // a list without a final line end, and a line longer than any buffer
    this->replaceBeside(key, "LIST.CSV", "123,abc\r\n" + std::string(3000, 'x') + ",LONG\r\nabc,12");
    Probe<TypeParam> checker(rule);
    const struct {
        const char* value;
        bool inLine;
        bool asField;
    } cases[] = {{"12", true, true}, {"123", true, true}, {"23", true, false},
                 {"LONG", true, true}, {"ab", true, false}, {"zz", false, false}, {"", true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(checker.check_FixedDataInFile(c.value, "LIST.CSV"), c.inLine) << c.value;
        EXPECT_EQ(checker.check_FixedDataInSameFile(c.value, "LIST.CSV"), c.asField) << c.value;
    }
}

// A list that is not there holds every value: no finding, one log line per list and reading.
TYPED_TEST(SharedValues, AMissingListRaisesNothingAndIsLoggedOnce) {
    const std::string key = Edition<TypeParam>::key;
    const std::string orderers = std::string(key == "H28_10" ? "H2803" : "H1308") + "発注者コード.CSV";
    this->replaceBeside(key, orderers, "");
    EXPECT_EQ(this->template walk<TypeParam>(titleLeaf("テクリスコード", "99999999")), std::vector<Report>{});
    EXPECT_EQ(this->template walk<TypeParam>(titleLeaf("テクリスコード", "99999998")), std::vector<Report>{});
    EXPECT_EQ(this->logLinesWith(orderers).size(), 1u);
}

class JuneValues : public VersionWalk {};

TEST_F(JuneValues, TheHammerMayBeEmptyTheOrdererCodeMayNot) {
    EXPECT_EQ(walk<b::BoringDataFileChecker0210>(titleLeaf("ハンマー落下用具_コード", "")), std::vector<Report>{});
    EXPECT_EQ(walk<b::BoringDataFileChecker0210>(titleLeaf("テクリスコード", "")), std::vector<Report>{error("3", {"テクリスコード"})});
    // the hardness and sampling codes stay July 2003's
    EXPECT_EQ(walk<b::BoringDataFileChecker0210>(titleLeaf("硬軟区分_硬軟区分", "051")),
              std::vector<Report>{error("51", {"硬軟区分_硬軟区分", "051"})});
}

class DecemberValues : public VersionWalk {};

TEST_F(DecemberValues, StandardsRockGroupsAndSymbols) {
    typedef c::BoringDataFileChecker0300 C;
    auto standards = [](std::initializer_list<const char*> values) {
        std::string body = "<ボーリング情報><標題情報><調査基本情報>";
        for (const char* value : values) body += leafText("適用規格", value);
        return body + "</調査基本情報></標題情報></ボーリング情報>";
    };
    const std::vector<Report> none;
    EXPECT_EQ(walk<C>(standards({"JIS A 0205-2008", "JIS A 0206-2008"})), none);
    EXPECT_EQ(walk<C>(standards({"JIS A 0205-2008", "JIS A 0205-2008"})),
              std::vector<Report>{error("64", {"適用規格", "JIS A 0205-2008"})});
    EXPECT_EQ(walk<C>(standards({"JIS A 0205-2012"})), std::vector<Report>{error("63", {"適用規格", "JIS A 0205-2012"})});
    // a third standard is compared with the first only
    EXPECT_EQ(walk<C>(standards({"JIS A 0205-2008", "JIS A 0206-2008", "JIS A 0205-2008"})),
              std::vector<Report>{error("64", {"適用規格", "JIS A 0205-2008"})});
    EXPECT_EQ(walk<C>(standards({"JIS A 0205-2008", "JIS A 0206-2008", "JIS A 0206-2008"})), none);
    EXPECT_EQ(walk<C>(standards({""})), std::vector<Report>{error("3", {"適用規格"})});
    const ValueCase cases[] = {
        {"岩石土区分_岩石群コード", "3", nullptr}, {"岩石土区分_岩石群コード", "4", "65"},
        {"岩石土区分_岩石土記号", "Ss-1", nullptr}, {"岩石土区分_岩石土記号", "G", nullptr},
        {"岩石土区分_岩石土記号", "1A", "66"},      {"岩石土区分_岩石土記号", "A B", "66"},
        {"岩石土区分_岩石土記号", "礫", "66"},      {"ハンマー落下用具_コード", "", nullptr},
        {"地質時代_形成年代上限", "", "3"},        {"総掘進長", "", "3"},
    };
    for (const ValueCase& c : cases) {
        std::vector<Report> expected;
        if (c.number != nullptr) {
            expected.push_back(error(c.number, *c.value == '\0' ? std::vector<std::string>{c.name}
                                                                : std::vector<std::string>{c.name, c.value}));
        }
        EXPECT_EQ(walk<C>(titleLeaf(c.name, c.value)), expected) << c.name << " " << c.value;
    }
}

class OctoberValues : public VersionWalk {};

TEST_F(OctoberValues, TheCodesAndNamesOfOctober2016) {
    typedef d::BoringDataFileChecker0400 D;
    const ValueCase cases[] = {
        {"公開フラグ_コード", "1", nullptr},
        {"公開フラグ_コード", "2", "22"},
        {"調査目的", "17", nullptr},
        {"調査目的", "19", nullptr},
        {"調査目的", "99", nullptr},
        {"調査目的", "18", "82"},
        {"調査目的", "5", "82"},
        {"調査対象", "22", nullptr},
        {"調査対象", "21", "83"},
        {"測地系", "02", nullptr},
        {"測地系", "2", "78"},
        {"孔内載荷試験_試験方法コード", "99", nullptr},
        {"孔内載荷試験_試験方法コード", "14", "79"},
        {"送水条件_送水種類コード", "5", nullptr},
        {"送水条件_送水種類コード", "6", "80"},
        {"相対密度_コード", "50", nullptr},
        {"相対稠度_コード", "9", "77"},
        {"断層破砕帯区分_性状コード", "7", nullptr},
        {"断層破砕帯区分_性状コード", "8", "81"},
        {"破砕度判定表_コード", "950", nullptr},
        {"破砕度判定表_コード", "900", "90"},
        {"柱状図様式", "11", nullptr},
        {"柱状図様式", "2", "76"},
        {"孔径孔壁保護_孔壁保護コード", "4", "27"},
        {"硬軟区分_硬軟区分", "057", nullptr},
        {"硬軟区分_硬軟区分", "950", nullptr},
        {"硬軟区分_硬軟区分", "016", "85"},
        {"硬軟区分_硬軟区分", "058", "85"},
        {"硬軟区分_硬軟区分", "9010", "85"},
        {"試料採取_採取方法コード", "450", nullptr},
        {"試料採取_採取方法コード", "505", "75"},
        {"ボーリングコアの形状区分_ボーリングコアの形状区分", "031", nullptr},
        {"ボーリングコアの形状区分_ボーリングコアの形状区分", "021", "86"},
        {"割れ目の状態区分_割れ目の状態区分", "076", nullptr},
        {"割れ目の状態区分_割れ目の状態区分", "077", "87"},
        {"風化の程度区分_風化の程度区分", "084", nullptr},
        {"風化の程度区分_風化の程度区分", "085", "88"},
        {"熱水変質の程度区分_熱水変質の程度区分", "034", nullptr},
        {"熱水変質の程度区分_熱水変質の程度区分", "035", "89"},
        {"トレーサーによる地下水流動層検層_検層方法コード", "3", "18"},
        {"孔内水位_削孔状況コード", "5", "24"},
        {"工学的地質区分名現場土質名_岩石群コード", "4", "65"},
        {"角度", "181", "29"},
        {"方位", "361", "74"},
        {"透水試験_試験コード", "04", "35"},
        {"テクリスコード", "22110000", nullptr},
        {"テクリスコード", "99999999", "45"},
        // names of earlier editions are no rule's
        {"N値記録用具_コード", "3", nullptr},
        {"コア形状区分_コア形状区分", "019", nullptr},
        {"掘進角度", "181", nullptr},
    };
    for (const ValueCase& c : cases) {
        std::vector<Report> expected;
        if (c.number != nullptr) expected.push_back(error(c.number, {c.name, c.value}));
        EXPECT_EQ(walk<D>(titleLeaf(c.name, c.value)), expected) << c.name << " " << c.value;
    }
    RuleImpl* rule = editionRule("H28_10");
    Probe<D> checker(rule);
    const struct {
        const char* value;
        const char* number;
    } tousui[] = {{"03", nullptr}, {"10", nullptr}, {"99", nullptr}, {"04", "92"}, {"3", "92"}};
    for (const auto& c : tousui) {
        std::string text;
        EXPECT_EQ(checker.checkTousuiCode(text, c.value), c.number == nullptr) << c.value;
        if (c.number != nullptr) {
            EXPECT_EQ(text, message(kBedCategory, c.number));
        }
    }
}

TEST_F(OctoberValues, APublicFlagZeroNeedsItsRemark) {
    typedef d::BoringDataFileChecker0400 D;
    auto flag = [](const std::string& code, const std::string& remark, bool withRemark = true) {
        return "<ボーリング情報><基礎情報><公開フラグ>" + leafText("公開フラグ_コード", code) +
               (withRemark ? leafText("公開フラグ_備考", remark) : std::string()) + "</公開フラグ></基礎情報></ボーリング情報>";
    };
    const std::vector<Report> none;
    EXPECT_EQ(walk<D>(flag("0", "")), std::vector<Report>{error("93", {"公開フラグ_備考"})});
    EXPECT_EQ(walk<D>(flag("0", "公開しない理由")), none);
    EXPECT_EQ(walk<D>(flag("1", "")), none);
    EXPECT_EQ(walk<D>(flag("0", "", false)), none);
    EXPECT_EQ(walk<D>(flag("", "")), std::vector<Report>{error("3", {"公開フラグ_コード"})});
}

// The elements that must not be empty: each edition's list by name, as the guideline changed it.
TEST_F(OctoberValues, EachEditionsRequiredElements) {
    const struct {
        const char* name;
        bool june;
        bool december;
        bool october;
    } cases[] = {
        {"適用規格", false, true, true},
        {"公開フラグ_コード", false, false, true},
        {"ハンマー落下用具_コード", false, false, false},
        {"調査会社_主任技師", true, true, false},
        {"調査会社_主任技師_氏名", false, false, true},
        {"調査会社_電子納品管理者_氏名", false, false, true},
        {"総掘進長", true, true, false},
        {"総削孔長", false, false, true},
        {"土質岩種区分_下端深度", true, false, false},
        {"土質岩種区分_分類コード1", true, true, true},
        {"地質時代_形成年代下限", false, true, true},
    };
    for (const auto& c : cases) {
        const std::vector<Report> reported = {error("3", {c.name})};
        const std::vector<Report> none;
        EXPECT_EQ(walk<b::BoringDataFileChecker0210>(titleLeaf(c.name, "")), c.june ? reported : none) << c.name;
        EXPECT_EQ(walk<c::BoringDataFileChecker0300>(titleLeaf(c.name, "")), c.december ? reported : none) << c.name;
        EXPECT_EQ(walk<d::BoringDataFileChecker0400>(titleLeaf(c.name, "")), c.october ? reported : none) << c.name;
    }
    const struct {
        const char* key;
        size_t count;
        const char* first;
        const char* dtd;
    } lists[] = {{"H16_06", 38, "調査名", "BED0210.DTD"}, {"H20_08", 42, "適用規格", "BED0300.DTD"},
                 {"H28_10", 44, "適用規格", "BED0400.DTD"}};
    for (const auto& list : lists) {
        RuleImpl* rule = editionRule(list.key);
        std::list<std::string> names;
        std::string dtd;
        if (std::string(list.key) == "H16_06") {
            Probe<b::BoringDataFileChecker0210> checker(rule);
            names = checker.checkIndependData_getTargetABElment();
            dtd = checker.getBoringDataDTDFileName();
        } else if (std::string(list.key) == "H20_08") {
            Probe<c::BoringDataFileChecker0300> checker(rule);
            names = checker.checkIndependData_getTargetABElment();
            dtd = checker.getBoringDataDTDFileName();
        } else {
            Probe<d::BoringDataFileChecker0400> checker(rule);
            names = checker.checkIndependData_getTargetABElment();
            dtd = checker.getBoringDataDTDFileName();
        }
        EXPECT_EQ(names.size(), list.count) << list.key;
        EXPECT_EQ(names.front(), list.first) << list.key;
        EXPECT_EQ(dtd, list.dtd);
    }
}

}  // namespace
