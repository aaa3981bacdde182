// The management-item settings dialog on screen, opened as the Settings menu opens it in a
// started product on the shipped master: its reference picture with the first class's guideline
// versions and items filled in, and its size grip dragged inwards leaves it at its start size.
#include "../support/RealRead.h"
#include "../support/TestEdition.h"

#include <tarrow/Command.h>
#include <testkit/uidriver.h>
#include <win32/modal.h>
#include <win32/window.h>

#include <gtest/gtest.h>

#include <string>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

TEST(SchemaMstDialogStarted, LooksAsItShouldAndTheGripCannotShrinkIt) {
    runRealReadChild("SchemaMstDialogStartedChild.*");
}

TEST(SchemaMstDialogStartedChild, LooksAsItShouldAndTheGripCannotShrinkIt) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by SchemaMstDialogStarted";
    ASSERT_TRUE(ui::startScreen());
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ui::pumpUntilIdle();
    RECT start{}, after{};
    ui::driveModal({[&](HWND dialog) {
        ui::pumpUntilIdle();
        EXPECT_TRUE(ui::matchesReference(ui::capture(dialog), std::string(ROROZ_TEST_SOURCE_DIR) +
                                                                  "/references/schemamst_started" +
                                                                  // the client's: the indicated guidelines, Apply enabled
                                                                  (tarrow::kClientEdition ? "_client_indicated" : "") +
                                                                  ".png"));
        EXPECT_TRUE(ui::matchesFullRepaint(dialog, "schemamst_started"));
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
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::SchemaMst, 0), 1);
    rz::setModalHook(nullptr);
    EXPECT_GE(after.right - after.left, start.right - start.left);
    EXPECT_GE(after.bottom - after.top, start.bottom - start.top);
}

}  // namespace
