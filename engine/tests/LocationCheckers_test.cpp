// The location checkers on records made in the tests: complete location sets (check id 9), the
// location and reference-point groups of drawings of listed kinds (101), and latitudes and
// longitudes against their part ranges and bounds (12).
#include "CheckerFixture.h"

#include <moldo/CADLocationDataChecker.h>
#include <moldo/IdoKeidoChecker.h>
#include <moldo/LocationDataChecker.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// The check's name, under which messageOf() looks up the numbered texts that the tests expect.
const char* const kCadLocation = "CAD場所情報チェック";
const char* const kIdoKeido = "緯度経度チェック";

class MoldoLocationCheckers : public CheckerFixture {};

}  // namespace

TEST_F(MoldoLocationCheckers, ACompleteLocationSetIsEnough) {
    // Item name and value are empty because the finding concerns the record as a whole and no
    // single element.
    const Finding missing{"", "", Evaluation::Error, "場所情報のデータが未記入です。"};
    // Each row is one alternative set: either A and B are both filled, or C is. A row that names
    // no element counts as complete, so it passes any record, while having no rows at all leaves
    // nothing complete and is reported.
    const std::vector<Row> rows{{{"チェック対象", "A"}, {"チェック対象", "B"}}, {{"チェック対象", "C"}}};
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::string elements;
        bool reported;
    };
    const Case cases[] = {
        {"first set", rows, "<A>1</A><B>2</B>", false},
        {"second set", rows, "<C>3</C>", false},
        {"second set with the first half filled", rows, "<A>1</A><B></B><C>3</C>", false},
        {"no set complete", rows, "<A>1</A>", true},
        {"a row without elements", {{{"チェック対象", "A"}}, {{"項目名", "X"}}}, "", false},
        {"no rows", {}, "<A>1</A>", true},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        // The checker returns true even when it reports the missing data, so the finding and not
        // the result tells the cases apart.
        EXPECT_TRUE(runChecker<LocationDataChecker>(indexRule, dataRecord(c.elements), c.rows, findings)) << c.name;
        EXPECT_EQ(findings, c.reported ? std::vector<Finding>{missing} : std::vector<Finding>{}) << c.name;
    }
    std::vector<Finding> findings;
    IRoroz* file = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
    // An object without XML data is the one case here that returns false, and it adds no finding.
    EXPECT_FALSE(runChecker<LocationDataChecker>(indexRule, file, rows, findings));
    EXPECT_TRUE(findings.empty());
}

