// The management-item settings dialog on screen as a window of its own (nothing fills it yet):
// its reference picture, and its size grip dragged inwards leaves it at its start size.
#include "CSchemaMstDlg.h"

#include <tarrow/ResourceHandleGuard.h>

#include <mfc/winapp.h>
#include <testkit/uidriver.h>
#include <win32/treeview.h>
#include <win32/window.h>

#include <gtest/gtest.h>

#include <string>

namespace ui = rz::test::ui;

namespace {

TEST(SchemaMstDialogOnScreen, LooksAsItShouldAndTheGripCannotShrinkIt) {
    ASSERT_TRUE(ui::startScreen());
    CWinApp app("SchemaMstDialogOnScreen");
    CSchemaMstDlg dialog;
    {
        tarrow::ResourceHandleGuard resources;
        ASSERT_TRUE(dialog.Create(CSchemaMstDlg::IDD, nullptr));
    }
    HTREEITEM guideline = dialog.m_specTree.InsertItem("報告書");
    dialog.m_specTree.InsertItem("2008/05", guideline);
    dialog.m_specTree.Expand(guideline, TVE_EXPAND);
    dialog.m_specTree.SetCheck(guideline, TRUE);
    dialog.ShowWindow(SW_SHOW);
    ui::pumpUntilIdle();
    EXPECT_TRUE(ui::matchesReference(ui::capture(dialog.GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/schemamst.png"));
    EXPECT_TRUE(ui::matchesFullRepaint(dialog.GetSafeHwnd(), "schemamst"));
    CRect start, client, after;
    dialog.GetWindowRect(&start);
    dialog.GetClientRect(&client);
    const POINT grip{client.right - 4, client.bottom - 4};
    ui::drag(dialog.GetSafeHwnd(), grip, POINT{grip.x - 200, grip.y - 150});
    ui::pumpUntilIdle(200);
    dialog.GetWindowRect(&after);
    EXPECT_GE(after.Width(), start.Width());
    EXPECT_GE(after.Height(), start.Height());
    dialog.DestroyWindow();
}

}  // namespace
