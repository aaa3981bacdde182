// The drawings' check grid: a click and the release of Space toggle the current row's mark in
// column 3 and in its map (rows without one stay as they are), a move into column 0 is refused
// while editing is off, the owner still hears every event, and middle and right presses are
// swallowed.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CSelectDrawingGrid.h"

#include <algorithm>
#include <vector>

namespace ui = rz::test::ui;
using namespace rz::grid;

namespace {

// Input as the desktop gives it, then the queue run until it is empty.
void key(UINT vk, char32_t ch = 0) {
    ui::key(vk, ch);
    ui::pumpUntilIdle();
}
void click(HWND h, POINT at) {
    ui::click(h, at);
    ui::pumpUntilIdle();
}

class Owner : public CWnd, public COleEventSink {
public:
    std::vector<DISPID> events;
    BOOL OnControlEvent(UINT, DISPID event, const std::vector<COleVariant>&) override {
        events.push_back(event);
        return TRUE;
    }
};

class SelectDrawingGrid : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        ASSERT_TRUE(grid.Create(nullptr, WS_VISIBLE, CRect(0, 0, 380, 280), &owner, 1044));
        grid.SetCols(4);
        grid.SetRows(4);
        for (long r = 1; r < 4; ++r) grid.SetCell(kCellChecked, r, 3, r, 3, COleVariant::i4(kChecked));
        grid.setRowCheck(1, kChecked);
        grid.setRowCheck(2, kChecked);
        grid.SetFocus();
    }
    void TearDown() override {
        grid.DestroyWindow();
        owner.DestroyWindow();
    }
    POINT cell(long row, long col) {
        const int h = static_cast<int>(grid.GetRowHeight(0) / 15);
        return POINT{static_cast<LONG>(col * 64 + 20), static_cast<LONG>(h * row + h / 2)};
    }
    long mark(long row) { return grid.GetCell(kCellChecked, row, 3, row, 3).asLong(); }
    Owner owner;
    CSelectDrawingGrid grid;
};

TEST_F(SelectDrawingGrid, AClickAndSpaceToggleTheCurrentRowsMark) {
    click(grid.GetSafeHwnd(), cell(2, 1));
    ASSERT_EQ(grid.GetRow(), 2);
    EXPECT_EQ(mark(2), kUnchecked);
    EXPECT_EQ(grid.getRowCheck(2), kUnchecked);
    key(VK_SPACE);
    EXPECT_EQ(mark(2), kChecked);
    EXPECT_EQ(grid.getRowCheck(2), kChecked);
    EXPECT_EQ(mark(1), kChecked) << "other rows keep theirs";
    EXPECT_NE(std::find(owner.events.begin(), owner.events.end(), kClick), owner.events.end()) << "the owner hears too";

    click(grid.GetSafeHwnd(), cell(3, 1));
    ASSERT_EQ(grid.GetRow(), 3);
    EXPECT_EQ(mark(3), kChecked) << "a row without an entry is left alone";
    EXPECT_EQ(grid.getRowCheck(3), 0);
}

TEST_F(SelectDrawingGrid, AMoveIntoTheFirstColumnIsRefusedWhileEditingIsOff) {
    grid.SetFixedCols(0);
    grid.Select(1, 1, 1, 1);
    key(VK_LEFT);
    EXPECT_EQ(grid.GetCol(), 1);
    grid.setEditEnable(true);
    key(VK_LEFT);
    EXPECT_EQ(grid.GetCol(), 0);
}

TEST_F(SelectDrawingGrid, MiddleAndRightPressesAreSwallowed) {
    for (UINT message : {WM_MBUTTONDOWN, WM_RBUTTONDOWN}) {
        MSG msg{grid.GetSafeHwnd(), message, 0, 0, 0, {0, 0}};
        EXPECT_TRUE(grid.PreTranslateMessage(&msg)) << message;
    }
    MSG left{grid.GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(grid.PreTranslateMessage(&left));
}

}  // namespace
