// Delivery objects and roles, the tree with its iterators and filters, and the hierarchy and
// object managers that build them.
#include "ObjectModelFixture.h"

#include <garnox/CommonMasterManager.h>
#include <garnox/GarnoxException.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozVirtualFile.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchyManager.h>

#include <win32/module.h>

#include <memory>
#include <string>
#include <vector>

using garnox_test::ObjectModelFixture;
using garnox_test::StubRole;

namespace {

class GarnoxObjectModel : public ObjectModelFixture {
protected:
    // The names of the nodes a walk returns, in order.
    static std::string walk(NodeIterator it) {
        std::string names;
        for (TreeNode* node = it.getNext(); !it.isDone(); node = it.getNext()) {
            names += node->getReference()->getName();
        }
        return names;
    }

    static std::string walkBack(NodeIterator& it) {
        std::string names;
        for (TreeNode* node = it.getPrevious(); node != nullptr; node = it.getPrevious()) {
            names += node->getReference()->getName();
        }
        return names;
    }

    // root R with children A (holding A1, A2), B and C (holding C1); names are single letters
    // or letter and digit so that a walk reads as a string.
    void buildTree() {
        auto named = [this](const char* name, unsigned int rorozID, unsigned int roles) {
            IRoroz* object = make(rorozID, roles);
            object->setName(name);
            return object;
        };
        root = hierarchy->appendChild(named("R", 0, 0), nullptr);
        a = hierarchy->appendChild(named("A", 10, 0), root);
        a1 = hierarchy->appendChild(named("a", 20, 1), a);
        a2 = hierarchy->appendChild(named("b", 20, 1), a);
        b = hierarchy->appendChild(named("B", 10, 2), root);
        c = hierarchy->appendChild(named("C", 10, 0), root);
        c1 = hierarchy->appendChild(named("c", 20, 1), c);
    }

    TreeNode* root = nullptr;
    TreeNode *a = nullptr, *a1 = nullptr, *a2 = nullptr, *b = nullptr, *c = nullptr, *c1 = nullptr;
};

TEST_F(GarnoxObjectModel, ANewObjectCarriesItsRolesAndAnswersForThemThroughEveryRole) {
    IRoroz* object = make(5, ROLE_REALFILE | ROLE_VIRTUALFILE);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getName(), "default");
    EXPECT_EQ(object->getID(), 1u);
    EXPECT_EQ(object->getRefCount(), 0u);
    EXPECT_EQ(object->getType().productID, product);
    EXPECT_EQ(object->getType().roleType, 3u);
    EXPECT_FALSE(object->hasRole(3));
    ASSERT_TRUE(object->hasRole(ROLE_VIRTUALFILE));

    IRoroz& role = object->getRole(ROLE_VIRTUALFILE);
    EXPECT_EQ(role.getType().roleType, 2u);
    EXPECT_EQ(role.getType().rorozID, 5u);
    dynamic_cast<RorozVirtualFile&>(role).setVirtualName("V.PDF");
    EXPECT_EQ(object->getName(), "V.PDF");
    role.getName() = "W.PDF";
    EXPECT_EQ(object->getName(), "W.PDF");
    EXPECT_EQ(role.getID(), object->getID());

    // a bit without a role object is still cleared
    object->eraseRole(ROLE_RELATE);
    EXPECT_EQ(object->getType().roleType, 3u);
    object->eraseRole(ROLE_VIRTUALFILE);
    EXPECT_EQ(object->getType().roleType, 1u);
    EXPECT_THROW(object->getRole(ROLE_VIRTUALFILE), GarnoxException);
    EXPECT_THROW(object->getImageName(), GarnoxException);

    // a role refuses to hold roles, and a core refuses a role of a bit it does not have
    EXPECT_THROW(RorozVirtualFile(ROROZ_TYPE{product, 5, ROLE_VIRTUALFILE}, object), GarnoxException);
    EXPECT_EQ(object->getType().roleType, 1u);
}

