// The program as the user starts it, run headless in fixture application folders: the product's
// start on a master that names a small recording extension, the single instance, the window
// position across runs, the other program's setting, and the start-up failures with their boxes.
#include <testkit/testkit.h>

#include "support/FixtureApp.h"

#include <win32/fileapi.h>
#include <win32/handle.h>
#include <win32/process.h>
#include <win32/registry.h>
#include <win32/sync.h>
#include <win32/text.h>
#include <win32/types.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using ombrel::test::copyInto;

const std::string kOtherKey = "Software\\Orvane\\Quibo\\Hexley.ini\\Hexley";

// The application folder that the build laid out, as this program was started with it; the
// tests below point ROROZ_APP_DIR elsewhere for each run.
const std::string& appDir() {
    static const std::string built = [] {
        const char* dir = std::getenv("ROROZ_APP_DIR");
        return std::string(dir ? dir : "");
    }();
    return built;
}

// A copy of the application folder that holds only what these runs need, so the program, the
// core and the extensions all find one another beside it.
class OmbrelProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_app = ombrel::test::makeFixtureApp(appDir(), {std::string(ROROZ_TEST_BINARY_DIR) + "/testmods/OmbrelTestExt.so"});
    }

    void SetUp() override {
        // Each run with its own per-user master and record; the registry is the test's own.
        setenv("ROROZ_APP_DIR", s_app.c_str(), 1);
        setenv("XDG_DATA_HOME", rz::test::makeTempDir("data").c_str(), 1);
        setenv("ROROZ_DEBUG", "1", 1);
        setenv("ROROZ_START_WAIT", "0", 1);
        setenv("ROROZ_CLOSE_AFTER_START", "1", 1);
        record = rz::test::makeTempDir("record") + "/record.txt";
        setenv("OMBREL_TEST_RECORD", record.c_str(), 1);
    }
    void TearDown() override {
        if (appDir().empty()) {
            unsetenv("ROROZ_APP_DIR");
        } else {
            setenv("ROROZ_APP_DIR", appDir().c_str(), 1);
        }
        for (const char* name : {"ROROZ_DEBUG", "ROROZ_START_WAIT", "ROROZ_CLOSE_AFTER_START", "OMBREL_TEST_RECORD"})
            unsetenv(name);
        RegDeleteKey(HKEY_CURRENT_USER, kOtherKey.c_str());
    }

    int run(const std::string& program, const std::vector<std::string>& args, std::string& output) {
        std::vector<std::string> all = {program};
        all.insert(all.end(), args.begin(), args.end());
        return rz::test::runProcess(all, output);
    }
    std::vector<std::string> records() {
        std::vector<std::string> lines;
        const std::string text = rz::test::readFile(record);
        size_t start = 0;
        for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            lines.push_back(text.substr(start, nl - start));
        return lines;
    }
    static std::string savedPosition(const std::string& root) {
        HKEY key = nullptr;
        const std::string path = "Software\\Orvane\\Tamsk\\Rillow\\" + root + "\\Rillow発注者版\\Settings";
        if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
        char data[256] = {};
        DWORD size = sizeof data - 1;
        DWORD type = 0;
        RegQueryValueEx(key, "WindowPos", nullptr, &type, reinterpret_cast<LPBYTE>(data), &size);
        RegCloseKey(key);
        return data;
    }
    static void setValue(HKEY root, const std::string& path, const char* name, DWORD type, const std::string& data) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    static std::string s_app;
    std::string record;
};
std::string OmbrelProgram::s_app;

