// The client edition's hand-over of a replaced drawing to the CAD program: the stand-in
// (support/DrovakStub.cpp) installed in a folder of the test's own and registered in the test
// registry, started, shown and sent its job; the options switched off for it put back on every
// way out.
#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION

#include "TarrowFixture.h"
#include "support/DrovakInstall.h"

#include <tarrow/DrovakLauncher.h>
#include <tarrow/HacchuzuXmlObserverClient.h>
#include <tarrow/HacchuzuXmlWndControllerClient.h>

#include <garnox/LogPriority.h>
#include <sentrel/DrovakRegstoryUtil.h>

#include <win32/folders.h>
#include <win32/registry.h>
#include <testkit/filemode.h>

#include <filesystem>
#include <memory>
#include <set>

namespace {

using tarrow_test::TarrowFixture;

const char* const kInstallKey = tarrow_test::DrovakInstall::kInstallKey;

void writeValue(HKEY root, const std::string& path, const char* name, const std::string& text) {
    ASSERT_TRUE(tarrow_test::DrovakInstall::write(root, path, name, text)) << path << " " << name;
}

std::string readValue(const std::string& path, const char* name) { return tarrow_test::DrovakInstall::read(path, name); }

// The four options that are put back, and Drovak's mode.
struct Options {
    std::string splash, fileRead, helpButton, layerTemplate, mode;
    bool operator==(const Options& o) const {
        return splash == o.splash && fileRead == o.fileRead && helpButton == o.helpButton &&
               layerTemplate == o.layerTemplate && mode == o.mode;
    }
};

std::ostream& operator<<(std::ostream& out, const Options& o) {
    return out << "splash " << o.splash << ", file read " << o.fileRead << ", help " << o.helpButton << ", layer "
               << o.layerTemplate << ", mode " << o.mode;
}

void setOptions(const Options& o) {
    writeValue(HKEY_CURRENT_USER, DrovakRegstoryUtil::GetRegPath_Splash(), "ScreenOff", o.splash);
    writeValue(HKEY_CURRENT_USER, DrovakRegstoryUtil::GetRegPath_AutoCADFileRead(), "OpeningMsgDlg", o.fileRead);
    writeValue(HKEY_CURRENT_USER, DrovakRegstoryUtil::GetRegPath_CadchkOption(), "VisibleHlpBtn", o.helpButton);
    writeValue(HKEY_CURRENT_USER, DrovakRegstoryUtil::GetRegPath_LayerTemplate(), "IsUseForNewFile", o.layerTemplate);
    writeValue(HKEY_CURRENT_USER, DrovakRegstoryUtil::GetRegPath_Red(), "Mode", o.mode);
}

Options options() {
    return {readValue(DrovakRegstoryUtil::GetRegPath_Splash(), "ScreenOff"),
            readValue(DrovakRegstoryUtil::GetRegPath_AutoCADFileRead(), "OpeningMsgDlg"),
            readValue(DrovakRegstoryUtil::GetRegPath_CadchkOption(), "VisibleHlpBtn"),
            readValue(DrovakRegstoryUtil::GetRegPath_LayerTemplate(), "IsUseForNewFile"),
            readValue(DrovakRegstoryUtil::GetRegPath_Red(), "Mode")};
}

std::set<std::string> jobFiles() {
    std::set<std::string> names;
    char folder[MAX_PATH] = "";
    GetTempPath(sizeof folder, folder);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, 3, "vod") == 0) names.insert(entry.path().string());
    }
    return names;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    return out;
}

class DrovakLaunch : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        folder = rz::test::makeTempDir("drovak");
        out = folder + "/record.txt";
        ASSERT_TRUE(rz::test::makeSymlink(ROROZ_DROVAK_STUB, folder + "/Drovak9"));
        ASSERT_TRUE(rz::test::makeSymlink(ROROZ_DROVAK_STUB_RES, folder + "/Drovak9.so"));
        RegDeleteKey(HKEY_LOCAL_MACHINE, kInstallKey);
        writeValue(HKEY_LOCAL_MACHINE, kInstallKey, "InstallPath", folder + "/");
        setOptions(before);
    }
    void TearDown() override {
        RegDeleteKey(HKEY_LOCAL_MACHINE, kInstallKey);
        TarrowFixture::TearDown();
    }

    // The stand-in's record once it has taken its job (or after ten seconds).
    std::vector<std::string> record() {
        rz::test::waitFor([this] { return rz::test::readFile(out).find("line=") != std::string::npos; }, 10);
        return lines(rz::test::readFile(out));
    }

    std::vector<std::string> loggedAt(int priority) {
        std::vector<std::string> found;
        std::lock_guard<std::mutex> guard(recordLock);
        for (const fennix_test::LogRecord& r : records)
            if (r.priority == priority) found.push_back(r.message);
        return found;
    }

    std::string folder, out;
    const Options before{"5", "6", "7", "8", "1"};
    const Options after{"5", "6", "7", "8", "0"};  // every option back, the mode left at CAD
};

}  // namespace

