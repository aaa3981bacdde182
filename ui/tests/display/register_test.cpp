// The order-drawing register editor on screen with three drawings of the small model (one a
// discarded copy), at the size of its template (a maximised window's size is the window
// manager's): against its reference picture and a full repaint that changes nothing; then with
// two rows selected by a drag in the file-name column and sorted by the heading 図面番号, with its
// descending-or-ascending picture beside the heading. The client edition's register as its
// window factory makes it: its own picture, and rows marked by a real drag of the X pointer in the
// selector column. A double click of the X pointer on a cell edits it, Japanese arriving whole
// through the input method.
#include "../support/RegisterModel.h"

#include <tarrow/Edition.h>

#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <grid/grid.h>
#include <win32/display.h>
#include <win32/imm.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// The client edition's dialog is its own, narrower one.
const char* const kReference = tarrow::kClientEdition ? "register_editor_client.png" : "register_editor.png";

class RegisterOnScreen : public Register {
public:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        Register::SetUp();
    }
};

TEST_F(RegisterOnScreen, TheRegisterMatchesItsPicture) {
    drawing("D0PL001Z.P21", {{"図面名", "平面図"}, {"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "PL"},
                             {"改訂履歴", "Z"}, {"対象工種", "101"}});
    drawing("D0PF002Z.P21", {{"図面名", "縦断図"}, {"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "PF"},
                             {"改訂履歴", "Z"}, {"対象工種", "101"}});
    drawing("D0CS003Y.P21", {{"図面名", "横断図"}, {"改訂履歴", "Y"}}, true);
    sheet.insertReached(12);
    CHacchuzuXmlViewDlgEx* dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    dlg->ShowWindow(SW_RESTORE);
    ui::pumpUntilIdle();
    EXPECT_TRUE(ui::matchesReference(ui::capture(dlg->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" + kReference));
    EXPECT_TRUE(ui::matchesFullRepaint(dlg->GetSafeHwnd(), "register"));
}

TEST_F(RegisterOnScreen, TwoRowsDraggedAndSortedByAHeading) {
    drawing("D0PL002Z.P21", {{"図面名", "平面図"}, {"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "PL"},
                             {"図面番号", "2"}, {"改訂履歴", "Z"}, {"対象工種", "101"}});
    drawing("D0PF001Z.P21", {{"図面名", "縦断図"}, {"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "PF"},
                             {"図面番号", "1"}, {"改訂履歴", "Z"}, {"対象工種", "101"}});
    drawing("D0CS003Y.P21", {{"図面名", "横断図"}, {"図面番号", "3"}, {"改訂履歴", "Y"}}, true);
    sheet.insertReached(12);
    CHacchuzuXmlViewDlgEx* dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    dlg->ShowWindow(SW_RESTORE);
    ui::pumpUntilIdle();
    CVSFlexGrid& grid = dlg->m_grid;
    pointAt(grid, 1, 1);
    controller()->onGridMouseDown(1, 0, 0, 0);
    pointAt(grid, 2, 1);
    controller()->onGridMouseUp(1, 0, 0, 0);
    long number = -1;
    for (long c = 0; c < grid.GetCols(); ++c)
        if (std::string(grid.GetTextMatrix(0, c)) == "図面番号") number = c;
    ASSERT_GT(number, 1);
    pointAt(grid, 0, number);
    scriptBoxes({IDYES});
    bool cancel = false;
    controller()->onGridBeforeMouseDown(1, 0, 0, 0, cancel);
    ui::pumpUntilIdle();
    EXPECT_EQ(std::string(grid.GetTextMatrix(1, number)), "1");
    EXPECT_TRUE(ui::matchesReference(ui::capture(dlg->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" +
                                         (tarrow::kClientEdition ? "register_sorted_client.png" : "register_sorted.png")));
    EXPECT_TRUE(ui::matchesFullRepaint(dlg->GetSafeHwnd(), "register sorted"));
}

// A person edits the register with the mouse and the input method: a double click on a cell of a
// free-text element opens its editor, Japanese typed through the input method arrives whole, Enter
// stores it in the drawing, and the cell shows what the drawing holds.
TEST_F(RegisterOnScreen, ADoubleClickedCellTakesJapaneseThroughTheInputMethod) {
    IRoroz* made = drawing("D0PL001Z.P21", {{"図面名", "平面図"}, {"ライフサイクル", "D"}, {"整理番号", "0"},
                                            {"図面種類", "PL"}, {"改訂履歴", "Z"}, {"対象工種", "101"}});
    sheet.insertReached(12);
    CHacchuzuXmlViewDlgEx* dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    dlg->ShowWindow(SW_RESTORE);
    ui::pumpUntilIdle();
    CVSFlexGrid& grid = dlg->m_grid;
    long name = -1;
    for (long c = 0; c < grid.GetCols(); ++c)
        if (std::string(grid.GetTextMatrix(0, c)) == "図面名") name = c;
    ASSERT_GT(name, 1);
    grid.SetLeftCol(name);
    ui::pumpUntilIdle();
    const long keptRow = grid.GetRow(), keptCol = grid.GetCol();
    grid.SetRow(1);
    grid.SetCol(name);
    const POINT cell{static_cast<LONG>(grid.GetProperty(rz::grid::kCellLeft).asLong() / 15 + 6),
                     static_cast<LONG>(grid.GetProperty(rz::grid::kCellTop).asLong() / 15 + 6)};
    grid.SetRow(keptRow);
    grid.SetCol(keptCol);
    HWND top = dlg->GetSafeHwnd();
    HIMC context = ImmGetContext(top);
    POINT at = cell;
    ::ClientToScreen(grid.GetSafeHwnd(), &at);
    EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(at.x),
                                    std::to_string(at.y), "click", "--repeat", "2", "--delay", "80", "1"}),
              0);
    ASSERT_TRUE(ui::pumpUntil([&] { return grid.GetEditWindow() != nullptr; })) << "the double click edits the cell";
    ImmSetOpenStatus(context, TRUE);
    EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "key", "--clearmodifiers", "End"}), 0);
    ui::pumpUntilIdle();
    rz::display::synthetic::preedit(top, u8"いしかりがわ");
    ui::pumpUntilIdle();
    rz::display::synthetic::commit(top, u8"石狩川護岸工事");
    ui::pumpUntilIdle();
    ImmSetOpenStatus(context, FALSE);
    ImmReleaseContext(top, context);
    EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "key", "--clearmodifiers", "Return"}), 0);
    ASSERT_TRUE(ui::pumpUntil([&] { return grid.GetEditWindow() == nullptr; }));
    ui::pumpUntilIdle();
    EXPECT_EQ(value(made, "図面名"), "平面図石狩川護岸工事") << "stored whole";
    EXPECT_EQ(std::string(grid.GetTextMatrix(1, name)), value(made, "図面名")) << "shown as stored";
    EXPECT_TRUE(ui::matchesReference(ui::capture(top), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" +
                                                           (tarrow::kClientEdition ? "register_typed_client.png"
                                                                                   : "register_typed.png")));
    EXPECT_TRUE(ui::matchesFullRepaint(top, "register typed"));
}

