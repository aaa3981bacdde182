// The topographic pack of edition H20_05 with the survey rule of that edition and its own rule
// loaded from the shipped master: the role table, the result categories its reader takes, and the
// inspection view that leaves out image files outside the guideline while the image view keeps
// them.
#include "PackEntryChecks.h"
#include "SurveyCheckFixture.h"

#include <tamrikg/ImageReaderDepend.h>
#include <tamrikg/InspectViewCreaterDepend.h>
#include <tamrikg/Rule.h>

#include <tamrikc/DataCheckerDepend0300.h>
#include <tamrike/ViewCreaters.h>
#include <tamrika/InspectListCreaterDepend.h>

#include <garnox/ViewNode.h>

#include <string>
#include <typeinfo>
#include <vector>

using namespace rulepack_test;

namespace {

namespace topo = mlit_doboku_sekkei_survey_chikei_H20_05;
namespace topoFirst = mlit_doboku_sekkei_survey_chikei_H15_03;

const PackRule kPack{"TamrikG", [] { return static_cast<RuleImpl*>(topo::Rule::getInstance()); }};

class ReaderProbe : public topo::ImageReaderDepend {
public:
    using ImageReaderDepend::checkSeikakubunName;
    using ImageReaderDepend::ImageReaderDepend;
};

class InspectProbe : public topo::InspectViewCreaterDepend {
public:
    using InspectViewCreaterDepend::checkTargetNode;
    using InspectViewCreaterDepend::InspectViewCreaterDepend;
};

class ImageProbe : public topoFirst::ImageViewCreaterDepend {
public:
    using ImageViewCreaterDepend::checkTargetNode;
    using ImageViewCreaterDepend::ImageViewCreaterDepend;
};

// A view node that is no result folder, as the builders' hierarchy holds it.
class Folder : public ViewNode {
public:
    Folder() { setName("地形測量"); }
};

class TopographicPackG : public tamrik_test::SurveyCheckFixture {
protected:
    void SetUp() override {
        SurveyCheckFixture::SetUp();
        loadEdition("H20_05");
        topoRule = loadRule("H20_05", "SURV_CHI.XML", "1");
        ASSERT_NE(topoRule, nullptr);
    }

    RuleImpl* topoRule = nullptr;
};

TEST_F(TopographicPackG, TheShippedSpecLoadsTheRuleWithItsRoles) {
    expectOwnRulesAtOrdinalOne({kPack});
    expectLoadedEdition(topoRule, kPack, "H20_05_SURV_CHI.XML_1", "SURV_CHI.XML", {101, 102, 103, 116, 117},
                        "/SURVEY/H20_05/CHIKEI/");
    expectRoleTable(topoRule, product,
                    {{1, &typeid(topo::ImageReaderDepend)},
                     {2, &typeid(mlit_doboku_sekkei_survey_depend_H20_05::DataCheckerDepend0300)},
                     {3, &typeid(topo::InspectViewCreaterDepend)},
                     {4, &typeid(topoFirst::ImageViewCreaterDepend)},
                     {7, &typeid(maff_doboku_sekkei_survey_depend_H15_09::InspectListCreaterDepend)}});
}

TEST_F(TopographicPackG, TheReaderTakesOthersAndDataResultFoldersExactly) {
    ReaderProbe reader(topoRule);
    for (const auto& c : std::vector<std::pair<const char*, bool>>{
             {"OTHRS", true}, {"DATA", true}, {"data", false}, {"DATA_1", false}, {"WORK", false}, {"", false}}) {
        EXPECT_EQ(reader.checkSeikakubunName(c.first), c.second) << c.first;
    }
}

TEST_F(TopographicPackG, ImagesOutsideTheGuidelineLeaveTheInspectionViewOnly) {
    struct Case {
        const char* name;
        unsigned int kind;
        bool inspected;
    };
    const std::vector<Case> cases = {
        {"A.TIF", 999001, false}, {"a.tif", 999001, false}, {"B.SAF", 999001, false}, {"C.JPG", 999001, false},
        {"D.PDF", 999001, true},  {"E.TIFF", 999001, true}, {"F.TIF", 6142, true},
    };
    InspectProbe inspect(topoRule);
    ImageProbe image(topoRule);
    Folder folder;
    for (const Case& c : cases) {
        TreeNode* file = record(c.kind, "<f/>", c.name, nullptr, ROLE_REALFILE)->getTreeMainRef();
        EXPECT_EQ(inspect.checkTargetNode(file, &folder), c.inspected) << c.name;
        EXPECT_TRUE(image.checkTargetNode(file, &folder)) << c.name;
    }
}

}  // namespace