TEST(DrovakNames, ResourceLibraryAndJobFileNumber) {
    const struct {
        const char* program;
        const char* library;
    } libraries[] = {{"DRV.EXE", "DRV.DLL"}, {"A.EX", "Drovak9.DLL"}, {"Drovak9.EXE", "Drovak9.DLL"}, {"", "Drovak9.DLL"}};
    for (const auto& c : libraries) EXPECT_EQ(DrovakLauncher::resourceLibraryName(c.program), c.library) << c.program;
    const struct {
        const char* path;
        WPARAM number;
    } jobs[] = {{"/tmp/roroz-1/vod1A2F.tmp", 0x1A2F}, {"/tmp/vodFFFF.tmp", 0xFFFF}, {"/tmp/vodZ1.tmp", 0},
                {"/tmp/vod/abc.tmp", 0}};
    for (const auto& c : jobs) EXPECT_EQ(DrovakLauncher::jobFileNumber(c.path), c.number) << c.path;
}

TEST_F(DrovakLaunch, StartsShowsAndPostsTheJobThenPutsTheOptionsBack) {
    rz::test::ScopedEnvironment env({{"ROROZ_DROVAK_STUB_OUT", out.c_str()}});
    const std::set<std::string> earlier = jobFiles();
    DrovakLauncher::launchDrovak("/drawings/D0PL007Z.P21", "第1回設計変更により抹消", 0);
    EXPECT_EQ(options(), after);

    std::set<std::string> made = jobFiles();
    for (const std::string& f : earlier) made.erase(f);
    ASSERT_EQ(made.size(), 1u) << "one job file, left in place";
    const std::string job = *made.begin();
    const int mode = rz::test::fileMode(job);
    ASSERT_GE(mode, 0);
    EXPECT_EQ(mode & 077, 0) << "only the user may read it";
    EXPECT_EQ(rz::test::readFile(job), "/drawings/D0PL007Z.P21\r\n第1回設計変更により抹消\r\n");

    const std::vector<std::string> expected = {
        "arg=" + folder + "/Drovak9.EXE", "show",
        "wparam=" + std::to_string(DrovakLauncher::jobFileNumber(job)), "lparam=0",
        "line=/drawings/D0PL007Z.P21", "line=第1回設計変更により抹消"};
    EXPECT_EQ(record(), expected);
    EXPECT_TRUE(loggedAt(PRIORITY_WARNING).empty());
    EXPECT_TRUE(loggedAt(PRIORITY_ERROR).empty());
}

// The client register's controller, its hand-over of a replaced drawing within reach.
class RegisterHandOver : public HacchuzuXmlWndControllerClient {
public:
    using HacchuzuXmlWndControllerClient::HacchuzuXmlWndControllerClient;
    using HacchuzuXmlWndControllerClient::disposeReplacedDrawing;
};

TEST_F(DrovakLaunch, TheClientRegisterHandsAReplacedDrawingToDrovakNotToTheMarkupProgram) {
    rz::test::ScopedEnvironment env({{"ROROZ_DROVAK_STUB_OUT", out.c_str()}});
    HacchuzuXmlObserverClient observer;
    // the window a controller makes is its window manager's to delete; here it outlives the controller
    std::unique_ptr<CHacchuzuXmlViewDlgEx> dialog;
    {
        RegisterHandOver controller(product, &observer);
        dialog.reset(controller.getWnd());
        controller.disposeReplacedDrawing("/drawings/C0PL0010.P21", "第1回設計変更により抹消");
    }
    const std::vector<std::string> got = record();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "arg=" + folder + "/Drovak9.EXE");
    EXPECT_EQ(std::vector<std::string>(got.end() - 2, got.end()),
              (std::vector<std::string>{"line=/drawings/C0PL0010.P21", "line=第1回設計変更により抹消"}));
    EXPECT_EQ(options(), after);
}

TEST_F(DrovakLaunch, WithoutItsResourceLibraryTheFirstTopLevelWindowIsTaken) {
    rz::test::ScopedEnvironment env({{"ROROZ_DROVAK_STUB_OUT", out.c_str()}});
    ASSERT_TRUE(rz::test::makeSymlink(ROROZ_DROVAK_STUB, folder + "/DRV"));
    writeValue(HKEY_LOCAL_MACHINE, kInstallKey, "Exe", "DRV.EXE");  // DRV.DLL is not there
    DrovakLauncher::launchDrovak("/drawings/a.p21", "c", 0);
    const std::vector<std::string> got = record();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "arg=" + folder + "/DRV.EXE");
    EXPECT_NE(std::find(got.begin(), got.end(), "line=/drawings/a.p21"), got.end());
    EXPECT_EQ(options(), after);
}

