// The index of registration's tree look-ups against the plain walks it stands for: after every
// step of a table of changes (additions, renames, role changes, removals, moves, deleted objects)
// each look-up from every node of the tree answers as the walk does. Additions are filed in
// without building the index again.
#include <moldo/RegistTreeIndex.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <tholm/DmHierarchyManager.h>

#include <win32/mbstring.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const unsigned int kProduct = 7461;
const unsigned int kMedium = 10;
const unsigned int kFolder = 20;
const unsigned int kSubFolder = 21;
const unsigned int kFile = 30;
const unsigned int kRecord = 40;

class DmRegistrationIndex : public ::testing::Test {
protected:
    void SetUp() override {
        hierarchy = std::make_unique<DmHierarchyManager>(MANAGER_TYPE{kProduct, MANAGER_DM_HIERARCHY});
        objects = std::make_unique<ObjectManager>(MANAGER_TYPE{kProduct, MANAGER_DM_OBJECT});
        // root (kind 0: the folder chain stops there)
        //   DISK1 (medium)
        //     DATA/ A.P21 a.p21 SUB/ A.P21
        //     DRAWING/ B.P21
        //   DISK2 (medium)
        //     DATA/ A.P21 REC (record) B.P21 (the object of DISK1's, a second node)
        root = hierarchy->appendChild(make(0, 0, "root"), nullptr);
        disk1 = add(root, kMedium, ROLE_MEDIA, "DISK1");
        data1 = add(disk1, kFolder, ROLE_FOLDER, "DATA");
        fileA1 = add(data1, kFile, ROLE_REALFILE, "A.P21");
        lowerA1 = add(data1, kFile, ROLE_REALFILE, "a.p21");
        sub1 = add(data1, kSubFolder, ROLE_FOLDER, "SUB");
        subA1 = add(sub1, kFile, ROLE_REALFILE, "A.P21");
        drawing1 = add(disk1, kFolder, ROLE_FOLDER, "DRAWING");
        fileB1 = add(drawing1, kFile, ROLE_REALFILE, "B.P21");
        disk2 = add(root, kMedium, ROLE_MEDIA, "DISK2");
        data2 = add(disk2, kFolder, ROLE_FOLDER, "DATA");
        fileA2 = add(data2, kFile, ROLE_REALFILE, "A.P21");
        record2 = add(data2, kRecord, 0, "REC");
        secondB = hierarchy->appendChild(fileB1->getReference(), data2);
    }

    IRoroz* make(unsigned int kind, unsigned int roles, const std::string& name) {
        IRoroz* object = objects->create(ROROZ_TYPE{kProduct, kind, roles}, 0);
        object->setName(name);
        return object;
    }
    TreeNode* add(TreeNode* parent, unsigned int kind, unsigned int roles, const std::string& name) {
        return hierarchy->appendChild(make(kind, roles, name), parent);
    }

    std::vector<TreeNode*> nodes() {
        std::vector<TreeNode*> all;
        NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) all.push_back(node);
        return all;
    }

    // Every look-up from every node, by index and by walk; the differences, named.
    std::vector<std::string> differences() {
        std::vector<std::string> found;
        const std::vector<TreeNode*> all = nodes();
        std::set<std::pair<std::string, std::string>> keys = {{"NONE.P21", "NONE.P21"}, {"", ""}};
        for (TreeNode* node : all) {
            IRoroz* object = node->getReference();
            if (object == nullptr) continue;
            const std::string relative = RegistTreeIndex::relativeOf(node);
            keys.insert({object->getName(), relative});
            keys.insert({rz::mbLower(object->getName()), rz::mbLower(relative)});
        }
        for (size_t i = 0; i < all.size(); ++i) {
            TreeNode* start = all[i];
            const std::string at = "from node " + std::to_string(i);
            for (unsigned int kind : {0u, kMedium, kFolder, kSubFolder, kFile, kRecord, 99u}) {
                for (bool mainOnly : {false, true}) {
                    if (RegistTreeIndex::firstOfKind(*hierarchy, start, kind, mainOnly) !=
                        RegistTreeIndex::walkFirstOfKind(start, kind, mainOnly)) {
                        found.push_back(at + " kind " + std::to_string(kind) + (mainOnly ? " main" : ""));
                    }
                }
            }
            for (const auto& key : keys) {
                for (bool ignoreCase : {false, true}) {
                    if (RegistTreeIndex::firstRegistered(*hierarchy, start, key.first, key.second, ignoreCase) !=
                        RegistTreeIndex::walkFirstRegistered(start, key.first, key.second, ignoreCase)) {
                        found.push_back(at + " " + key.second + "|" + key.first + (ignoreCase ? " any case" : ""));
                    }
                }
            }
            if (RegistTreeIndex::firstFolderChild(*hierarchy, start) != RegistTreeIndex::walkFirstFolderChild(start)) {
                found.push_back(at + " first folder child");
            }
        }
        return found;
    }

    TreeNode* registered(TreeNode* start, const std::string& name, const std::string& relative, bool ignoreCase) {
        return RegistTreeIndex::firstRegistered(*hierarchy, start, name, relative, ignoreCase);
    }

    std::unique_ptr<DmHierarchyManager> hierarchy;
    std::unique_ptr<ObjectManager> objects;
    TreeNode *root, *disk1, *data1, *fileA1, *lowerA1, *sub1, *subA1, *drawing1, *fileB1;
    TreeNode *disk2, *data2, *fileA2, *record2, *secondB;
};

}  // namespace

