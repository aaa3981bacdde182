// The status bar with a progress bar: shown once however often it is asked, placed over its pane
// (narrowed to the bar) and kept there when the frame's message text or the bar's size changes.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "StatusBarWithProgress.h"

namespace ui = rz::test::ui;

namespace {

class StatusProgress : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "status"));
        frame->MoveWindow(0, 0, 500, 200);
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(bar.create(frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR));
        const UINT indicators[] = {ID_SEPARATOR, ID_SEPARATOR};
        ASSERT_TRUE(bar.SetIndicators(indicators, 2));
        frame->RecalcLayout();
        ui::pumpUntilIdle();
    }
    void TearDown() override {
        bar.DestroyWindow();
        frame->DestroyWindow();
    }
    CRect progressRect() {
        CRect r;
        bar.getProgressCtrl()->GetWindowRect(&r);
        bar.ScreenToClient(&r);
        return r;
    }
    CFrameWnd* frame = nullptr;
    StatusBarWithProgress bar{120};
};

TEST_F(StatusProgress, ShowsOnceOverItsPane) {
    CProgressCtrls* progress = bar.getProgressCtrl();
    ASSERT_TRUE(::IsWindow(progress->m_hWnd));
    EXPECT_EQ(progress->GetDlgCtrlID(), 17234);
    EXPECT_FALSE(progress->IsWindowVisible());
    bar.setProgressPane(1);

    EXPECT_FALSE(bar.showProgress(true));
    EXPECT_TRUE(progress->IsWindowVisible());
    UINT id = 1, style = 0;
    int width = 0;
    bar.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(width, 116);
    CRect pane;
    bar.GetItemRect(1, &pane);
    CRect placed = progressRect();
    EXPECT_EQ(placed.left, pane.left);
    EXPECT_EQ(placed.top, pane.top);
    EXPECT_EQ(placed.Width(), 120);
    EXPECT_EQ(placed.Height(), pane.Height() - 2);

    EXPECT_TRUE(bar.showProgress(true));  // already shown: nothing changes
    EXPECT_TRUE(progress->IsWindowVisible());

    // the frame's text lands in the first pane of id 0, the bar stays on its own pane
    frame->SetMessageText("読込中");
    EXPECT_EQ(std::string(bar.GetPaneText(0)), "読込中");
    EXPECT_EQ(bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("次")), 0);
    bar.GetItemRect(1, &pane);
    EXPECT_EQ(progressRect().left, pane.left);

    // a wider frame moves the pane, and the bar follows it
    frame->MoveWindow(0, 0, 700, 200);
    frame->RecalcLayout();
    bar.GetItemRect(1, &pane);
    EXPECT_EQ(progressRect().left, pane.left);

    EXPECT_TRUE(bar.showProgress(false));
    EXPECT_FALSE(progress->IsWindowVisible());
    EXPECT_FALSE(bar.showProgress(false));
}

TEST_F(StatusProgress, TextWithoutAMessagePane) {
    const UINT indicators[] = {3201};
    bar.SetIndicators(indicators, 1);  // an indicator only: no pane of id 0
    EXPECT_EQ(bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), -1);
}

TEST(StatusProgressUnmade, ShowWithoutAWindowChangesNothing) {
    StatusBarWithProgress bar(80);
    EXPECT_FALSE(bar.showProgress(true));
    EXPECT_FALSE(bar.showProgress(true));
}

}  // namespace