// Both shells from one source: each starts its own product, and nothing else differs.
TEST_F(OmbrelProgram, StartCommandReachesTheDefaultControllerWithTheFileName) {
    const struct {
        const char* program;
        const char* product;
    } shells[] = {{"Ombrel", "4003"}, {"Ombrel4001", "4001"}};
    for (const auto& shell : shells) {
        SCOPED_TRACE(shell.program);
        // The other program's value is a binary of odd length: it must come back byte for byte.
        const std::string odd("\x01\x00\x7F", 3);
        setValue(HKEY_CURRENT_USER, kOtherKey, "ShowErrorLogCheck", REG_BINARY, odd);
        rz::test::writeFile(record, "");

        std::string output;
        const std::string file = std::string("/media/納品 1/INDEX_D.XML");
        EXPECT_EQ(run(s_app + "/" + shell.program, {rz::toUtf8(file)}, output), 0) << output;
        EXPECT_EQ(output.find("MessageBox"), std::string::npos) << output;
        EXPECT_EQ(records(), (std::vector<std::string>{
                                 std::string("loaded ") + shell.product + " target",
                                 "start " + file,
                                 "setting 1:0",  // the string "0", one byte, while the shell runs
                                 "host 000000",  // the shell sets none of the host flags
                                 "visible 0",    // the shell never shows its frame itself
                                 "update 24577", "command 24577 null",  // a menu command and its update
                                 "update 24578",                        // disabled: not carried out
                             }));

        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kOtherKey.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
        unsigned char data[16];
        DWORD size = sizeof data;
        DWORD type = 0;
        ASSERT_EQ(RegQueryValueEx(key, "ShowErrorLogCheck", nullptr, &type, data, &size), ERROR_SUCCESS);
        RegCloseKey(key);
        EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), odd);
    }
}

TEST_F(OmbrelProgram, WithoutTheDisplayItAsksForItEndsWithOneLine) {
    int code = 0;
    std::string output;
    {
        rz::test::ScopedEnvironment noDisplay({{"ROROZ_DISPLAY", "gtk"}, {"DISPLAY", ":4999"}, {"ROROZ_DEBUG", nullptr}});
        code = run(s_app + "/Ombrel", {}, output);  // no server there
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("\":4999\""), std::string::npos) << output;
    EXPECT_NE(output.find("Cannot open display"), std::string::npos) << output;  // GTK's reason
    EXPECT_TRUE(records().empty());
}

TEST_F(OmbrelProgram, WithoutTheOtherProgramsValueNothingIsWritten) {
    setValue(HKEY_CURRENT_USER, kOtherKey, "Other", REG_SZ, std::string("x", 2));
    std::string output;
    EXPECT_EQ(run(s_app + "/Ombrel", {}, output), 0) << output;
    EXPECT_EQ(records().at(1), "start ") << "no file name: the empty text";
    EXPECT_EQ(records().at(2), "setting none");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kOtherKey.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "ShowErrorLogCheck", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

// One lock for both shells: the editions share the settings store and the temporary folder, so a
// second start of either ends silently while one runs.
TEST_F(OmbrelProgram, SecondCopyEndsAtOnceWhileTheFirstRuns) {
    const struct {
        const char* first;
        const char* second;
    } pairs[] = {{"Ombrel4001", "Ombrel"}, {"Ombrel", "Ombrel4001"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.first) + " then " + pair.second);
        rz::test::writeFile(record, "");
        // The first copy waits its full start time while it holds the instance lock.
        setenv("ROROZ_START_WAIT", "3", 1);
        std::string commandLine = rz::joinCommandLine({s_app + "/" + pair.first, "first.xml"});
        STARTUPINFO startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION first{};
        ASSERT_TRUE(CreateProcess(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &first));
        HANDLE held = nullptr;
        for (int i = 0; i < 500 && held == nullptr; ++i) {
            held = OpenMutex(SYNCHRONIZE, FALSE, "h_RillowOrder_Vesk_PrevInstance");
            if (held == nullptr) Sleep(10);
        }
        ASSERT_NE(held, nullptr) << "the first copy never took its lock";
        CloseHandle(held);

        std::string output;
        EXPECT_EQ(run(s_app + "/" + pair.second, {"second.xml"}, output), 0);
        EXPECT_EQ(output.find("MessageBox"), std::string::npos) << output;
        EXPECT_EQ(output.find("Garnox"), std::string::npos) << "the second copy loads nothing: " << output;

        ASSERT_EQ(WaitForSingleObject(first.hProcess, 60000), WAIT_OBJECT_0);
        DWORD exitCode = 1;
        GetExitCodeProcess(first.hProcess, &exitCode);
        EXPECT_EQ(exitCode, 0u);
        CloseHandle(first.hProcess);
        CloseHandle(first.hThread);
        EXPECT_EQ(records().at(1), "start first.xml") << "only the first copy started the product";
        for (const std::string& line : records()) EXPECT_EQ(line.find("second"), std::string::npos);
    }
}

