// The geology of the boring data files of December 2008 and October 2016 (one table over both, with
// each edition's names): a layer names a rock code, a layer of another kind has its observation
// article, an age not determined is named so, ages come from the period list in its order, and
// rock and soil codes are valid combinations of a master or codes of the lists; a master or list
// that is missing or unreadable raises nothing and is logged once.
#include "VersionWalk.h"

#include <string>
#include <vector>

namespace {

using namespace version_test;

template <class Checker>
struct Names;
template <>
struct Names<c::BoringDataFileChecker0300> {
    static constexpr const char* layer = "岩石土区分";
};
template <>
struct Names<d::BoringDataFileChecker0400> {
    static constexpr const char* layer = "工学的地質区分名現場土質名";
};

template <class Checker>
class Geology : public VersionWalk {
protected:
    std::string key() const { return Edition<Checker>::key; }
    std::string layerName(const std::string& item) const { return std::string(Names<Checker>::layer) + "_" + item; }
    // A layer record down to its depth, with the rock codes given ("-": no such element).
    std::string layer(const std::string& depth, const std::string& facies, const std::string& rock,
                      const std::string& metamorphicFacies = "-", const std::string& metamorphicRock = "-") const {
        const std::string L = Names<Checker>::layer;
        std::string codes;
        const std::pair<const char*, const std::string*> items[] = {
            {"岩相", &facies}, {"岩石", &rock}, {"変成岩岩相", &metamorphicFacies}, {"変成岩岩石", &metamorphicRock}};
        for (const auto& item : items) {
            if (*item.second != "-") codes += leafText(layerName(item.first), *item.second);
        }
        return "<" + L + ">" + leafText(layerName("下端深度"), depth) + "<" + layerName("岩石群") + ">" +
               leafText(layerName("岩石群コード"), "1") + "<" + layerName("岩石土コード") + ">" + codes + "</" +
               layerName("岩石土コード") + "></" + layerName("岩石群") + "></" + L + ">";
    }
    static std::string article(const std::string& bottom, const std::string& text) {
        return "<観察記事>" + leafText("観察記事_上端深度", "0.00") + leafText("観察記事_下端深度", bottom) +
               leafText("観察記事_記事", text) + "</観察記事>";
    }
    static std::string period(const std::string& name, const std::string& upper, const std::string& lower,
                              const std::string& metamorphicUpper = "", const std::string& metamorphicLower = "") {
        std::string record = "<地質時代>" + leafText("地質時代_上端深度", "0.00") + leafText("地質時代_下端深度", "25.00") +
                             leafText("地質時代_地質時代名", name) + leafText("地質時代_形成年代上限", upper) +
                             leafText("地質時代_形成年代下限", lower);
        if (!metamorphicUpper.empty()) {
            record += leafText("地質時代_変成年代上限", metamorphicUpper) + leafText("地質時代_変成年代下限", metamorphicLower);
        }
        return record + "</地質時代>";
    }
    std::vector<Report> run(const std::string& records) { return this->template walk<Checker>(coreOf(records)); }
    // The file name of a list or master of the edition.
    std::string file(const std::string& stem, const std::string& tail = ".csv") const {
        return "BORING_" + stem + "_" + key() + tail;
    }
};

typedef ::testing::Types<c::BoringDataFileChecker0300, d::BoringDataFileChecker0400> DecemberAndOctober;
TYPED_TEST_SUITE(Geology, DecemberAndOctober);

TYPED_TEST(Geology, ALayerNamesOneRockCode) {
    const std::string codes = this->layerName("岩石土コード");
    const std::vector<Report> none;
    EXPECT_EQ(this->run(this->layer("10.00", "", "", "", "")), std::vector<Report>{this->error("70", {codes})});
    EXPECT_EQ(this->run(this->layer("10.00", "", "", "", "M01000000")), none);
    // a record without one of the four elements is not judged
    EXPECT_EQ(this->run(this->layer("10.00", "", "", "")), none);
}

TYPED_TEST(Geology, AnAgeNotDeterminedIsNamedSo) {
    const std::vector<Report> none;
    EXPECT_EQ(this->run(this->period("地質時代不明", "000000000", "000000000")), none);
    EXPECT_EQ(this->run(this->period("第四紀", "000000000", "000000000")),
              std::vector<Report>{this->error("67", {"地質時代_地質時代名"})});
    EXPECT_EQ(this->run(this->period("第四紀", "000000000", "010102000")), none);
    // an age that is part of a line of the period list is in it
    EXPECT_EQ(this->run(this->period("完新世", "0101010", "010102000")), none);
    EXPECT_EQ(this->run(this->period("完新世", "123456789", "010102000")),
              std::vector<Report>{this->error("72", {"地質時代_形成年代上限", "123456789"})});
}

TYPED_TEST(Geology, TheBoundsFollowThePeriodListsOrder) {
    const std::vector<Report> none;
    EXPECT_EQ(this->run(this->period("第四紀", "010101000", "010102000")), none);
    EXPECT_EQ(this->run(this->period("第四紀", "010102000", "010101000")), std::vector<Report>{this->error("68")});
    EXPECT_EQ(this->run(this->period("白亜紀", "020100000", "020100000", "030100000", "020100000")),
              std::vector<Report>{this->error("69")});
    // an age not determined has no place in the order; an unknown one is "72" alone
    EXPECT_EQ(this->run(this->period("第四紀", "000000000", "010101000")), none);
    EXPECT_EQ(this->run(this->period("第四紀", "010102000", "999999998")),
              std::vector<Report>{this->error("72", {"地質時代_形成年代下限", "999999998"})});
    // from one record to the next, an age not determined comes after every other
    EXPECT_EQ(this->run(this->period("地質時代不明", "000000000", "000000000") + this->period("第四紀", "010101000", "010102000")),
              (std::vector<Report>{this->error("14", {"地質時代_形成年代上限"}), this->error("14", {"地質時代_形成年代下限"})}));
}

TYPED_TEST(Geology, ALayerOfAnotherKindHasItsArticleAtItsDepth) {
    const std::string other = this->layer("12.50", "999999999", "", "", "");
    const std::vector<Report> none;
    EXPECT_EQ(this->run(other + this->article("12.50", "褐色の礫混じり")), none);
    EXPECT_EQ(this->run(other + this->article("12.50", "")), std::vector<Report>{this->error("71", {"観察記事_記事"})});
    // depths are compared as written
    EXPECT_EQ(this->run(other + this->article("12.5", "")), none);
    EXPECT_EQ(this->run(other), none);
    // a record of another kind's rock
    EXPECT_EQ(this->run(this->layer("12.50", "S10000000", "999999999", "", "") + this->article("12.50", "")),
              std::vector<Report>{this->error("71", {"観察記事_記事"})});
    // lists of unequal length pair to the shorter one: the article without its depth is not read
    EXPECT_EQ(this->run(other + "<観察記事>" + leafText("観察記事_記事", "") + "</観察記事>" + this->article("3.00", "砂")), none);
}

TYPED_TEST(Geology, RockAndSoilCodesAreCombinationsOrListed) {
    const std::string facies = this->layerName("岩相");
    const std::string rock = this->layerName("岩石");
    const std::string metamorphic = this->layerName("変成岩岩相");
    const std::vector<Report> none;
    EXPECT_EQ(this->run(this->layer("10.00", "S10000000", "T02000000", "M10000000", "M01000000")), none);
    // an igneous facies of the list, a rock found only among the soils
    EXPECT_EQ(this->run(this->layer("10.00", "V10000000", "T05000000")), none);
    EXPECT_EQ(this->run(this->layer("10.00", "S21000000", "R99000001", "M30000000", "R01000000")),
              (std::vector<Report>{this->error("73", {facies, "S21000000"}), this->error("73", {rock, "R99000001"}),
                                   this->error("73", {metamorphic, "M30000000"}),
                                   this->error("73", {this->layerName("変成岩岩石"), "R01000000"})}));
    // a code of another length is no combination
    EXPECT_EQ(this->run(this->layer("10.00", "S1000000", "")), std::vector<Report>{this->error("73", {facies, "S1000000"})});
}

// The master of a kind is read once per data file: a master unreadable raises nothing, the kind
// whose code stands for another kind does not read it, and each master or list that cannot be
// read is logged once per reading.
TYPED_TEST(Geology, MastersAndListsThatCannotBeReadRaiseNothing) {
    const std::vector<Report> none;
    this->replaceBeside(this->key(), this->file("TAISEKI_GANSOU_CONBI", ".XML"), "<broken");
    EXPECT_EQ(this->run(this->layer("10.00", "999999999", "")), none);
    EXPECT_TRUE(this->logLinesWith(this->file("TAISEKI_GANSOU_CONBI", ".XML")).empty());
    EXPECT_EQ(this->run(this->layer("10.00", "S99999999", "") + this->layer("20.00", "S99999998", "")), none);
    EXPECT_EQ(this->run(this->layer("10.00", "S99999997", "")), none);
    EXPECT_EQ(this->logLinesWith(this->file("TAISEKI_GANSOU_CONBI", ".XML")).size(), 1u);

    this->replaceBeside(this->key(), this->file("HENSEI_GANSOU_CONBI", ".XML"), "");
    this->replaceBeside(this->key(), this->file("TUCHI"), "");
    this->replaceBeside(this->key(), this->file("GEOPRIOD"), "");
    EXPECT_EQ(this->run(this->layer("10.00", "", "X00000000", "M90000000", "") + this->period("第四紀", "123456789", "1")),
              none);
    EXPECT_EQ(this->run(this->layer("10.00", "", "X00000001")), none);
    for (const char* gone : {"HENSEI_GANSOU_CONBI", "TUCHI", "GEOPRIOD"}) {
        const std::string name = std::string(gone) == "HENSEI_GANSOU_CONBI" ? this->file(gone, ".XML") : this->file(gone);
        EXPECT_EQ(this->logLinesWith(name).size(), 1u) << gone;
    }
}

template <class Checker>
class Combinations : public Geology<Checker> {
protected:
    // The sedimentary-facies master of the edition, with the records given (position, characters,
    // prefixes and, when a fourth is given, the target) after the master's template, read by a
    // checker of its own.
    bool combination(const std::vector<std::vector<std::string>>& records, const std::string& code) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><conbimaster><example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>";
        for (const auto& record : records) {
            xml += "<masteritem><対象>" + (record.size() > 3 ? record[3] : std::string("堆積岩岩相コード組み合わせ")) +
                   "</対象><条件>" + record[0] + "</条件><データ>" + record[1] + "</データ>" + leafText("表示", record[2]) +
                   "</masteritem>";
        }
        this->replaceBeside(this->key(), this->file("TAISEKI_GANSOU_CONBI", ".XML"), xml + "</items></conbimaster>");
        GeologyProbe<Checker> checker(this->editionRule(this->key()));
        EXPECT_TRUE(checker.getBoringTaisekiGansouConbiCheckMst());
        Xcs270XmlNode none;
        return checker.checkGansekiTuchiConbiInfo(none, code, this->file("TAISEKI_GANSOU_CONBI", ".XML"),
                                                  "堆積岩岩相コード組み合わせ");
    }
};

