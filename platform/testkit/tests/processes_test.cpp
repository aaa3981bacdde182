// The kit's process helpers, on children of this test program: the child tests run only when
// started for their role and end as the role asks.
#include <testkit/processes.h>
#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Names the environment variable that picks the child's part. In an ordinary run it is unset and
// the child test skips itself.
const char kRole[] = "TESTKIT_CHILD_ROLE";

std::string role() {
    const char* value = std::getenv(kRole);
    // A std::string must not be built from a null pointer, so an unset variable becomes the empty
    // role.
    return value ? value : "";
}

// The child: "exit" writes a line and ends with TESTKIT_CHILD_CODE, "sleep" waits to be ended.
TEST(TestKitChild, Runs) {
    if (role() == "exit") {
        std::printf("child output\n");
        // _Exit does not flush stdio, and output that goes to a file is buffered, so without this
        // the line would be lost.
        std::fflush(stdout);
        // Ends at once with exactly the wanted code, before the test framework can finish and
        // return its own.
        std::_Exit(std::atoi(std::getenv("TESTKIT_CHILD_CODE")));
    }
    if (role() == "sleep") {
        // Never returns; only a signal ends this child.
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (role() == "parent") {
        // a child of its own, sleeping as well, whose id it writes to TESTKIT_CHILD_CODE's file
        std::vector<std::string> environment = rz::test::processEnvironment();
        environment.push_back(std::string(kRole) + "=sleep");
        auto* below = new rz::test::StartedProgram({rz::test::selfExe(), "--gtest_filter=TestKitChild.Runs"}, environment);
        // Written only once the grandchild's object exists, so a file with content tells the
        // waiting test that there is an id to look at.
        rz::test::writeFile(std::getenv("TESTKIT_CHILD_CODE"), std::to_string(below->id()));
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    GTEST_SKIP() << "runs as a child only";
}

// The filter keeps the child to the one child test; without it, the child would run the whole
// program's tests and start children of its own.
std::vector<std::string> childArgs() { return {rz::test::selfExe(), "--gtest_filter=TestKitChild.Runs"}; }

// `code` serves two roles: for "exit" it is the exit code, for "parent" the path of the file that
// receives the grandchild's id.
std::vector<std::string> childEnvironment(const std::string& what, const std::string& code = "0") {
    std::vector<std::string> variables = rz::test::processEnvironment();
    variables.push_back(std::string(kRole) + "=" + what);
    variables.push_back("TESTKIT_CHILD_CODE=" + code);
    return variables;
}

// Only the last part of the path, which is the form childProcesses and endChildProcesses are given
// below.
std::string programName() { return std::filesystem::path(rz::test::selfExe()).filename().string(); }

TEST(TestKitProcesses, AStartedProgramGetsItsEnvironmentAndItsOutputAndExitCodeComeBack) {
    const std::string output = rz::test::makeTempDir("output") + "/out.txt";
    rz::test::StartedProgram program(childArgs(), childEnvironment("exit", "7"), output);
    ASSERT_TRUE(program.started());
    // Waiting comes first: the exit code and the complete output are there only after the child
    // has ended.
    EXPECT_TRUE(program.wait());
    EXPECT_TRUE(program.ended());
    EXPECT_FALSE(program.killed());
    EXPECT_EQ(program.exitCode(), 7) << "the code the environment gave";
    // Searches instead of comparing the whole file, because the child's test framework prints
    // lines of its own to the same output.
    EXPECT_NE(rz::test::readFile(output).find("child output\n"), std::string::npos) << rz::test::readFile(output);
}

TEST(TestKitProcesses, AProgramThatCannotStartSaysSo) {
    // The temporary folder is new, so nothing named "absent" can be in it. Waiting for or killing
    // a program that never started must report false.
    rz::test::StartedProgram program({rz::test::makeTempDir("none") + "/absent"}, rz::test::processEnvironment());
    EXPECT_FALSE(program.started());
    EXPECT_FALSE(program.wait());
    EXPECT_FALSE(program.kill());
}

TEST(TestKitProcesses, AKilledProgramEndsKilledAndOneLeftRunningIsKilledWithItsObject) {
    // Kept outside the block because the id is needed after the object that owns the process is
    // gone.
    int left = 0;
    {
        rz::test::StartedProgram program(childArgs(), childEnvironment("sleep"));
        ASSERT_TRUE(program.started());
        // One millisecond is far less than the child's endless sleep, so false here means the time
        // ran out.
        EXPECT_FALSE(program.waitFor(std::chrono::microseconds(1000))) << "still sleeping";
        EXPECT_FALSE(program.ended());
        EXPECT_TRUE(program.kill());
        EXPECT_TRUE(program.ended());
        EXPECT_TRUE(program.killed());
        // A child ended by a signal has no exit code of its own; -1 stands for that.
        EXPECT_EQ(program.exitCode(), -1);
        EXPECT_FALSE(program.kill()) << "already ended";

        // Nothing ends this second child explicitly, so its destructor at the end of the block has
        // to.
        rz::test::StartedProgram running(childArgs(), childEnvironment("sleep"));
        ASSERT_TRUE(running.started());
        left = running.id();
    }
    // Gone, not Ended: a process that was killed but not waited for would still have an entry.
    EXPECT_EQ(rz::test::processState(left), rz::test::ProcessState::Gone) << "killed and waited for";
}

TEST(TestKitProcesses, ChildrenAreFoundByTheirProgramAndStopContinueAndKillReachThem) {
    rz::test::StartedProgram program(childArgs(), childEnvironment("sleep"));
    ASSERT_TRUE(program.started());
    EXPECT_TRUE(rz::test::waitFor(
        [&] {
            const std::vector<int> children = rz::test::childProcesses(programName());
            return std::find(children.begin(), children.end(), program.id()) != children.end();
        },
        10))
        << "this process's child by its program's name";
    EXPECT_TRUE(rz::test::childProcesses("NoSuchProgram").empty());

    EXPECT_EQ(rz::test::processState(program.id()), rz::test::ProcessState::Running);
    ASSERT_TRUE(rz::test::stopProcess(program.id()));
    // A signal takes effect some time after it is sent, so each new state is polled for rather
    // than read once.
    EXPECT_TRUE(
        rz::test::waitFor([&] { return rz::test::processState(program.id()) == rz::test::ProcessState::Stopped; }, 10));
    ASSERT_TRUE(rz::test::continueProcess(program.id()));
    EXPECT_TRUE(
        rz::test::waitFor([&] { return rz::test::processState(program.id()) == rz::test::ProcessState::Running; }, 10));
    // Kills by id, past the object, so nobody has collected the child yet. It stays Ended until
    // program.wait() below collects it and the state becomes Gone.
    ASSERT_TRUE(rz::test::killProcess(program.id()));
    EXPECT_TRUE(
        rz::test::waitFor([&] { return rz::test::processState(program.id()) == rz::test::ProcessState::Ended; }, 10))
        << "ended, not yet waited for";
    EXPECT_TRUE(program.wait());
    EXPECT_TRUE(program.killed());
    EXPECT_EQ(rz::test::processState(program.id()), rz::test::ProcessState::Gone);
    EXPECT_FALSE(rz::test::stopProcess(0)) << "never the whole process group";
    EXPECT_FALSE(rz::test::killProcess(-1)) << "never every process";
}

TEST(TestKitProcesses, ChildrenLeftRunningAreEndedWithTheProcessesTheyStarted) {
    const std::string written = rz::test::makeTempDir("below") + "/id";
    rz::test::StartedProgram program(childArgs(), childEnvironment("parent", written));
    ASSERT_TRUE(program.started());
    // The child has to start and then start its own child before the id appears, hence the wait
    // for a file with content.
    ASSERT_TRUE(rz::test::waitFor([&] { return !rz::test::readFile(written).empty(); }, 20)) << "no grandchild";
    const int below = std::atoi(rz::test::readFile(written).c_str());
    ASSERT_EQ(rz::test::processState(below), rz::test::ProcessState::Running);
    EXPECT_TRUE(rz::test::endChildProcesses("NoSuchProgram").empty());
    // Only the direct child is returned, although the process below it is ended as well.
    EXPECT_EQ(rz::test::endChildProcesses(programName()), std::vector<int>{program.id()});
    // Ended and Gone are both accepted: once its parent is dead, another process collects the
    // grandchild, at a time this test does not control.
    EXPECT_NE(rz::test::processState(below), rz::test::ProcessState::Running) << "the grandchild ended too";
    EXPECT_NE(rz::test::processState(below), rz::test::ProcessState::Stopped);
    // The object can still collect its child and learn how it ended after endChildProcesses has
    // done its work.
    EXPECT_TRUE(program.wait());
    EXPECT_TRUE(program.killed());
    EXPECT_TRUE(rz::test::endChildProcesses(programName()).empty()) << "none left";
}

TEST(TestKitProcesses, ThisProcessItsUserItsEnvironmentAndItsMappedFiles) {
    // The kernel resolves /proc/self to the id of the process that reads the link.
    EXPECT_EQ(std::filesystem::read_symlink("/proc/self").string(), std::to_string(rz::test::processId()));
    const std::string file = rz::test::makeTempDir("owner") + "/mine.txt";
    rz::test::writeFile(file, "x");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // A newly created file belongs to the user the process runs as, which gives an independent
    // value to compare with.
    EXPECT_EQ(static_cast<int>(status.st_uid), rz::test::userId());

    rz::test::ScopedEnvironment set({{"TESTKIT_MARK", "marked value"}});
    const std::vector<std::string> environment = rz::test::processEnvironment();
    EXPECT_NE(std::find(environment.begin(), environment.end(), "TESTKIT_MARK=marked value"), environment.end());

    const std::vector<std::string> mapped = rz::test::mappedFiles();
    EXPECT_NE(std::find(mapped.begin(), mapped.end(), rz::test::selfExe()), mapped.end()) << "the program itself";
    // A program is usually mapped in several segments, each with the same path, so the helper has
    // to merge them.
    EXPECT_EQ(std::count(mapped.begin(), mapped.end(), rz::test::selfExe()), 1) << "each once";
}

TEST(TestKitProcesses, ASharedFolderLockKeepsAnExclusiveOneOutUntilItGoes) {
    const std::string folder = rz::test::makeTempDir("locked");
    // flock locks belong to the open file description, so this separate open conflicts with the
    // lock object even within one process.
    const int other = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    {
        rz::test::SharedFolderLock lock(folder);
        ASSERT_TRUE(lock.held());
        // LOCK_NB makes a refused lock return at once; without it this call would wait forever for
        // a lock held by its own thread.
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "held shared";
        EXPECT_EQ(::flock(other, LOCK_SH | LOCK_NB), 0) << "another shared one is fine";
        ::flock(other, LOCK_UN);
    }
    // This descriptor's own shared lock was given up above, so success here depends only on the
    // lock object having let go.
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "released";
    ::close(other);
    EXPECT_FALSE(rz::test::SharedFolderLock(folder + "/absent").held());
}

}  // namespace
