// The shipped shell started headless as the run command starts it, from a copy of the
// application folder on a home of its own, with a script in front of the user interface that
// answers its dialogs and reports what it showed: the first run opens the wizard, whose Cancel is
// confirmed, on the client's frame; after the batch driver read the findings sample into the same
// home, a second run reopens that work area, its version dialog names the delivery read, and its
// close saves the work area. Both runs end with status 0.
#include "support/TestEdition.h"

#include <tarrow/Edition.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/sync.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(text.substr(start, nl - start));
    return out;
}

bool has(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
}

std::string joined(const std::vector<std::string>& all) {
    std::string text;
    for (const std::string& line : all) text += line + "\n";
    return text;
}

class ShellRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tarrow::kClientEdition) GTEST_SKIP() << "the client shell's run";
        const char* built = std::getenv("ROROZ_APP_DIR");
        ASSERT_NE(built, nullptr);
        // the programs and libraries linked, the masters copied: the run may change only its own
        app = rz::test::makeTempDir("app") + "/app";
        fs::create_directories(app);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
            const fs::path to = fs::path(app) / entry.path().lexically_relative(built);
            std::error_code failed;
            if (entry.is_symlink()) {
                fs::copy_symlink(entry.path(), to, failed);
                ASSERT_FALSE(failed) << entry.path() << ": " << failed.message();
                continue;
            }
            if (entry.is_directory()) {
                fs::create_directories(to);
                continue;
            }
            if (to.string().find("/Master/") != std::string::npos) {
                fs::copy_file(entry.path(), to, failed);
            } else {
                fs::create_hard_link(entry.path(), to, failed);
                if (failed) fs::copy_file(entry.path(), to, failed = {});
            }
            ASSERT_FALSE(failed) << entry.path() << ": " << failed.message();
        }
        fs::copy_file(std::string(ROROZ_TEST_BINARY_DIR) + "/testmods/TarrowRunScript.so",
                      app + "/EXTENSION/TarrowRunScript.so");
        list = tarrow_test::productFolder(app + "/Master") + "/ROROZ.XML";
        std::string text = rz::test::readFile(list);
        const std::string ui = std::string("<library>") + tarrow::kLibraryFile + "</library>";
        const size_t at = text.find(ui);
        ASSERT_NE(at, std::string::npos);
        text.insert(at, "<library>TarrowRunScript.dll</library>\r\n  ");  // asked before the interface
        ASSERT_TRUE(fs::remove(list));  // the copy, not the build's file
        rz::test::writeFile(list, text);

        const std::string home = rz::test::makeTempDir("home");
        config = home + "/.config";
        data = home + "/.local/share";
        temp = rz::test::makeTempDir("tmp");
        fs::create_directories(config);
        fs::create_directories(data);
        medium = rz::test::makeTempDir("medium") + "/design_h20_05_findings";
        fs::copy(std::string(ROROZ_SAMPLES_DIR) + "/design_h20_05_findings", medium, fs::copy_options::recursive);
        reportFile = rz::test::makeTempDir("report") + "/report.txt";
    }

    // A run of `program` in the home; its status, and what it printed on another status.
    int run(const std::vector<std::string>& program, bool askVersion = false, int expected = 0) {
        rz::test::ScopedEnvironment roots({{"ROROZ_APP_DIR", app.c_str()},
                                           {"HOME", rz::parentPath(config).c_str()},
                                           {"XDG_CONFIG_HOME", config.c_str()},
                                           {"XDG_DATA_HOME", data.c_str()},
                                           {"TMPDIR", temp.c_str()},
                                           {"ROROZ_DISPLAY", "headless"},
                                           {"ROROZ_CLOSE_AFTER_START", "1"},
                                           {"ROROZ_START_WAIT", "0"},
                                           {"TARROW_RUN_REPORT", reportFile.c_str()},
                                           {"TARROW_RUN_VERSION", askVersion ? "1" : nullptr}});
        std::vector<std::string> args = {"/usr/bin/timeout", "-s", "KILL", "120"};
        args.insert(args.end(), program.begin(), program.end());
        std::string out, err;
        const int status = rz::test::runProcess(args, out, err);
        if (status != expected) ADD_FAILURE() << out << err;
        return status;
    }
    std::vector<std::string> takeReport() {
        const std::vector<std::string> all = lines(rz::test::readFile(reportFile));
        DeleteFile(reportFile.c_str());
        return all;
    }

    std::string app, config, data, temp, medium, reportFile, list;
};

