// The road a person walks through the shell on screen: the design sample read through the
// wizard, its report opened in the preview from the inspection tree (its attribute list naming
// each item whole) and turned to its second page, the work closed, the drawing
// sample read through ファイル→媒体読込 in the same process and its drawings listed by name. Every
// step goes through the X server with xdotool; each stage is compared with a reference picture.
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
#include <string>

namespace {

namespace fs = std::filesystem;
namespace ui = rz::test::ui;
using namespace tarrow_screen;

using tarrow_test::copiedSample;

// Where the preview's attribute list lies in the frame, its scroll bars left out.
const RECT kAttributeList{614, 172, 778, 382};

::testing::AssertionResult frameMatches(const Placed& frame, const char* reference) {
    RECT area{frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
    return ui::matchesReference(rz::display::screenshotOfScreen(area),
                                std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" + reference);
}

TEST(RoadOnScreen, TwoReadingsInOneRunWithTheReportAndTheDrawingsShown) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general product's road";
    ASSERT_TRUE(ui::startScreen());
    const char* built = std::getenv("ROROZ_APP_DIR");
    ASSERT_TRUE(built);
    const std::string design = copiedSample("design_h20_05_findings");
    const std::string drawings = copiedSample("drawing_h20_05_findings");
    HANDLE shell = tarrow_test::startShellOnHome(tarrow_test::shellHome());
    ASSERT_TRUE(shell);

    Placed storage;
    ASSERT_TRUE(waitForWindow(u8"保存場所選択", storage, 30)) << "no storage-location dialog";
    keyInto(storage, "Return");
    Placed frame;
    ASSERT_TRUE(readOnTheDesignPage(design, frame));

    // the report heading of the tree opens its files' list; the first report, in the preview
    EXPECT_TRUE(afterIt(frame, [&] { doubleClickAt(frame, 85, 188); })) << "no file list";
    EXPECT_TRUE(afterIt(frame, [&] { clickAt(frame, 258, 103); }));  // 詳細一覧 of the maximised file list
    EXPECT_TRUE(frameMatches(frame, "road_report_details.png"));
    EXPECT_TRUE(afterIt(frame, [&] { doubleClickAt(frame, 346, 154); })) << "no preview";  // REPORT01.PDF
    EXPECT_TRUE(frameMatches(frame, "road_report_preview.png"));
    // the attribute list names each item whole (報告書ファイル日本語名, …ソフトウェア名)
    RECT attributes{frame.x + kAttributeList.left, frame.y + kAttributeList.top, frame.x + kAttributeList.right,
                    frame.y + kAttributeList.bottom};
    EXPECT_TRUE(ui::matchesReference(rz::display::screenshotOfScreen(attributes),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/road_report_attributes.png"));
    EXPECT_TRUE(afterIt(frame, [&] { clickAt(frame, 669, 145); }));  // 次ページ: the report's second page
    EXPECT_TRUE(frameMatches(frame, "road_report_page2.png"));

    // ファイル→閉じる, then ファイル→媒体読込 in the same run
    keyInto(frame, "alt+f");
    EXPECT_TRUE(afterIt(frame, [&] { keyInto(frame, "c"); })) << "the work not closed";
    EXPECT_TRUE(frameMatches(frame, "road_closed.png"));
    keyInto(frame, "alt+f");
    keyInto(frame, "o");
    Placed start;
    ASSERT_TRUE(waitForWindow("", start, 20, &isSheet) && settles(start)) << "no wizard from the menu";
    ASSERT_TRUE(afterIt(start, [&] { clickAt(start, 94, 120); })) << "no design page";  // 基準検査
    ASSERT_TRUE(readOnTheDesignPage(drawings, frame));
    EXPECT_TRUE(frameMatches(frame, "road_second_reading.png"));

    // the drawings' heading: their list, each drawing by its name and the items of its record
    EXPECT_TRUE(afterIt(frame, [&] { doubleClickAt(frame, 62, 188); })) << "no file list";
    EXPECT_TRUE(afterIt(frame, [&] { clickAt(frame, 258, 103); }));  // 詳細一覧 of the maximised file list
    EXPECT_TRUE(frameMatches(frame, "road_drawing_list.png"));

    keyInto(frame, "alt+F4");
    shellEnds(shell);
}

}  // namespace