TEST_F(OmbrelProgram, WindowPositionIsKeptUnderTheProductsRegistryRoot) {
    setValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow", "4003", REG_SZ, std::string("PosTest\0", 8));
    const std::string settings = "Software\\Orvane\\Tamsk\\Rillow\\PosTest\\Rillow発注者版\\Settings";
    std::string output;

    // Saved off the screen to the left: restored at 0 with its width, and saved so when closing.
    setValue(HKEY_CURRENT_USER, settings, "WindowPos", REG_SZ, std::string("0:1:-1:-1:-1:-1:-50:20:750:620\0", 32));
    EXPECT_EQ(run(s_app + "/Ombrel", {}, output), 0) << output;
    EXPECT_EQ(savedPosition("PosTest"), "0:0:-1:-1:-1:-1:0:20:800:620");

    // A malformed one is not applied; the frame keeps the position it was made with.
    setValue(HKEY_CURRENT_USER, settings, "WindowPos", REG_SZ, std::string("12:oops\0", 8));
    EXPECT_EQ(run(s_app + "/Ombrel", {}, output), 0) << output;
    const std::string plain = savedPosition("PosTest");
    EXPECT_NE(plain.find(':'), std::string::npos);
    EXPECT_NE(plain, "12:oops");
    EXPECT_EQ(output.find("MessageBox"), std::string::npos) << output;
    RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow");
}

TEST_F(OmbrelProgram, StartUpFailuresShowTheirMessageAndEndTheProgram) {
    const std::string failed = rz::toUtf8(std::string("ライブラリの初期化に失敗しました。"));
    const std::string noTarget = rz::toUtf8(std::string("コマンドターゲットの初期化に失敗しました。"));
    struct Case {
        const char* name;
        const char* garnox;  // folder of the stand-in, none: no framework library at all
        std::string expected;
    } cases[] = {
        {"missing framework library", nullptr,
         rz::toUtf8(std::string("Garnox.dllファイルのロードに失敗しました。\n")) +
             rz::toUtf8(RzSystemErrorText(ERROR_MOD_NOT_FOUND))},
        {"Initialize throws a standard exception", "throws_std",
         failed + "\n" + rz::toUtf8(std::string("マスタ環境の整備に失敗しました。\nテスト"))},
        {"Initialize throws something else", "throws_other", failed + "\n -> "},
        {"no Initialize", "no_initialize", failed + "\n -> "},
        {"no command target", "no_target", noTarget},
        {"no GetCommandTarget", "no_target_export", noTarget},
    };
    for (const Case& c : cases) {
        const std::string app = rz::test::makeTempDir("fake");
        for (const char* file : {"Ombrel", "RzWin32.so", "RzMfc.so"}) copyInto(appDir() + "/" + file, app, file);
        if (c.garnox)
            copyInto(std::string(ROROZ_TEST_BINARY_DIR) + "/testmods/" + c.garnox + "/Garnox.so", app, "Garnox.so");
        std::string output;
        EXPECT_EQ(run(app + "/Ombrel", {"x.xml"}, output), 1) << c.name << "\n" << output;
        const std::string box = "MessageBox [" + rz::toUtf8(std::string("Rillow発注者版")) + "] " + c.expected;
        EXPECT_NE(output.find(box), std::string::npos) << c.name << "\nexpected: " << box << "\n" << output;
        EXPECT_EQ(output.find("MessageBox", output.find("MessageBox") + 1), std::string::npos) << "one box";
        EXPECT_TRUE(records().empty()) << c.name;
    }
}

}  // namespace

