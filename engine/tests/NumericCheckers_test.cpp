// The numeric checkers on records made in the tests: ranges with both bounds included (check id
// 7), values taken from a derived checker, and leading zeros (6).
#include "CheckerFixture.h"

#include <moldo/NumRangeChecker.h>
#include <moldo/NumStringChecker.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>

#include <list>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kRange = "数値範囲チェック";
const char* const kLeadingZero = "ゼロ埋め禁止チェック";

// A range checker that takes its values from elsewhere than the record.
class ListedRangeChecker : public NumRangeChecker {
public:
    using NumRangeChecker::NumRangeChecker;

protected:
    void getCheckTargValue(IRoroz*, std::list<std::string>& values) const override { values = {"5", "500"}; }
};

class MoldoNumericCheckers : public CheckerFixture {};

}  // namespace

TEST_F(MoldoNumericCheckers, RangesIncludeBothBounds) {
    const Row row{{"項目名", "値"}, {"数値上限", "10"}, {"数値下限", "0.5"}, {"例外", "99"}};
    struct Case {
        const char* value;
        const char* number;  // "" passes, "-" fails unreported
        const char* bound;
    };
    const Case cases[] = {
        {"0.5", "", ""},  {"10", "", ""},  {"3", "", ""},    {"10.01", "1", "10"}, {"0.4", "2", "0.5"},
        {"-1", "-", ""},  {"1,000", "-", ""}, {"1e3", "-", ""}, {"99", "", ""},     {"1.2.3", "", ""},
        {"10.0.1", "", ""}, {" 3", "-", ""},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        const bool passed = runChecker<NumRangeChecker>(indexRule, dataRecord(std::string("<値>") + c.value + "</値>"), {row}, findings);
        EXPECT_EQ(passed, !*c.number) << c.value;
        std::vector<Finding> expected;
        if (*c.number && std::string(c.number) != "-") expected.push_back(Finding{"値", c.value, Evaluation::Error, messageOf(kRange, c.number, {c.bound})});
        EXPECT_EQ(findings, expected) << c.value;
    }
    // A row without an upper bound fails every value unreported; empty values are not checked.
    std::vector<Finding> findings;
    EXPECT_FALSE(runChecker<NumRangeChecker>(indexRule, dataRecord("<値>3</値><値></値>"), {{{"項目名", "値"}, {"数値下限", "0"}}}, findings));
    EXPECT_TRUE(runChecker<NumRangeChecker>(indexRule, dataRecord("<値></値>"), {{{"項目名", "値"}, {"数値下限", "0"}}}, findings));
    EXPECT_TRUE(findings.empty());
    // A targeted object without XML data ends the check with true; rows of other kinds are skipped.
    IRoroz* file = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
    EXPECT_TRUE(runChecker<NumRangeChecker>(indexRule, file, {row}, findings));
    Row other = row;
    other.push_back({"チェック対象", "9999"});
    EXPECT_TRUE(runChecker<NumRangeChecker>(indexRule, dataRecord("<値>11</値>"), {other}, findings));
    EXPECT_TRUE(findings.empty());
}

TEST_F(MoldoNumericCheckers, ADerivedCheckerTakesItsOwnValues) {
    std::vector<Finding> findings;
    EXPECT_FALSE(runChecker<ListedRangeChecker>(indexRule, dataRecord("<値>50</値>"),
                                                {{{"項目名", "値"}, {"数値上限", "100"}, {"数値下限", "1"}}}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{{"値", "500", Evaluation::Error, messageOf(kRange, "1", {"100"})}}));
}

TEST_F(MoldoNumericCheckers, LeadingZerosAreReported) {
    const Row row{{"項目名", "値"}};
    std::vector<Finding> findings;
    EXPECT_FALSE(runChecker<NumStringChecker>(
        indexRule, dataRecord("<値>0</値><値>0.5</値><値>012</値><値>10</値><値>1.0</値><値></値><値>０1</値>"), {row}, findings));
    const std::string message = messageOf(kLeadingZero, "1");
    EXPECT_EQ(findings, (std::vector<Finding>{{"値", "0", Evaluation::Error, message}, {"値", "0.5", Evaluation::Error, message},
                                              {"値", "012", Evaluation::Error, message}}));
    // A targeted object without XML data ends the check with false, unreported.
    IRoroz* file = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
    EXPECT_FALSE(runChecker<NumStringChecker>(indexRule, file, {row}, findings));
    EXPECT_TRUE(runChecker<NumStringChecker>(indexRule, file, {{{"項目名", "値"}, {"チェック対象", "1204"}}}, findings));
    EXPECT_TRUE(findings.empty());
}
