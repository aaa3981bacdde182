// The print dialog on screen, as the display backend draws it, against its reference picture and
// a full repaint of the same state.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/display.h>
#include <win32/printer.h>

#include <string>

namespace ui = rz::test::ui;

namespace {

TEST(PrintDialogOnScreen, LooksAsItShould) {
    ASSERT_TRUE(ui::startScreen());
    CWinApp app("printing");
    app.SelectPrinter(rz::print::makeDevNames(rz::print::kPdfPrinter), rz::print::makeDevMode(rz::print::kPdfPrinter));
    CPrintDialog dialog(FALSE, PD_PAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
    dialog.m_pd.nMaxPage = 3;
    dialog.m_pd.nToPage = 3;
    bool matched = false, whole = false;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntil([&] { return rz::display::presentedFrames(d) > 0; });
        ui::pumpUntilIdle();
        matched =
            ui::matchesReference(ui::capture(d), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/print_dialog.png");
        whole = ui::matchesFullRepaint(d, "print_dialog");
        SendMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(matched);
    EXPECT_TRUE(whole);
    GlobalFree(dialog.m_pd.hDevNames);
    GlobalFree(dialog.m_pd.hDevMode);
}

}  // namespace
