// The ordering documents' naming checkers on Dm objects made on the shared fixture: names against
// the naming rules (check id 3), CAD drawing names (102) and the location groups of drawings of
// listed kinds (101).
#include "DmCheckerFixture.h"

#include <moldo/DmCADLocationDataChecker.h>
#include <moldo/DmCADNamingChecker.h>
#include <moldo/DmNamingChecker.h>

#include <brume/IMaster.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kNaming = "命名チェック";
const char* const kCad = "CAD図面チェック";
const char* const kCadLocation = "CAD場所情報チェック";
const unsigned int kCadDefinitionMaster = 113;
// A repeatable element of a data record.
const char* const kDrawings = "図面ファイル名";

class MoldoDmNamingCheckers : public DmCheckerFixture {
protected:
    // A data record holding the names as its drawing file names.
    IRoroz* record(const std::vector<std::string>& names) {
        DmValues values;
        for (const std::string& name : names) values.push_back({kDrawings, name});
        return dmObject(kDataRecord, values);
    }
    static Finding named(const std::string& name, const char* number) {
        return Finding{kDrawings, name, Evaluation::Error, messageOf(kNaming, number)};
    }
    static Finding drawing(const std::string& name, const char* number) {
        return Finding{kDrawings, name, number == std::string("1") ? Evaluation::Warning : Evaluation::Error, messageOf(kCad, number)};
    }
};

}  // namespace

TEST_F(MoldoDmNamingCheckers, NamesAgainstTheRules) {
    const Row report{{"項目名", kDrawings}, {"命名規則", "REPORTnn.PDF"}, {"nn", "N"}};
    const Row tail{{"項目名", kDrawings}, {"命名規則", "ABnnnXY"}, {"nnn", "N"}};
    const Row dated{{"項目名", kDrawings}, {"命名規則", "Annn"}, {"nnn", "D"}, {"その他", "1"}};
    const Row kinds{{"項目名", kDrawings}, {"命名規則", "Xnn"}, {"nn", "NC"}};
    const Row underscored{{"項目名", kDrawings}, {"命名規則", "DRA_nnn.PDF"}, {"命名規則", "DRAnnnn.PDF"}};
    const Row kanji{{"項目名", kDrawings}, {"命名規則", "REnn.PDF"}, {"nn", "N"}};
    const Row open{{"項目名", kDrawings}, {"命名規則", "ABnn"}, {"nn", "N"}};
    struct Case {
        Row row;
        std::string name;
        const char* number;  // "" passes
    };
    const Case cases[] = {
        {report, "report01.pdf", ""},
        {report, "REPORT1A.PDF", "5"},
        {report, "REPORX01.PDF", "4"},
        {report, "ABCDEFGHI.PDF", "2"},
        {report, "A.B.C", "2"},
        {report, "REPORT01.PDFX", ""},
        // 髙 (0xFB 0xFC) is a double-byte character: it fails "N".
        {kanji, "RE髙.PDF", "5"},
        {kanji, "RE12.PDF", ""},
        // A fixed run that begins at the end of the name matches; one beyond it does not.
        {tail, "AB123X", ""},
        {tail, "AB123", "4"},
        {tail, "AB12", "4"},
        // "D" is no class code of this check: any text passes.
        {dated, "Aabc", ""},
        {kinds, "XA1", ""},
        {kinds, "X1A", "5"},
        {underscored, "DRA_123.PDF", ""},
        {underscored, "DRAX_12.PDF", ""},
        {underscored, "DRB_123.PDF", "4"},
        {open, "AB1", "5"},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        const bool passed = runDmChecker<DmNamingChecker>(record({c.name}), {c.row}, findings);
        std::vector<Finding> expected;
        if (*c.number) expected.push_back(named(c.name, c.number));
        EXPECT_EQ(findings, expected) << rz::toUtf8(c.name);
        EXPECT_EQ(passed, expected.empty()) << rz::toUtf8(c.name);
    }
}

TEST_F(MoldoDmNamingCheckers, CheckTypesTargetsAndObjectNames) {
    auto typed = [](const char* type, const char* target = nullptr) {
        Row row{{"項目名", kDrawings}, {"チェックタイプ", type}, {"命名規則", "Annn"}, {"nnn", "N"}};
        if (target) row.push_back({"チェック対象", target});
        return row;
    };
    std::vector<Finding> findings;
    // "D": an empty value ends the whole check with true; what was reported before stays.
    EXPECT_TRUE(runDmChecker<DmNamingChecker>(record({"B123", "", "X"}), {typed("D"), typed("")}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{named("B123", "4")}));
    // The empty type and "F" skip empty values; "F" checks the 8.3 form only; another type
    // checks nothing; a row for other kinds is passed over.
    EXPECT_FALSE(runDmChecker<DmNamingChecker>(record({"", "X", "ABCDEFGHI.J"}),
                                               {typed(""), typed("F"), typed("Q"), typed("F", "1205")}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{named("X", "4"), named("ABCDEFGHI.J", "2"), named("ABCDEFGHI.J", "2")}));
    // An object without XML data is checked by its own name.
    IRoroz* folder = dmObject(kDataFolder, {}, 0, "B12");
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(runDmChecker<DmNamingChecker>(folder, {typed("")}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{Finding{kDrawings, "B12", Evaluation::Error, messageOf(kNaming, "4")}}));
    // A name ending in a lone lead byte: the byte is no character, read no further, and passes.
    const Row open{{"項目名", kDrawings}, {"命名規則", "ABnn"}, {"nn", "N"}};
    EXPECT_TRUE(runDmChecker<DmNamingChecker>(dmObject(kDataFolder, {}, 0, "AB1\x81"), {open}, findings));
    EXPECT_FALSE(runDmChecker<DmNamingChecker>(dmObject(kDataFolder, {}, 0, "AB\x81"), {open}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{Finding{kDrawings, "AB\x81", Evaluation::Error, messageOf(kNaming, "5")}}));
}

