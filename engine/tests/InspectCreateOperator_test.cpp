// The inspection documents: one view per pack whose first structure kind is in the tree, and a
// failed run, logged, when no pack gives one.
#include "DeliveryTree.h"
#include "MiniGuideline.h"
#include "ProgressThread.h"

#include <moldo/InspectCreateOperator.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/IMaster.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>

#include <win32/path.h>

using moldo_test::DeliveryTree;
using moldo_test::EngineFixture;
using moldo_test::ProgressThread;

namespace {

class InspectDocuments : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        views = add(new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY}));
        views->initialize();
        SPEC_INFO info = moldo_test::specInfo(moldo_test::kIndexControl);
        index = dynamic_cast<RuleImpl*>(rules->loadRule(moldo_test::kSpecClass, &info));
        ASSERT_NE(index, nullptr);
        auto* master = new IMaster(MASTER_TYPE{product, MASTER_INSPECT_VIEW_DEF});
        ASSERT_TRUE(master->load(rz::join(masterFolder, "MINI/VIEW_I.XML"), true));
        index->setMaster(116, master);
    }

    int run() {
        InspectCreateOperator maker;
        ProgressThread thread;
        maker.createInspect(&thread);
        return thread.messages.empty() ? 0 : thread.messages.back();
    }

    ViewHierarchyManager* views = nullptr;
    RuleImpl* index = nullptr;
};

}  // namespace

TEST_F(InspectDocuments, APackWhoseKindIsInTheTreeGetsItsView) {
    EXPECT_EQ(run(), 3);
    EXPECT_FALSE(logLinesWith("検査資料作成に失敗しました。処理を中止します。").empty());
    EXPECT_EQ(views->getView(ViewHierarchy::INSPECTION_VIEW)->getRoot(), nullptr);

    DeliveryTree tree(product, *objects, *hierarchy);
    TreeNode* top = tree.add(nullptr, moldo_test::kRootFolder, ROLE_FOLDER | ROLE_ROOTFOLDER, "小型試験");
    tree.add(top, moldo_test::kIndexFile, ROLE_REALFILE | ROLE_CONTROLFILE, "INDEX_T.XML");
    EXPECT_EQ(run(), 2);
    ViewNode* root = views->getView(ViewHierarchy::INSPECTION_VIEW)->getRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->getFirstChild(), nullptr);
    EXPECT_EQ(root->getFirstChild()->getName(), "検査");
}
