// The list of media read before on screen, as a person reaches it: the shell started as the run
// command starts it reads the design sample with findings and, through ファイル→媒体読込, the
// sample without; Alt+F4 ends it. Started again, its wizard opens on the design page: キャンセル
// and Yes leave the frame with no medium open (the last run ended as it should, nothing is to be
// reopened), ファイル→媒体読込 opens the wizard on its start page, and 読込データ一覧 shows both
// media on the services tab, with their names and dates, as the reference picture does once a
// click on the 業務名称 heading has sorted them. A click on the first row and Return open that medium: the frame shows its check results.
// Alt+F4 then ends the shell with 0. Every step goes through the X server with xdotool.
#include "../support/ShellHome.h"
#include "../support/TestEdition.h"
#include "support/ShellReading.h"
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/display.h>
#include <win32/handle.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/timeapi.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace ui = rz::test::ui;
using namespace tarrow_screen;

using tarrow_test::copiedSample;

// The shell of one run on the home given, as the run command starts it.
HANDLE startShell(const std::string& home) { return tarrow_test::startShellOnHome(home); }

// The screen's picture of the window with the given areas (window coordinates) painted over:
// what changes from run to run (a temporary folder, the time of a reading) is not compared.
HBITMAP pictureOf(const Placed& window, std::initializer_list<RECT> hidden) {
    RECT area{window.x, window.y, window.x + window.width, window.y + window.height};
    HBITMAP picture = rz::display::screenshotOfScreen(area);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ before = SelectObject(memory, picture);
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    for (const RECT& r : hidden) FillRect(memory, &r, grey);
    DeleteObject(grey);
    SelectObject(memory, before);
    DeleteDC(memory);
    return picture;
}

// Closer than the default share of differing pixels: a row's missing name is only a few hundred.
::testing::AssertionResult looksLike(HBITMAP picture, const char* reference) {
    return ui::matchesReference(picture, std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" + reference, 24, 0.001);
}

TEST(MediaListOnScreen, TwoReadingsListedAfterTheNextStartAndTheFirstOpened) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general product's list of media";
    ASSERT_TRUE(ui::startScreen());
    ASSERT_TRUE(std::getenv("ROROZ_APP_DIR"));
    const std::string findings = copiedSample("design_h20_05_findings");
    const std::string ok = copiedSample("design_h20_05_ok");
    const std::string home = tarrow_test::shellHome();

    // the first run: the storage location as proposed, then the two readings
    HANDLE shell = startShell(home);
    ASSERT_TRUE(shell);
    Placed storage, frame;
    ASSERT_TRUE(waitForWindow(u8"保存場所選択", storage, 30)) << "no storage-location dialog";
    keyInto(storage, "Return");
    ASSERT_TRUE(readOnTheDesignPage(findings, frame)) << "the first reading did not end";
    keyInto(frame, "alt+f");
    keyInto(frame, "o");
    Placed sheet;
    ASSERT_TRUE(waitForWindow("", sheet, 20, &isSheet) && settles(sheet)) << "no wizard from the menu";
    const std::vector<uint32_t> start = shownPixels(sheet);
    clickAt(sheet, 94, 120);  // 基準検査
    ASSERT_TRUE(changesFrom(sheet, start)) << "基準検査 did not lead to the design page";
    ASSERT_TRUE(readOnTheDesignPage(ok, frame)) << "the second reading did not end";
    keyInto(frame, "alt+F4");
    ASSERT_TRUE(shellEnds(shell));

    // the next run: its wizard opens on the design page; キャンセル, Yes
    shell = startShell(home);
    ASSERT_TRUE(shell);
    ASSERT_TRUE(waitForWindow("", sheet, 30, &isSheet) && settles(sheet)) << "no wizard at the start";
    clickAt(sheet, sheet.width - 57, sheet.height - 23);  // キャンセル, at the sheet's lower right
    Placed box;
    ASSERT_TRUE(waitForWindow("", box, 20, &isBox)) << "no cancel question";
    keyInto(box, "Return");
    ASSERT_TRUE(frameIsBack(frame, 60));
    EXPECT_TRUE(looksLike(pictureOf(frame, {}), "medialist_cancelled.png")) << "no medium open";
    // ファイル→媒体読込, then 読込データ一覧 on the start page
    keyInto(frame, "alt+f");
    keyInto(frame, "o");
    ASSERT_TRUE(waitForWindow("", sheet, 30, &isSheet) && settles(sheet)) << "no wizard from the menu";
    const std::vector<uint32_t> startPage = shownPixels(sheet);
    clickAt(sheet, 94, 293);
    ASSERT_TRUE(changesFrom(sheet, startPage)) << "no list of media";
    // sorted by 業務名称, as a click on its heading sorts: the two readings' times may fall in
    // the same minute or not
    const std::vector<uint32_t> unsorted = shownPixels(sheet);
    clickAt(sheet, 200, 189);
    changesFrom(sheet, unsorted, 10);  // unchanged when the list stood in that order already
    // the storage folder's text and the reading times change from run to run
    EXPECT_TRUE(looksLike(pictureOf(sheet, {RECT{133, 84, 476, 102}, RECT{27, 200, 110, 232}}), "medialist_run.png"));

    // a click on the first row, Return: its check results
    const std::vector<uint32_t> listed = shownPixels(sheet);
    clickAt(sheet, 200, 210);
    ASSERT_TRUE(changesFrom(sheet, listed)) << "the first row not selected";
    keyInto(sheet, "Return");
    ASSERT_TRUE(frameIsBack(frame, 60));
    EXPECT_TRUE(looksLike(pictureOf(frame, {}), "medialist_opened.png"));
    keyInto(frame, "alt+F4");
    shellEnds(shell);
}

}  // namespace