TEST_F(DmRegistrationIndex, AnswersAsTheWalkThroughEveryKindOfChange) {
    struct Step {
        const char* name;
        bool addsOnly;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"as built", true, [] {}},
        {"a file appended", true, [&] { add(drawing1, kFile, ROLE_REALFILE, "C.P21"); }},
        {"a file of a known name inserted first in its folder", true,
         [&] { hierarchy->insertBefore(make(kFile, ROLE_REALFILE, "A.P21"), fileA1); }},
        {"seventy files of one name, each inserted first in its folder", true,
         [&] {
             for (int i = 0; i < 70; ++i) hierarchy->insertBefore(make(kFile, ROLE_REALFILE, "A.P21"), data1->getFirstChild());
         }},
        {"a folder inserted before the first folder child", true,
         [&] { hierarchy->insertBefore(make(kSubFolder, ROLE_FOLDER, "NEW"), fileA1); }},
        {"a folder below a new folder", true,
         [&] { add(add(disk2, kFolder, ROLE_FOLDER, "LATE"), kFile, ROLE_REALFILE, "A.P21"); }},
        {"a file gains the medium and inspection roles", true,
         [&] {
             IRoroz* file = fileB1->getReference();
             objects->changeRoles(file, file->getType().roleType | ROLE_MEDIA | ROLE_INSPECTIONINFO);
         }},
        {"a file renamed", false, [&] { fileB1->getReference()->setName("RENAMED.P21"); }},
        {"a folder renamed: its files' chains change", false, [&] { sub1->getReference()->setName("SUB2"); }},
        {"a name changed only in case", false, [&] { fileA2->getReference()->setName("a.P21"); }},
        {"a folder loses its folder role", false,
         [&] { objects->changeRoles(data2->getReference(), 0); }},
        {"a record becomes a real file", false,
         [&] { objects->changeRoles(record2->getReference(), ROLE_REALFILE); }},
        {"a subtree removed", false, [&] { hierarchy->remove(sub1); }},
        {"a folder moved to the other medium", false, [&] { hierarchy->insertBefore(drawing1, data2); }},
        {"a node whose object is deleted", false,
         [&] {
             IRoroz* object = fileA1->getReference();
             const unsigned int id = object->getID();
             objects->remove(object);
             ASSERT_TRUE(objects->removeInstance(id));
         }},
        {"the main node of a twice-placed object removed", false, [&] { hierarchy->remove(fileB1); }},
        {"a file appended after all that", true, [&] { add(data1, kFile, ROLE_REALFILE, "A.P21"); }},
    };
    for (const Step& step : steps) {
        const uint64_t builds = RegistTreeIndex::buildCount();
        step.change();
        const std::vector<std::string> found = differences();
        EXPECT_TRUE(found.empty()) << step.name << ": " << ::testing::PrintToString(found);
        // the first look-ups build the index; additions after that are filed in
        if (step.addsOnly) {
            EXPECT_EQ(RegistTreeIndex::buildCount(), builds + (&step == &steps.front() ? 1 : 0)) << step.name;
        }
    }
}

