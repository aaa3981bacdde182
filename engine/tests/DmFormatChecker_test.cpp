// The ordering documents' format checker (check id 4) on Dm objects made on the shared fixture:
// the check types on a table of values, where it differs from the delivered data's check (a day
// 00, file names checked whole), the values and rows it leaves alone and its silent failures.
#include "DmCheckerFixture.h"

#include <moldo/DmFormatChecker.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kFormat = "書式チェック";

class MoldoDmFormatChecker : public DmCheckerFixture {};

}  // namespace

TEST_F(MoldoDmFormatChecker, TypesOnATableOfValues) {
    struct Case {
        const char* type;
        const char* digits;
        const char* value;
        const char* number;  // "" passes; "-" fails without a report
        std::vector<CheckMessage::Value> values;
    };
    const Case cases[] = {
        {"D", "", "2004-02-29", "", {}},
        {"D", "", "2003-02-29", "2", {}},
        {"D", "", "2004-02-30", "2", {}},
        {"D", "", "2004-13-01", "2", {}},
        {"D", "", "2004-01-00", "", {}},  // the day has no lower bound here
        {"D", "", "2004/02/01", "1", {}},
        {"D", "", "2004-2-01", "1", {}},
        {"T", "", "23:59", "", {}},
        {"T", "", "24:00", "4", {}},
        {"T", "", "9:30", "3", {}},
        {"I", "3", "012", "", {}},
        {"I", "3", "12", "5", {3}},
        {"I", "", "12", "-", {}},
        {"I", "x", "12", "-", {}},
        {"Z", "x", "12", "-", {}},
        {"I-", "2", "-012", "", {}},
        {"I-", "2", "12", "", {}},
        {"I-", "2", "012", "", {}},
        {"II-", "3", "-12", "", {}},
        {"II-", "3", "12", "5", {3}},
        {"R", "2", "1.25", "", {}},
        {"R", "2", "1.2", "6", {2}},
        {"R", "2", "1.", "-", {}},
        {"R+", "2", "1.2", "7", {2}},
        {"R-", "2", "5", "", {}},
        {"R-", "2", "1.234", "8", {2}},
        {"Z", "4", "0", "", {}},
        {"Z", "4", "12", "9", {4}},
        {"G", "2-4", "ABCDE", "10", {2, 4}},
        {"S", "4", "0", "9", {4}},
        {"S", "0", "A", "-", {}},
        {"X", "±3.2", "+12.5", "", {}},
        {"X", "±3.2", "12.5", "11", {3, 2}},
        {"X", "±3.2", "+1234.5", "11", {3, 2}},
        {"X", "3", "1.5", "-", {}},
        {"A", "", "AB12", "", {}},
        {"A", "", "ab12", "12", {}},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.type) + " " + c.digits + " " + c.value;
        IRoroz* object = dmObject(kDataRecord, {{"データ名称", c.value}});
        ASSERT_NE(object, nullptr) << rz::toUtf8(name);
        std::vector<Finding> findings;
        const bool passed = runDmChecker<DmFormatChecker>(
            object, {{{"項目名", "データ名称"}, {"チェックタイプ", c.type}, {"桁数", c.digits}}}, findings);
        const std::string number = c.number;
        EXPECT_EQ(passed, number.empty()) << rz::toUtf8(name);
        std::vector<Finding> expected;
        if (!number.empty() && number != "-") {
            expected.push_back(Finding{"データ名称", c.value, Evaluation::Error, messageOf(kFormat, number, c.values)});
        }
        EXPECT_EQ(findings, expected) << rz::toUtf8(name);
    }
}

TEST_F(MoldoDmFormatChecker, ValuesAndRowsLeftAlone) {
    // Empty values and exceptions are never checked; a file name is checked whole, "|" or not.
    IRoroz* object = dmObject(kDataRecord, {{"図面ファイル名", "AB|CD"},
                                            {"図面ファイル名", ""},
                                            {"図面ファイル名", "未定"},
                                            {"図面ファイル名", "ab"},
                                            {"データ名称", "x"}});
    ASSERT_NE(object, nullptr);
    std::vector<Finding> findings;
    const std::vector<Row> rows{{{"項目名", "図面ファイル名"}, {"チェックタイプ", "A"}, {"例外", "未定"}},
                                {{"項目名", "データ名称"}, {"チェックタイプ", "A"}, {"チェック対象", "9999"}},
                                {{"項目名", "データ名称"}, {"チェックタイプ", "d"}}};
    EXPECT_FALSE(runDmChecker<DmFormatChecker>(object, rows, findings));
    const std::string message = messageOf(kFormat, "12");
    EXPECT_EQ(findings, (std::vector<Finding>{{"図面ファイル名", "AB|CD", Evaluation::Error, message},
                                              {"図面ファイル名", "ab", Evaluation::Error, message}}));
    // A type outside the table: a warning per value, and the value passes.
    EXPECT_EQ(logLinesWith("書式チェックで不明なタイプ"),
              (std::vector<std::string>{"警告,書式チェックで不明なタイプが指定されました。[Type]d"}));
    EXPECT_TRUE(runDmChecker<DmFormatChecker>(object, {rows[2]}, findings));

    // An object without XML data ends the check with false at the first row that targets it.
    IRoroz* folder = dmObject(kDataFolder);
    EXPECT_FALSE(runDmChecker<DmFormatChecker>(folder, {rows[0]}, findings));
    EXPECT_TRUE(runDmChecker<DmFormatChecker>(folder, {rows[1]}, findings));
    EXPECT_TRUE(findings.empty());
}
