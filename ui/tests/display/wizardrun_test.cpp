// A reading on screen as a person does it: the shell started as the run command starts it, the
// storage location taken as proposed, the medium's folder typed on the design page, the national
// guideline ticked and Return pressed through the document and start pages. The frame then shows
// the check-result window as the reference picture does, and Alt+F4 ends the shell. Everything goes through the X server with xdotool, as the desktop's input would.
#include "../support/TestEdition.h"
#include "support/XScreen.h"
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/display.h>
#include <win32/handle.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/timeapi.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace ui = rz::test::ui;

using tarrow_test::screen::clickAt;
using tarrow_test::screen::keyInto;
using tarrow_test::screen::Placed;
using tarrow_test::screen::waitForWindow;
using tarrow_test::screen::xdotool;

bool isSheet(const Placed& p) { return p.width > 500 && p.height > 500 && p.width < 700; }
bool isBox(const Placed& p) { return p.width < 500 && p.height < 200; }

TEST(WizardReadingOnScreen, AReadingThroughTheShellEndsInItsFindings) {
    ASSERT_TRUE(ui::startScreen());
    const char* built = std::getenv("ROROZ_APP_DIR");
    ASSERT_TRUE(built);
    const std::string medium = rz::test::makeTempDir("medium") + "/design_h20_05_findings";
    fs::copy(rz::osPath(std::string(ROROZ_SAMPLES_DIR) + "/design_h20_05_findings"), rz::osPath(medium),
             fs::copy_options::recursive);
    const std::string home = rz::test::makeTempDir("home");
    const std::string config = home + "/.config", data = home + "/.local/share";
    fs::create_directories(rz::osPath(config));
    fs::create_directories(rz::osPath(data));
    HANDLE shell = nullptr;
    {
        rz::test::ScopedEnvironment roots({{"HOME", home.c_str()},
                                           {"XDG_CONFIG_HOME", config.c_str()},
                                           {"XDG_DATA_HOME", data.c_str()},
                                           {"TMPDIR", rz::test::makeTempDir("tmp").c_str()},
                                           {"ROROZ_START_WAIT", "0"}});
        shell = rz::startHiddenProgram({std::string(built) + "/" + tarrow_test::kShell});
    }
    ASSERT_TRUE(shell);

    // a first start asks where work areas go: the proposal is taken (xdotool reads names in UTF-8)
    Placed storage;
    ASSERT_TRUE(waitForWindow(u8"保存場所選択", storage, 30)) << "no storage-location dialog";
    keyInto(storage, "Return");

    // the design page: "ファイルを指定", the folder typed, Return
    Placed sheet;
    ASSERT_TRUE(waitForWindow("", sheet, 20, &isSheet)) << "no wizard";
    clickAt(sheet, 31, 252);
    clickAt(sheet, 250, 273);
    xdotool({"type", "--delay", "5", medium});
    xdotool({"key", "Return"});

    // under the client product two guidelines fit: the box says so (named after the product, as
    // the frame is, so it is told apart by its size), then the national one is ticked on its page;
    // the general product has the national one alone and goes on to the documents
    if (tarrow::kClientEdition) {
        Placed box;
        ASSERT_TRUE(waitForWindow("", box, 20, &isBox)) << "no guideline question";
        keyInto(box, "Return");
        ASSERT_TRUE(waitForWindow("", sheet, 20, &isSheet));
        Sleep(700);  // the guideline page, shown after the box
        clickAt(sheet, 31, 121);
        xdotool({"key", "Return"});
    }
    Sleep(1000);
    keyInto(sheet, "Return");  // the documents, as offered
    Sleep(1000);
    keyInto(sheet, "Return");  // "開始 >"

    // the reading ends in the check-result window: the frame is back on the screen with it (the
    // frame keeps its own title, the window is a child of it)
    Placed frame;
    const bool back = waitForWindow(u8"Rillow", frame, 120, [](const Placed& p) { return p.width >= 800; });
    EXPECT_TRUE(back) << "the frame did not come back";
    if (back) {
        Sleep(3000);  // the check-result window and the last paint of the bars
        RECT area{frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
        EXPECT_TRUE(ui::matchesReference(rz::display::screenshotOfScreen(area),
                                         std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_result_" +
                                             (tarrow::kClientEdition ? "client" : "general") + ".png"));
        keyInto(frame, "alt+F4");
    }
    bool ended = false;
    const DWORD code = rz::test::finishProgram(shell, 30000, ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(code, 0u);
}

}  // namespace