TEST_F(MoldoLocationCheckers, DrawingsOfListedKindsNeedTheirLocationGroups) {
    // The naming rule lines up with the drawing name: anbbmmmk over D0PL001Z puts bb on PL, which
    // matches "pl" regardless of case, while D0PF001Z has PF there and is passed over. Group G
    // needs both X and Y. Groups H and K are alternatives, and K has no entry that lists its
    // elements.
    const Row row{{"項目名", "図面"}, {"命名規則", "anbbmmmk"}, {"チェック対象", "pl"},
                  {"場所情報チェック対象項目種類", "G"}, {"G", "X"}, {"G", "Y"},
                  {"基準点チェック対象項目種類", "H"}, {"基準点チェック対象項目種類", "K"}, {"H", "R"}};
    const Finding location{"場所情報", "", Evaluation::Error, messageOf(kCadLocation, "1")};
    const Finding reference{"基準点情報", "", Evaluation::Error, messageOf(kCadLocation, "2")};
    struct Case {
        const char* name;
        Row row;
        std::string elements;
        bool result;
        std::vector<Finding> expected;
    };
    // The erase drops entries 3 to 5, the location kind and both G entries, so only the reference
    // point is still required. The exempt case adds an 例外 entry, and the record that otherwise
    // gives two findings passes.
    const Case cases[] = {
        {"all filled", row, "<図面>D0PL001Z.P21</図面><X>1</X><Y>2</Y><R>3</R>", true, {}},
        {"location half filled", row, "<図面>D0PL001Z.P21</図面><X>1</X><Y></Y><R>3</R>", false, {location}},
        {"nothing filled", row, "<図面>D0PL001Z.P21</図面>", false, {location, reference}},
        {"another drawing kind", row, "<図面>D0PF001Z.P21</図面>", true, {}},
        {"no drawing name", row, "<X>1</X>", true, {}},
        {"no location groups", [&] { Row r = row; r.erase(r.begin() + 3, r.begin() + 6); return r; }(),
         "<図面>D0PL001Z.P21</図面><R>3</R>", true, {}},
        {"exempt kind", [&] { Row r = row; r.push_back({"例外", "1204"}); return r; }(), "<図面>D0PL001Z.P21</図面>", true, {}},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        // The real-file role is needed, since the check passes over a record without it.
        IRoroz* object = builder->makeRecord(kDataRecord, "<データ情報>" + c.elements + "</データ情報>", ROLE_REALFILE, 2);
        EXPECT_EQ(runChecker<CADLocationDataChecker>(indexRule, object, {c.row}, findings), c.result) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
    // A group name whose key lists no element is not filled: K fails, H decides.
    std::vector<Finding> findings;
    IRoroz* onlyK = builder->makeRecord(kDataRecord, "<データ情報><図面>D0PL001Z.P21</図面><X>1</X><Y>2</Y></データ情報>", ROLE_REALFILE, 2);
    EXPECT_FALSE(runChecker<CADLocationDataChecker>(indexRule, onlyK, {row}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{reference}));
    // No real file: not checked; a real file without XML data ends the check with false.
    EXPECT_TRUE(runChecker<CADLocationDataChecker>(indexRule, dataRecord("<図面>D0PL001Z.P21</図面>"), {row}, findings));
    IRoroz* file = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
    EXPECT_FALSE(runChecker<CADLocationDataChecker>(indexRule, file, {row}, findings));
    // The list held a finding from an earlier call, so this also relies on runChecker() starting
    // it afresh each time.
    EXPECT_TRUE(findings.empty());
}

TEST_F(MoldoLocationCheckers, CoordinatesAgainstTheirRangesAndBounds) {
    // The three range entries go by position: degrees, minutes, seconds. The bounds apply to the
    // whole number, so 460001 fits all three ranges and still fails with text 4.
    const Row row{{"項目名", "緯度"},          {"数値上限", "460000"},          {"数値下限", "200000"},
                  {"チェック条件データ", "20&46"}, {"チェック条件データ", "0&59"}, {"チェック条件データ", "0&59"},
                  {"例外", "000000"}};
    struct Case {
        const char* value;
        const char* number;  // "" passes
    };
    // The last four digits are minutes and seconds and the rest degrees: 4600000 has 460 degrees
    // and fails with text 1, while 0353030 reads as 35 30 30. The first failure ends the test of a
    // value, so 99999999 gives one finding. Limits are inclusive, 000000 passes as the exception,
    // and abc and the five-digit 35303 are not tested.
    const Case cases[] = {
        {"353030", ""},    {"473030", "1"},    {"356030", "2"},  {"353060", "3"},  {"460001", "4"},
        {"460000", ""},    {"195959", "1"},    {"200000", ""},   {"4600000", "1"}, {"0353030", ""},
        {"abc", ""},       {"99999999", "1"},  {"-353030", "1"}, {"000000", ""},   {"35303", ""},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        const bool passed = runChecker<IdoKeidoChecker>(indexRule, dataRecord(std::string("<緯度>") + c.value + "</緯度>"), {row}, findings);
        EXPECT_EQ(passed, !*c.number) << c.value;
        std::vector<Finding> expected;
        if (*c.number) expected.push_back(Finding{"緯度", c.value, Evaluation::Error, messageOf(kIdoKeido, c.number)});
        EXPECT_EQ(findings, expected) << c.value;
    }
    // All three ranges are given and readable, so no warning about a missing range may appear.
    EXPECT_TRUE(logLinesWith("緯度経度チェックの範囲").empty());
}

TEST_F(MoldoLocationCheckers, RangesTheRowDoesNotGiveAreNotTested) {
    // Seconds have no range and degrees none that can be read: one warning per checker.
    const Row row{{"項目名", "緯度"}, {"数値上限", "460000"}, {"数値下限", "200000"},
                  {"チェック条件データ", "20-46"}, {"チェック条件データ", "0&59"}};
    std::vector<Finding> findings;
    // Seconds of 70 and 99 pass because no third range exists to test them against.
    EXPECT_TRUE(runChecker<IdoKeidoChecker>(indexRule, dataRecord("<緯度>353070</緯度><緯度>303099</緯度>"), {row}, findings));
    // 60 minutes still fail: a range that is missing or unreadable does not switch off the others.
    EXPECT_FALSE(runChecker<IdoKeidoChecker>(indexRule, dataRecord("<緯度>356030</緯度>"), {row}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{{"緯度", "356030", Evaluation::Error, messageOf(kIdoKeido, "2")}}));
    // Two calls give two lines, although each checker lacks two ranges and the first one met two
    // values.
    EXPECT_EQ(logLinesWith("緯度経度チェックの範囲"),
              (std::vector<std::string>(2, "警告,緯度経度チェックの範囲が指定されていません。[項目名]緯度")));
    // Rows of other kinds are skipped; a targeted object without XML data ends the check with true.
    IRoroz* file = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
    EXPECT_TRUE(runChecker<IdoKeidoChecker>(indexRule, file, {row}, findings));
    Row other = row;
    other.push_back({"チェック対象", "9999"});
    // 473030 lies above the upper bound of 460000, so it would be reported if the row were
    // applied.
    EXPECT_TRUE(runChecker<IdoKeidoChecker>(indexRule, dataRecord("<緯度>473030</緯度>"), {other}, findings));
    EXPECT_TRUE(findings.empty());
}
