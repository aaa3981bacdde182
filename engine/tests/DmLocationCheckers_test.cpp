// The ordering documents' location checkers on Dm objects made on the shared fixture: latitudes
// and longitudes against their field ranges and limits (check id 12), and complete groups of
// location elements (9).
#include "DmCheckerFixture.h"

#include <moldo/DmIdoKeidoChecker.h>
#include <moldo/DmLocationDataChecker.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kIdoKeido = "緯度経度チェック";
const char* const kValues = "図面ファイル名";

class MoldoDmLocationCheckers : public DmCheckerFixture {
protected:
    IRoroz* record(const std::vector<std::string>& values) {
        DmValues named;
        for (const std::string& value : values) named.push_back({kValues, value});
        return dmObject(kDataRecord, named);
    }
    static Finding coordinate(const std::string& value, const char* number) {
        return Finding{kValues, value, Evaluation::Error, messageOf(kIdoKeido, number)};
    }
};

}  // namespace

TEST_F(MoldoDmLocationCheckers, CoordinatesAgainstTheirRangesAndLimits) {
    const Row row{{"項目名", kValues},
                  {"数値上限", "1400000"},
                  {"数値下限", "1380000"},
                  {"チェック条件データ", "0&180"},
                  {"チェック条件データ", "0&59"},
                  {"チェック条件データ", "0&59"},
                  {"例外", "1500000"}};
    std::vector<Finding> findings;
    // 60 minutes breaks the minute range; 141 degrees lies beyond the upper limit; "99999999"
    // reads as 0 degrees, below the lower one; an exception and a value that is no coordinate
    // are left alone.
    EXPECT_FALSE(runDmChecker<DmIdoKeidoChecker>(
        record({"1393000", "1396000", "1410000", "99999999", "1500000", "13930", "1395959"}), {row}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{coordinate("1396000", "2"), coordinate("1410000", "4"),
                                              coordinate("99999999", "4")}));
    // Without ranges only the limits are tested.
    EXPECT_FALSE(runDmChecker<DmIdoKeidoChecker>(record({"1393000", "-1393000"}), {Row(row.begin(), row.begin() + 3)},
                                                 findings));
    EXPECT_EQ(findings, (std::vector<Finding>{coordinate("-1393000", "4")}));
    EXPECT_EQ(logLinesWith("緯度経度チェックの範囲").size(), 1u);
}

TEST_F(MoldoDmLocationCheckers, RangesNotGivenCompletelyAreNotTested) {
    // Two entries, the first without "&": neither the degrees nor the seconds are tested, and
    // the checker warns once, naming the item.
    const Row row{{"項目名", kValues}, {"数値上限", "1400000"}, {"数値下限", "1380000"},
                  {"チェック条件データ", "0-180"}, {"チェック条件データ", "0&59"}};
    std::vector<Finding> findings;
    EXPECT_FALSE(runDmChecker<DmIdoKeidoChecker>(record({"1393070", "1396000", "1395099"}), {row}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{coordinate("1396000", "2")}));
    EXPECT_EQ(logLinesWith("緯度経度チェックの範囲"),
              (std::vector<std::string>{"警告,緯度経度チェックの範囲が指定されていません。[項目名]図面ファイル名"}));
    // A targeted object without XML data ends the check with true; rows of other kinds are
    // passed over.
    EXPECT_TRUE(runDmChecker<DmIdoKeidoChecker>(dmObject(kDataFolder), {row}, findings));
    Row other = row;
    other.push_back({"チェック対象", "9999"});
    EXPECT_TRUE(runDmChecker<DmIdoKeidoChecker>(record({"1396000"}), {other}, findings));
    EXPECT_TRUE(findings.empty());
}

TEST_F(MoldoDmLocationCheckers, ACompleteGroupOfLocationElementsIsEnough) {
    const Finding missing{"", "", Evaluation::Error, "場所情報のデータが未記入です。"};
    const std::vector<Row> groups{{{"チェック対象", "データ名称"}, {"チェック対象", "データファイル名"}},
                                  {{"チェック対象", kValues}}};
    struct Case {
        const char* name;
        std::vector<Row> rows;
        DmValues values;
        bool reported;
    };
    const Case cases[] = {
        {"first group", groups, {{"データ名称", "名"}, {"データファイル名", "F.TXT"}}, false},
        {"second group, the first half filled", groups, {{"データ名称", "名"}, {kValues, "D.P21"}}, false},
        {"no group complete", groups, {{"データ名称", "名"}}, true},
        {"a row without elements", {groups[1], {{"項目名", "X"}}}, {}, false},
        {"no rows", {}, {{"データ名称", "名"}}, true},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        EXPECT_TRUE(runDmChecker<DmLocationDataChecker>(dmObject(kDataRecord, c.values), c.rows, findings)) << c.name;
        EXPECT_EQ(findings, c.reported ? std::vector<Finding>{missing} : std::vector<Finding>{}) << c.name;
    }
    // An object without XML data: false, and no report.
    std::vector<Finding> findings;
    EXPECT_FALSE(runDmChecker<DmLocationDataChecker>(dmObject(kDataFolder), groups, findings));
    EXPECT_TRUE(findings.empty());
}
