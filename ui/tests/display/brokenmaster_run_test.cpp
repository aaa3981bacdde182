// A settings master of the per-user copy cut in half, as a person meets it: the shell started as
// the run command starts it copies its master on the first start; the copy's CONF/COMMON.XML is
// then cut in half (the stamps still agree, so no copy replaces it), and at the next start the
// shell names the file in a question of its own before anything else; Return (はい) restores it
// from the shipped master, the broken file kept aside beside it. Every step goes through the X
// server with xdotool.
#include "../support/ShellHome.h"
#include "../support/TestEdition.h"
#include "support/ScreenInput.h"
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/path.h>
#include <win32/process.h>
#include <win32/timeapi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace ui = rz::test::ui;
using namespace tarrow_screen;

// The shell of one run on the home given, as the run command starts it.
HANDLE startShell(const std::string& home) { return tarrow_test::startShellOnHome(home); }

void stop(HANDLE shell) {
    TerminateProcess(shell, 1);
    bool ended = false;
    rz::test::finishProgram(shell, 30000, ended);
    EXPECT_TRUE(ended);
}

TEST(BrokenMasterOnScreen, ASettingsMasterCutInHalfIsNamedAtStartAndRestoredOnYes) {
    ASSERT_TRUE(ui::startScreen());
    ASSERT_TRUE(std::getenv("ROROZ_APP_DIR"));
    const std::string home = tarrow_test::shellHome();

    // the first run copies the master; it has done so once it asks for the storage location
    HANDLE shell = startShell(home);
    ASSERT_TRUE(shell);
    Placed storage;
    ASSERT_TRUE(waitForWindow(u8"保存場所選択", storage, 30)) << "no storage-location dialog";
    stop(shell);

    const std::string own = tarrow_test::productFolder(home + "/.local/share/ROROZ") + "/CONF/COMMON.XML";
    const std::string shipped =
        rz::test::readFile(tarrow_test::productFolder(std::string(std::getenv("ROROZ_APP_DIR")) + "/Master") +
                           "/CONF/COMMON.XML");
    ASSERT_EQ(rz::test::readFile(own), shipped);
    const std::string cut = shipped.substr(0, shipped.size() / 2);
    rz::test::writeFile(own, cut);

    // the next start names the broken file first
    shell = startShell(home);
    ASSERT_TRUE(shell);
    Placed box;
    ASSERT_TRUE(waitForWindow(u8"設定マスタ", box, 30)) << "no word of the broken settings master";
    EXPECT_TRUE(isBox(box) || box.width < 900) << box.width << "x" << box.height;
    EXPECT_EQ(rz::test::readFile(own), cut) << "nothing is changed before the answer";
    EXPECT_TRUE(settles(box));
    keyInto(box, "Return");  // はい, the default button
    Placed next;
    ASSERT_TRUE(waitForWindow(u8"保存場所選択", next, 30)) << "the start did not go on";
    EXPECT_EQ(rz::test::readFile(own), shipped) << "restored from the shipped master";
    std::string aside;
    for (const auto& entry : fs::directory_iterator(rz::osPath(fs::path(own).parent_path().string()))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("COMMON.XML.", 0) == 0 && entry.path().extension() == ".broken") aside = entry.path().string();
    }
    ASSERT_FALSE(aside.empty()) << "the broken file is kept aside";
    EXPECT_EQ(rz::test::readFile(aside), cut);
    stop(shell);
}

}  // namespace
