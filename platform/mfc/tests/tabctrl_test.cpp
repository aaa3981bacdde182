// CTabCtrl over the tab control: tabs, the chosen one, and the page area.
#include <mfc/afx.h>
#include <testkit/testkit.h>

namespace {

// Puts a tab control with two tabs in a popup window and checks its selection, hit testing and
// page area.
TEST(RzMfcTabCtrl, TabsChoiceAndPage) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 2));
    EXPECT_EQ(tabs.InsertItem(0, "基本"), 0);
    EXPECT_EQ(tabs.InsertItem(1, "詳細"), 1);
    // Returns the tab chosen before: the first one inserted was already selected.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    CRect second;
    ASSERT_TRUE(tabs.GetItemRect(1, &second));
    TCHITTESTINFO hit{POINT{second.left + 2, second.top + 2}, 0};
    EXPECT_EQ(tabs.HitTest(&hit), 1);
    CRect page(0, 0, 300, 200);
    // FALSE turns the whole control's rectangle into the page area, which must begin below the
    // tabs.
    tabs.AdjustRect(FALSE, &page);
    EXPECT_GE(page.top, second.bottom);
    EXPECT_TRUE(tabs.DeleteAllItems());
    EXPECT_EQ(tabs.GetItemCount(), 0);
    tabs.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
