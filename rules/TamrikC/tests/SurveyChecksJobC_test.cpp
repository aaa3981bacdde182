// The check jobs' medium of the survey packs' tests (TamrikA's tables/survey_checks_agency.tsv,
// sub-management file master/KITEN_C) read whole with the sub-file checked by this pack's agency
// factory: its overlap (no check of the serial numbers' completeness), naming and extension checks
// find what the table lists for them.
#include "SurveyJobFixture.h"

#include <algorithm>
#include <string>
#include <tuple>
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

}  // namespace