TEST_F(GarnoxObjectModel, TheFirstNodeStaysTheMainNodeAndTheOldestRemainingTakesOver) {
    IRoroz* object = make(1, 0);
    TreeNode* top = hierarchy->appendChild(make(0, 0), nullptr);
    TreeNode* first = hierarchy->appendChild(object, top);
    TreeNode* second = hierarchy->appendChild(object, top);
    TreeNode* third = hierarchy->appendChild(object, top);
    EXPECT_EQ(object->getTreeMainRef(), first);
    EXPECT_FALSE(object->addRef(second));
    EXPECT_EQ(object->getRefCount(), 3u);

    ASSERT_TRUE(hierarchy->remove(first));
    EXPECT_EQ(object->getTreeMainRef(), second);
    ASSERT_TRUE(hierarchy->remove(third));
    EXPECT_EQ(object->getTreeMainRef(), second);
    ASSERT_TRUE(hierarchy->remove(second));
    EXPECT_EQ(object->getTreeMainRef(), nullptr);
    EXPECT_EQ(object->getRefCount(), 0u);
    EXPECT_FALSE(object->removeRef(second));
}

TEST_F(GarnoxObjectModel, WalksDeepShallowFilteredAndBackwards) {
    buildTree();
    EXPECT_EQ(walk(hierarchy->getNodeIterator(root)), "RAabBCc");
    EXPECT_EQ(walk(NodeIterator(a, true, nullptr)), "Aab");
    // a leaf walked deep yields itself only, not its siblings
    EXPECT_EQ(walk(NodeIterator(b, true, nullptr)), "B");
    EXPECT_EQ(walk(NodeIterator(root->getFirstChild(), false, nullptr)), "ABC");
    EXPECT_EQ(walk(NodeIterator(b, false, nullptr)), "BC");

    RorozIDFilter files(20, false);
    EXPECT_EQ(walk(NodeIterator(root, true, &files)), "abc");
    RoleTypeFilter virtuals(ROLE_VIRTUALFILE);
    EXPECT_EQ(walk(NodeIterator(root, true, &virtuals)), "B");
    RoleTypeFilter mask(ROLE_REALFILE | ROLE_FOLDER);
    NodeIterator none(root, true, &mask);
    EXPECT_EQ(none.getNext(), nullptr);
    EXPECT_TRUE(none.isDone());

    // backwards from the end of a deep walk, then from a filtered position
    NodeIterator it(root, true, nullptr);
    while (it.getNext() != c1) {
    }
    EXPECT_EQ(walkBack(it), "CBbaAR");
    EXPECT_EQ(it.getCurrentNode(), root);
    NodeIterator onlyFiles(root, true, &files);
    while (onlyFiles.getNext() != c1) {
    }
    EXPECT_EQ(walkBack(onlyFiles), "ba");
    EXPECT_EQ(onlyFiles.getCurrentNode(), a1);

    // after the end a walk starts again
    NodeIterator again(a, true, nullptr);
    EXPECT_EQ(walk(again), "Aab");
    EXPECT_EQ(again.getNext(), a);
}

TEST_F(GarnoxObjectModel, RorozIDFilterWithTheMainFlagCountsAnObjectOnce) {
    buildTree();
    IRoroz* shared = a1->getReference();
    TreeNode* copy = hierarchy->appendChild(shared, c);
    RorozIDFilter all(20, false);
    RorozIDFilter mainOnly(20, true);
    EXPECT_EQ(walk(NodeIterator(root, true, &all)), "abca");
    EXPECT_EQ(walk(NodeIterator(root, true, &mainOnly)), "abc");
    EXPECT_TRUE(all.isMatch(*copy));
    EXPECT_FALSE(mainOnly.isMatch(*copy));
}

