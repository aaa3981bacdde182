// The ordering documents' numeric-range (id 7), numeric-string (id 6) and comparison (id 8)
// checkers on Dm records, each as the Dm driver makes it: the edge values of each rule, the
// groups that do not apply, objects without XML data and the warning of an unknown type.
#include "DmCheckerFixture.h"

#include <moldo/DmCompareDataChecker.h>
#include <moldo/DmNumRangeChecker.h>
#include <moldo/DmRuleCheckerImpl.h>

#include <axiomet/IDataChecker.h>
#include <garnox/CheckerParam.h>
#include <garnox/Evaluation.h>

#include <memory>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// The driver's table, open to the tests.
struct Factory : DmRuleCheckerImpl {
    using DmRuleCheckerImpl::DmRuleCheckerImpl;
    using DmRuleCheckerImpl::createCommonDataChecker;
};

// Shared steps for the tests: build a record, run one checker on it, and collect both the result
// and the findings. The two are compared separately because a check can fail without reporting
// anything.
class MoldoDmValueCheckers : public DmCheckerFixture {
protected:
    // The checker that the driver makes for the id, with the rows, run once on the object.
    bool runMade(uint32_t id, IRoroz* object, const std::vector<Row>& rows, std::vector<Finding>& findings) {
        Factory factory(indexRule);
        std::unique_ptr<IDataChecker> checker(factory.createCommonDataChecker(id));
        EXPECT_NE(checker, nullptr) << id;
        // EXPECT_NE lets the function run on, so this return keeps a missing checker from being
        // dereferenced.
        if (!checker) return false;
        checker->setParam(makeParam(rows));
        const bool result = checker->check(object);
        // Replaces what the caller's vector held, so one vector can serve several runs in a row.
        findings = takeFindings();
        return result;
    }
    // The management file's record with the values of 件数 (repeated as given).
    IRoroz* counts(const std::vector<std::string>& values) {
        // Puts one element per value on a single object, so {"10.5", "0.5"} is judged in one run
        // with one result and up to one finding per value here.
        DmValues elements;
        for (const std::string& value : values) elements.emplace_back("件数", value);
        return dmObject(kIndexFile, elements);
    }
};

Finding error(const char* category, const std::string& item, const std::string& value, const char* number,
              const std::vector<CheckMessage::Value>& values = {}) {
    return Finding{item, value, Evaluation::Error, messageOf(category, number, values)};
}

}  // namespace