TEST_F(MoldoDmNamingCheckers, DrawingNamesAgainstTheDrawingRule) {
    const Row row{{"項目名", kDrawings}, {"命名規則", "anbbmmmk.P21"}, {"mmm", "N"}};
    struct Case {
        const char* name;
        std::vector<const char*> numbers;
    };
    const Case cases[] = {
        {"D0PL001Z.P21", {}},
        {"d0PL001Z.P21", {"1"}},   // the life cycle is upper case
        {"D0XX001Z.P21", {"1"}},   // no such drawing kind in master 113
        {"D0pl001Z.P21", {"1"}},   // drawing kinds compare exactly
        {"D0PL0A1Z.P21", {"1"}},   // the drawing number's class
        {"D0", {"1"}},             // a run beyond the end of the name
        {"d0PL001ZZ.P21", {"1", "2"}},
        {"D0PL001ZZ.P21", {"2"}},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        const bool passed = runDmChecker<DmCADNamingChecker>(record({c.name}), {row}, findings);
        std::vector<Finding> expected;
        for (const char* number : c.numbers) expected.push_back(drawing(c.name, number));
        EXPECT_EQ(findings, expected) << c.name;
        EXPECT_EQ(passed, expected.empty()) << c.name;
    }
    // Without a CAD definition master every drawing kind fails.
    indexRule->setMaster(kCadDefinitionMaster, nullptr);
    std::vector<Finding> findings;
    EXPECT_FALSE(runDmChecker<DmCADNamingChecker>(record({"D0PL001Z.P21", ""}), {row}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{drawing("D0PL001Z.P21", "1")}));
    // A targeted object without XML data ends the check.
    EXPECT_FALSE(runDmChecker<DmCADNamingChecker>(dmObject(kDataFolder), {row}, findings));
    EXPECT_TRUE(findings.empty());
}

TEST_F(MoldoDmNamingCheckers, DrawingsOfListedKindsNeedTheirLocationGroups) {
    const Row row{{"項目名", kDrawings},
                  {"命名規則", "anbbmmmk.P21"},
                  {"チェック対象", "pl"},
                  {"場所情報チェック対象項目種類", "G1"},
                  {"場所情報チェック対象項目種類", "G2"},
                  {"G1", "データ名称"},
                  {"G1", "データファイル名"},
                  {"G2", "データ区分"},
                  {"基準点チェック対象項目種類", "G3"}};
    const Finding location{"場所情報", "", Evaluation::Error, messageOf(kCadLocation, "1")};
    const Finding reference{"基準点情報", "", Evaluation::Error, messageOf(kCadLocation, "2")};
    struct Case {
        const char* name;
        DmValues values;
        std::vector<Row> rows;
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        // G2 complete (its element has a default value); G3 lists no element and counts as
        // incomplete.
        {"second group", {{kDrawings, "D0PL001Z.P21"}, {"データ名称", "名"}}, {row}, {reference}},
        {"no group", {{kDrawings, "D0PL001Z.P21"}, {"データ名称", "名"}, {"データ区分", ""}}, {row}, {location, reference}},
        {"first group", {{kDrawings, "D0PL001Z.P21"}, {"データ名称", "名"}, {"データファイル名", "F.TXT"}, {"データ区分", ""}},
         {row}, {reference}},
        {"kind not listed", {{kDrawings, "D0PF001Z.P21"}}, {row}, {}},
        {"no drawing name", {{"データ名称", "名"}}, {row}, {}},
        {"exempt kind", {{kDrawings, "D0PL001Z.P21"}}, {Row{{"例外", "1205"}}, row}, {}},
        {"no groups asked", {{kDrawings, "D0PL001Z.P21"}}, {Row(row.begin(), row.begin() + 3)}, {}},
    };
    for (const Case& c : cases) {
        IRoroz* file = dmObject(kDataFile, c.values);
        ASSERT_NE(file, nullptr) << c.name;
        std::vector<Finding> findings;
        EXPECT_EQ(runDmChecker<DmCADLocationDataChecker>(file, c.rows, findings), c.expected.empty()) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
    // No real file: nothing is checked.
    std::vector<Finding> findings;
    EXPECT_TRUE(runDmChecker<DmCADLocationDataChecker>(dmObject(kDataRecord, {{kDrawings, "D0PL001Z.P21"}}), {row},
                                                       findings));
    EXPECT_TRUE(findings.empty());
}

TEST_F(MoldoDmNamingCheckers, AnUnreadableMessageMasterReportsNothing) {
    useUnreadableMessageMaster();
    std::vector<Finding> findings;
    EXPECT_FALSE(runDmChecker<DmNamingChecker>(record({"X"}), {{{"項目名", kDrawings}, {"命名規則", "Annn"}}}, findings));
    EXPECT_FALSE(runDmChecker<DmCADNamingChecker>(record({"d0PL001ZZ.P21"}),
                                                  {{{"項目名", kDrawings}, {"命名規則", "anbbmmmk.P21"}}}, findings));
    const Row location{{"項目名", kDrawings}, {"命名規則", "anbbmmmk.P21"}, {"チェック対象", "PL"},
                       {"場所情報チェック対象項目種類", "G"}, {"G", "件名"}};
    EXPECT_FALSE(runDmChecker<DmCADLocationDataChecker>(dmObject(kDataFile, {{kDrawings, "D0PL001Z.P21"}}), {location},
                                                        findings));
    EXPECT_TRUE(findings.empty());
}