// Every way the launch stops short puts back what it switched off, and says why in the log.
TEST_F(DrovakLaunch, EveryFailurePutsTheOptionsBackAndIsLogged) {
    rz::test::ScopedEnvironment env({{"ROROZ_DROVAK_STUB_OUT", out.c_str()}});
    ASSERT_TRUE(std::filesystem::create_directory(folder + "/Folder"));
    rz::test::writeFile(folder + "/Plain", "not a program");
    const std::string program = folder + "/";
    const struct {
        const char* name;
        const char* exe;          // null: no value
        std::string installPath;  // empty: no value
        int priority;
        std::string message;      // empty: nothing logged
    } cases[] = {
        {"no key at all", nullptr, "", PRIORITY_ERROR, ""},
        {"no installation folder", "Drovak9.EXE", "", PRIORITY_ERROR,
         std::string("Drovakのインストールパスを取得できませんでした。[") + kInstallKey + "]"},
        {"no such program", "Missing.EXE", folder, PRIORITY_ERROR,
         "Drovakを起動できませんでした。[" + program + "Missing.EXE]"},
        {"a folder", "Folder.EXE", folder, PRIORITY_ERROR, "Drovakを起動できませんでした。[" + program + "Folder.EXE]"},
        {"not executable", "Plain.EXE", folder, PRIORITY_ERROR, "Drovakを起動できませんでした。[" + program + "Plain.EXE]"},
        {"a path out of the folder", "../Drovak9.EXE", folder, PRIORITY_ERROR,
         "Drovakを起動できませんでした。[" + program + "../Drovak9.EXE]"},
        {"a relative folder", nullptr, "relative", PRIORITY_ERROR, "Drovakを起動できませんでした。[relative/Drovak9.EXE]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard<std::mutex> guard(recordLock);
            records.clear();
        }
        RegDeleteKey(HKEY_LOCAL_MACHINE, kInstallKey);
        if (!c.installPath.empty()) writeValue(HKEY_LOCAL_MACHINE, kInstallKey, "InstallPath", c.installPath);
        if (c.exe) writeValue(HKEY_LOCAL_MACHINE, kInstallKey, "Exe", c.exe);
        setOptions(before);
        DrovakLauncher::launchDrovak("/drawings/a.p21", "c", 0);
        EXPECT_EQ(options(), after);
        if (c.message.empty()) {
            EXPECT_TRUE(loggedAt(c.priority).empty());
        } else {
            EXPECT_EQ(loggedAt(c.priority), std::vector<std::string>{c.message});
        }
        EXPECT_TRUE(loggedAt(PRIORITY_WARNING).empty());
        EXPECT_FALSE(rz::test::fileExists(out)) << "started";
    }
}

// A switch that cannot be written stops the launch before anything starts.
TEST_F(DrovakLaunch, ASwitchThatFailsStopsTheLaunch) {
    if (rz::test::runningAsRoot()) GTEST_SKIP() << "file permissions do not stop the superuser";
    rz::test::ScopedEnvironment env({{"ROROZ_DROVAK_STUB_OUT", out.c_str()}});
    // the earlier switches find their values already off, so only the layer template must change
    setOptions({"1", "0", "0", "8", "0"});
    const std::string store = rz::userConfigFolder();
    ASSERT_TRUE(rz::test::setFileMode(store, 0500));
    DrovakLauncher::launchDrovak("/drawings/a.p21", "c", 0);
    rz::test::setFileMode(store, 0700);
    EXPECT_EQ(loggedAt(PRIORITY_WARNING),
              std::vector<std::string>{"CADチェックの設定に失敗しました。[EditReg_LayerTemplateOFF]"});
    EXPECT_EQ(options(), (Options{"1", "0", "0", "8", "0"}));
    EXPECT_FALSE(rz::test::fileExists(out)) << "started";
}

// A program that never gets ready is waited for only as long as the bound; the job file is
// written all the same and nothing is posted.
TEST_F(DrovakLaunch, AProgramWithoutAWindowIsWaitedForOnlyUpToTheBound) {
    rz::test::ScopedEnvironment env(
        {{"ROROZ_DROVAK_STUB_OUT", out.c_str()}, {"ROROZ_DROVAK_STUB_MUTE", "1"}, {"ROROZ_DROVAK_WAIT", "2"}});
    const std::set<std::string> earlier = jobFiles();
    DrovakLauncher::launchDrovak("/drawings/a.p21", "c", 0);
    EXPECT_EQ(options(), after);
    EXPECT_EQ(loggedAt(PRIORITY_WARNING),
              std::vector<std::string>{"Drovakの起動を確認できませんでした。[" + folder + "/Drovak9.EXE]"});
    EXPECT_EQ(jobFiles().size(), earlier.size() + 1);
    EXPECT_EQ(lines(rz::test::readFile(out)), std::vector<std::string>{"arg=" + folder + "/Drovak9.EXE"});
}

#endif  // TARROW_CLIENT_EDITION
