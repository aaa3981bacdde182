// The May 2008 and March 2017 drawing packs hand out June 2004's view builders: each, with its own
// rule on the same read medium of May 2008, builds the same browsing and inspection trees (a node
// per sub-folder below the drawing folder's node, attribute and raster files below the drawing
// node), and the same again on a second build.
#include "DrawingPackFixture.h"
#include "ViewLines.h"

#include <skizzob/ImageViewCreater.h>
#include <skizzob/InspectViewCreater.h>
#include <skizzoc/Rule.h>
#include <skizzod/Rule.h>

#include <moldo/RuleImpl.h>

#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchy.h>

#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace skizzo_test;

namespace {

namespace B = mlit_doboku_sekkei_drawing_H16_06;

struct May2008 {
    static constexpr const char* key = "H20_05";
    using Rule = mlit_doboku_sekkei_drawing_H20_05::Rule;
};
struct March2017 {
    static constexpr const char* key = "H29_03";
    using Rule = mlit_doboku_sekkei_drawing_H29_03::Rule;
};

template <class Edition>
class DrawingVersionViews : public DrawingPackJob {
protected:
    void SetUp() override {
        DrawingPackJob::SetUp();
        std::vector<Finding> expected;
        std::string edition;
        const std::vector<std::string> media = writeMedia(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/drawing_h20_05.tsv",
                                                          rz::test::makeTempDir("media"), expected, edition);
        ASSERT_EQ(media.size(), 1u);
        ASSERT_EQ(read(media, kDesignClass, "H20_05", {0}, "INDEX_D.XML"), 2) << logTail();
        rule = loadRule(Edition::key, "DRAWING.XML", "2");
        ASSERT_NE(rule, nullptr);
        ASSERT_NE(dynamic_cast<typename Edition::Rule*>(rule), nullptr);
    }
    // The tree the role builds, which must be June 2004's `builder`.
    std::vector<std::string> build(unsigned int role, ViewHierarchy::VIEW_TYPE type, const std::type_info& builder) {
        std::unique_ptr<IRuleOperator> made(rule->getOperator(role));
        EXPECT_TRUE(made && typeid(*made) == builder);
        return rulepack_test::buildViewLines(rule, role, type, nodesOf(kTopKind).front(), logTail());
    }

    RuleImpl* rule = nullptr;
};

// The tree with the drawing folder's node named `top`, as the June 2004 builders make it from the
// May 2008 view masters: the drawing folder's drawings, rasters and attribute files below it, the
// sub-folder's drawing below the sub-folder's node.
std::vector<std::string> expectedTree(const std::string& top) {
    std::vector<std::string> tree = {"図面管理ファイル 2999 1", top + " 3000 2"};
    for (const char* drawing : {"D0PL002Z", "D0PL003Z", "D0PL004Z", "D0PL005Z", "D0PL006Z", "D0PL007Z"}) {
        tree.push_back(std::string("  ") + drawing + ".P21 0 16");
    }
    tree.push_back("  ラスタファイル 3000 2");
    for (const char* raster : {"D0PL0021.TIF", "D0PL0023.TIF", "D0PL0031.TIF", "D0PL0033.TIF", "D0PL0032.TIF",
                               "D0PL0041.TIF", "D0PL0061.JPG", "D0PL0071.TIF", "D0PL0072.TIF"}) {
        tree.push_back(std::string("    ") + raster + " 0 16");
    }
    for (const char* line : {"  SAFファイル 3000 2", "    D0PL995Z.SAF 0 16", "    D0PL006Z.SAF 0 16", "  SUB1 3002 2",
                             "    D0PL001Z.P21 0 16", "その他データ 3300 2"}) {
        tree.push_back(line);
    }
    return tree;
}

typedef testing::Types<May2008, March2017> Editions;
TYPED_TEST_SUITE(DrawingVersionViews, Editions);

}  // namespace

TYPED_TEST(DrawingVersionViews, BuildTheJune2004TreesOnTheirOwnRule) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(this->build(4, ViewHierarchy::IMAGE_VIEW, typeid(B::ImageViewCreater)), expectedTree("図面フォルダ"))
            << round;
        EXPECT_EQ(this->build(3, ViewHierarchy::INSPECTION_VIEW, typeid(B::InspectViewCreater)), expectedTree("図面"))
            << round;
    }
}
