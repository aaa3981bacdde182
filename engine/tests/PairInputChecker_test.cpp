// The paired-input checker (check id 13) on records made in the tests: two items entered
// together, pairs inside the occurrences of a group with one report per check, and the rules it
// does not apply.
#include "CheckerFixture.h"

#include <moldo/PairInputChecker.h>

#include <garnox/ControlXmlFile.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozXmlData.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kPair = "ペア入力チェック";

class MoldoPairInputChecker : public CheckerFixture {};

const Row kBoth{{"項目名", "P"}, {"チェック対象項目名", "A"}};
const Row kGroups{{"項目名", "G"}, {"チェックタイプ", "D"}, {"チェック対象項目名", "A"}, {"比較対象項目名", "B"}};

}  // namespace

TEST_F(MoldoPairInputChecker, BothEnteredAndPairsInsideGroups) {
    const Finding both{"P", "", Evaluation::Error, messageOf(kPair, "1", {"P", "A"})};
    const Finding pair{"G", "", Evaluation::Error, messageOf(kPair, "1", {"A", "B"})};
    const Row otherPair{{"項目名", "G"}, {"チェックタイプ", "D"}, {"チェック対象項目名", "C"}, {"比較対象項目名", "D"}};
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::string elements;
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        {"both entered", {kBoth}, "<P>1</P><A>2</A>", {}},
        {"second missing", {kBoth}, "<P>1</P><A></A>", {both}},
        {"both missing", {kBoth}, "", {both}},
        {"no item name", {{{"チェック対象項目名", "A"}}}, "", {}},
        {"no second item", {{{"項目名", "P"}}}, "", {}},
        {"one report per check", {kGroups},
         "<G><A>1</A><B>2</B></G><G><A>1</A></G><G><B>2</B></G>", {pair}},
        {"neither of a pair", {kGroups}, "<G><X>1</X></G>", {}},
        {"an element without text", {kGroups}, "<G><A/><B>2</B></G>", {pair}},
        {"only the first group rule reports", {kGroups, otherPair}, "<G><A>1</A><C>3</C></G>", {pair}},
        {"other types apply nothing", {[] { Row r = kGroups; r[1].second = "d"; return r; }()}, "<G><A>1</A></G>", {}},
        {"both kinds in one check", {kBoth, kGroups, kBoth}, "<G><A>1</A></G>", {both, pair, both}},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        EXPECT_EQ(runChecker<PairInputChecker>(indexRule, dataRecord(c.elements), c.rows, findings), c.expected.empty()) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
}

TEST_F(MoldoPairInputChecker, TargetsWithoutTheirRecordEndTheCheck) {
    std::vector<Finding> findings;
    IRoroz* file = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
    EXPECT_FALSE(runChecker<PairInputChecker>(indexRule, file, {kBoth}, findings));
    Row other = kBoth;
    other.push_back({"チェック対象", "9999"});
    EXPECT_TRUE(runChecker<PairInputChecker>(indexRule, file, {other}, findings));
    // XML data without a control file, or a control file without the object's record.
    IRoroz* loose = objects->create(ROROZ_TYPE{product, kDataRecord, ROLE_XMLDATA}, 0);
    EXPECT_FALSE(runChecker<PairInputChecker>(indexRule, loose, {kGroups}, findings));
    ControlXmlFile empty;
    dynamic_cast<RorozXmlData&>(loose->getRole(ROLE_XMLDATA)).setControlFile(&empty);
    EXPECT_FALSE(runChecker<PairInputChecker>(indexRule, loose, {kGroups}, findings));
    EXPECT_TRUE(findings.empty());
}
