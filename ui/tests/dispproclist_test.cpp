// The step list: markers on the marked rows (the current step's bitmap while not finished), the
// timer moving the current step along the marked rows, and presses and the wheel swallowed.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CDispProcList.h"

namespace ui = rz::test::ui;

namespace {

class DispProcList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 250, 150), &parent, 21));
        list.InsertColumn(0, "処理", LVCFMT_LEFT, 200);
        const char* steps[] = {"読込", "検査", "出力", "終了"};
        for (int i = 0; i < 4; ++i) {
            list.InsertItem(i, steps[i]);
            if (i != 2) list.SetItemData(i, CDispProcList::kMarked);
        }
        ui::repaint(list.GetSafeHwnd());
    }
    void TearDown() override {
        list.DestroyWindow();
        parent.DestroyWindow();
    }
    HANDLE imageOf(int row) {
        HWND marker = list.markerOf(row);
        return marker ? reinterpret_cast<HANDLE>(SendMessage(marker, STM_GETIMAGE, IMAGE_BITMAP, 0)) : nullptr;
    }
    CWnd parent;
    CDispProcList list;
};

TEST_F(DispProcList, MarkersShowTheCurrentStep) {
    EXPECT_EQ(list.GetItemData(0), CDispProcList::kCurrent);
    EXPECT_EQ(list.GetItemData(1), CDispProcList::kMarked);
    EXPECT_EQ(list.markerOf(2), nullptr);  // an unmarked row has none
    HANDLE current = imageOf(0), marked = imageOf(1);
    ASSERT_TRUE(current);
    ASSERT_TRUE(marked);
    EXPECT_NE(current, marked);
    list.SendMessage(WM_TIMER, 21, 0);  // the timer moves to the next marked row
    EXPECT_EQ(list.m_nCurrent, 1);
    EXPECT_EQ(imageOf(1), current);
    EXPECT_EQ(imageOf(0), marked);
    list.SendMessage(WM_TIMER, 21, 0);  // the unmarked row is passed over
    EXPECT_EQ(list.m_nCurrent, 3);
    list.m_bFinished = true;
    list.SendMessage(WM_TIMER, 21, 0);
    EXPECT_EQ(list.m_nCurrent, 3);
    ui::repaint(list.GetSafeHwnd());
    EXPECT_EQ(imageOf(3), marked);  // finished: no current step
}

TEST_F(DispProcList, PressesAndWheelAreSwallowed) {
    MSG press{list.GetSafeHwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5), 0, {}};
    EXPECT_TRUE(list.PreTranslateMessage(&press));
    int top = list.GetTopIndex();
    list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(list.GetTopIndex(), top);
    list.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_FALSE(::IsWindowVisible(list.markerOf(1)));  // hidden until the rows are drawn again
}

}  // namespace
