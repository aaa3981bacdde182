// The environment settings sheet on screen, opened as the Settings menu opens it in a started
// product: the reference picture, and a real click on an item ticks it and enables 適用(&A).
#include "../support/RealRead.h"

#include <tarrow/Command.h>
#include <mfc/checklistbox.h>
#include <mfc/propsheet.h>
#include <testkit/uidriver.h>
#include <win32/listbox.h>
#include <win32/modal.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

TEST(SettingsSheetOnScreen, TheSheetLooksAsItShouldAndAClickEnablesApply) {
    runRealReadChild("SettingsSheetOnScreenChild.*");
}

TEST(SettingsSheetOnScreenChild, TheSheetLooksAsItShouldAndAClickEnablesApply) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by SettingsSheetOnScreen";
    ASSERT_TRUE(ui::startScreen());
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ui::pumpUntilIdle();
    bool applyBefore = true, applyAfter = false;
    int before = -1, after = -1;
    ui::driveModal({[&](HWND sheet) {
        ui::pumpUntilIdle();
        EXPECT_TRUE(
            ui::matchesReference(ui::capture(sheet), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/settings.png"));
        HWND apply = GetDlgItem(sheet, ID_APPLY_NOW);
        HWND list = nullptr;
        for (HWND page = GetWindow(sheet, GW_CHILD); page != nullptr; page = GetWindow(page, GW_HWNDNEXT)) {
            if (HWND found = GetDlgItem(page, 1007)) list = found;
        }
        auto* box = dynamic_cast<CCheckListBox*>(CWnd::FromHandle(list));
        ASSERT_NE(box, nullptr);
        applyBefore = IsWindowEnabled(apply) != FALSE;
        before = box->GetCheck(0);
        RECT item{};
        SendMessage(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        ui::click(list, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        ui::pumpUntilIdle();
        after = box->GetCheck(0);
        applyAfter = IsWindowEnabled(apply) != FALSE;
        // leave without saving
        rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDNO; });
        PostMessage(sheet, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(sheet, IDCANCEL)));
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::SysSet, 0), 1);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_FALSE(applyBefore);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(applyAfter);
}

}  // namespace