TEST_F(ShellRun, TheFrameTheWizardThenTheDeliveryReadAndItsVersion) {
    ASSERT_EQ(run({app + "/" + tarrow_test::kShell}), 0);
    std::vector<std::string> shown = takeReport();
    SCOPED_TRACE(joined(shown));
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], "menus ファイル(&F) 検査(&C) 出力(&O) ウィンドウ(&W) ヘルプ(&H)");
    EXPECT_EQ(shown[1], "toolbar 24577:媒体読込 24679:チェック結果");
    EXPECT_EQ(shown[2], "sidebar 媒体読込+ 検査- 出力-");
    EXPECT_EQ(shown[3], "items 媒体読込:24577 チェック結果:24679");
    const std::vector<std::string> rest(shown.begin() + 4, shown.end());
    ASSERT_GE(rest.size(), 3u);
    EXPECT_EQ(rest[0], "dialog 保存場所選択");
    EXPECT_EQ(rest.back(), "box 媒体読込を中止します。よろしいですか？") << "the wizard's Cancel, confirmed";

    ASSERT_EQ(run({app + "/RorozReadCheck", "--product", "4003", "--class", "国土交通省/土木/設計", medium}), 0);
    takeReport();
    std::string checkResult;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(rz::parentPath(config)))
        if (entry.path().filename() == "CHECKRESULT.DXML") checkResult = entry.path().string();
    ASSERT_FALSE(checkResult.empty()) << "the driver's work area, below the root chosen in the first run";
    const fs::file_time_type read = fs::last_write_time(checkResult);
    Sleep(1100);

    ASSERT_EQ(run({app + "/" + tarrow_test::kShell}, true), 0);
    shown = takeReport();
    SCOPED_TRACE(joined(shown));
    EXPECT_FALSE(has(shown, "dialog 保存場所選択")) << "the root chosen in the first run stays";
    // the start's wizard comes up with nothing open, so the frame and the version information
    // (asked as the wizard ends) are seen before the start reopens the work area read; the close's
    // save shows that it was reopened
    EXPECT_TRUE(has(shown, "sidebar 媒体読込+ 検査- 出力-")) << "nothing open behind the wizard";
    EXPECT_TRUE(has(shown, "box 媒体読込を中止します。よろしいですか？"));
    EXPECT_TRUE(has(shown, "dialog Rillow 電子納品 発注者版のバージョン情報"));
    EXPECT_TRUE(has(shown, "version バージョン： 1.0.0.1"));
    EXPECT_GT(fs::last_write_time(checkResult), read) << "the close saved the work area reopened";
}

// Without the controller, window or resource manager the user interface's load or its resource
// step throws: the start-up stops with the core's message and the shell ends with status 1,
// having shown no window and written no work area.
TEST_F(ShellRun, AMissingManagerStopsTheStartUp) {
    const std::string shipped = rz::test::readFile(list);
    for (const std::string& line : {std::string("<manager id=\"104\" lib=\"Fennix.dll\"/>"),
                                    "<manager id=\"105\" lib=\"" + std::string(tarrow::kLibraryFile) + "\"/>",
                                    "<manager id=\"106\" lib=\"" + std::string(tarrow::kLibraryFile) + "\"/>"}) {
        SCOPED_TRACE(line);
        std::string text = shipped;
        const size_t at = text.find(line);
        ASSERT_NE(at, std::string::npos);
        text.erase(at, line.size());
        ASSERT_TRUE(DeleteFile(list.c_str()));
        rz::test::writeFile(list, text);
        EXPECT_EQ(run({app + "/" + tarrow_test::kShell}, false, 1), 1);
        // the script hears the core's box: the one thing shown
        const std::vector<std::string> shown = takeReport();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0], "box ライブラリの初期化に失敗しました。") << joined(shown);
        for (const std::string& seen : shown) EXPECT_NE(seen.rfind("dialog ", 0), 0u) << seen;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(rz::parentPath(config)))
            EXPECT_NE(entry.path().filename(), "CHECKRESULT.DXML") << entry.path();
    }
}

}  // namespace
