// Media written from the tables of tables/ read whole by the medium-reading job on the shipped
// master under OstraA: the check log holds exactly the findings the table lists (Evaluation::Info records
// aside), and the copies of the index file on two media count as one file when only "メディア番号"
// differs, and any other difference is reported.
#include "IndexTables.h"

#include <garnox/Evaluation.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <string>
#include <vector>

using namespace ostra_test;

// One reading per test: the managers keep what a reading registered.
TEST_F(IndexJob, RiverSystemAndRouteCodesUnderA) { expectTable("index_src_codes.tsv"); }

TEST_F(IndexJob, FreeTextExemptUnderA) { expectTable("index_special_exempt_h13_08.tsv"); }

TEST_F(IndexJob, HarbourCodesUnderAWithTheWorkAreasSwitch) {
    // only the fixed-value check: harbour codes are no numbers, which the standard check reports
    expectTable("index_kouwan.tsv", {{"KOUWAN_CHECK", ""}, {"CheckID:0", "0"}, {"CheckID:4", "0"}});
}

TEST_F(IndexJob, TwoMediaWhoseIndexFilesDifferOnlyInTheMediumNumberHaveOneIndexFile) {
    std::vector<Finding> expected;
    std::string edition;
    const std::string first = medium("index_two_media.tsv", expected, edition);
    const std::string second = secondMedium(first, {{"<メディア番号>1</メディア番号>", "<メディア番号>2</メディア番号>"}});
    EXPECT_EQ(read({first, second}, kDesignClass, edition), 2) << logTail();
    EXPECT_EQ(thread.signalsOf(1125).size(), 1u) << "the second medium was asked for";
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(indexFiles(), 1u);
}

TEST_F(IndexJob, TwoMediaWhoseIndexFilesDifferInAnotherElementAreReportedAsDifferent) {
    std::vector<Finding> expected;
    std::string edition;
    const std::string first = medium("index_two_media.tsv", expected, edition);
    const std::string second = secondMedium(first, {{"<メディア番号>1</メディア番号>", "<メディア番号>2</メディア番号>"},
                                                    {"<業務番号>A-1</業務番号>", "<業務番号>A-2</業務番号>"}});
    EXPECT_EQ(read({first, second}, kDesignClass, edition), 2) << logTail();
    EXPECT_EQ(thread.signalsOf(1125).size(), 1u) << "the second medium was asked for";
    expected.push_back(Finding{"", "", Evaluation::Error, "1枚目と2枚目の管理ファイル[INDEX_D.XML]の内容が異なります。"});
    EXPECT_EQ(records(), expected);
    // the first medium's copy stays the one index file
    EXPECT_EQ(indexFiles(), 1u);
}
