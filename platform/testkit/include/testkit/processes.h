// Processes for tests that start, hold and end programs (the kill tests, a converter held
// mid-page): the system calls stay in the kit, the tests see process ids and plain results.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace rz::test {

// This process's id and its user's id.
int processId();
int userId();

// This process's environment, "NAME=value" each.
std::vector<std::string> processEnvironment();

// A program started from an argument vector (never through a shell) with the environment given
// whole ("NAME=value" texts), its standard output and error into `outputFile` (inherited when
// empty). One that is still running when the object goes is killed and waited for.
class StartedProgram {
public:
    StartedProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                   const std::string& outputFile = std::string());
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const { return m_id > 0; }
    int id() const { return m_id; }
    // Waits for the end, without limit; true once it has ended.
    bool wait();
    // Waits at most `timeout`; false when it is still running then.
    bool waitFor(std::chrono::microseconds timeout);
    // Ends it by SIGKILL and waits for it; true when it had not ended before.
    bool kill();

    bool ended() const { return m_ended; }
    // Once ended: whether a SIGKILL ended it, and its exit code (-1 when a signal ended it).
    bool killed() const { return m_killed; }
    int exitCode() const { return m_exitCode; }

private:
    bool reap(bool block);

    int m_id = 0;
    bool m_ended = false;
    bool m_killed = false;
    int m_exitCode = -1;
};

// What became of a process id: no such process, ended but not yet waited for by its parent,
// stopped (by stopProcess), or running.
enum class ProcessState { Gone, Ended, Stopped, Running };
ProcessState processState(int id);

// The running children of this process whose program file is named `programName` ("Morphex").
std::vector<int> childProcesses(const std::string& programName);

// Ends every running child of this process whose program file is named `programName`, with all the
// processes it started in turn (each held by SIGSTOP first, so that none starts another meanwhile,
// then SIGKILL), and waits up to `seconds` for them to stop running. Answers the children's ids.
std::vector<int> endChildProcesses(const std::string& programName, int seconds = 10);

// SIGSTOP, SIGCONT and SIGKILL to a process; true when it was sent.
bool stopProcess(int id);
bool continueProcess(int id);
bool killProcess(int id);

// The files mapped into this process (its loaded libraries among them), each once.
std::vector<std::string> mappedFiles();

// A folder held under a shared lock, as a reading that is making a folder in it holds its root;
// released when the object goes.
class SharedFolderLock {
public:
    explicit SharedFolderLock(const std::string& folder);
    ~SharedFolderLock();
    SharedFolderLock(const SharedFolderLock&) = delete;
    SharedFolderLock& operator=(const SharedFolderLock&) = delete;

    bool held() const { return m_held; }

private:
    int m_descriptor = -1;
    bool m_held = false;
};

}  // namespace rz::test
