// CTabCtrl and CScrollBar over their controls: tabs, the chosen one and the page area; a bar's
// range and position.
#include <mfc/afx.h>
#include <testkit/testkit.h>

namespace {

// Creates a tab control and a scroll bar, each in a popup window of its own, and checks that their
// wrappers report back the state they were given.
TEST(RzMfcTabCtrl, TabsChoiceAndPage) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 2));
    EXPECT_EQ(tabs.InsertItem(0, "基本"), 0);
    EXPECT_EQ(tabs.InsertItem(1, "詳細"), 1);
    // The return value is the former selection, 0, as the first tab inserted is selected by
    // itself.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    CRect second;
    ASSERT_TRUE(tabs.GetItemRect(1, &second));
    // Two pixels inside the second tab's corner, clear of its edge.
    TCHITTESTINFO hit{POINT{second.left + 2, second.top + 2}, 0};
    EXPECT_EQ(tabs.HitTest(&hit), 1);
    CRect page(0, 0, 300, 200);
    tabs.AdjustRect(FALSE, &page);
    EXPECT_GE(page.top, second.bottom);
    EXPECT_TRUE(tabs.DeleteAllItems());
    EXPECT_EQ(tabs.GetItemCount(), 0);
    tabs.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace

namespace {

TEST(RzMfcScrollBar, RangeAndPosition) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 150, 16), &parent, 8));
    bar.SetScrollRange(10, 20);
    // Returns the former position, 10, to which the new range had raised the initial 0; the 25
    // asked for is cut to the maximum, 20.
    EXPECT_EQ(bar.SetScrollPos(25), 10);
    EXPECT_EQ(bar.GetScrollPos(), 20);
    SCROLLINFO info{};
    ASSERT_TRUE(bar.GetScrollInfo(&info, SIF_RANGE));
    EXPECT_EQ(info.nMin, 10);
    EXPECT_EQ(info.nMax, 20);
    bar.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
