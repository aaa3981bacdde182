// The environment settings in a started product on the shipped master: "終了時に作業領域を削除する"
// ticked and applied in 環境設定 is what the end of the run then reads.
#include "support/RealRead.h"

#include <tarrow/AppDefaultController.h>
#include <tarrow/Command.h>

#include <mfc/checklistbox.h>
#include <mfc/propsheet.h>
#include <testkit/uidriver.h>
#include <win32/listbox.h>
#include <win32/modal.h>

#include <gtest/gtest.h>

#include <string>

using namespace tarrow_test;
namespace ui = rz::test::ui;

// Starts a second test in a child run, where a real product opens the settings sheet, ticks the
// first entry with a click and confirms with OK. One AppDefaultController is asked before and
// after, which shows that the saved setting reaches the code deciding the end of the run. The
// child test skips itself when the environment variable of the parent run is absent.
TEST(RealRead, TheEnvironmentSettingsDecideTheEndOfTheRun) {
    runRealReadChild("RealReadChild.TheEnvironmentSettingsDecideTheEndOfTheRun");
}

TEST(RealReadChild, TheEnvironmentSettingsDecideTheEndOfTheRun) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    AppDefaultController end(kProduct);
    EXPECT_FALSE(end.isDeleteWorkArea()) << "shipped: the work area is kept";
    std::string first;
    ui::driveModal({[&](HWND sheet) {
        ui::pumpUntilIdle();
        HWND list = nullptr;
        // The list belongs to a page, not to the sheet, so the sheet's children are searched for
        // the control ID.
        for (HWND page = GetWindow(sheet, GW_CHILD); page != nullptr; page = GetWindow(page, GW_HWNDNEXT)) {
            if (HWND found = GetDlgItem(page, 1007)) list = found;
        }
        ASSERT_NE(list, nullptr);
        char text[128] = {};
        SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
        first = text;
        RECT item{};
        SendMessage(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        ui::click(list, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        ui::pumpUntilIdle();
        SendMessage(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(sheet, IDOK)));
    }});
    // SendMessage returns once the modal sheet has closed, so the driver had to be installed
    // before it and the checks come after.
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::SysSet, 0), 1);
    rz::setModalHook(nullptr);
    EXPECT_EQ(first, "終了時に作業領域を削除する");
    EXPECT_TRUE(end.isDeleteWorkArea()) << "ticked and applied: the end drops the work area";
}