namespace {

// The shipped product of the built application folder, headless, with its per-user folders of
// the test's own: each shell loads its own edition's user interface only, and a configuration that
// names the other edition's library stops the start-up, the copy left as it is.
class OmbrelEditions : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string home = rz::test::makeTempDir("home");
        data = home + "/.local/share";
        roots.reset();  // the roots of the case before go first
        roots = std::make_unique<rz::test::ScopedEnvironment>(std::initializer_list<std::pair<std::string, const char*>>{
            {"HOME", home.c_str()},
            {"XDG_CONFIG_HOME", (home + "/.config").c_str()},
            {"XDG_DATA_HOME", data.c_str()},
            {"TMPDIR", rz::test::makeTempDir("tmp").c_str()},
            {"ROROZ_DEBUG", "1"},
            {"ROROZ_START_WAIT", "0"},
            {"ROROZ_CLOSE_AFTER_START", "1"}});
    }
    int run(const char* shell, std::string& output) {
        std::string out;
        const int status = rz::test::runProcess({appDir() + "/" + shell}, out, output);
        output = out + output;
        return status;
    }
    // The per-user master of the product as a start leaves it, its ROROZ.XML naming another user
    // interface: every "from" replaced by "to" (the library, its managers and its resources), or,
    // with `listed`, the library element "to" listed after "from".
    std::string staleConfig(const std::string& product, const std::string& from, const std::string& to, bool listed) {
        namespace fs = std::filesystem;
        const std::string user = data + "/ROROZ/" + product;
        fs::create_directories(data + "/ROROZ");
        fs::copy(appDir() + "/Master/" + product, user, fs::copy_options::recursive);
        std::string text = rz::test::readFile(user + "/ROROZ.XML");
        if (listed) {
            const std::string library = "<library>" + from + "</library>";
            text.insert(text.find(library) + library.size(), "\r\n  <library>" + to + "</library>");
        } else {
            for (size_t at = text.find("\"" + from); at != std::string::npos; at = text.find("\"" + from, at + to.size()))
                text.replace(at + 1, from.size(), to);
            for (size_t at = text.find(">" + from); at != std::string::npos; at = text.find(">" + from, at + to.size()))
                text.replace(at + 1, from.size(), to);
        }
        rz::test::writeFile(user + "/ROROZ.XML", text);
        return user;
    }

    std::string data;
    std::unique_ptr<rz::test::ScopedEnvironment> roots;
};

TEST_F(OmbrelEditions, EachShellLoadsItsOwnEditionsUserInterface) {
    const struct {
        const char* shell;
        const char* loaded;
        std::vector<const char*> absent;
    } cases[] = {
        {"Ombrel", "VeskTarrow.DLL Initializing!", {"\nTarrow.DLL Initializing!"}},
        {"Ombrel4001", "\nTarrow.DLL Initializing!", {"VeskTarrow.DLL Initializing!", "VeskMoldo.DLL Initializing!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shell);
        SetUp();
        std::string output;
        EXPECT_EQ(run(c.shell, output), 0) << output;
        EXPECT_NE(output.find(c.loaded), std::string::npos) << output;
        for (const char* line : c.absent) EXPECT_EQ(output.find(line), std::string::npos) << line;
    }
}

TEST_F(OmbrelEditions, TheOtherEditionsLibraryStopsTheStartUp) {
    const std::string failed = rz::toUtf8(std::string("ライブラリの初期化に失敗しました。\nマスタ環境の整備に失敗しました。"));
    struct Case {
        const char* name;
        const char* shell;
        const char* product;
        std::string from, to;
        bool listed;
        std::string box;  // what the box says after the first line of 61237
        std::string logged;
    } cases[] = {
        {"a stale client configuration naming the general library", "Ombrel", "4003", "VeskTarrow.dll", "Tarrow.dll",
         false, rz::toUtf8(std::string("拡張ライブラリのロードに失敗しました。")),
         "Tarrow.dllは製品4003の版のライブラリではありません。"},
        {"the general configuration naming the client library", "Ombrel4001", "4001", "Tarrow.dll", "VeskTarrow.dll",
         false, rz::toUtf8(std::string("拡張ライブラリのロードに失敗しました。")),
         "VeskTarrow.dllは製品4001の版のライブラリではありません。"},
        {"both editions listed", "Ombrel", "4003", "VeskTarrow.dll", "Tarrow.dll", true,
         "/EXTENSION/Tarrow.so" + rz::toUtf8(std::string("をロードできませんでした。\n")) +
             rz::toUtf8(RzSystemErrorText(ERROR_DLL_INIT_FAILED)),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::string user = staleConfig(c.product, c.from, c.to, c.listed);
        const std::string config = rz::test::readFile(user + "/ROROZ.XML");
        std::string output;
        EXPECT_EQ(run(c.shell, output), 1) << output;
        EXPECT_NE(output.find(failed), std::string::npos) << output;
        EXPECT_NE(output.find(c.box), std::string::npos) << output;
        if (!c.logged.empty()) {
            EXPECT_NE(rz::test::readFile(user + "/Roroz.log").find(c.logged), std::string::npos);
        }
        EXPECT_EQ(rz::test::readFile(user + "/ROROZ.XML"), config) << "the copy is kept as it was";
    }
}

}  // namespace
