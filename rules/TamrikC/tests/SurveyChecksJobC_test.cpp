// The check jobs' medium of the survey packs' tests (TamrikA's tables/survey_checks_agency.tsv,
// sub-management file master/KITEN_C) read whole with the sub-file checked by this pack's agency
// factory: its overlap (no check of the serial numbers' completeness), naming, extension and
// final-existence checks find what the table lists for them. The second-generation test
// sub-file (master/KITEN_H20) read and checked by this pack's agency reader and factory: the
// final-existence check's findings of tables/h20_*.tsv.
#include "SurveyJobFixture.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace tamrik_test;

namespace {

class SurveyChecks0300 : public SurveyJobFixture {
protected:
    SurveyChecks0300() {
        subMasters = "KITEN_C";
        subPack = "TamrikCSub0300Pack";
    }
};

std::vector<Finding> sorted(std::vector<Finding> findings) {
    std::sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.item, a.content, a.evaluation, a.message) < std::tie(b.item, b.content, b.evaluation, b.message);
    });
    return findings;
}

TEST_F(SurveyChecks0300, TheSubFileByTheAgencyFactoryOfEditionH20_05) {
    std::vector<Finding> expected;
    for (const Finding& finding : readCheckTable("survey_checks_agency.tsv", {1, 3, 11})) {
        // the final existence (105, its folder findings) is not asked for; no serial completeness pass
        if (finding.item == "シリアル番号" || finding.item == "測量細区分フォルダ名" ||
            finding.item == "測量成果区分フォルダ名") {
            continue;
        }
        expected.push_back(finding);
    }
    EXPECT_EQ(sorted(records()), sorted(expected));
}

// "F" reports a declared OTHRS folder like any other; "X" the first level missing from the media.
TEST_F(SurveyChecks0300, TheFinalExistenceOfTheDeclaredFolders) {
    std::vector<Finding> expected;
    for (const Finding& finding : readCheckTable("survey_checks_agency.tsv", {105})) {
        if (finding.item == "測量細区分フォルダ名" || finding.item == "測量成果区分フォルダ名") expected.push_back(finding);
    }
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(sorted(records()), sorted(expected));
}

class SurveyChecksH20 : public SurveyJobFixture {
protected:
    SurveyChecksH20() {
        secondGeneration("TamrikCSubH20Pack");
    }

    // The findings of the table's medium read with the final-existence check on, and the table's.
    std::pair<std::vector<Finding>, std::vector<Finding>> readTable(const std::string& table) {
        std::vector<Finding> expected;
        const std::string medium = tableMedium(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/" + table, expected);
        EXPECT_EQ(RulePackJob::read({medium}, rulepack_test::kDesignClass, "H13_08", {105}, "INDEX_D.XML"), 2)
            << logTail();
        return {sorted(records()), sorted(expected)};
    }
};

TEST_F(SurveyChecksH20, OneFindingADrawing) {
    const auto found = readTable("h20_sxf_E.tsv");
    EXPECT_EQ(found.first, found.second);
}

TEST_F(SurveyChecksH20, TheSerialNumbersOfTheDocumentsAndTheOtherFilesGroups) {
    const auto found = readTable("h20_serial_R_N.tsv");
    EXPECT_EQ(found.first, found.second);
}

TEST_F(SurveyChecksH20, EachRelatedFileIsAResultFileOfItsFolder) {
    const auto found = readTable("h20_relate_G.tsv");
    EXPECT_EQ(found.first, found.second);
}

}  // namespace