#if TARROW_CLIENT_EDITION
// The pointer put over a cell of the grid by the X server's own input (screen coordinates).
void pointerTo(CVSFlexGrid& grid, long row, long col, const char* action) {
    const long keptRow = grid.GetRow(), keptCol = grid.GetCol();
    grid.SetRow(row);
    grid.SetCol(col);
    POINT at{static_cast<LONG>(grid.GetProperty(rz::grid::kCellLeft).asLong() / 15 + 4),
             static_cast<LONG>(grid.GetProperty(rz::grid::kCellTop).asLong() / 15 + 4)};
    grid.SetRow(keptRow);
    grid.SetCol(keptCol);
    ::ClientToScreen(grid.GetSafeHwnd(), &at);
    std::vector<std::string> args{"/usr/bin/xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y)};
    if (action != nullptr) args.push_back(action);
    if (action != nullptr) args.push_back("1");
    EXPECT_EQ(rz::test::runProcess(args), 0);
}

TEST_F(RegisterOnScreen, TheClientsOwnRegisterMatchesItsPictureAndADragMarksRows) {
    drawing("d1.p21", {{"図面名", "平面図"}, {"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "PL"},
                       {"図面番号", "1"}, {"改訂履歴", "Z"}, {"対象工種", "101"}});
    drawing("d2.p21", {{"図面名", "縦断図"}, {"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "PF"},
                       {"図面番号", "1234"}, {"改訂履歴", "Z"}, {"対象工種", "101"}});
    drawing("d3.p21", {{"図面名", "横断図"}, {"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "CS"},
                       {"図面番号", "3"}, {"改訂履歴", "Y"}}, true);
    drawing("d4.sfc", {{"図面名", "構造図"}, {"ライフサイクル", "D"}, {"整理番号", "1"}, {"図面種類", "ST"},
                       {"図面番号", "4"}, {"改訂履歴", "Z"}});
    sheet.insertReached(12);
    CHacchuzuXmlViewDlgEx* dlg = openDialogOf(std::make_unique<HacchuzuXmlWndFactory>());
    ASSERT_NE(dlg, nullptr);
    dlg->ShowWindow(SW_RESTORE);
    ui::pumpUntilIdle();
    EXPECT_TRUE(ui::matchesReference(ui::capture(dlg->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/register_client.png"));
    EXPECT_TRUE(ui::matchesFullRepaint(dlg->GetSafeHwnd(), "client register"));

    CVSFlexGrid& grid = dlg->m_grid;
    pointerTo(grid, 1, 1, "mousedown");
    ui::pumpUntilIdle();
    pointerTo(grid, 2, 1, nullptr);
    ui::pumpUntilIdle();
    pointerTo(grid, 3, 1, "mouseup");
    auto marked = [&grid] {
        std::vector<long> rows;
        for (long r = 1; r < grid.GetRows(); ++r)
            if (grid.GetIsSelected(r)) rows.push_back(r);
        return rows;
    };
    EXPECT_TRUE(ui::pumpUntil([&] { return marked() == std::vector<long>{1, 2, 3}; }, 5000));
    EXPECT_EQ(marked(), (std::vector<long>{1, 2, 3}));
}
#endif

}  // namespace