TEST_F(MoldoDmValueCheckers, NumericRange) {
    const char* kRange = "数値範囲チェック";
    const Row range{{"項目名", "件数"}, {"数値上限", "10"}, {"数値下限", "1"}, {"例外", "999"}};
    struct Case {
        const char* name;
        Row row;
        std::vector<std::string> values;
        std::vector<Finding> expected;
        bool result;
    };
    // With bounds 1 to 10, 10.5 gives message 1 carrying the upper bound and 0.5 gives message 2
    // carrying the lower one. 1.2.3 passes because it holds nothing but digits and points, while
    // -1 and the full-width ５ return false with no finding. In the last case 5 lies outside 1 to
    // 1, so only the group's target 1204 can explain the pass.
    const Case cases[] = {
        {"bounds included, exceptions and empty values passed over", range, {"10", "1", "999", "", "1.2.3"}, {}, true},
        {"above and below", range, {"10.5", "0.5"},
         {error(kRange, "件数", "10.5", "1", {"10"}), error(kRange, "件数", "0.5", "2", {"1"})}, false},
        {"characters outside digits and '.' fail unreported", range, {"-1", "1e2", "５"}, {}, false},
        {"an empty bound fails every value unreported", Row{{"項目名", "件数"}, {"数値上限", "10"}}, {"5"}, {}, false},
        {"another kind's group", Row{{"項目名", "件数"}, {"数値上限", "1"}, {"数値下限", "1"}, {"チェック対象", "1204"}},
         {"5"}, {}, true},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        EXPECT_EQ(runMade(7, counts(c.values), {c.row}, findings), c.result) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
    // Without XML data the check ends at once with true.
    std::vector<Finding> findings;
    EXPECT_TRUE(runDmChecker<DmNumRangeChecker>(dmObject(kRootFolder), {range}, findings));
}

TEST_F(MoldoDmValueCheckers, NumericStringWithoutLeadingZero) {
    const char* kZero = "ゼロ埋め禁止チェック";
    std::vector<Finding> findings;
    // A lone 0 counts as a leading zero and is reported like 012. The zero inside 102 is accepted,
    // and the empty value gives no finding.
    EXPECT_FALSE(runMade(6, counts({"012", "0", "102", ""}), {Row{{"項目名", "件数"}}}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{error(kZero, "件数", "012", "1"), error(kZero, "件数", "0", "1")}));
    // The same 012 that failed above passes here, since the group is meant for another kind.
    EXPECT_TRUE(runMade(6, counts({"012"}), {Row{{"項目名", "件数"}, {"チェック対象", "1204"}}}, findings));
    EXPECT_TRUE(findings.empty());
    // Without XML data a group that applies fails.
    EXPECT_FALSE(runMade(6, dmObject(kRootFolder), {Row{{"項目名", "件数"}}}, findings));
}

TEST_F(MoldoDmValueCheckers, Comparison) {
    const char* kCompare = "データ比較チェック";
    // The method is read from 着手日 towards 完了日, so "<" asks for 着手日 to be the smaller. The type
    // stays empty unless the dates are to be compared.
    auto rule = [](const char* method, const char* type = "") {
        return Row{{"チェック対象項目名", "着手日"}, {"比較対象項目名", "完了日"}, {"比較方法", method}, {"チェックタイプ", type}};
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        DmValues values;
        std::vector<Finding> expected;
        bool result;
    };
    // An order failure names the compared item first and the checked item second; the W failure
    // names them the other way round. For E one match is enough: abc is accepted through ABC
    // although xyz differs, and the method letter may be given in either case. 2005/03/01 would be
    // out of order against 2005-02-28, but its slashes keep it from being compared at all.
    const Case cases[] = {
        {"< passes", {rule("<")}, {{"着手日", "3"}, {"完了日", "5"}}, {}, true},
        {"< equal", {rule("<")}, {{"着手日", "5"}, {"完了日", "5"}},
         {error(kCompare, "着手日", "5", "1", {"完了日", "着手日"})}, false},
        {">= with an empty value read as 0", {rule(">=")}, {{"着手日", ""}, {"完了日", "0"}}, {}, true},
        {"dates in order", {rule("<", "T")}, {{"着手日", "2005-01-10"}, {"完了日", "2005-02-01"}}, {}, true},
        {"dates out of order", {rule("<", "T")}, {{"着手日", "2005-03-01"}, {"完了日", "2005-02-28"}},
         {error(kCompare, "着手日", "2005-03-01", "1", {"完了日", "着手日"})}, false},
        {"a value that is no date is not compared", {rule("<", "T")}, {{"着手日", "2005/03/01"}, {"完了日", "2005-02-28"}},
         {}, true},
        {"E ignoring case", {rule("E")}, {{"着手日", "abc"}, {"完了日", "ABC"}, {"完了日", "xyz"}}, {}, true},
        {"E not among", {rule("e")}, {{"着手日", "abc"}, {"完了日", "ab"}},
         {error(kCompare, "着手日", "abc", "6", {"完了日"})}, false},
        {"W neither entered", {rule("W")}, {{"着手日", ""}, {"完了日", ""}},
         {error(kCompare, "着手日", "", "5", {"着手日", "完了日"})}, false},
        {"an exception value ends the check with true after a failure",
         {rule("<"), [&] {
              // This row must come second. The first row compares 9 < 5, fails and reports; then 9
              // meets the exception here and the check ends with true, so the finding stays while
              // the result no longer shows the failure.
              Row r = rule(">");
              r.emplace_back("例外", "9");
              return r;
          }()},
         {{"着手日", "9"}, {"完了日", "5"}}, {error(kCompare, "着手日", "9", "1", {"完了日", "着手日"})}, true},
    };
    // The case name is printed with both expectations, which tells the cases apart when one fails.
    // The findings are compared in order as well as in content.
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        EXPECT_EQ(runMade(8, dmObject(kIndexFile, c.values), c.rows, findings), c.result) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
    // A type outside the table: a warning naming it, and a pass.
    std::vector<Finding> findings;
    // 9 < 1 is false, so the pass comes from the unknown type X and not from the values.
    EXPECT_TRUE(runDmChecker<DmCompareDataChecker>(dmObject(kIndexFile, {{"着手日", "9"}, {"完了日", "1"}}),
                                                  {rule("<", "X")}, findings));
    EXPECT_TRUE(findings.empty());
    // Comparing the whole list also proves that the warning is logged just once for the run.
    EXPECT_EQ(logLinesWith("[Type]X"), (std::vector<std::string>{"警告,書式チェックで不明なタイプが指定されました。[Type]X"}));
}
