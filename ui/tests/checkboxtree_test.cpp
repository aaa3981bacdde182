// The check-box tree: states passed down and recomputed up, fixed items, clicks on the box and
// on the label, keys, records, and what it draws.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CCheckBoxTreeView.h"

namespace ui = rz::test::ui;

namespace {

class CheckBoxTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES | TVS_DISABLEDRAGDROP | TVS_HASBUTTONS |
                                    TVS_LINESATROOT,
                                CRect(0, 0, 250, 250), &parent, 1));
        top = tree.insertItem("全体", TVI_ROOT, TVI_LAST, 0, false);
        group = tree.insertItem("図面", top, TVI_LAST, 0, false);
        for (const char* name : {"平面図", "縦断図", "横断図"}) children.push_back(tree.insertItem(name, group, TVI_LAST, 0, false));
        other = tree.insertItem("写真", top, TVI_LAST, 0, false);
    }
    void TearDown() override {
        tree.DestroyWindow();
        parent.DestroyWindow();
    }
    // A press as the message loop hands it over: the tree's pre-translation first.
    void press(POINT client) {
        POINT screen = client;
        ::ClientToScreen(tree.GetSafeHwnd(), &screen);
        MSG m{tree.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y), 0, screen};
        if (!tree.PreTranslateMessage(&m)) ui::click(tree.GetSafeHwnd(), client);
        ui::pumpUntilIdle();
    }
    CRect label(HTREEITEM item) {
        CRect r;
        EXPECT_TRUE(tree.GetItemRect(item, &r, TRUE));
        return r;
    }
    CWnd parent;
    CCheckBoxTreeView tree;
    HTREEITEM top = nullptr, group = nullptr, other = nullptr;
    std::vector<HTREEITEM> children;
};

TEST_F(CheckBoxTree, ClickOnTheBoxChecksTheGroupAndRecomputesUp) {
    CRect g = label(group);
    press(CPoint(g.left - 8, g.top + 3));
    tree.toggleClickedItem();  // as the owning controller does on NM_CLICK
    for (HTREEITEM c : children) EXPECT_EQ(tree.getCheckState(c), 1u);
    EXPECT_EQ(tree.getCheckState(group), 1u);
    EXPECT_EQ(tree.getCheckState(top), 4u);  // another child is off
    // a press on the label selects and toggles nothing
    CRect l = label(children[0]);
    press(CPoint(l.left + 4, l.top + 3));
    tree.toggleClickedItem();
    EXPECT_EQ(tree.GetSelectedItem(), children[0]);
    EXPECT_EQ(tree.getClickedItem(), children[0]);
    EXPECT_EQ(tree.getCheckState(children[0]), 1u);
    // unchecking one of three checked children: the group is partly on; the last: off
    tree.toggleItem(children[0]);
    EXPECT_EQ(tree.getCheckState(group), 4u);
    tree.toggleItem(children[1]);
    tree.toggleItem(children[2]);
    EXPECT_EQ(tree.getCheckState(group), 0u);
    EXPECT_EQ(tree.getCheckState(top), 0u);
}

TEST_F(CheckBoxTree, FixedItemsShowTheirStateAndIgnoreTheUser) {
    HTREEITEM fixed = tree.insertItem("固定", top, TVI_LAST, 3, true);
    EXPECT_EQ(tree.getDisplayState(fixed), 3u);
    HTREEITEM under = tree.insertItem("子", fixed, TVI_LAST, 1, false);
    EXPECT_EQ(tree.getCheckState(fixed), 1u);
    EXPECT_EQ(tree.getDisplayState(fixed), 3u);
    tree.setCheckState(under, 0);
    EXPECT_EQ(tree.getDisplayState(fixed), 2u);
    CRect f = label(fixed);
    press(CPoint(f.left - 8, f.top + 3));
    tree.toggleClickedItem();
    EXPECT_EQ(tree.getCheckState(fixed), 0u);
    MSG space{tree.GetSafeHwnd(), WM_KEYDOWN, VK_SPACE, 0, 0, {}};
    EXPECT_TRUE(tree.PreTranslateMessage(&space));
    EXPECT_EQ(tree.getCheckState(fixed), 0u);
    // code may still change it, and the ancestors follow
    tree.setCheckState(fixed, 1);
    EXPECT_EQ(tree.getDisplayState(fixed), 3u);
}

TEST_F(CheckBoxTree, RecordsAndSearches) {
    tree.setItemData(children[0], "A01");
    tree.setItemData(children[0], "B02");  // the first record stays
    EXPECT_EQ(*tree.getItemData(children[0]), "A01");
    EXPECT_EQ(tree.getItemData(children[1]), nullptr);
    EXPECT_EQ(tree.findItemByKey("a01"), children[0]);
    EXPECT_EQ(tree.findItemByKey("A0"), nullptr);
    EXPECT_EQ(tree.findItemByText("横断図"), children[2]);
    EXPECT_EQ(tree.findItemByText("無い"), nullptr);
    tree.deleteAllItemData();
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.getClickedItem(), nullptr);
}

TEST_F(CheckBoxTree, DrawsItsOwnBoxesAndGreyFixedTexts) {
    HTREEITEM fixed = tree.insertItem("固定", top, TVI_LAST, 2, true);
    tree.setCheckState(group, 1);
    ui::repaint(tree.GetSafeHwnd());
    std::vector<rz::rec::Entry> texts = ui::paintedOfKind(tree.GetSafeHwnd(), "TextOut");
    ASSERT_EQ(texts.size(), 7u) << rz::rec::dump(rz::rec::lastPaint(tree.GetSafeHwnd()));
    EXPECT_EQ(texts.back().text, "固定");
    EXPECT_EQ(texts.back().textColor, GetSysColor(COLOR_GRAYTEXT));
    CRect f = label(fixed);
    bool greyedBox = false;
    for (const rz::rec::Entry& e : ui::paintedOfKind(tree.GetSafeHwnd(), "DrawFrameControl")) {
        if (e.rect.left == f.left - 15 && e.rect.top == f.top) greyedBox = e.state == (DFCS_CHECKED | DFCS_BUTTON3STATE);
    }
    EXPECT_TRUE(greyedBox);
}

}  // namespace
