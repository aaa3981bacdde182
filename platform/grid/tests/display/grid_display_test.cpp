// The grid of a dialog template on screen: captions, texts, a check cell, a coloured range and
// the current cell as the display backend draws them, against the reference picture; a real
// click through the server toggles the check cell; a double click of the X pointer edits a cell,
// Japanese typed through the input method (a whole commit, and the desktop's own hexadecimal
// entry from the X keyboard) arrives whole and is what the cell shows; the scroll bars of a long
// list scroll it under the X pointer.
#include <grid/VSFlexGrid.h>
#include <grid/grid.h>

#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/display.h>

#include "res/RzGridTestsRes.h"

#include <win32/imm.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace ui = rz::test::ui;
using namespace rz::grid;

namespace {

class GridDialog : public CDialog, public COleEventSink {
public:
    GridDialog() : CDialog(IDD_GRID) {}
    CVSFlexGrid m_grid;
    bool editOnDoubleClick = false;
    // as the pages do: a double click on a cell edits it
    BOOL OnControlEvent(UINT, DISPID event, const std::vector<COleVariant>&) override {
        if (event == kDblClick && editOnDoubleClick) m_grid.EditCell();
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_GRID, m_grid); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_grid.SetFormatString("<種類|フォーマット|備考|出力");
        m_grid.SetRows(6);
        const char* rows[][3] = {{"写真", "JPEG", "必須"}, {"図面", "SXF", "任意"}, {"報告書", "PDF", "必須"},
                                 {"台帳", "XML", ""}, {"その他", "", "任意"}};
        for (long r = 1; r < 6; ++r) {
            for (long c = 0; c < 3; ++c) m_grid.SetTextMatrix(r, c, rows[r - 1][c]);
            m_grid.SetCell(kCellChecked, r, 3, r, 3, COleVariant::i4(r % 2 ? kChecked : kUnchecked));
        }
        m_grid.SetCell(kCellBackColor, 2, 1, 3, 2, COleVariant::i4(RGB(0xE9, 0xFF, 0xFF)));
        m_grid.AutoSize(0, 3);
        m_grid.SetEditable(2);
        m_grid.Select(1, 1, 1, 1);
        return TRUE;
    }
};

class GridOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        ASSERT_TRUE(dialog.Create(IDD_GRID));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(ui::pumpUntil([&] { return rz::display::presentedFrames(dialog.GetSafeHwnd()) > 0; }));
        ui::pumpUntilIdle();
    }
    void TearDown() override { dialog.DestroyWindow(); }
    GridDialog dialog;
};

