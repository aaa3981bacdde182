// Static splitters: panes made by class and laid out by their ideal and minimum sizes, a bar
// dragged with the mouse, and a click in either pane making it the frame's active view.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

namespace ui = rz::test::ui;

namespace {

class PaneView : public CView {
    DECLARE_DYNCREATE(PaneView)
protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PaneView, CView)

class Splitter : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "split", WS_POPUP | WS_VISIBLE, CRect(0, 0, 407, 200)));
        ASSERT_TRUE(split.CreateStatic(frame, 1, 2));
        ASSERT_TRUE(split.CreateView(0, 0, RUNTIME_CLASS(PaneView), CSize(200, 100), nullptr));
        ASSERT_TRUE(split.CreateView(0, 1, RUNTIME_CLASS(PaneView), CSize(100, 100), nullptr));
        split.MoveWindow(0, 0, 407, 200);
        ui::pumpUntilIdle();
    }
    void TearDown() override { frame->DestroyWindow(); }
    int width(int col) {
        int cur = 0, min = 0;
        split.GetColumnInfo(col, cur, min);
        return cur;
    }
    CFrameWnd* frame = nullptr;
    CSplitterWnd split;
};

TEST_F(Splitter, LaysOutAndDragsTheBar) {
    EXPECT_EQ(width(0), 200);
    EXPECT_EQ(width(1), 200);  // the last column takes the rest after the 7-px bar
    CRect pane;
    split.GetPane(0, 1)->GetWindowRect(&pane);
    split.ScreenToClient(&pane);
    EXPECT_EQ(pane.left, 207);
    EXPECT_EQ(split.GetPane(0, 1)->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST) + 1);

    ui::drag(split.m_hWnd, POINT{203, 50}, POINT{123, 60});
    ui::pumpUntilIdle();
    EXPECT_EQ(width(0), 120);
    EXPECT_EQ(width(1), 280);
    ui::drag(split.m_hWnd, POINT{300, 50}, POINT{10, 50});  // not on the bar: nothing moves
    ui::pumpUntilIdle();
    EXPECT_EQ(width(0), 120);

    // a second column below its minimum gives its room to the first and hides
    split.SetColumnInfo(1, 100, 300);
    split.RecalcLayout();
    EXPECT_EQ(width(0), 400);
    EXPECT_EQ(width(1), 0);
    EXPECT_FALSE(split.GetPane(0, 1)->IsWindowVisible());
}

TEST_F(Splitter, ClickedPaneBecomesTheActiveView) {
    ui::click(split.GetPane(0, 0)->m_hWnd, POINT{5, 5});
    ui::pumpUntilIdle();
    EXPECT_EQ(static_cast<CWnd*>(frame->GetActiveView()), split.GetPane(0, 0));
    // the window is active now; a click in the other pane still moves the view
    ui::click(split.GetPane(0, 1)->m_hWnd, POINT{5, 5});
    ui::pumpUntilIdle();
    EXPECT_EQ(static_cast<CWnd*>(frame->GetActiveView()), split.GetPane(0, 1));
}

TEST(SplitterBad, RefusesBadGridsAndPanes) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "bad", WS_POPUP, CRect(0, 0, 100, 100)));
    CSplitterWnd none, split;
    EXPECT_FALSE(none.CreateStatic(frame, 0, 2));
    EXPECT_FALSE(none.CreateStatic(frame, 1, 17));
    ASSERT_TRUE(split.CreateStatic(frame, 1, 1));
    EXPECT_FALSE(split.CreateView(0, 1, RUNTIME_CLASS(PaneView), CSize(10, 10), nullptr));
    EXPECT_TRUE(split.CreateView(0, 0, RUNTIME_CLASS(PaneView), CSize(10, 10), nullptr));
    EXPECT_FALSE(split.CreateView(0, 0, RUNTIME_CLASS(PaneView), CSize(10, 10), nullptr));  // taken
    frame->DestroyWindow();
}

}  // namespace
