// The shell on a desktop for one run, driven from outside as a person does: started from a copy
// of the application folder on a home of its own, each picture compared with its reference (one
// set without a window manager, one with) and with a full repaint of the same state.
#pragma once

#include "../support/ShellHome.h"
#include "../support/TestEdition.h"
#include "../display/support/ShellReading.h"
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/registry.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop_run {

namespace fs = std::filesystem;
namespace ui = rz::test::ui;
using namespace tarrow_screen;

bool isMessageBox(const Placed& p) { return p.width < 500 && p.height < 200 && p.width > 100; }

// Whether that window is still on the screen.
bool isShown(const Placed& p) {
    for (const Placed& q : shown("")) {
        if (q.id == p.id) return true;
    }
    return false;
}

// The windows on the screen, for a failure's message.
std::string described(const std::vector<Placed>& windows) {
    std::string out;
    for (const Placed& p : windows) {
        out += xdotool({"getwindowname", p.id}).substr(0, 40) + " " + std::to_string(p.width) + "x" +
               std::to_string(p.height) + "+" + std::to_string(p.x) + "+" + std::to_string(p.y) + "; ";
    }
    return out;
}

RECT areaOf(const Placed& p) { return RECT{p.x, p.y, p.x + p.width, p.y + p.height}; }


class ShellSession {
public:
    // The shell from a copy of the application folder, on a home of its own, with a copy of the
    // sample; `prepare` runs in the shell's environment before it starts, and `onMedium` names
    // what of the copy the shell is started on (nothing: no argument).
    bool start(const std::string& sample = "design_h20_05_findings", const std::function<void()>& prepare = {},
               const std::function<std::string(const std::string&)>& onMedium = {}) {
        const char* built = std::getenv("ROROZ_APP_DIR");
        if (!built) return false;
        const std::string app = rz::test::makeTempDir("app") + "/app";
        fs::copy(rz::osPath(built), rz::osPath(app), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        medium_ = tarrow_test::copiedSample(sample);
        // the file lists show each file's time: one fixed time, whenever the copy was made
        const auto fixed = fs::file_time_type::clock::now() -
                           std::chrono::duration_cast<fs::file_time_type::duration>(
                               std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(1235908800));
        for (const auto& entry : fs::recursive_directory_iterator(rz::osPath(medium_))) {
            fs::last_write_time(entry.path(), fixed);
        }
        home_ = tarrow_test::shellHome();
        tarrow_test::ShellHomeEnvironment roots(home_);
        rz::test::ScopedEnvironment repaint({{"ROROZ_REPAINT_ON_SIGNAL", "1"}});
        if (prepare) prepare();
        std::vector<std::string> command = {app + "/" + tarrow_test::kShell};
        if (onMedium) command.push_back(onMedium(medium_));
        shell_ = rz::startHiddenProgram(command);
        return shell_ != nullptr;
    }

    const std::string& medium() const { return medium_; }

    // Everything of the shell painted again whole, and a moment for it to reach the screen.
    void repaintWhole(const Placed& window) {
        const std::string pid = xdotool({"getwindowpid", window.id});
        std::string out, err;
        rz::test::runProcess({"/bin/kill", "-USR2", pid.substr(0, pid.find('\n'))}, out, err);
        Sleep(1500);
    }

    // The picture of the window against its reference and against a full repaint of the same state.
    // `share`: the part of the pixels that may differ from the full repaint, for a web view's
    // scroll indicator that fades on its own.
    void picture(const Placed& window, const std::string& name, double share = 0.0) {
        Sleep(1500);
        EXPECT_TRUE(ui::matchesReference(rz::display::screenshotOfScreen(areaOf(window)),
                                         std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" + name +
                                             (ui::windowManagerRunning() ? "_wm" : "") + ".png"))
            << name;
        EXPECT_TRUE(ui::matchesFullRepaint(
            areaOf(window), [&] { repaintWhole(window); }, name, 8, share))
            << name;
    }

    // Alt+F4 on the frame ends the shell.
    void finish(const Placed& frame) {
        keyInto(frame, "alt+F4");
        bool ended = false;
        const DWORD code = rz::test::finishProgram(shell_, 30000, ended);
        shell_ = nullptr;
        EXPECT_TRUE(ended);
        EXPECT_EQ(code, 0u);
    }

    // A shell the test did not finish (it failed on its way) ends with the session: left on the
    // screen, it would take the next test's keys.
    ~ShellSession() {
        bool ended = false;
        if (shell_ != nullptr) rz::test::finishProgram(shell_, 0, ended);
    }
    ShellSession() = default;
    ShellSession(const ShellSession&) = delete;
    ShellSession& operator=(const ShellSession&) = delete;

private:
    std::string medium_, home_;
    HANDLE shell_ = nullptr;
};

// The first file of the folder whose name ends in `extension` (".pdf", ".HTML"), once one is
// there; empty when none comes within `seconds`.
inline std::string waitForFileEndingIn(const std::string& folder, const std::string& extension, int seconds = 60) {
    std::string found;
    rz::test::waitFor(
        [&] {
            for (const auto& entry : fs::directory_iterator(rz::osPath(folder)))
                if (entry.path().extension() == extension) found = entry.path().string();
            return !found.empty();
        },
        seconds);
    return found;
}

// Return pressed in a print dialog, then the text poppler reads from the PDF the printer writes
// into `folder` (of its first page alone when `firstPage`); empty, with a failure, when nothing
// is written or poppler cannot read it.
inline std::string printAndRead(Placed& dialog, const std::string& folder, bool firstPage = false) {
    keyInto(dialog, "Return");
    const std::string pdf = waitForFileEndingIn(folder, ".pdf");
    EXPECT_FALSE(pdf.empty()) << "nothing printed";
    if (pdf.empty()) return std::string();
    // the printer may still be writing when the file is there
    Sleep(1000);
    std::vector<std::string> command{"/usr/bin/pdftotext"};
    if (firstPage) command.insert(command.end(), {"-f", "1", "-l", "1"});
    command.insert(command.end(), {pdf, "-"});
    std::string out, err;
    EXPECT_EQ(rz::test::runProcess(command, out, err), 0) << err;
    return out;
}

// The sample of a started session read through the general edition's wizard as a person does:
// the storage proposal taken, 媒体チェック, the medium's folder typed, the documents as offered,
// "開始 >"; the frame once it is back with the findings.
inline void readTheSample(ShellSession& session, Placed& frame) {
    Placed storage;
    ASSERT_TRUE(waitForWindow(u8"保存場所選択", storage, 30)) << "no storage-location dialog";
    keyInto(storage, "Return");
    Placed sheet;
    ASSERT_TRUE(waitForWindow("", sheet, 20, &isSheet) && settles(sheet)) << "no wizard";
    clickAt(sheet, 92, 109);  // 媒体チェック
    ASSERT_TRUE(readOnTheDesignPage(session.medium(), frame));
}

}  // namespace desktop_run
