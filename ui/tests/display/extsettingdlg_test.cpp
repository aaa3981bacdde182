// The extension settings dialog on screen as a window of its own: its reference picture, and its
// size grip dragged inwards leaves it at its start size.
#include "CExtSettingDlg.h"

#include <tarrow/ResourceHandleGuard.h>

#include <mfc/winapp.h>
#include <testkit/uidriver.h>
#include <win32/window.h>

#include <gtest/gtest.h>

#include <string>

namespace ui = rz::test::ui;

namespace {

TEST(ExtSettingDialogOnScreen, LooksAsItShouldAndTheGripCannotShrinkIt) {
    ASSERT_TRUE(ui::startScreen());
    CWinApp app("ExtSettingDialogOnScreen");
    CExtSettingDlg dialog;
    {
        tarrow::ResourceHandleGuard resources;
        ASSERT_TRUE(dialog.Create(CExtSettingDlg::IDD, nullptr));
    }
    dialog.ShowWindow(SW_SHOW);
    ui::pumpUntilIdle();
    EXPECT_TRUE(ui::matchesReference(ui::capture(dialog.GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/extsetting.png"));
    EXPECT_TRUE(ui::matchesFullRepaint(dialog.GetSafeHwnd(), "extsetting"));
    CRect start;
    dialog.GetWindowRect(&start);
    CRect client;
    dialog.GetClientRect(&client);
    const POINT grip{client.right - 4, client.bottom - 4};
    ui::drag(dialog.GetSafeHwnd(), grip, POINT{grip.x - 200, grip.y - 150});
    ui::pumpUntilIdle(200);
    CRect after;
    dialog.GetWindowRect(&after);
    EXPECT_GE(after.Width(), start.Width());
    EXPECT_GE(after.Height(), start.Height());
    dialog.DestroyWindow();
}

}  // namespace
