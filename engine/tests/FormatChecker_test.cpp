// The format checker (check id 4) on records written in the tests: every check type on a table
// of values, the values it leaves alone, the rows it applies and its failures without a report.
#include "CheckerFixture.h"

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/FormatChecker.h>

#include <brume/IMaster.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// Runs FormatChecker through runChecker on records built from XML text and compares the result and
// findings with expected ones. A value can pass, fail with a numbered message, or fail with no
// finding at all, so the tests check the return value and the findings separately. The last test
// replaces the message master, after which the texts of findings can no longer be read.
const char* const kFormat = "書式チェック";

class MoldoFormatChecker : public CheckerFixture {
protected:
    // The checker's result on the record, with the findings it made.
    bool run(IRoroz* object, const std::vector<Row>& rows, std::vector<Finding>& findings) {
        // Replaces the content of `findings` on each run, which lets the tests below use one
        // vector for several runs.
        return runChecker<FormatChecker>(indexRule, object, rows, findings);
    }

};

}  // namespace

TEST_F(MoldoFormatChecker, EveryTypeOnATableOfValues) {
    struct Case {
        const char* type;
        // Read according to the type: a plain count, a span such as 2-4, or whole and decimal
        // digits such as 3.2 with an optional ±.
        const char* digits;
        const char* value;
        const char* number;  // "" passes; "-" fails without a report
        // The numbers set into the message, taken from `digits`: "2-4" gives {2, 4} and a single
        // "3" gives {3, 3}.
        std::vector<CheckMessage::Value> values;
    };
    // Dates and times have one message for the form and another for the range: 9:00 gives 3, 24:00
    // gives 4. Century years get no exception, so 1900-02-29 passes. "I-" does not count the
    // minus, "II-" does: at 3, -12 passes and -012 fails. "R" wants exactly the given decimals,
    // "R+" at least and "R-" at most that many. "Z" takes a lone 0 at any length, "S" does not. In
    // "X", ± makes the sign compulsory and the digits are upper limits: -1.5 passes ±3.2, 123.45
    // does not.
    const Case cases[] = {
        {"D", "", "2004-02-29", "", {}},        {"D", "", "1900-02-29", "", {}},
        {"D", "", "2003-02-29", "2", {}},       {"D", "", "2004-02-30", "2", {}},
        {"D", "", "2004-04-31", "2", {}},       {"D", "", "2004-13-01", "2", {}},
        {"D", "", "2004-01-00", "2", {}},       {"D", "", "2004/01/01", "1", {}},
        {"D", "", "2004-1-01", "1", {}},        {"T", "", "23:59", "", {}},
        {"T", "", "24:00", "4", {}},            {"T", "", "09:60", "4", {}},
        {"T", "", "9:00", "3", {}},             {"T", "", "0900", "3", {}},
        {"I", "3", "012", "", {}},              {"I", "3", "12", "5", {3}},
        {"I", "3", "-12", "5", {3}},            {"I", "", "12", "-", {}},
        {"I-", "2", "-012", "", {}},            {"I-", "2", "012", "", {}},
        {"I-", "1", "0", "5", {1}},             {"I-", "2", "1a", "5", {2}},
        {"II-", "3", "-12", "", {}},            {"II-", "3", "012", "", {}},
        {"II-", "3", "-012", "5", {3}},         {"R", "2", "12.34", "", {}},
        {"R", "2", "12", "6", {2}},             {"R", "2", "12.", "-", {}},
        {"R", "2", ".5", "-", {}},              {"R", "2", "1.2.3", "-", {}},
        {"R", "", "1.25", "-", {}},             {"R+", "2", "1.234", "", {}},
        {"R+", "2", "1.2", "7", {2}},           {"R-", "2", "1.2", "", {}},
        {"R-", "2", "1", "", {}},               {"R-", "2", "1.234", "8", {2}},
        {"Z", "4", "0012", "", {}},             {"Z", "4", "0", "", {}},
        {"Z", "4", "12", "9", {4}},             {"S", "4", "0", "9", {4}},
        {"S", "4", "ABCD", "", {}},             {"S", "0", "A", "-", {}},
        {"G", "2-4", "AB", "", {}},             {"G", "2-4", "ABCD", "", {}},
        {"G", "2-4", "ABCDE", "10", {2, 4}},    {"G", "3", "ABC", "", {}},
        {"G", "3", "AB", "10", {3, 3}},         {"X", "±3.2", "+123.45", "", {}},
        {"X", "±3.2", "-1.5", "", {}},          {"X", "±3.2", "123.45", "11", {3, 2}},
        {"X", "±3.2", "+1234.5", "11", {3, 2}}, {"X", "±3.2", "+123.", "11", {3, 2}},
        {"X", "±3.2", "+.5", "11", {3, 2}},     {"X", "3.2", "123.4", "", {}},
        {"X", "3.2", "123", "11", {3, 2}},      {"X", "3.2", "-1.5", "11", {3, 2}},
        {"X", "3", "1.5", "-", {}},             {"A", "", "AB12", "", {}},
        {"A", "", "ab12", "12", {}},            {"A", "", "AB-1", "12", {}},
        {"A", "", "ＡＢ", "12", {}},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.type) + " " + c.digits + " " + c.value;
        // The value goes into the XML as it stands, so a new case must not contain markup
        // characters such as < or &.
        IRoroz* object = dataRecord("<値>" + std::string(c.value) + "</値>");
        std::vector<Finding> findings;
        const bool passed = run(object, {{{"項目名", "値"}, {"チェックタイプ", c.type}, {"桁数", c.digits}}}, findings);
        const std::string number = c.number;
        // Both a message number and "-" mean a false result; only the number also brings a
        // finding.
        EXPECT_EQ(passed, number.empty()) << rz::toUtf8(name);
        std::vector<Finding> expected;
        if (!number.empty() && number != "-") expected.push_back(Finding{"値", c.value, Evaluation::Error, messageOf(kFormat, number, c.values)});
        EXPECT_EQ(findings, expected) << rz::toUtf8(name);
    }
}