TEST_F(GridOnScreen, TheDialogsGridLooksAsItShould) {
    EXPECT_TRUE(ui::matchesReference(ui::capture(dialog.GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/grid_dialog.png"));
}

TEST_F(GridOnScreen, ARealClickTogglesACheckCell) {
    CVSFlexGrid& grid = dialog.m_grid;
    grid.SetRow(2);
    grid.SetCol(3);
    const long left = grid.InvokeHelper(kCellLeft).asLong() / 15, top = grid.InvokeHelper(kCellTop).asLong() / 15;
    ASSERT_EQ(grid.GetCell(kCellChecked, 2, 3, 2, 3).asLong(), kUnchecked);
    ui::click(grid.GetSafeHwnd(), POINT{static_cast<LONG>(left + 8), static_cast<LONG>(top + 8)});
    ASSERT_TRUE(ui::pumpUntil([&] { return grid.GetCell(kCellChecked, 2, 3, 2, 3).asLong() == kChecked; }));
}

// The X server's own pointer at a point of a window's client area, then its actions ("click",
// "--repeat", "2", "1"); the events are dispatched before it returns.
void pointerAt(HWND h, POINT client, const std::vector<std::string>& actions = {}) {
    ::ClientToScreen(h, &client);
    std::vector<std::string> args{"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(client.x),
                                  std::to_string(client.y)};
    args.insert(args.end(), actions.begin(), actions.end());
    EXPECT_EQ(rz::test::runProcess(args), 0);
    ui::pumpUntilIdle();
}

// Keys through the X server's keyboard, each chord as xdotool names it.
void keys(const std::vector<std::string>& chords) {
    std::vector<std::string> args{"/usr/bin/xdotool", "key", "--clearmodifiers"};
    args.insert(args.end(), chords.begin(), chords.end());
    EXPECT_EQ(rz::test::runProcess(args), 0);
    ui::pumpUntilIdle();
}

// The middle of a cell, in the grid's client coordinates.
POINT middleOf(CVSFlexGrid& grid, long row, long col) {
    const long keptRow = grid.GetRow(), keptCol = grid.GetCol();
    grid.SetRow(row);
    grid.SetCol(col);
    POINT p{static_cast<LONG>((grid.InvokeHelper(kCellLeft).asLong() + grid.InvokeHelper(kCellWidth).asLong() / 2) / 15),
            static_cast<LONG>((grid.InvokeHelper(kCellTop).asLong() + grid.InvokeHelper(kCellHeight).asLong() / 2) / 15)};
    grid.SetRow(keptRow);
    grid.SetCol(keptCol);
    return p;
}

TEST_F(GridOnScreen, ADoubleClickEditsAndJapaneseThroughTheInputMethodArrivesWhole) {
    CVSFlexGrid& grid = dialog.m_grid;
    HWND top = dialog.GetSafeHwnd();
    grid.SetEditable(1);
    dialog.editOnDoubleClick = true;
    pointerAt(grid.GetSafeHwnd(), middleOf(grid, 1, 2), {"click", "--repeat", "2", "--delay", "80", "1"});
    ASSERT_TRUE(ui::pumpUntil([&] { return grid.GetEditWindow() != nullptr; })) << "the double click edits";
    HIMC context = ImmGetContext(top);
    ImmSetOpenStatus(context, TRUE);
    rz::display::synthetic::preedit(top, u8"いしかりがわごがんこうじ");
    ui::pumpUntilIdle();
    rz::display::synthetic::commit(top, u8"石狩川護岸工事");
    ui::pumpUntilIdle();
    ui::key(VK_RETURN);
    ASSERT_TRUE(ui::pumpUntil([&] { return grid.GetEditWindow() == nullptr; }));
    EXPECT_EQ(std::string(grid.GetTextMatrix(1, 2)), "石狩川護岸工事");

    // typed on a cell that is already current, with no click: the composition opens the editor
    grid.Select(3, 2, 3, 2);
    grid.SetFocus();
    ui::pumpUntilIdle();
    rz::display::synthetic::preedit(top, u8"ほそう");
    ui::pumpUntilIdle();
    ASSERT_NE(grid.GetEditWindow(), nullptr);
    rz::display::synthetic::commit(top, u8"舗装");
    ui::pumpUntilIdle();
    ui::key(VK_RETURN);
    ASSERT_TRUE(ui::pumpUntil([&] { return grid.GetEditWindow() == nullptr; }));
    ImmSetOpenStatus(context, FALSE);
    ImmReleaseContext(top, context);
    EXPECT_EQ(std::string(grid.GetTextMatrix(3, 2)), "舗装");

    // the input method of the desktop fed by the X keyboard (its hexadecimal entry): 石狩 in a
    // cell the pointer picked
    pointerAt(grid.GetSafeHwnd(), middleOf(grid, 4, 2), {"click", "1"});
    context = ImmGetContext(top);
    ImmSetOpenStatus(context, TRUE);
    keys({"ctrl+shift+u", "7", "7", "f", "3", "space"});
    keys({"ctrl+shift+u", "7", "2", "e", "9", "space"});
    ASSERT_NE(grid.GetEditWindow(), nullptr) << "the composition opened the editor";
    ImmSetOpenStatus(context, FALSE);
    ImmReleaseContext(top, context);
    keys({"Return"});
    ASSERT_TRUE(ui::pumpUntil([&] { return grid.GetEditWindow() == nullptr; }));
    EXPECT_EQ(std::string(grid.GetTextMatrix(4, 2)), "石狩");
    grid.AutoSize(2, 2);
    ui::pumpUntilIdle();
    EXPECT_TRUE(ui::matchesReference(ui::capture(top), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/grid_edited.png"))
        << "what the cells show is what they store";
    EXPECT_TRUE(ui::matchesFullRepaint(top, "grid_edited"));
}

TEST_F(GridOnScreen, TheScrollBarsOfALongListScrollIt) {
    CVSFlexGrid& grid = dialog.m_grid;
    grid.SetRows(60);
    for (long r = 6; r < 60; ++r) grid.SetTextMatrix(r, 0, ("行" + std::to_string(r)).c_str());
    ui::pumpUntilIdle();
    ASSERT_NE(grid.GetStyle() & WS_VSCROLL, 0u);
    RECT client{};
    grid.GetClientRect(&client);
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    pointerAt(grid.GetSafeHwnd(), POINT{client.right + bar / 2, client.bottom - bar / 2}, {"click", "1"});
    ASSERT_TRUE(ui::pumpUntil([&] { return grid.GetTopRow() == 2; })) << "the down arrow";
    // the thumb's drag runs the bar's own tracking loop: the X pointer moves from another thread
    // while this one dispatches
    POINT from{client.right + bar / 2, bar + 4}, to{client.right + bar / 2, client.bottom + 30};
    ::ClientToScreen(grid.GetSafeHwnd(), &from);
    ::ClientToScreen(grid.GetSafeHwnd(), &to);
    std::vector<std::string> drag{"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(from.x),
                                  std::to_string(from.y), "mousedown", "1"};
    for (int i = 1; i <= 4; ++i) {
        for (const std::string& part : {std::string("sleep"), std::string("0.15"), std::string("mousemove"),
                                        std::string("--sync"), std::to_string(from.x),
                                        std::to_string(from.y + (to.y - from.y) * i / 4)})
            drag.push_back(part);
    }
    for (const char* part : {"sleep", "0.15", "mouseup", "1"}) drag.push_back(part);
    std::atomic<bool> dragged{false};
    std::thread mover([&] {
        EXPECT_EQ(rz::test::runProcess(drag), 0);
        dragged = true;
    });
    ui::pumpUntil([&] { return dragged.load(); }, 10000);
    mover.join();
    ASSERT_TRUE(ui::pumpUntil([&] { return grid.GetBottomRow() == 59; })) << "the thumb dragged to the end";
    ui::pumpUntilIdle();
    EXPECT_TRUE(ui::matchesReference(ui::capture(dialog.GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/grid_scrolled.png"));
    EXPECT_TRUE(ui::matchesFullRepaint(dialog.GetSafeHwnd(), "grid_scrolled"));
}

}  // namespace
