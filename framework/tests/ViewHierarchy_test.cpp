// Manager 10 and its view trees: linking, removing, walking, filtering and path look-ups.
#include "ObjectModelFixture.h"

#include <garnox/GarnoxException.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNodeIDFilter.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>
#include <garnox/ViewNodeSelfRorozIDFilter.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using garnox_test::ObjectModelFixture;

namespace {

ViewNode::NodeKind kind(uint32_t bits) {
    return static_cast<ViewNode::NodeKind>(bits);
}

class GarnoxViewHierarchy : public ObjectModelFixture {
protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        views = add(new ViewHierarchyManager(MANAGER_TYPE{product, 10}));
        views->initialize();
        view = views->getView(ViewHierarchy::INSPECTION_VIEW);
        ASSERT_NE(view, nullptr);
    }

    ViewNode* node(const char* name, uint32_t bits, ViewNode* parent, unsigned int id = 0) {
        ViewNode* made = view->createViewNode(id, kind(bits), name, nullptr);
        return view->appendChild(parent, made);
    }

    static std::string walk(ViewNodeIterator& it) {
        std::string names;
        for (ViewNode* n = it.getNext(); !it.isDone(); n = it.getNext()) {
            names += n->getName();
        }
        return names;
    }

    ViewHierarchyManager* views = nullptr;
    ViewHierarchy* view = nullptr;
};

TEST_F(GarnoxViewHierarchy, ChildrenKeepTheirLinksWhenInsertedMovedAndRemoved) {
    ViewNode* a = node("A", 1, view);
    ViewNode* b = node("B", 1, view);
    ViewNode* c = node("C", 1, view);
    EXPECT_TRUE(a->isFirstChild());
    EXPECT_EQ(view->getLastChild(), c);
    EXPECT_EQ(c->getPreviousSibling(), b);
    EXPECT_EQ(a->getPreviousSibling(), nullptr);

    ViewNode* d = view->insertBefore(view->createViewNode(0, kind(1), "D", nullptr), a);
    EXPECT_EQ(view->getFirstChild(), d);
    EXPECT_FALSE(a->isFirstChild());
    EXPECT_EQ(view->getLastChild(), c);

    node("c1", 2, c);
    node("c2", 2, c);
    view->appendChild(a, c);  // moves c with its children
    EXPECT_EQ(view->getLastChild(), b);
    EXPECT_EQ(a->getFirstChild(), c);
    EXPECT_EQ(c->getLastChild()->getName(), "c2");

    EXPECT_TRUE(view->remove(d));
    EXPECT_TRUE(a->isFirstChild());
    EXPECT_TRUE(view->remove(a));  // with c and its two children
    EXPECT_EQ(view->getFirstChild(), b);
    EXPECT_EQ(view->getLastChild(), b);
    EXPECT_FALSE(view->remove(nullptr));
    EXPECT_TRUE(view->removeAll());
    EXPECT_FALSE(view->isCreate());
    EXPECT_EQ(view->getRoot(), nullptr);
}

TEST_F(GarnoxViewHierarchy, BadRequestsThrowTheirMessages) {
    EXPECT_THROW(view->removeAll(), GarnoxException);
    ViewNode* loose = view->createViewNode(1, kind(1), "L", nullptr);
    EXPECT_EQ(view->appendChild(static_cast<ViewNode*>(nullptr), loose), loose);  // an empty hierarchy hands it back
    EXPECT_EQ(loose->getParentNode(), nullptr);
    view->appendChild(view, loose);
    ViewNode* other = view->createViewNode(2, kind(1), "M", nullptr);
    EXPECT_THROW(view->appendChild(static_cast<ViewNode*>(nullptr), other), GarnoxException);
    EXPECT_THROW(view->appendChild(static_cast<IRoroz*>(nullptr), view), GarnoxException);
    EXPECT_THROW(view->insertBefore(other, view), GarnoxException);
    delete other;
    EXPECT_EQ(view->createViewNode(1, kind(0), "none", nullptr), nullptr);
    EXPECT_EQ(view->createFileViewNode(nullptr, kind(1)), nullptr);
    EXPECT_EQ(logLinesWith("ViewNodeの追加に失敗しました。").size(), 3u);
    EXPECT_EQ(logLinesWith("ViewNodeの削除に失敗しました。").size(), 1u);
}