TEST_F(GarnoxObjectModel, InsertingMovingAndRemovingKeepTheSiblingLinks) {
    buildTree();
    TreeNode* d = hierarchy->insertBefore(make(10, 0), a);
    EXPECT_EQ(root->getFirstChild(), d);
    EXPECT_TRUE(d->isFirstChild());
    EXPECT_FALSE(a->isFirstChild());
    EXPECT_EQ(d->getPreviousSibling(), nullptr);
    EXPECT_EQ(a->getPreviousSibling(), d);
    EXPECT_EQ(root->getLastChild(), c);

    // moving a node carries its subtree
    hierarchy->appendChild(a, c);
    EXPECT_EQ(a->getLastChild(), c);
    EXPECT_EQ(c->getFirstChild(), c1);
    EXPECT_EQ(root->getLastChild(), b);
    EXPECT_EQ(b->getNextSibling(), nullptr);
    hierarchy->insertBefore(b, d);
    EXPECT_EQ(root->getFirstChild(), b);
    EXPECT_EQ(root->getLastChild(), a);

    // removing a node frees its subtree and leaves its siblings in order
    IRoroz* leaf = c1->getReference();
    ASSERT_TRUE(hierarchy->remove(c));
    EXPECT_EQ(leaf->getRefCount(), 0u);
    EXPECT_EQ(a->getLastChild(), a2);
    EXPECT_EQ(a2->getNextSibling(), nullptr);
    ASSERT_TRUE(hierarchy->remove(a1));
    EXPECT_EQ(a->getFirstChild(), a2);
    EXPECT_TRUE(a2->isFirstChild());
    EXPECT_EQ(a->getLastChild(), a2);
    ASSERT_TRUE(hierarchy->remove(a2));
    EXPECT_EQ(a->getFirstChild(), nullptr);
    EXPECT_EQ(a->getLastChild(), nullptr);
}

TEST_F(GarnoxObjectModel, BadTreeRequestsThrowAndLeaveNothingBehind) {
    EXPECT_THROW(hierarchy->appendChild(static_cast<IRoroz*>(nullptr), nullptr), GarnoxException);
    EXPECT_EQ(hierarchy->getRoot(), nullptr);
    buildTree();
    EXPECT_THROW(hierarchy->appendChild(static_cast<TreeNode*>(nullptr), root), GarnoxException);
    EXPECT_THROW(hierarchy->appendChild(static_cast<TreeNode*>(nullptr), a), GarnoxException);  // a second root
    EXPECT_THROW(hierarchy->insertBefore(make(1, 0), root), GarnoxException);
    EXPECT_THROW(hierarchy->insertBefore(static_cast<IRoroz*>(nullptr), a), GarnoxException);
    EXPECT_THROW(hierarchy->remove(root), GarnoxException);
    EXPECT_FALSE(hierarchy->remove(nullptr));
    EXPECT_EQ(walk(hierarchy->getNodeIterator(root)), "RAabBCc");
    EXPECT_EQ(logLinesWith("TreeNodeの追加に失敗しました。").size(), 5u);
    EXPECT_EQ(logLinesWith("TreeNodeの削除に失敗しました。").size(), 1u);

    // a second root made from an object replaces the root; the former tree is freed later
    IRoroz* rootObject = root->getReference();
    TreeNode* newRoot = hierarchy->appendChild(make(0, 0), nullptr);
    EXPECT_EQ(hierarchy->getRoot(), newRoot);
    EXPECT_EQ(rootObject->getRefCount(), 1u);
    EXPECT_TRUE(hierarchy->removeAll());
    EXPECT_EQ(hierarchy->getRoot(), nullptr);
    EXPECT_EQ(rootObject->getRefCount(), 0u);
    EXPECT_TRUE(hierarchy->removeAll());
}

TEST_F(GarnoxObjectModel, ObjectsDeletedBeforeTheirNodesLeaveNoDanglingReference) {
    buildTree();
    EXPECT_EQ(a->getReference()->getTreeIterator().getFirst(), a);
    objects->reInitialize();
    EXPECT_EQ(a->getReference(), nullptr);
    EXPECT_EQ(root->getReference(), nullptr);
    // freeing the tree afterwards touches no deleted object
    EXPECT_TRUE(hierarchy->removeAll());
}

