// Survey media of edition H20_05 (tables/) read whole by the medium-reading job: the survey information
// records parked by this pack's reader and claimed by its agency sub-file reader, the results of
// the sub-file with their original files, each SXF drawing followed by its attribute and raster
// files, with and without Draftlink; and the two generations' parking tables kept apart, whichever
// generation's medium is read.
#include "SurveyJobFixture.h"

#include <tamrikc/ImageReader.h>
#include <tamrikc/RuleSurveyInfoFileRegisterOperator.h>

#include <tamrika/ImageReader.h>
#include <tamrika/RuleSurveyInfoFileRegisterOperator.h>

#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <testkit/testkit.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace tamrik_test;

namespace {

const unsigned int kResultKind = 6111;

class SurveyJobC : public SurveyJobFixture {
protected:
    SurveyJobC() {
        secondGeneration("TamrikCSubTestPack");
    }

    // The medium of tables/survey_h20_05_sxf.tsv, after the index file of the survey tests.
    std::string drawingsMedium() {
        std::vector<Finding> expected;
        return tableMedium(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/survey_h20_05_sxf.tsv", expected);
    }

    // The names and kinds of the objects below the result, in tree order.
    std::vector<std::string> belowTheResult() {
        std::vector<std::string> below;
        const std::vector<TreeNode*> results = nodesOf(kResultKind);
        EXPECT_EQ(results.size(), 1u);
        if (results.empty()) return below;
        for (TreeNode* node = results.front()->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
            IRoroz* object = node->getReference();
            if (object != nullptr) below.push_back(std::to_string(object->getType().rorozID) + " " + object->getName());
        }
        return below;
    }
};

TEST_F(SurveyJobC, EachDrawingIsFollowedByItsAttributeAndRasterFiles) {
    const std::string medium = drawingsMedium();
    ASSERT_EQ(read({medium}), 2) << logTail();
    EXPECT_EQ(belowTheResult(), (std::vector<std::string>{"6112 A.P21", "6998 A.SAF", "6999 A_01.TIF", "6112 b.sfc",
                                                           "6999 B_01.TIF", "6112 c.P2Z"}))
        << logTail();
    EXPECT_TRUE(logLinesWith("Draftlink").empty());
    // the sub-file reader of this pack claimed what this pack's reader parked
    EXPECT_EQ(mlit_doboku_sekkei_survey_H20_05::ImageReader::m_SurveyInfoOp.size(), 0u);
}

TEST_F(SurveyJobC, WithoutDraftlinkTheOriginalsAreRegisteredAndTheFollowUpIsSkipped) {
    const std::string medium = drawingsMedium();
    // the application folder of the tests without its EXTENSION folder
    const std::string app = rz::test::makeTempDir("tamrikcapp");
    std::filesystem::create_symlink(rz::join(TAMRIK_TEST_APP, "RULES"), rz::join(app, "RULES"));
    setenv("ROROZ_APP_DIR", app.c_str(), 1);
    ASSERT_EQ(read({medium}), 2) << logTail();
    EXPECT_EQ(belowTheResult(), (std::vector<std::string>{"6112 A.P21", "6112 b.sfc", "6112 c.P2Z"}));
    // one line for the one result whose drawings were not followed
    EXPECT_EQ(logLinesWith("Draftlink").size(), 1u);
}

// Each generation's sub-file reader claims only what its own survey reader parked: an operator
// parked in the first generation's table under the same key stays there, and the second
// generation's table is emptied.
TEST_F(SurveyJobC, TheGenerationsKeepTheirParkedOperatorsApart) {
    mlit_doboku_sekkei_survey_H15_03::ImageReader::m_SurveyInfoOp.park(
        "KITEN", std::make_unique<mlit_doboku_sekkei_survey_H15_03::RuleSurveyInfoFileRegisterOperator>(nullptr, nullptr,
                                                                                                       nullptr));
    const std::string medium = drawingsMedium();
    ASSERT_EQ(read({medium}), 2) << logTail();
    EXPECT_EQ(mlit_doboku_sekkei_survey_H15_03::ImageReader::m_SurveyInfoOp.count("KITEN"), 1u);
    EXPECT_EQ(mlit_doboku_sekkei_survey_H20_05::ImageReader::m_SurveyInfoOp.size(), 0u);
    EXPECT_EQ(nodesOf(tamrik::kSurveyInfoKind).size(), 1u);
    mlit_doboku_sekkei_survey_H15_03::ImageReader::m_SurveyInfoOp.clear();
}

// The other way round: a first-generation medium's sub-file reader leaves what this pack's reader
// parked under the same key.
class FirstGenerationJob : public SurveyJobFixture {};

TEST_F(FirstGenerationJob, LeavesTheSecondGenerationsParkedOperators) {
    mlit_doboku_sekkei_survey_H20_05::ImageReader::m_SurveyInfoOp.park(
        "KITEN", std::make_unique<mlit_doboku_sekkei_survey_H20_05::RuleSurveyInfoFileRegisterOperator>(nullptr, nullptr,
                                                                                                       nullptr));
    const std::string medium = writeMedium(
        "<surveydata DTD_version=\"01\"><基礎情報><適用要領基準>測量200303-01</適用要領基準></基礎情報>"
        "<測量件名等><測量名称>基準点測量業務</測量名称><測量年度>2003</測量年度><受注者名>測量株式会社</受注者名></測量件名等>"
        "<測量区域情報><区域番号>001</区域番号></測量区域情報>"
        "<測量情報><測量細区分>基準点測量</測量細区分><測量記録フォルダパス名>SURVEY/KITEN/WORK</測量記録フォルダパス名>"
        "<測量成果フォルダパス名>SURVEY/KITEN/DATA/DATA_1</測量成果フォルダパス名><対象区域番号>001</対象区域番号></測量情報>"
        "</surveydata>",
        "<kitendata DTD_version=\"01\"></kitendata>", {});
    ASSERT_EQ(read({medium}), 2) << logTail();
    EXPECT_EQ(nodesOf(tamrik::kSurveyInfoKind).size(), 1u);
    EXPECT_EQ(mlit_doboku_sekkei_survey_H15_03::ImageReader::m_SurveyInfoOp.size(), 0u);
    EXPECT_EQ(mlit_doboku_sekkei_survey_H20_05::ImageReader::m_SurveyInfoOp.count("KITEN"), 1u);
    mlit_doboku_sekkei_survey_H20_05::ImageReader::m_SurveyInfoOp.clear();
}

}  // namespace
