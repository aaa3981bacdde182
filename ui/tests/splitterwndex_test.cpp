// The collapsible splitter: a collapsed column leaves the first one the whole width and locks the
// bar until it is shown again; the flag list follows the number of collapsible columns.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "SplitterWndEx.h"

namespace ui = rz::test::ui;

namespace {

class BlankView : public CView {
    DECLARE_DYNCREATE(BlankView)
protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(BlankView, CView)

class CollapsibleSplitter : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "split", WS_POPUP | WS_VISIBLE, CRect(0, 0, 307, 200)));
        ASSERT_TRUE(split.CreateStatic(frame, 1, 2));
        ASSERT_TRUE(split.CreateView(0, 0, RUNTIME_CLASS(BlankView), CSize(200, 100), nullptr));
        ASSERT_TRUE(split.CreateView(0, 1, RUNTIME_CLASS(BlankView), CSize(100, 100), nullptr));
        split.MoveWindow(0, 0, 307, 200);
        ui::pumpUntilIdle();
    }
    void TearDown() override { frame->DestroyWindow(); }
    int width(int col) {
        int cur = 0, min = 0;
        split.GetColumnInfo(col, cur, min);
        return cur;
    }
    CFrameWnd* frame = nullptr;
    SplitterWndEx split;
};

TEST_F(CollapsibleSplitter, CollapsedColumnLocksTheBar) {
    EXPECT_EQ(width(0), 200);
    EXPECT_TRUE(split.setColumnHidden(1, true));
    EXPECT_TRUE(split.isSecondColumnHidden());
    split.MoveWindow(0, 0, 307, 201);  // the next WM_SIZE lays it out
    EXPECT_EQ(width(0), 307);
    EXPECT_EQ(width(1), 0);
    EXPECT_FALSE(split.GetPane(0, 1)->IsWindowVisible());
    ui::drag(split.m_hWnd, POINT{303, 50}, POINT{100, 50});
    ui::pumpUntilIdle();
    EXPECT_EQ(width(0), 307);

    EXPECT_FALSE(split.hideSecondColumn(false));
    split.SetColumnInfo(0, 200, 0);
    split.SetColumnInfo(1, 0, 0);
    split.RecalcLayout();
    EXPECT_TRUE(split.GetPane(0, 1)->IsWindowVisible());
    ui::drag(split.m_hWnd, POINT{203, 50}, POINT{103, 50});
    ui::pumpUntilIdle();
    EXPECT_EQ(width(0), 100);
}

TEST(CollapsibleSplitterFlags, CountAndRange) {
    SplitterWndEx split;
    EXPECT_FALSE(split.isColumnHidden(1));
    split.setCollapsibleColumnCount(3);
    for (int column = 1; column <= 3; ++column) EXPECT_FALSE(split.isColumnHidden(column));
    EXPECT_TRUE(split.setColumnHidden(3, true));
    split.setCollapsibleColumnCount(0);  // below 1: nothing changes
    EXPECT_TRUE(split.isColumnHidden(3));
    EXPECT_TRUE(split.setColumnHidden(4, true));  // no such column: the lock stays as it was
    EXPECT_FALSE(split.isColumnHidden(4));
    split.setCollapsibleColumnCount(2);  // the third flag goes, and with it the lock
    EXPECT_FALSE(split.setColumnHidden(1, false));
}

}  // namespace