TEST_F(GarnoxObjectModel, IdsAreHandedOutOnceAndRemovedObjectsComeBack) {
    EXPECT_EQ(make(1, 0)->getID(), 1u);
    EXPECT_EQ(make(1, 0)->getID(), 2u);
    IRoroz* ten = make(1, ROLE_REALFILE, 10);
    EXPECT_EQ(ten->getID(), 10u);
    EXPECT_EQ(make(1, 0)->getID(), 11u);
    // a live id answers the live object whatever the type asked for
    EXPECT_EQ(make(99, ROLE_RELATE, 10), ten);
    EXPECT_EQ(ten->getType().roleType, 1u);

    ten->setName("TEN");
    objects->remove(&ten->getRole(ROLE_REALFILE));  // a role stands for its object
    EXPECT_EQ(objects->getIRoroz(10), nullptr);
    EXPECT_EQ(make(7, 0, 10), ten);
    EXPECT_EQ(ten->getName(), "TEN");
    EXPECT_TRUE(ten->hasRole(ROLE_REALFILE));

    objects->remove(ten);
    EXPECT_TRUE(objects->removeInstance(10));
    EXPECT_TRUE(objects->removeInstance(10));
    EXPECT_EQ(objects->getIRoroz(10), nullptr);

    objects->removeAll();
    EXPECT_EQ(make(1, 0)->getID(), 1u);
}

TEST_F(GarnoxObjectModel, RoleBitsWithoutAClassAreWarnedAboutAndHandledAsTheObjectManagerSays) {
    IRoroz* object = make(42, ROLE_REALFILE | 2048);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getType().roleType, 1u);
    const std::vector<std::string> warnings = logLinesWith("マスタファイルに不備があります。");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("[RorozID]42"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("[RoleType]2048"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("[ObjectID]1"), std::string::npos) << warnings[0];

    // changeRoles adds and removes role objects; a bit without a class stays set
    objects->changeRoles(object, ROLE_VIRTUALFILE | ROLE_RELATE | 4096);
    EXPECT_EQ(object->getType().roleType, unsigned(ROLE_VIRTUALFILE | ROLE_RELATE | 4096));
    EXPECT_FALSE(object->hasRole(ROLE_REALFILE));
    EXPECT_TRUE(object->hasRole(ROLE_VIRTUALFILE));
    EXPECT_TRUE(object->hasRole(ROLE_RELATE));
    EXPECT_FALSE(object->hasRole(4096));
    EXPECT_EQ(logLinesWith("マスタファイルに不備があります。").size(), 2u);
    objects->changeRoles(object, object->getType().roleType);
    EXPECT_EQ(object->getType().roleType, unsigned(ROLE_VIRTUALFILE | ROLE_RELATE | 4096));
    objects->changeRoles(object, 0);
    EXPECT_EQ(object->getType().roleType, 0u);
    EXPECT_THROW(object->getRole(ROLE_RELATE), GarnoxException);
}

TEST_F(GarnoxObjectModel, TheTreeIteratorOfAnObjectNeedsTheHierarchyManager) {
    buildTree();
    IRoroz* object = a->getReference();
    drop(hierarchy);
    hierarchy = nullptr;
    EXPECT_THROW(object->getTreeIterator(), BrumeException);
}

TEST(GarnoxObjectModelFactory, TheFrameworksManagerFactoryMakesTheObjectModelManagers) {
    typedef RorozManager* (*CreateManager)(MANAGER_TYPE);
    auto create = reinterpret_cast<CreateManager>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandle("Garnox.dll"), "createManager")));
    ASSERT_NE(create, nullptr);
    const struct {
        uint32_t number;
        bool (*isRight)(RorozManager*);
    } cases[] = {
        {1, [](RorozManager* m) { return dynamic_cast<HierarchyManager*>(m) != nullptr; }},
        {2, [](RorozManager* m) { return dynamic_cast<ObjectManager*>(m) != nullptr; }},
        {3, [](RorozManager* m) { return dynamic_cast<CommonMasterManager*>(m) != nullptr; }},
        {7, [](RorozManager* m) { return dynamic_cast<WorkAreaManager*>(m) != nullptr; }},
        {10, [](RorozManager* m) { return dynamic_cast<ViewHierarchyManager*>(m) != nullptr; }},
    };
    for (const auto& c : cases) {
        std::unique_ptr<RorozManager> manager(create(MANAGER_TYPE{4003, c.number}));
        ASSERT_NE(manager, nullptr) << c.number;
        EXPECT_TRUE(c.isRight(manager.get())) << c.number;
        EXPECT_EQ(manager->getType(), (MANAGER_TYPE{4003, c.number}));
    }
}

}  // namespace