TEST_F(MoldoFormatChecker, ValuesLeftAloneAndFileNamePieces) {
    // Empty values and exceptions are never checked; an item named like a file name is checked
    // by its part before a single "|", and whole with any other number of "|".
    IRoroz* object = dataRecord("<データファイル名>AB|cd</データファイル名><データファイル名>A|B|C</データファイル名>"
                            "<データファイル名></データファイル名><データファイル名>未定</データファイル名>"
                            "<記号>AB|CD</記号><記号>|</記号>");
    std::vector<Finding> findings;
    EXPECT_FALSE(run(object,
                     {{{"項目名", "データファイル名"}, {"チェックタイプ", "A"}, {"例外", "未定"}},
                      {{"項目名", "記号"}, {"チェックタイプ", "A"}}},
                     findings));
    const std::string message = messageOf(kFormat, "12");
    // Findings come row by row, and within a row in the order of the values in the record.
    EXPECT_EQ(findings, (std::vector<Finding>{{"データファイル名", "A|B|C", Evaluation::Error, message},
                                              {"記号", "AB|CD", Evaluation::Error, message},
                                              {"記号", "|", Evaluation::Error, message}}));
}

TEST_F(MoldoFormatChecker, RowsApplyToTheirKindsAndUnknownTypesWarn) {
    IRoroz* object = dataRecord("<値>x</値>");
    std::vector<Finding> findings;
    // The first row would report x with message 12 if it were applied. In the second, one matching
    // kind among several is enough. The third shows that types are told apart by case: "d" is
    // unknown although "D" is a type.
    const std::vector<Row> rows{{{"項目名", "値"}, {"チェックタイプ", "A"}, {"チェック対象", "9999"}},
                                {{"項目名", "値"}, {"チェックタイプ", "I"}, {"桁数", "2"}, {"チェック対象", "9999"}, {"チェック対象", "1204"}},
                                {{"項目名", "値"}, {"チェックタイプ", "d"}}};
    EXPECT_FALSE(run(object, rows, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{{"値", "x", Evaluation::Error, messageOf(kFormat, "5", {2})}}));
    // The unknown type leaves one line in the log and nothing among the findings.
    EXPECT_EQ(logLinesWith("書式チェックで不明なタイプ"),
              (std::vector<std::string>{"警告,書式チェックで不明なタイプが指定されました。[Type]d"}));
    // An unknown type alone leaves the result true.
    EXPECT_TRUE(run(object, {{{"項目名", "値"}, {"チェックタイプ", "Q"}}}, findings));
}

TEST_F(MoldoFormatChecker, FailuresWithoutAReport) {
    std::vector<Finding> findings;
    // An object without XML data ends the check at the first row that targets it.
    IRoroz* file = objects->create(ROROZ_TYPE{product, kDataFile, ROLE_REALFILE}, 0);
    EXPECT_FALSE(run(file, {{{"項目名", "値"}, {"チェックタイプ", "A"}}}, findings));
    // The row is for kind 1204, which this object is not, so the lack of XML data does not matter
    // and the result stays true.
    EXPECT_TRUE(run(file, {{{"項目名", "値"}, {"チェックタイプ", "A"}, {"チェック対象", "1204"}}}, findings));
    EXPECT_TRUE(findings.empty());

    // A master 7 whose records cannot be read: the value still fails, unreported.
    const std::string path = rz::join(masterFolder, "CONF/EMPTY.XML");
    // Well formed but without items, so the load below succeeds and only the later search for a
    // message comes up empty.
    rz::test::writeFile(path, "<?xml version=\"1.0\"?><ErrMsgMaster><items/></ErrMsgMaster>");
    auto* empty = new IMaster(MASTER_TYPE{product, MASTER_CHECK_MESSAGE});
    ASSERT_TRUE(empty->load(path, true));
    // Has to stay the last step: from here on the checker finds no message text, and any finding
    // expected after it would be missing.
    commonMasters->setMasterType(7, empty);
    // With the usual master, ab would be reported with message 12 for its small letters.
    EXPECT_FALSE(run(dataRecord("<値>ab</値>"), {{{"項目名", "値"}, {"チェックタイプ", "A"}}}, findings));
    EXPECT_TRUE(findings.empty());
}
