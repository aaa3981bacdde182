// The client's drawing-file-type choice on screen, opened by its command in a started product on
// the shipped master: its reference picture on the shipped choice (P21), and SFC clicked and
// confirmed leaving the drawing guideline's extension masters with SFC alone.
#include <tarrow/Command.h>
#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION

#include "../support/DrawingExtensions.h"
#include "../support/RealRead.h"
#include "../support/TestEdition.h"

#include <testkit/uidriver.h>
#include <win32/dialog.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/window.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// The control's centre in the dialog's client coordinates.
POINT centreOf(HWND dialog, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(dialog, &centre);
    return centre;
}

TEST(FileTypeChoiceStarted, LooksAsItShouldAndAClickedChoiceIsStored) {
    runRealReadChild("FileTypeChoiceStartedChild.*");
}

TEST(FileTypeChoiceStartedChild, LooksAsItShouldAndAClickedChoiceIsStored) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by FileTypeChoiceStarted";
    ASSERT_TRUE(ui::startScreen());
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ui::pumpUntilIdle();
    bool p21Checked = false, sfcChecked = false;
    ui::driveModal({[&](HWND dialog) {
        ui::pumpUntilIdle();
        EXPECT_TRUE(ui::matchesReference(ui::capture(dialog),
                                         std::string(ROROZ_TEST_SOURCE_DIR) + "/references/filetype_choice.png"));
        EXPECT_TRUE(ui::matchesFullRepaint(dialog, "filetype_choice"));
        p21Checked = IsDlgButtonChecked(dialog, 1156) != 0;
        ui::click(dialog, centreOf(dialog, 1154));
        ui::pumpUntilIdle();
        sfcChecked = IsDlgButtonChecked(dialog, 1154) != 0;
        ui::click(dialog, centreOf(dialog, IDOK));
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::DrawFileTypeChoice, 0), 1);
    rz::setModalHook(nullptr);
    EXPECT_TRUE(p21Checked) << "the shipped masters name P21 first";
    EXPECT_TRUE(sfcChecked);
    EXPECT_EQ(drawingExtensions("VESK/DRAWING/H19_04/EXT.XML"), (std::vector<std::string>{"SFC"}));
    EXPECT_EQ(drawingExtensions("VESK/DRAWING/H21_04/EXT.XML"), (std::vector<std::string>{"SFC"}));
}

}  // namespace

#endif
