// The comparison checker (check id 8) on records made in the tests: numbers and dates by the four
// orderings, membership and paired entry, exceptions and unknown types.
#include "CheckerFixture.h"

#include <moldo/CompareDataChecker.h>

#include <brume/BrumeException.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kCompare = "データ比較チェック";

class MoldoCompareDataChecker : public CheckerFixture {};

Row rule(const char* method, const char* type = "") {
    return Row{{"チェック対象項目名", "A"}, {"比較対象項目名", "B"}, {"比較方法", method}, {"チェックタイプ", type}};
}

}  // namespace

TEST_F(MoldoCompareDataChecker, EveryMethodOnATableOfCases) {
    struct Case {
        const char* name;
        Row row;
        std::string elements;
        const char* number;  // "" passes
        std::vector<CheckMessage::Value> values;
        const char* content;
    };
    const Case cases[] = {
        {"< empty and 5", rule("<"), "<A></A><B>5</B>", "", {}, ""},
        {"< letters count as 0", rule("<"), "<A>abc</A><B>0</B>", "1", {"B", "A"}, "abc"},
        {"<= equal", rule("<="), "<A>2.5</A><B>2.5</B>", "", {}, ""},
        {"<= greater", rule("<="), "<A>3</A><B>2.5</B>", "3", {"B", "A"}, "3"},
        {"> smaller", rule(">"), "<A>1</A><B>2</B>", "2", {"B", "A"}, "1"},
        {">= smaller", rule(">="), "<A>1</A><B>2</B>", "4", {"B", "A"}, "1"},
        {"T >= with B empty", rule(">=", "T"), "<A>2020-05-01</A><B></B>", "", {}, ""},
        {"T >= with a slashed date", rule(">=", "T"), "<A>2020/05/01</A><B>2021-01-01</B>", "", {}, ""},
        {"T < across months", rule("<", "T"), "<A>2020-01-31</A><B>2020-02-01</B>", "", {}, ""},
        {"T < equal dates", rule("<", "T"), "<A>2020-02-01</A><B>2020-02-01</B>", "1", {"B", "A"}, "2020-02-01"},
        {"T < across years", rule("<", "T"), "<A>2019-12-31</A><B>2020-01-01</B>", "", {}, ""},
        {"T <= equal dates", rule("<=", "T"), "<A>2020-02-01</A><B>2020-02-01</B>", "", {}, ""},
        {"T > later day", rule(">", "T"), "<A>2020-02-01</A><B>2020-02-02</B>", "2", {"B", "A"}, "2020-02-01"},
        {"T with another method", rule("e", "T"), "<A>x</A><B>y</B>", "", {}, ""},
        {"e among B by case", rule("e"), "<A>abc</A><B>x</B><B>ABC</B>", "", {}, ""},
        {"E not among B", rule("E"), "<A>abc</A><B>x</B>", "6", {"B"}, "abc"},
        {"E without B", rule("E"), "<A>abc</A>", "6", {"B"}, "abc"},
        {"W one entered", rule("w"), "<A></A><B>1</B>", "", {}, ""},
        {"W neither", rule("W"), "", "5", {"A", "B"}, ""},
        {"= is not applied", rule("="), "<A>1</A><B>2</B>", "", {}, ""},
        {"empty method", rule(""), "<A>1</A><B>2</B>", "", {}, ""},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        const bool passed = runChecker<CompareDataChecker>(indexRule, dataRecord(c.elements), {c.row}, findings);
        EXPECT_EQ(passed, !*c.number) << c.name;
        std::vector<Finding> expected;
        if (*c.number) expected.push_back(Finding{"A", c.content, Evaluation::Error, messageOf(kCompare, c.number, c.values)});
        EXPECT_EQ(findings, expected) << c.name;
    }
}

TEST_F(MoldoCompareDataChecker, ExceptionsKindsAndUnknownTypes) {
    std::vector<Finding> findings;
    // An exception value ends the check: the rules after it are not applied to the object.
    Row excepted = rule("<");
    excepted.push_back({"例外", "-"});
    EXPECT_TRUE(runChecker<CompareDataChecker>(indexRule, dataRecord("<A>-</A><B>0</B>"), {excepted, rule("W")}, findings));
    EXPECT_TRUE(findings.empty());
    // Rules apply to the kinds they list.
    Row listed = rule("<");
    listed.push_back({"チェック対象", "3"});
    listed.push_back({"チェック対象", "1204"});
    Row other = rule("<");
    other.push_back({"チェック対象", "5"});
    EXPECT_FALSE(runChecker<CompareDataChecker>(indexRule, dataRecord("<A>2</A><B>1</B>"), {listed, other}, findings));
    EXPECT_EQ(findings.size(), 1u);
    // An unknown type is a warning and no report.
    EXPECT_TRUE(runChecker<CompareDataChecker>(indexRule, dataRecord("<A>2</A><B>1</B>"), {rule("<", "X")}, findings));
    EXPECT_TRUE(findings.empty());
    EXPECT_EQ(logLinesWith("不明なタイプ"), (std::vector<std::string>{"警告,書式チェックで不明なタイプが指定されました。[Type]X"}));
    // Without XML data: orderings pass, "E" and "W" fail unreported.
    IRoroz* file = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
    EXPECT_TRUE(runChecker<CompareDataChecker>(indexRule, file, {rule("<"), rule("<", "T")}, findings));
    EXPECT_FALSE(runChecker<CompareDataChecker>(indexRule, file, {rule("E")}, findings));
    EXPECT_FALSE(runChecker<CompareDataChecker>(indexRule, file, {rule("W")}, findings));
    EXPECT_TRUE(findings.empty());
    // A failure needs its message: without the common master manager the check fails hard.
    CoreMain::getInstance()->appendManager(commonMasters->getType(), nullptr);
    EXPECT_THROW(runChecker<CompareDataChecker>(indexRule, dataRecord("<A>2</A><B>1</B>"), {rule("<")}, findings), BrumeException);
    CoreMain::getInstance()->appendManager(commonMasters->getType(), commonMasters);
}
