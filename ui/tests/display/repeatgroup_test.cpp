// The repeating-group dialog on screen: against its reference picture and a full repaint that
// changes nothing; through the X server's pointer and keyboard 追加 adds an occurrence, a name is
// typed into its data cell, Return ends the edit and OK hands back the commands that write it.
#include "../support/RepeatEditing.h"

#include "CRepeatParentDlg.h"

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/ResourceHandleGuard.h>

#include <fennix/MacroCommand.h>

#include <grid/grid.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

class RepeatGroupOnScreen : public RepeatEditingFixture {
public:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        RepeatEditingFixture::SetUp();
    }

    // A click of the X server's pointer at a point of a window's client area.
    static void clickAt(HWND window, POINT at) {
        ::ClientToScreen(window, &at);
        EXPECT_EQ(rz::test::runProcess(
                      {"/usr/bin/xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"}),
                  0);
    }
    static void clickButton(HWND dialog, int id) {
        RECT box{};
        ::GetClientRect(::GetDlgItem(dialog, id), &box);
        clickAt(::GetDlgItem(dialog, id), POINT{box.right / 2, box.bottom / 2});
    }
};

TEST_F(RepeatGroupOnScreen, TheGroupMatchesItsPictureAndTakesANameTypedIntoANewOccurrence) {
    setPlaces({{{"地区名", "北区"}, {"測点", "1"}, {"測点", "2"}, {"路線", ""}, {"路線名", "国道1号"}, {"区間", "A"},
                {"/路線", ""}, {"区分", "甲"}}});
    CRepeatParentDlg dialog(index, "測点", "場所", 1);
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::XmlDataRepeatEdit, true));
    dialog.setMacroCommand(macro.get());
    bool whole = false;
    long rowsAdded = 0;
    std::string typed;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        EXPECT_TRUE(ui::matchesReference(ui::capture(d),
                                         std::string(ROROZ_TEST_SOURCE_DIR) + "/references/repeat_group.png"));
        whole = ui::matchesFullRepaint(d, "repeat_group");
        CVSFlexGrid& grid = dialog.m_grid;
        grid.Select(1, 1, 1, 1);
        ui::pumpUntilIdle();
        const long before = grid.GetRows();
        clickButton(d, 1066);
        ui::pumpUntil([&] { return grid.GetRows() > before; }, 5000);
        rowsAdded = grid.GetRows() - before;
        // the new occurrence's 地区名
        const long row = before + 1;
        grid.SetRow(row);
        grid.SetCol(1);
        grid.ShowCell(row, 1);
        const long left = grid.InvokeHelper(rz::grid::kCellLeft).asLong() / 15;
        const long top = grid.InvokeHelper(rz::grid::kCellTop).asLong() / 15;
        grid.Select(1, 0, 1, 0);
        ui::pumpUntilIdle();
        clickAt(grid.GetSafeHwnd(), POINT{static_cast<LONG>(left + 10), static_cast<LONG>(top + 6)});
        ui::pumpUntil([&] { return grid.GetRow() == row && grid.GetCol() == 1; }, 5000);
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "type", "--delay", "30", "Sorachi"}), 0);
        ui::pumpUntil([&] { return std::string(grid.GetEditText()) == "Sorachi"; }, 5000);
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "key", "Return"}), 0);
        ui::pumpUntil([&] { return grid.GetEditWindow() == nullptr; }, 5000);
        typed = std::string(grid.GetTextMatrix(row, 1));
        clickButton(d, IDOK);
    }});
    INT_PTR answer = IDCANCEL;
    {
        tarrow::ResourceHandleGuard resources;
        answer = dialog.DoModal();
    }
    EXPECT_TRUE(whole);
    EXPECT_EQ(rowsAdded, 7) << "one row per element of the group";
    EXPECT_EQ(typed, "Sorachi");
    ASSERT_EQ(answer, IDOK);
    ASSERT_TRUE(runInProcessCommand(macro.get()));
    EXPECT_EQ(indexData->getData("場所", 1, "地区名"), "Sorachi");
}

}  // namespace