TEST_F(DmRegistrationIndex, TheFirstInWalkOrderWinsBelowTheStartGiven) {
    // the same chain on both media: the first medium's, unless the start lies on the second
    EXPECT_EQ(registered(root, "A.P21", "DATA/A.P21", false), fileA1);
    EXPECT_EQ(registered(disk2, "A.P21", "DATA/A.P21", false), fileA2);
    EXPECT_EQ(registered(fileA2, "A.P21", "DATA/A.P21", false), fileA2);
    EXPECT_EQ(registered(drawing1, "A.P21", "DATA/A.P21", false), nullptr);
    // the name alone is not enough: the chain tells the sub-folder's file apart
    EXPECT_EQ(registered(root, "A.P21", "DATA/SUB/A.P21", false), subA1);
    // case: exact finds the lower-case file, without regard to case the first of the two
    EXPECT_EQ(registered(root, "a.p21", "DATA/a.p21", false), lowerA1);
    EXPECT_EQ(registered(root, "a.p21", "data/a.p21", true), fileA1);
    EXPECT_EQ(registered(root, "a.p21", "data/a.p21", false), nullptr);
    // a rename after indexing is seen at once, both ways
    fileA1->getReference()->setName("Z.P21");
    EXPECT_EQ(registered(root, "a.p21", "data/a.p21", true), lowerA1);
    EXPECT_EQ(registered(root, "Z.P21", "DATA/Z.P21", false), fileA1);
    // kinds: any node, or only an object's main node
    EXPECT_EQ(RegistTreeIndex::firstOfKind(*hierarchy, disk2, kFile, false), fileA2);
    EXPECT_EQ(RegistTreeIndex::firstOfKind(*hierarchy, data2, kFile, true), fileA2);
    hierarchy->remove(fileA2);
    EXPECT_EQ(RegistTreeIndex::firstOfKind(*hierarchy, data2, kFile, false), secondB);
    EXPECT_EQ(RegistTreeIndex::firstOfKind(*hierarchy, data2, kFile, true), nullptr);
    EXPECT_EQ(RegistTreeIndex::firstFolderChild(*hierarchy, data1), sub1);
}

TEST_F(DmRegistrationIndex, AStartOutsideTheManagersTreeIsWalked) {
    // a second manager's tree, and a tree whose root the manager replaced
    DmHierarchyManager other(MANAGER_TYPE{kProduct, MANAGER_DM_HIERARCHY});
    TreeNode* otherRoot = other.appendChild(make(0, 0, "root"), nullptr);
    TreeNode* otherData = other.appendChild(make(kFolder, ROLE_FOLDER, "DATA"), otherRoot);
    TreeNode* otherFile = other.appendChild(make(kFile, ROLE_REALFILE, "A.P21"), otherData);
    EXPECT_EQ(registered(otherRoot, "A.P21", "DATA/A.P21", false), otherFile);
    EXPECT_EQ(RegistTreeIndex::firstOfKind(*hierarchy, otherRoot, kFile, true), otherFile);
    EXPECT_EQ(RegistTreeIndex::firstFolderChild(*hierarchy, otherRoot), otherData);

    EXPECT_EQ(registered(root, "A.P21", "DATA/A.P21", false), fileA1);
    TreeNode* newRoot = hierarchy->appendChild(make(0, 0, "root"), nullptr);
    TreeNode* newData = add(newRoot, kFolder, ROLE_FOLDER, "DATA");
    TreeNode* newFile = add(newData, kFile, ROLE_REALFILE, "A.P21");
    EXPECT_EQ(registered(root, "A.P21", "DATA/A.P21", false), fileA1);
    EXPECT_EQ(registered(newRoot, "A.P21", "DATA/A.P21", false), newFile);
    EXPECT_EQ(RegistTreeIndex::firstOfKind(*hierarchy, root, kFile, false), fileA1);
    EXPECT_EQ(RegistTreeIndex::firstOfKind(*hierarchy, newRoot, kFile, false), newFile);
    EXPECT_TRUE(differences().empty());
}
