// Survey media of tables/ read whole by the medium-reading job with the survey checks switched on:
// the survey management file checked by the first survey guideline's factory, and a test
// sub-management file (master/KITEN_C) checked by the agency factories of TamrikA and TamrikB.
// Each table lists exactly the findings of its run.
#include "SurveyJobFixture.h"

#include <moldo/CheckMessage.h>

#include <testkit/testkit.h>

#include <win32/path.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace tamrik_test;

namespace {

std::vector<Finding> sorted(std::vector<Finding> findings) {
    std::sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.item, a.content, a.evaluation, a.message) < std::tie(b.item, b.content, b.evaluation, b.message);
    });
    return findings;
}

class SurveyChecksJob : public SurveyJobFixture {
protected:
    explicit SurveyChecksJob(const char* pack) {
        subMasters = "KITEN_C";
        subPack = pack;
    }

    std::vector<Finding> readTable(const std::string& table, const std::vector<unsigned int>& checks) {
        return readCheckTable(table, checks);
    }
};

class SurveyChecksDepend : public SurveyChecksJob {
protected:
    SurveyChecksDepend() : SurveyChecksJob("TamrikSubDependPack") {}
};

class SurveyChecks0200 : public SurveyChecksJob {
protected:
    SurveyChecks0200() : SurveyChecksJob("TamrikSub0200Pack") {}
};

TEST_F(SurveyChecksDepend, TheSurveyFileByTheFirstGuidelinesFactory) {
    const std::vector<Finding> expected = readTable("survey_checks_base.tsv", {5, 8, 9, 103, 104});
    EXPECT_EQ(sorted(records()), sorted(expected));
}

TEST_F(SurveyChecks0200, TheSubFileByTheAgencyFactoryOfEditionH16_06) {
    const std::vector<Finding> expected = readTable("survey_checks_agency.tsv", {1, 3, 11, 105});
    EXPECT_EQ(sorted(records()), sorted(expected));
}

// The first agency factory on the same medium: the engine's overlap check (no "Y", no check of the
// serial numbers' completeness), the "OTHRS" class folder not compared, its own message "5".
TEST_F(SurveyChecksDepend, TheSubFileByTheFirstAgencyFactory) {
    std::vector<Finding> expected;
    for (Finding finding : readTable("survey_checks_agency.tsv", {1, 3, 11, 105})) {
        if (finding.item == "測量成果ファイル名副題" || finding.item == "シリアル番号" || finding.content == "OTHRS") continue;
        if (finding.content == "DATA_9") {
            finding.message = CheckMessage::format(
                CheckMessage::find("測量固有チェック", "5").text,
                {"KITEN.XML", "測量細区分フォルダ名", "KITEN/DATA/DATA_9", "測量記録フォルダパス名", "測量成果フォルダパス名"});
        }
        expected.push_back(finding);
    }
    EXPECT_EQ(sorted(records()), sorted(expected));
}

}  // namespace
