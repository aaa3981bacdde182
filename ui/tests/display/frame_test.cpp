// The shell with Tarrow on screen: started in a fixture application folder, the frame shows on
// the start command with Tarrow's menu bar and main tool bar (its picture is the reference one),
// a click on the tool bar's "検索" button (the client's "チェック結果") reaches the controllers as
// its command, and Alt+W, L ("すべて閉じる") as MenuCommand::WindowAllClose, after which the test extension ends the run.
#include "../support/TestEdition.h"
#include "../support/StartApp.h"

#include <tarrow/Command.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/handle.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/wingdi.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool recorded(const std::string& file, const std::string& line) {
    return rz::test::fileExists(file) && rz::test::readFile(file).find(line + "\n") != std::string::npos;
}

TEST(TarrowOnScreen, FrameToolBarClickAndWindowMenuKeys) {
    const char* built = std::getenv("ROROZ_APP_DIR");
    ASSERT_TRUE(built);
    const std::string app =
        tarrow_test::makeStartApp(built, std::string(ROROZ_TEST_BINARY_DIR) + "/../testmods/TarrowStartExt.so");
    const std::string records = rz::test::makeTempDir("records");
    const std::string picture = records + "/frame.png";
    const std::string commands = records + "/commands.txt";
    HANDLE shell = nullptr;
    {
        // every per-user root the test's own: a recent work area of the user's would be reopened
        const std::string home = rz::test::makeTempDir("home");
        rz::test::ScopedEnvironment env({{"ROROZ_APP_DIR", app.c_str()},
                                         {"HOME", home.c_str()},
                                         {"XDG_CONFIG_HOME", (home + "/.config").c_str()},
                                         {"XDG_DATA_HOME", rz::test::makeTempDir("data").c_str()},
                                         {"ROROZ_START_WAIT", "0"},
                                         {"TARROW_TEST_PICTURE", picture.c_str()},
                                         {"TARROW_TEST_COMMANDS", commands.c_str()}});
        shell = rz::startHiddenProgram({app + "/" + tarrow_test::kShell});
    }
    ASSERT_TRUE(shell);

    const bool painted = rz::test::waitFor([&] { return rz::test::fileExists(picture); }, 20);
    EXPECT_TRUE(painted);
    if (painted) {
        EXPECT_TRUE(rz::test::ui::matchesReference(rz::gdi::loadPng(picture),
                                                   std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" +
                                                       tarrow_test::editionPicture("frame")));
        std::istringstream button(rz::test::readFile(picture + ".button"));
        int x = 0, y = 0;
        button >> x >> y;
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "mousemove", std::to_string(x), std::to_string(y),
                                        "click", "1"}),
                  0);
        // 検索, or the client's チェック結果
        const unsigned int clicked = tarrow::kClientEdition ? MenuCommand::DataCheckResult : MenuCommand::Reference;
        EXPECT_TRUE(rz::test::waitFor([&] { return recorded(commands, std::to_string(clicked)); }, 10))
            << "the click on the tool button did not arrive";
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "key", "--delay", "50", "alt+w"}), 0);
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "key", "l"}), 0);
        EXPECT_TRUE(
            rz::test::waitFor([&] { return recorded(commands, std::to_string(MenuCommand::WindowAllClose)); }, 10))
            << "Alt+W, L did not arrive";
    }
    bool ended = false;
    const DWORD code = rz::test::finishProgram(shell, 10000, ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(code, 0u);
}

}  // namespace
