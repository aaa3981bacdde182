// Survey media of edition H20_05 read whole by the medium-reading job: the survey information
// records parked by this pack's reader and claimed by its agency sub-file reader, the results of
// the sub-file with their original files, each SXF drawing followed by its attribute and raster
// files, with and without Draftlink; and the two generations' parking tables kept apart.
#include "SurveyJobFixture.h"

#include <tamrikc/ImageReader.h>
#include <tamrikc/RuleSurveyInfoFileRegisterOperator.h>

#include <tamrika/ImageReader.h>
#include <tamrika/RuleSurveyInfoFileRegisterOperator.h>

#include <sxf/SxfFixtures.h>

#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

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

std::string surveyFile(const std::string& resultFolder) {
    return "<surveydata DTD_version=\"03\">"
           "<基礎情報><適用要領基準>測量200812-01</適用要領基準></基礎情報>"
           "<測量件名等><測量名称>基準点測量業務</測量名称><測量年度>2008</測量年度><受注者名>測量株式会社</受注者名></測量件名等>"
           "<測量区域情報><区域番号>001</区域番号><区域名称>第一区域</区域名称></測量区域情報>"
           "<測量情報><測量細区分>基準点測量</測量細区分><測量記録フォルダパス名>SURVEY/KITEN/WORK</測量記録フォルダパス名>"
           "<測量成果フォルダパス名>" + resultFolder + "</測量成果フォルダパス名><対象区域番号>001</対象区域番号></測量情報>"
           "</surveydata>";
}

std::string subFile(const std::vector<std::string>& originals) {
    std::string files;
    for (const std::string& name : originals) files += "<測量成果ファイル名>" + name + "</測量成果ファイル名>";
    return "<kitendata DTD_version=\"01\"><測量成果情報><測量区分フォルダ名>KITEN</測量区分フォルダ名>"
           "<測量成果区分フォルダ名>DATA</測量成果区分フォルダ名><測量細区分フォルダ名>DATA_1</測量細区分フォルダ名>"
           "<測量成果名称>成果表</測量成果名称>" + files + "</測量成果情報></kitendata>";
}

// A drawing in the AP202 form (".P21") or the feature-comment form, referring to its attribute
// file (when `attributes`) and its rasters, as the sample media write them.
std::string drawing(const std::string& name, bool attributes, const std::vector<std::string>& rasters) {
    if (rz::extension(name) == "P21") {
        fixture::P21 p21;
        p21.layer("S-SUV-RSTR", {p21.line()});
        for (const std::string& raster : rasters) p21.figure("$$RASTER$$" + raster, {p21.line()});
        if (attributes) p21.figure("$$ATRF$$1", {p21.line()});
        return p21.str();
    }
    fixture::Sfc sfc;
    sfc.layer("S-SUV-RSTR");
    for (const std::string& raster : rasters) sfc.line().figure("$$RASTER$$" + raster);
    if (attributes) sfc.line().figure("$$ATRF$$1");
    return sfc.str();
}

class SurveyJobC : public SurveyJobFixture {
protected:
    SurveyJobC() {
        subMasters = "KITEN_H20";
        subPack = "TamrikCSubTestPack";
        subKey = "H20_05";
        surveyEdition = "H20_05";
        surveyDtd = "SURV03.DTD";
    }

    // The medium of the drawings test: A.P21 refers to A.SAF (present), A_01.TIF (present) and
    // A_02.TIF (absent); b.sfc to B_01.TIF; c.P2Z is a zipped drawing.
    std::string drawingsMedium() {
        const std::string folder = "SURVEY/KITEN/DATA/DATA_1/";
        return writeMedium(surveyFile("SURVEY/KITEN/DATA/DATA_1"), subFile({"A.P21", "b.sfc", "c.P2Z"}),
                           {{folder + "A.P21", drawing("A.P21", true, {"A_01.TIF", "A_02.TIF"})},
                            {folder + "A.SAF", fixture::saf("3.0", {"1"}, "A_01.TIF", "43.0", "141.3")},
                            {folder + "A_01.TIF", "1"},
                            {folder + "b.sfc", drawing("b.sfc", false, {"B_01.TIF"})},
                            {folder + "B_01.TIF", "2"},
                            {folder + "c.P2Z", "3"}});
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

}  // namespace
