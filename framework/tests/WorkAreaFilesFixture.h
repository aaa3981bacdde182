// A work area in a fresh folder of the sandbox ("WorkPath" with its WORK folder) over the
// object-model managers, the product's registry key made reachable, and helpers that build a
// small delivery tree and log check reports as a checker does.
#pragma once

#include "ObjectModelFixture.h"
#include "TreeShape.h"

#include <garnox/LoggingEvent.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>

#include <brume/CRegistryKey.h>

#include <string>
#include <vector>

namespace garnox_test {

class WorkAreaFilesFixture : public ObjectModelFixture {
protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        // the product's key lies below the machine's product list, which a fresh sandbox lacks
        CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow");
        work = rz::test::makeTempDir("Work") + "/Area1";
        ASSERT_TRUE(rz::createFolderTree(work + "/WORK"));
        settings = &setUpWorkArea();
        settings->setProperty("WorkPath", MasterItem(work));
    }

    std::string workFile(const std::string& name) const { return work + "/WORK/" + name; }

    // root(1) -> A(5) -> A1(7, a real file related to the root) -> A1x(8); then B(3) under root.
    void buildTree() {
        IRoroz* root = make(0, ROLE_ROOTFOLDER, 1);
        root->setName("ルート");
        IRoroz* a = make(11, ROLE_FOLDER, 5);
        a->setName("A");
        IRoroz* a1 = make(21, ROLE_REALFILE | ROLE_RELATE, 7);
        dynamic_cast<RorozRealFile&>(a1->getRole(ROLE_REALFILE)).setPath(work + "/WORK/DISK1/A1.P21");
        dynamic_cast<RorozRelate&>(a1->getRole(ROLE_RELATE)).addRelate(root);
        IRoroz* a1x = make(22, 0, 8);
        a1x->setName("A1x");
        IRoroz* b = make(12, ROLE_REALFILE, 3);
        b->setName("B");
        TreeNode* rootNode = hierarchy->appendChild(root, nullptr);
        TreeNode* aNode = hierarchy->appendChild(a, rootNode);
        TreeNode* a1Node = hierarchy->appendChild(a1, aNode);
        hierarchy->appendChild(a1x, a1Node);
        hierarchy->appendChild(b, rootNode);
    }

    static std::string shape(TreeNode* node) { return treeShape(node); }

    // One report as a checker logs it through the check category.
    void report(const std::string& checkType, const std::string& objectID, const std::string& message) {
        auto* record = new Properties();
        record->setProperty("CheckType", MasterItem(checkType));
        record->setProperty("ObjectID", MasterItem(objectID));
        record->setProperty("メッセージ", MasterItem(message));
        record->setProperty("備考", MasterItem(""));
        LoggingEvent event(LoggingManager::CHECK_LOG, message, 300, record);
        logging->logging(&event);
    }

    std::string work;
    Properties* settings = nullptr;
};

}  // namespace garnox_test