TYPED_TEST_SUITE(Combinations, DecemberAndOctober);

TYPED_TEST(Combinations, EachPositionNeedsAnApplyingMatchingRecord) {
    const std::vector<std::vector<std::string>> alternatives = {
        {"1", "S", ""}, {"2", "A,B", ""}, {"2", "C", ""}, {"3", "0", ""}};
    EXPECT_TRUE(this->combination(alternatives, "SC0000000"));
    EXPECT_TRUE(this->combination(alternatives, "sa0000000"));
    EXPECT_FALSE(this->combination(alternatives, "SD0000000"));
    EXPECT_FALSE(this->combination(alternatives, "SC000000"));
    const std::vector<std::vector<std::string>> prefixed = {
        {"1", "1,2", ""}, {"2", "A,B", ""}, {"3", "X", "1A,2B"}, {"3", "Y", "1B"}};
    EXPECT_TRUE(this->combination(prefixed, "1AX000000"));
    EXPECT_TRUE(this->combination(prefixed, "2BX000000"));
    EXPECT_TRUE(this->combination(prefixed, "1BY000000"));
    EXPECT_FALSE(this->combination(prefixed, "2AX000000"));
    EXPECT_FALSE(this->combination(prefixed, "1BX000000"));
    // no record of the target: every code of nine characters
    EXPECT_TRUE(this->combination({{"1", "Q", "", "変成岩岩相コード組み合わせ"}}, "ZZZZZZZZZ"));
}

