// The survey documents as a whole reading meets them: the sample medium of edition H20_05 with its
// documents' file and topographic sub-file read by the job with the build's rule packs, then the
// documents' views built from the work area.
#include "RulePackFixture.h"

#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <axiomet/IViewCreater.h>
#include <axiomet/RulesFactory.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNode.h>

#include <win32/path.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace rulepack_test;

namespace {

std::vector<std::string> childNames(ViewNode* node) {
    std::vector<std::string> names;
    for (ViewNode* child = node == nullptr ? nullptr : node->getFirstChild(); child != nullptr; child = child->getNextSibling())
        names.push_back(child->getName());
    return names;
}

class SurveyDocJob : public RulePackJob {
protected:
    void SetUp() override {
        RulePackJob::SetUp();
        std::string edition;
        medium = rz::test::makeTempDir("docs");
        ASSERT_TRUE(writeMedium(rz::join(TAMRIKD_SAMPLE_TABLES, "survey_h20_05_full.tsv"), medium, expected, edition));
        ASSERT_EQ(read({medium}, "国土交通省/土木/設計", edition, {3, 11, 105}, "INDEX_D.XML"), 2) << logTail();
        rule = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRule("H20_05_SURV_DOC.XML_1");
        ASSERT_NE(rule, nullptr);
    }

    ViewHierarchy* build(unsigned int role, ViewHierarchy::VIEW_TYPE type) { return build(rule, role, type); }

    static ViewHierarchy* build(IRule* rule, unsigned int role, ViewHierarchy::VIEW_TYPE type) {
        std::unique_ptr<IRuleOperator> made(rule->getOperator(role));
        auto* builder = dynamic_cast<IViewCreater*>(made.get());
        EXPECT_NE(builder, nullptr);
        if (builder == nullptr || !builder->action()) return nullptr;
        return brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getView(type);
    }

    // Every object of the work area below the root, depth first.
    void forEachObject(const std::function<void(TreeNode*, IRoroz*)>& visit) {
        std::vector<TreeNode*> open{hierarchy->getRoot()};
        while (!open.empty()) {
            TreeNode* node = open.back();
            open.pop_back();
            for (TreeNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
                open.push_back(child);
                if (child->getReference() != nullptr) visit(child, child->getReference());
            }
        }
    }

    std::string medium;
    std::vector<Finding> expected;
    IRule* rule = nullptr;
};

TEST_F(SurveyDocJob, EachDocumentStandsUnderTheFolderOfItsKind) {
    ViewHierarchy* view = build(3, ViewHierarchy::INSPECTION_VIEW);
    ASSERT_NE(view, nullptr) << logTail();
    EXPECT_EQ(childNames(view->getNode("資料/製品仕様書", nullptr)), (std::vector<std::string>{"SPECP001.PDF", "SPECP003.PDF"}));
    EXPECT_EQ(childNames(view->getNode("資料/特記仕様書", nullptr)), std::vector<std::string>{"SPECS001.PDF"});
    EXPECT_EQ(childNames(view->getNode("資料/協議書", nullptr)), std::vector<std::string>{"MEETS001.PDF"});
    EXPECT_EQ(childNames(view->getNode("資料/実施報告書", nullptr)), (std::vector<std::string>{"SUVRP001.PDF", "SUVRP.A.PDF"}));
    // the farm ministry's folders stay empty under the ministry of the design class
    EXPECT_TRUE(childNames(view->getNode("資料/打合せ簿", nullptr)).empty());
    EXPECT_TRUE(childNames(view->getNode("資料/特別仕様書", nullptr)).empty());
}

TEST_F(SurveyDocJob, TheImageViewShowsTheDocumentsWithoutTheHiddenRecord) {
    ViewHierarchy* view = build(4, ViewHierarchy::IMAGE_VIEW);
    ASSERT_NE(view, nullptr) << logTail();
    // the one image view of the work area holds every rule's folders; none of ours is hidden
    const std::vector<std::string> top = childNames(view);
    EXPECT_NE(std::find(top.begin(), top.end(), "資料フォルダ"), top.end());
    EXPECT_EQ(std::find(top.begin(), top.end(), "資料の種類"), top.end());
    EXPECT_EQ(childNames(view->getNode("資料フォルダ/資料ファイル", nullptr)).size(), 6u);
}

TEST_F(SurveyDocJob, TheDrawingsAttributeAndRasterFilesFollowItAndTheStrayImageIsOutside) {
    std::vector<std::string> result;
    std::vector<std::string> outside;
    forEachObject([&](TreeNode* node, IRoroz* object) {
        const unsigned int kind = object->getType().rorozID;
        if (kind == 999001) outside.push_back(object->getName());
        if (kind != 6141) return;
        for (TreeNode* file = node->getFirstChild(); file != nullptr; file = file->getNextSibling())
            result.push_back(file->getReference()->getName() + ":" + std::to_string(file->getReference()->getType().rorozID));
    });
    EXPECT_EQ(result, (std::vector<std::string>{"CZ1D1001.P21:6142", "CZ1D1001.SAF:6998", "CZ1D1_01.TIF:6999"}));
    EXPECT_EQ(outside, std::vector<std::string>{"A.TIF"});
    EXPECT_EQ(records(), expected);
}

// The topographic management file is its division's survey data, whose product specifications the
// documents' SPECP entries are checked against, and the topographic view's node stands for it.
TEST_F(SurveyDocJob, TheTopographicManagementFileIsTheSurveyDataOfItsDivision) {
    std::vector<std::string> surveyData;
    forEachObject([&](TreeNode*, IRoroz* object) {
        if (object->getType().rorozID == 6001) surveyData.push_back(object->getName());
    });
    EXPECT_EQ(surveyData, std::vector<std::string>{"SURV_CHI.XML"});
    IRule* topographic = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRule("H20_05_SURV_CHI.XML_1");
    ASSERT_NE(topographic, nullptr);
    ViewHierarchy* view = build(topographic, 3, ViewHierarchy::INSPECTION_VIEW);
    ASSERT_NE(view, nullptr) << logTail();
    ViewNode* management = view->getNode("地形測量成果管理", nullptr);
    ASSERT_NE(management, nullptr);
    ASSERT_NE(management->getReference(), nullptr) << "the node stands for the management file";
    EXPECT_EQ(management->getReference()->getName(), "SURV_CHI.XML");
}

}  // namespace
