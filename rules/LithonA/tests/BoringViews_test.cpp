// The boring logs' views and inspection list on trees of the test's own: which unlisted folders
// and files the views leave to the other packs of the chapter (core photographs, soil tests),
// which objects the list takes and under which title.
#include "BoringFixture.h"

#include <lithona/BoringViews.h>
#include <lithona/InspectListCreater.h>
#include <lithona/Rule.h>

#include <moldo/RuleImpl.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>

#include <memory>
#include <string>

namespace {

namespace lithon = mlit_doboku_sekkei_BORING_H15_07;

const unsigned int kRegulation = ROLE_FOLDER | ROLE_REGURATIONFOLDER;

struct ImageProbe : lithon::ImageViewCreater {
    using ImageViewCreater::ImageViewCreater;
    using ImageViewCreater::isRegistUserFolder;
};

struct InspectProbe : lithon::InspectViewCreater {
    using InspectViewCreater::InspectViewCreater;
    using InspectViewCreater::checkTargetNode;
};

struct ListProbe : lithon::InspectListCreater {
    using InspectListCreater::createInspectionListFilter;
    using InspectListCreater::getTitle;
    using InspectListCreater::InspectListCreater;
};

class BoringViews : public boring_test::BoringFixture {
protected:
    void SetUp() override {
        BoringFixture::SetUp();
        rule = loadBoringRule();
        ASSERT_NE(rule, nullptr);
        boring = add(5000, kRegulation, root());
    }
    TreeNode* add(unsigned int kind, unsigned int roles, TreeNode* parent) {
        IRoroz* object = objects->create(ROROZ_TYPE{product, kind, roles}, 0);
        return hierarchy->appendChild(object, parent);
    }

    RuleImpl* rule = nullptr;
    TreeNode* boring = nullptr;
};

}  // namespace

// Below the data, log or simplified-log regulation folder an unlisted folder is not shown, below
// the core photographs' folder or the boring folder itself it is; a folder of such a kind without
// the regulation role is passed by.
TEST_F(BoringViews, TheImageViewLeavesOutUnlistedFoldersOfTheClosedFolders) {
    const struct {
        const char* name;
        unsigned int kind;
        unsigned int roles;
        bool shown;
    } cases[] = {
        {"boring data", 5010, kRegulation, false},
        {"columnar sections", 5012, kRegulation, false},
        {"simplified columnar sections", 5022, kRegulation, false},
        {"core photographs", 5002, kRegulation, true},
        {"boring folder", 5000, kRegulation, true},
        {"a 5010 without the regulation role", 5010, ROLE_FOLDER, true},
    };
    ImageProbe view(rule);
    for (const auto& c : cases) {
        TreeNode* folder = add(c.kind, c.roles, boring);
        TreeNode* user = add(999000, ROLE_FOLDER, folder);
        EXPECT_EQ(view.isRegistUserFolder(user), c.shown) << c.name;
        // deeper down the nearest of the two decides
        EXPECT_EQ(view.isRegistUserFolder(add(999000, ROLE_FOLDER, user)), c.shown) << c.name;
    }
    // right below the medium's top; a walk that never meets the top
    EXPECT_TRUE(view.isRegistUserFolder(add(999000, ROLE_FOLDER, root())));
    TreeNode* loose = add(999000, ROLE_FOLDER, nullptr);
    EXPECT_FALSE(view.isRegistUserFolder(add(999000, ROLE_FOLDER, loose)));
}

// An unlisted file anywhere below such a folder is left out of the inspection view; a delivered
// file there, and an unlisted one elsewhere, are taken.
TEST_F(BoringViews, TheInspectionViewTakesUnlistedFilesOutsideTheClosedFolders) {
    TreeNode* other = add(5022, kRegulation, boring);
    TreeNode* below = add(999000, ROLE_FOLDER, other);
    TreeNode* open = add(5026, kRegulation, boring);
    InspectProbe view(rule);
    EXPECT_FALSE(view.checkTargetNode(add(999001, ROLE_REALFILE | ROLE_USERFILE, below)));
    EXPECT_TRUE(view.checkTargetNode(add(5011, ROLE_REALFILE, below)));
    EXPECT_TRUE(view.checkTargetNode(add(999001, ROLE_REALFILE | ROLE_USERFILE, open)));
    EXPECT_FALSE(view.checkTargetNode(add(999001, ROLE_REALFILE | ROLE_USERFILE, add(5012, kRegulation, boring))));
}

// The list takes boring records, logs, simplified logs and unlisted files that the engine's option
// tests let through; a log is titled by the first boring record among its relations.
TEST_F(BoringViews, TheListTakesTheBoringFilesAndTitlesALogByItsBoringRecord) {
    Properties options;
    options.setProperty("検査済のみ", MasterItem(std::string("0")));
    ListProbe list(rule);
    list.setProperties(&options);
    std::unique_ptr<Filter> filter(list.createInspectionListFilter());
    ASSERT_NE(filter, nullptr);
    const unsigned int listed = ROLE_REALFILE | ROLE_INSPECTIONINFO;
    for (unsigned int kind : {5005u, 5007u, 5009u, 999001u}) EXPECT_TRUE(filter->isMatch(*add(kind, listed, boring))) << kind;
    EXPECT_FALSE(filter->isMatch(*add(5011, listed, boring)));
    EXPECT_FALSE(filter->isMatch(*add(5005, ROLE_REALFILE, boring)));
    TreeNode* inspected = add(5007, listed, boring);
    dynamic_cast<RorozInspectionInfo&>(inspected->getReference()->getRole(ROLE_INSPECTIONINFO)).setInspectionFlag(true);
    EXPECT_FALSE(filter->isMatch(*inspected));

    IRoroz* record = boringObject(boring_test::boringRecord("3", {{"ボーリング名", "No.3"}}));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(list.getTitle(record), "No.3");
    IRoroz* photo = boringObject(boring_test::boringRecord("4"), "", 5011);
    IRoroz* log = add(5007, ROLE_REALFILE | ROLE_RELATE, boring)->getReference();
    EXPECT_EQ(list.getTitle(log), "");
    auto& relations = dynamic_cast<RorozRelate&>(log->getRole(ROLE_RELATE));
    relations.addRelate(photo);
    EXPECT_EQ(list.getTitle(log), "");
    relations.addRelate(record);
    EXPECT_EQ(list.getTitle(log), "No.3");
    EXPECT_EQ(list.getTitle(add(5009, ROLE_REALFILE, boring)->getReference()), "");
}
