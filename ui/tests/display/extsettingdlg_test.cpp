// The extension settings dialog on screen, opened as the Settings menu opens it in a started
// product on the shipped master: its reference picture, and its size grip dragged inwards leaves
// it at its start size.
#include "../support/RealRead.h"
#include "../support/TestEdition.h"

#include "CExtSettingDlg.h"

#include <tarrow/Command.h>
#include <testkit/uidriver.h>
#include <win32/modal.h>
#include <win32/treeview.h>
#include <win32/window.h>

#include <gtest/gtest.h>

#include <string>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

TEST(ExtSettingDialogOnScreen, LooksAsItShouldAndTheGripCannotShrinkIt) {
    runRealReadChild("ExtSettingDialogOnScreenChild.*");
}

TEST(ExtSettingDialogOnScreenChild, LooksAsItShouldAndTheGripCannotShrinkIt) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by ExtSettingDialogOnScreen";
    ASSERT_TRUE(ui::startScreen());
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ui::pumpUntilIdle();
    RECT start{}, after{};
    ui::driveModal({[&](HWND dialog) {
        ui::pumpUntilIdle();
        if (tarrow::kClientEdition) {
            // the client lists no survey guideline: its own class, whose first version shows the
            // drawing files' extensions
            auto* dlg = dynamic_cast<CExtSettingDlg*>(CWnd::FromHandle(dialog));
            ASSERT_NE(dlg, nullptr);
            CTreeCtrl& tree = dlg->m_categoryTree;
            HTREEITEM top = tree.GetRootItem();
            while (top != nullptr && std::string(tree.GetItemText(top).GetString()) != "発注者")
                top = tree.GetNextSiblingItem(top);
            ASSERT_NE(top, nullptr);
            tree.SelectItem(tree.GetChildItem(tree.GetChildItem(top)));
            ui::pumpUntilIdle();
        }
        EXPECT_TRUE(ui::matchesReference(ui::capture(dialog), std::string(ROROZ_TEST_SOURCE_DIR) +
                                                                  "/references/extsetting" +
                                                                  (tarrow::kClientEdition ? "_client_drawing" : "") +
                                                                  ".png"));
        EXPECT_TRUE(ui::matchesFullRepaint(dialog, "extsetting"));
        GetWindowRect(dialog, &start);
        RECT client{};
        GetClientRect(dialog, &client);
        const POINT grip{client.right - 4, client.bottom - 4};
        ui::drag(dialog, grip, POINT{grip.x - 200, grip.y - 150});
        ui::pumpUntilIdle(200);
        GetWindowRect(dialog, &after);
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::ExtSetting, 0), 1);
    rz::setModalHook(nullptr);
    EXPECT_GE(after.right - after.left, start.right - start.left);
    EXPECT_GE(after.bottom - after.top, start.bottom - start.top);
}

}  // namespace