TEST_F(GarnoxViewHierarchy, NodesStandForObjectsByIdAndFindThemWhileTheyLive) {
    IRoroz* object = make(5, 0);
    object->setName("D0001.P21");
    ViewNode* file = view->appendChild(object, view);
    EXPECT_EQ(file->getName(), "D0001.P21");
    EXPECT_EQ(file->getReferenceID(), object->getID());
    EXPECT_EQ(file->getReference(), object);
    ViewNode* named = view->createViewNode(7, kind(4), "図面", object);
    EXPECT_EQ(named->getName(), "図面");
    EXPECT_EQ(named->getReferenceID(), object->getID());
    delete named;
    objects->removeAll();
    EXPECT_EQ(file->getReference(), nullptr);
}

TEST_F(GarnoxViewHierarchy, WalksAndFiltersStayInsideTheirStart) {
    ViewNode* a = node("A", 2, view, 1);
    node("a", 4, a, 2)->setSelfRorozID(30);
    ViewNode* b = node("B", 16, view, 3);
    node("b", 18, b, 4)->setSelfRorozID(30);
    node("C", 4, view, 5);

    ViewNodeIterator deep(view, true, nullptr);
    EXPECT_EQ(walk(deep), "AaBbC");
    ViewNodeIterator leaf(a->getFirstChild(), true, nullptr);
    EXPECT_EQ(walk(leaf), "a");
    ViewNodeIterator shallow(b, false, nullptr);
    EXPECT_EQ(walk(shallow), "BC");
    EXPECT_TRUE(shallow.isDone());

    ViewNodeKindFilter bits(std::set<ViewNode::NodeKind>{kind(2), kind(16)}, true);
    std::unique_ptr<ViewNodeIterator> it(view->createNodeIterator(view, &bits));
    EXPECT_EQ(walk(*it), "ABb");
    ViewNodeKindFilter exact(std::set<ViewNode::NodeKind>{kind(2), kind(16)}, false);
    ViewNodeIterator exactWalk(view, true, &exact);
    EXPECT_EQ(walk(exactWalk), "AB");
    ViewNodeSelfRorozIDFilter self(30);
    ViewNodeIterator selfWalk(view, true, &self);
    EXPECT_EQ(walk(selfWalk), "ab");
    ViewNodeIDFilter id(3);
    ViewNodeIterator idWalk(view, true, &id);
    EXPECT_EQ(idWalk.getNext(), b);

    ViewNodeIterator back(view, true, nullptr);
    while (back.getNext()->getName() != "C") {
    }
    std::string names;
    for (ViewNode* n = back.getPrevious(); n != nullptr; n = back.getPrevious()) {
        names += n->getName().empty() ? "^" : n->getName();
    }
    EXPECT_EQ(names, "bBaA^");
}

TEST_F(GarnoxViewHierarchy, PathsFollowNamesAndKinds) {
    ViewNode* drawing = node("DRAWING", 2, view);
    node("D0001.P21", 4, drawing);
    ViewNode* wanted = node("D0001.P21", 8, drawing);
    node("図面", 2, view);
    EXPECT_EQ(view->getNode("", nullptr), view);
    EXPECT_EQ(view->getNode("DRAWING/D0001.P21", nullptr), drawing->getFirstChild());
    const std::set<ViewNode::NodeKind> kinds{kind(2), kind(8)};
    EXPECT_EQ(view->getNode("DRAWING/D0001.P21", &kinds), wanted);
    EXPECT_EQ(view->getNode("DRAWING/", nullptr), nullptr);
    EXPECT_EQ(view->getNode("/DRAWING", nullptr), nullptr);
    EXPECT_EQ(view->getNode("DRAWING//D0001.P21", nullptr), nullptr);
    EXPECT_NE(view->getNode("図面", nullptr), nullptr);
}

