// The Windows command-line rules and starting programs without a shell.
#include "child_process.h"

#include <win32/process.h>
#include <win32/thread.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Words = std::vector<std::string>;

TEST(CommandLine, SplitsByTheWindowsQuotingRules) {
    struct Case {
        const char* name;
        std::string line;
        Words words;
    } cases[] = {
        {"empty", "", {}},
        {"blanks only", "  \t ", {}},
        {"plain words", "prog a b  c", {"prog", "a", "b", "c"}},
        {"tabs separate", "prog\ta\t\tb", {"prog", "a", "b"}},
        {"quoted program with spaces", "\"C:\\Program Files\\x.exe\" -C", {"C:\\Program Files\\x.exe", "-C"}},
        {"program keeps its backslashes before a quote", "\"C:\\dir\\\" a", {"C:\\dir\\", "a"}},
        {"quotes group inside a word", "p a\"b c\"d", {"p", "ab cd"}},
        {"empty quoted argument", "p \"\" x", {"p", "", "x"}},
        {"backslashes alone are literal", "p a\\\\b\\c", {"p", "a\\\\b\\c"}},
        {"escaped quote", "p a\\\"b", {"p", "a\"b"}},
        {"two backslashes then quote", "p \"a\\\\\" b", {"p", "a\\", "b"}},
        {"three backslashes then quote", "p a\\\\\\\"b", {"p", "a\\\"b"}},
        {"doubled quote inside quotes", "p \"a\"\"b\" c", {"p", "a\"b", "c"}},
        {"doubled quote ends no group", "p \"a\"\"b c\"", {"p", "a\"b c"}},
        {"unterminated quote runs to the end", "p \"a b", {"p", "a b"}},
        {"trailing blanks", "p a  ", {"p", "a"}},
        // 表 is 0x95 0x5C in CP932: its second byte is no backslash escaping the quote.
        {"double-byte character before a quote", "p \"表\" x", {"p", "表", "x"}},
        {"double-byte characters in the program name", "\"表示\\a\" b", {"表示\\a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(rz::splitCommandLine(c.line), c.words) << c.name;
}

TEST(CommandLine, JoinedWordsSplitBackUnchanged) {
    const Words cases[] = {
        {"prog"},
        {"C:\\Program Files\\x.exe", "a b", ""},
        {"p", "a\"b", "c\\", "d\\\\\"e", "\\\\server\\share\\"},
        {"p", "tab\there", "end\\ with space\\"},
        {"p", "表", "表 示\\", "\"表\""},
    };
    for (const Words& words : cases) {
        std::string line = rz::joinCommandLine(words);
        EXPECT_EQ(rz::splitCommandLine(line), words) << line;
    }
}

// Arguments that the child must receive exactly.
const Words kChildArguments = {"a b", "c\"d", "e\\", "f\\\\\"g", "", "表示", "-C"};

TEST(ProcessChild, ChecksItsCommandLine) {
    if (!rz::test::isChild("args")) GTEST_SKIP() << "runs only as a child process";
    Words words = rz::splitCommandLine(GetCommandLine());
    int code = 3;
    if (words.size() == kChildArguments.size() + 2 && Words(words.begin() + 2, words.end()) == kChildArguments)
        code = 0;
    if (const char* cwd = std::getenv("RZ_EXPECT_CWD")) {
        char buf[4096];
        if (!::getcwd(buf, sizeof(buf)) || std::string(buf) != cwd) code = 4;
    }
    std::_Exit(code);
}

TEST(ProcessChild, ExitsOrSleeps) {
    if (!rz::test::isChild("exit")) GTEST_SKIP() << "runs only as a child process";
    if (const char* ms = std::getenv("RZ_CHILD_SLEEP"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
    std::_Exit(std::atoi(std::getenv("RZ_CHILD_EXIT")));
}

TEST(ProcessChild, HoldsMemory) {
    if (!rz::test::isChild("memory")) GTEST_SKIP() << "runs only as a child process";
    const size_t size = size_t(64) << 20;
    std::vector<char> block(size);
    for (size_t i = 0; i < size; i += 4096) block[i] = static_cast<char>(i);
    std::_Exit(block[size / 2] == 0 ? 0 : 1);
}

// The peak of a child's memory is known once it has ended.
TEST(Process, PeakMemoryOfAnEndedChild) {
    rz::test::Child child(rz::test::childCommandLine("ProcessChild.HoldsMemory"), {"RZ_CHILD_ROLE=memory"});
    ASSERT_TRUE(child.started) << GetLastError();
    ASSERT_EQ(child.exitCode(), 0u);
    PROCESS_MEMORY_COUNTERS counters{};
    ASSERT_TRUE(GetProcessMemoryInfo(child.info.hProcess, &counters, sizeof(counters)));
    EXPECT_GE(counters.PeakWorkingSetSize, size_t(64) << 20);
    EXPECT_LT(counters.PeakWorkingSetSize, size_t(1) << 30);
    EXPECT_FALSE(GetProcessMemoryInfo(child.info.hProcess, nullptr, sizeof(counters)));
}

TEST(Process, ChildExitCodeAfterWaiting) {
    struct Case {
        const char* name;
        int exit;
    } cases[] = {{"zero", 0}, {"seven", 7}, {"large", 200}};
    for (const Case& c : cases) {
        rz::test::Child child(rz::test::childCommandLine("ProcessChild.ExitsOrSleeps"),
                              {"RZ_CHILD_ROLE=exit", "RZ_CHILD_EXIT=" + std::to_string(c.exit)});
        ASSERT_TRUE(child.started) << c.name << ": " << GetLastError();
        EXPECT_NE(child.info.dwProcessId, 0u);
        EXPECT_EQ(child.exitCode(), static_cast<DWORD>(c.exit)) << c.name;
        EXPECT_EQ(WaitForSingleObject(child.info.hThread, 0), WAIT_OBJECT_0) << c.name;
    }
}

TEST(Process, ArgumentsArriveAsWindowsWouldPassThem) {
    // A bare ".exe" name is our program in the running program's folder.
    std::string exe = rz::test::selfExe();
    std::string bare = exe.substr(exe.rfind('/') + 1) + ".exe";
    Words words = {bare, "--gtest_filter=ProcessChild.ChecksItsCommandLine"};
    words.insert(words.end(), kChildArguments.begin(), kChildArguments.end());
    std::string folder = rz::test::makeTempDir("cwd");
    rz::test::Child child(rz::joinCommandLine(words), {"RZ_CHILD_ROLE=args", "RZ_EXPECT_CWD=" + folder},
                          folder.c_str());
    ASSERT_TRUE(child.started) << GetLastError();
    EXPECT_EQ(child.exitCode(), 0u);
}

TEST(Process, WaitTimesOutThenTerminateSetsTheExitCode) {
    rz::test::Child child(rz::test::childCommandLine("ProcessChild.ExitsOrSleeps"),
                          {"RZ_CHILD_ROLE=exit", "RZ_CHILD_EXIT=0", "RZ_CHILD_SLEEP=30000"});
    ASSERT_TRUE(child.started);
    EXPECT_EQ(WaitForSingleObject(child.info.hProcess, 100), WAIT_TIMEOUT);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(child.info.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);

    EXPECT_TRUE(TerminateProcess(child.info.hProcess, 9));
    EXPECT_EQ(WaitForSingleObject(child.info.hProcess, 10000), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeProcess(child.info.hProcess, &code));
    EXPECT_EQ(code, 9u);
    SetLastError(0);
    EXPECT_FALSE(TerminateProcess(child.info.hProcess, 1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // Reaped: no zombie is left for the pid.
    EXPECT_EQ(::waitpid(static_cast<pid_t>(child.info.dwProcessId), nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(Process, FailuresToStart) {
    std::string exe = rz::test::selfExe();
    struct Case {
        const char* name;
        const char* application;
        std::string line;
        const char* folder;
        DWORD error;
    } cases[] = {
        {"no such program", nullptr, "RzNoSuchProgram.exe a", nullptr, ERROR_FILE_NOT_FOUND},
        {"no such path", nullptr, "/nonexistent/prog", nullptr, ERROR_FILE_NOT_FOUND},
        {"application name is not searched", "sh", "sh -c true", nullptr, ERROR_FILE_NOT_FOUND},
        {"missing working folder", nullptr, exe, "/nonexistent/folder", ERROR_DIRECTORY},
        {"nothing to start", nullptr, "", nullptr, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        PROCESS_INFORMATION info{};
        SetLastError(0);
        BOOL started =
            CreateProcess(c.application, line.data(), nullptr, nullptr, FALSE, 0, nullptr, c.folder, nullptr, &info);
        EXPECT_FALSE(started) << c.name;
        if (started) {
            TerminateProcess(info.hProcess, 1);
            CloseHandle(info.hProcess);
            CloseHandle(info.hThread);
        }
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
}

}  // namespace

namespace {

TEST(HiddenProgram, ArgumentsGoAsTheyAreAndOutputToANewFile) {
    std::string folder = rz::test::makeTempDir("hidden");
    std::string out = folder + "/out.txt";
    // Words a shell would have split, expanded or chained arrive as single arguments.
    HANDLE process = rz::startHiddenProgram({"/bin/echo", "a  b", "$HOME", "x;y&z", "\"q\""}, out);
    ASSERT_NE(process, nullptr) << GetLastError();
    EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
    DWORD code = STILL_ACTIVE;
    EXPECT_TRUE(GetExitCodeProcess(process, &code));
    EXPECT_EQ(code, 0u);
    CloseHandle(process);
    EXPECT_EQ(rz::test::readFile(out), "a  b $HOME x;y&z \"q\"\n");
}

TEST(HiddenProgram, Refusals) {
    std::string folder = rz::test::makeTempDir("hidden");
    rz::test::writeFile(folder + "/taken.txt", "keep");
    ASSERT_EQ(::symlink((folder + "/elsewhere.txt").c_str(), (folder + "/link.txt").c_str()), 0);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string output;
        DWORD error;
    } cases[] = {
        {"nothing to start", {}, "", ERROR_INVALID_PARAMETER},
        {"a bare name is not searched for", {"echo", "x"}, "", ERROR_FILE_NOT_FOUND},
        {"no such program", {folder + "/RzNoSuchProgram.exe"}, "", ERROR_FILE_NOT_FOUND},
        {"output file exists", {"/bin/echo", "x"}, folder + "/taken.txt", ERROR_FILE_EXISTS},
        {"output is a link", {"/bin/echo", "x"}, folder + "/link.txt", ERROR_FILE_EXISTS},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        HANDLE process = rz::startHiddenProgram(c.arguments, c.output);
        EXPECT_EQ(process, nullptr) << c.name;
        if (process) CloseHandle(process);
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
    EXPECT_EQ(rz::test::readFile(folder + "/taken.txt"), "keep");
    EXPECT_FALSE(rz::test::fileExists(folder + "/elsewhere.txt"));
}

}  // namespace
