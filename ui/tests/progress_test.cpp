// The captioned progress bar: a repaint only when the filled width changes, the percentage or
// the caller's caption, an empty range drawing nothing, and its text read back within the
// caller's buffer.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CProgressCtrls.h"

namespace ui = rz::test::ui;

namespace {

class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 1));
        ui::pumpUntilIdle();
        rz::rec::resetPaintCount(bar.GetSafeHwnd());
    }
    void TearDown() override {
        bar.DestroyWindow();
        parent.DestroyWindow();
    }
    unsigned paints() { return rz::rec::paintCount(bar.GetSafeHwnd()); }
    CWnd parent;
    CProgressCtrls bar;
};

TEST_F(Progress, RepaintsOnlyWhenTheWidthChanges) {
    bar.setRange(0, 100);
    EXPECT_EQ(bar.setPos(50), 0);
    EXPECT_EQ(paints(), 1u);
    EXPECT_TRUE(ui::paintedText(bar.GetSafeHwnd(), "50%"));
    std::vector<rz::rec::Entry> fills = ui::paintedOfKind(bar.GetSafeHwnd(), "FillSolidRect");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].rect.right, 50);  // the bar, drawn off-screen, lands where a direct paint would
    EXPECT_EQ(fills[0].color, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(bar.setPos(50), 50);
    EXPECT_EQ(paints(), 1u);
    EXPECT_EQ(bar.setPos(50), 50);  // 50.4 % of 100 px would be the same 50 px
    EXPECT_EQ(paints(), 1u);
    EXPECT_EQ(bar.stepIt(), 50);
    EXPECT_EQ(paints(), 2u);
}

// A position sent as a message is the one drawn and read back.
TEST_F(Progress, ThePositionMessageMovesTheDrawnBar) {
    bar.setRange(0, 100);
    EXPECT_EQ(bar.SendMessage(PBM_SETPOS, 50), 0);
    EXPECT_EQ(bar.SendMessage(PBM_GETPOS), 50);
    EXPECT_TRUE(ui::paintedText(bar.GetSafeHwnd(), "50%"));
    EXPECT_EQ(bar.setPos(20), 50);
    EXPECT_EQ(bar.SendMessage(PBM_GETPOS), 20);
}

TEST_F(Progress, CaptionsAndEmptyRange) {
    bar.setRange(0, 100);
    bar.setPos(120);  // past the end keeps counting
    EXPECT_TRUE(ui::paintedText(bar.GetSafeHwnd(), "120%"));
    bar.SetWindowText("読込中");
    ui::repaint(bar.GetSafeHwnd());
    EXPECT_TRUE(ui::paintedText(bar.GetSafeHwnd(), "読込中"));
    char small[5];
    EXPECT_EQ(bar.SendMessage(WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)), 4);
    EXPECT_EQ(std::string(small), "読込");
    bar.setRange(10, 10);
    EXPECT_EQ(bar.setPos(10), 120);
    ui::repaint(bar.GetSafeHwnd());
    EXPECT_TRUE(rz::rec::lastPaint(bar.GetSafeHwnd()).empty());
}

TEST(ProgressUnmade, SetPosBeforeTheWindowExists) {
    CProgressCtrls bar;
    EXPECT_EQ(bar.setPos(5), -1);
    EXPECT_EQ(bar.stepIt(), -1);
}

}  // namespace