// Look-ups among many children answer as a walk of the children would, through links, moves,
// removals and names that repeat with other kinds.
TEST_F(GarnoxViewHierarchy, LookUpsAmongManyChildrenAnswerAsAWalk) {
    const auto walkNamed = [](ViewNode* parent, const std::string& name, const std::set<ViewNode::NodeKind>* kinds) {
        for (ViewNode* child = parent->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            if (child->getName() == name && (kinds == nullptr || kinds->count(child->getNodeKind()) != 0)) return child;
        }
        return static_cast<ViewNode*>(nullptr);
    };
    const auto walkFrom = [](ViewNode* parent, unsigned int id) {
        for (ViewNode* child = parent->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            if (child->getNodeID() >= id) return child;
        }
        return static_cast<ViewNode*>(nullptr);
    };
    ViewNode* folder = node("FOLDER", 2, view);
    ViewNode* other = node("OTHER", 2, view);
    std::vector<ViewNode*> made;
    for (unsigned int i = 0; i < 40; ++i) {
        // every fifth name comes twice, the second time of another kind and a smaller number
        const std::string name = "F" + std::to_string(i % 5 == 0 ? i : i + 100);
        made.push_back(node(name.c_str(), i % 2 == 0 ? 2 : 4, folder, 10 * (i + 1)));
        if (i % 5 == 0) made.push_back(node(name.c_str(), 8, folder, i));
    }
    const std::set<ViewNode::NodeKind> kinds{kind(4), kind(8)};
    const auto agree = [&](const char* step) {
        for (ViewNode* parent : {folder, other}) {
            for (unsigned int i = 0; i < 45; ++i) {
                for (const std::string& name : {"F" + std::to_string(i), "F" + std::to_string(i + 100)}) {
                    EXPECT_EQ(view->getChildNode(parent, name, nullptr), walkNamed(parent, name, nullptr)) << step << " " << name;
                    EXPECT_EQ(view->getChildNode(parent, name, &kinds), walkNamed(parent, name, &kinds)) << step << " " << name;
                }
            }
            for (unsigned int id : {0u, 1u, 5u, 10u, 15u, 200u, 395u, 400u, 401u}) {
                EXPECT_EQ(parent->getFirstChildFromNodeID(id), walkFrom(parent, id)) << step << " id " << id;
            }
        }
    };
    agree("linked");
    // a repeated name's first child goes before the other of its name
    view->insertBefore(made[7], made[0]);
    agree("moved forward");
    view->appendChild(other, made[0]);
    view->appendChild(other, made[12]);
    agree("moved to another parent");
    view->remove(made[1]);
    view->remove(made[20]);
    agree("removed");
    EXPECT_EQ(view->getNode("FOLDER/F100", &kinds), nullptr);  // a name never linked
    EXPECT_EQ(view->getNode("OTHER/F0", nullptr), made[0]);
    while (folder->getFirstChild() != nullptr) view->remove(folder->getFirstChild());
    agree("emptied");
    node("F3", 4, folder, 1);
    EXPECT_EQ(view->getChildNode(folder, "F3", nullptr), folder->getFirstChild());
}

// A parent of many children that is first searched by name after its children were moved and
// removed finds them as they are then, and keeps finding them as they change after it.
TEST_F(GarnoxViewHierarchy, AFirstSearchAfterChangesFindsTheChildrenAsTheyAre) {
    ViewNode* folder = node("FOLDER", 2, view);
    ViewNode* other = node("OTHER", 2, view);
    std::vector<ViewNode*> made;
    for (unsigned int i = 0; i < 20; ++i)
        made.push_back(node(("F" + std::to_string(i % 18)).c_str(), 4, folder, i + 1));
    view->appendChild(other, made[7]);
    view->remove(made[9]);
    view->insertBefore(made[19], made[0]);  // F1 now comes twice, the later one first
    const struct {
        const char* name;
        ViewNode* expected;
    } cases[] = {{"F7", nullptr}, {"F9", nullptr},   {"F1", made[19]},
                 {"F0", made[0]}, {"F17", made[17]}, {"F18", nullptr}};
    for (const auto& c : cases) EXPECT_EQ(view->getChildNode(folder, c.name, nullptr), c.expected) << c.name;
    view->appendChild(folder, made[7]);
    view->remove(made[19]);
    EXPECT_EQ(view->getChildNode(folder, "F7", nullptr), made[7]);
    EXPECT_EQ(view->getChildNode(folder, "F1", nullptr), made[1]);
    EXPECT_EQ(view->getChildNode(other, "F7", nullptr), nullptr);
}

TEST_F(GarnoxViewHierarchy, OnlyAViewWithNodesBecomesActive) {
    EXPECT_EQ(views->getActiveView(), nullptr);
    EXPECT_FALSE(views->setActiveView(ViewHierarchy::IMAGE_VIEW));
    EXPECT_EQ(views->getActiveView(), nullptr);
    node("A", 1, view);
    EXPECT_TRUE(views->setActiveView(ViewHierarchy::INSPECTION_VIEW));
    EXPECT_EQ(views->getActiveView(), view);
    EXPECT_EQ(views->getView(static_cast<ViewHierarchy::VIEW_TYPE>(3)), nullptr);
    EXPECT_FALSE(views->setActiveView(static_cast<ViewHierarchy::VIEW_TYPE>(3)));
    views->reInitialize();
    ASSERT_NE(views->getView(ViewHierarchy::SEARCH_VIEW), nullptr);
    EXPECT_FALSE(views->getView(ViewHierarchy::INSPECTION_VIEW)->isCreate());
}

}  // namespace
