// The shell on screen: started in a fixture application folder whose test extension shows the
// frame with a tool bar, its picture is the reference one, and File > Exit typed as keys on the
// X server ends it.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "../support/FixtureApp.h"

#include <win32/handle.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/wingdi.h>

#include <cstdlib>
#include <string>

namespace {

TEST(ShellOnScreen, ShowsTheFrameAndEndsByItsMenuKeys) {
    const char* built = std::getenv("ROROZ_APP_DIR");
    ASSERT_TRUE(built);
    const std::string app =
        ombrel::test::makeFixtureApp(built, {std::string(ROROZ_TEST_BINARY_DIR) + "/testmods/OmbrelFrameExt.so"});
    const std::string picture = rz::test::makeTempDir("picture") + "/frame.png";
    const std::string data = rz::test::makeTempDir("data");
    HANDLE shell = nullptr;
    {
        rz::test::ScopedEnvironment env({{"ROROZ_APP_DIR", app.c_str()},
                                         {"XDG_DATA_HOME", data.c_str()},
                                         {"ROROZ_START_WAIT", "0"},
                                         {"OMBREL_FRAME_PICTURE", picture.c_str()}});
        shell = rz::startHiddenProgram({app + "/Ombrel"});
    }
    ASSERT_TRUE(shell);

    bool painted = rz::test::waitFor([&] { return rz::test::fileExists(picture); }, 20);
    EXPECT_TRUE(painted);
    if (painted) {
        EXPECT_TRUE(rz::test::ui::matchesReference(rz::gdi::loadPng(picture),
                                                   std::string(ROROZ_TEST_SOURCE_DIR) + "/references/frame.png"));
        // the keys as the X server delivers them to the focused window
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "key", "--delay", "50", "alt+f"}), 0);
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "key", "x"}), 0);
    }
    bool ended = false;
    const DWORD code = rz::test::finishProgram(shell, 10000, ended);
    EXPECT_TRUE(ended) << "File > Exit did not end the shell";
    EXPECT_EQ(code, 0u);
}

}  // namespace
