// The inspection-document dialog on screen after a real reading of the sample
// (../support/RealRead.h), opened as the inspection menu opens it: the reference picture, a real
// click through the server that unticks an item's check cell, and キャンセル, which then asks one
// question whether to save; "No" closes the dialog with the element master untouched.
#include "../support/RealRead.h"

#include <tarrow/Command.h>
#include <tarrow/InspectionMakeSubject.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>
#include <testkit/uidriver.h>
#include <win32/dialog.h>
#include <win32/modal.h>
#include <win32/path.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

TEST(InspectionMakeOnScreenAfterARealRead, TheDialogLooksAsItShould) {
    runRealReadChild("InspectionMakeOnScreenAfterARealReadChild.*", "design_h20_05_findings");
}

TEST(InspectionMakeOnScreenAfterARealReadChild, TheDialogLooksAsItShould) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by InspectionMakeOnScreenAfterARealRead";
    ASSERT_TRUE(ui::startScreen());
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read(false));
    ui::pumpUntilIdle();
    std::vector<std::string> questions;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        questions.push_back(call.text);
        return IDNO;
    });
    long before = 0, after = 0;
    std::string path, master;
    ui::driveModal({[&](HWND dialog) {
        ui::pumpUntilIdle();
        EXPECT_TRUE(ui::matchesReference(ui::capture(dialog),
                                         std::string(ROROZ_TEST_SOURCE_DIR) + "/references/inspectionmake.png"));
        auto* subject = dynamic_cast<InspectionMakeSubject*>(real.windows->getWndType(53, 0).mvc.subject);
        ASSERT_NE(subject, nullptr);
        path = FileDataList::elementMasterPath(subject->getRule());
        master = rz::test::readFile(rz::osPath(path));
        auto* grid = dynamic_cast<CVSFlexGrid*>(CWnd::FromHandle(GetDlgItem(dialog, 1045)));
        ASSERT_NE(grid, nullptr);
        // the second item's check cell, clicked where the screen shows it
        grid->SetRow(2);
        grid->SetCol(0);
        const long left = grid->InvokeHelper(rz::grid::kCellLeft).asLong() / 15;
        const long top = grid->InvokeHelper(rz::grid::kCellTop).asLong() / 15;
        before = grid->GetCell(rz::grid::kCellChecked, 2, 0, 2, 0).asLong();
        ui::click(grid->GetSafeHwnd(), POINT{static_cast<LONG>(left + 8), static_cast<LONG>(top + 6)});
        ui::pumpUntil([&] { return grid->GetCell(rz::grid::kCellChecked, 2, 0, 2, 0).asLong() != before; });
        after = grid->GetCell(rz::grid::kCellChecked, 2, 0, 2, 0).asLong();
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::InspectionMake, 0), 1);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_EQ(before, rz::grid::kChecked);
    EXPECT_EQ(after, rz::grid::kUnchecked);
    EXPECT_EQ(questions, std::vector<std::string>{"設定が変更されています。設定を保存しますか？"});
    EXPECT_EQ(rz::test::readFile(rz::osPath(path)), master) << "No: nothing written";
}

}  // namespace