// A record placed before the first or after the last position, or with a prefix longer than the
// characters before its position, cannot apply: it is passed over and logged.
TYPED_TEST(Combinations, RecordsOutsideTheCodeArePassedOverAndLogged) {
    const std::vector<std::vector<std::string>> records = {
        {"0", "S", ""}, {"1", "S", ""}, {"2", "1", "SS"}, {"2", "2", ""}, {"10", "0", ""}};
    EXPECT_TRUE(this->combination(records, "S20000000"));
    EXPECT_FALSE(this->combination(records, "S10000000"));
    EXPECT_EQ(this->logLinesWith(this->file("TAISEKI_GANSOU_CONBI", ".XML")).size(), 3u);
}

TYPED_TEST(Combinations, TheIgneousMastersAreReadButNotUsed) {
    GeologyProbe<TypeParam> checker(this->editionRule(this->key()));
    EXPECT_TRUE(checker.getBoringKaseiGansekiConbi1CheckMst());
    EXPECT_TRUE(checker.getBoringKaseiGansekiConbi2CheckMst());
    this->replaceBeside(this->key(), this->file("KASEI_GANSEKI_CONBI", "_1.XML"), "");
    this->replaceBeside(this->key(), this->file("KASEI_GANSEKI_CONBI", "_2.XML"), "<broken");
    GeologyProbe<TypeParam> fresh(this->editionRule(this->key()));
    EXPECT_TRUE(fresh.getBoringKaseiGansekiConbi1CheckMst());
    EXPECT_FALSE(fresh.getBoringKaseiGansekiConbi2CheckMst());
}

}  // namespace
