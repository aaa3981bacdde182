#include <testkit/processes.h>
#include <testkit/testkit.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/file.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace rz::test {

int processId() { return static_cast<int>(::getpid()); }

int userId() { return static_cast<int>(::getuid()); }

std::vector<std::string> processEnvironment() {
    std::vector<std::string> variables;
    for (char** e = environ; *e != nullptr; ++e) variables.emplace_back(*e);
    return variables;
}

StartedProgram::StartedProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                               const std::string& outputFile) {
    if (args.empty()) return;
    std::vector<std::string> argStore = args;
    std::vector<std::string> envStore = environment;
    std::vector<char*> argv, envp;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& v : envStore) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!outputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) m_id = static_cast<int>(pid);
}

StartedProgram::~StartedProgram() {
    if (started() && !m_ended) kill();
}

bool StartedProgram::reap(bool block) {
    if (!started() || m_ended) return m_ended;
    int status = 0;
    pid_t done = 0;
    do {
        done = ::waitpid(static_cast<pid_t>(m_id), &status, block ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0) return false;
    m_ended = true;
    if (done < 0) return true;  // not ours to wait for any more: nothing to learn of its end
    m_killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

bool StartedProgram::wait() { return reap(true); }

bool StartedProgram::waitFor(std::chrono::microseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!reap(false)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

bool StartedProgram::kill() {
    if (!started() || reap(false)) return false;
    ::kill(static_cast<pid_t>(m_id), SIGKILL);
    reap(true);
    return true;
}

namespace {

// The fields of /proc/<id>/stat up to the parent: the command is in parentheses and may hold spaces.
bool readStat(int id, std::string& command, char& state, long& parent) {
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const size_t open = line.find('(');
    const size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    command = line.substr(open + 1, close - open - 1);
    std::istringstream rest(line.substr(close + 1));
    return static_cast<bool>(rest >> state >> parent);
}

// `visit(id, command, state, parent)` for every process /proc lists and lets read.
template <typename Visit>
void eachProcess(Visit visit) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const int id = std::stoi(name);
        std::string command;
        char state = 0;
        long parent = 0;
        if (readStat(id, command, state, parent)) visit(id, command, state, parent);
    }
}

}  // namespace

ProcessState processState(int id) {
    std::string command;
    char state = 0;
    long parent = 0;
    if (id <= 0 || !readStat(id, command, state, parent)) return ProcessState::Gone;
    if (state == 'Z' || state == 'X') return ProcessState::Ended;
    return state == 'T' || state == 't' ? ProcessState::Stopped : ProcessState::Running;
}

std::vector<int> childProcesses(const std::string& programName) {
    std::vector<int> found;
    eachProcess([&](int id, const std::string& command, char state, long parent) {
        if (parent == static_cast<long>(::getpid()) && command == programName && state != 'Z') found.push_back(id);
    });
    std::sort(found.begin(), found.end());
    return found;
}

namespace {

// Every process's parent, from /proc.
std::map<int, int> parents() {
    std::map<int, int> found;
    eachProcess([&](int id, const std::string&, char state, long parent) {
        if (state != 'Z') found[id] = static_cast<int>(parent);
    });
    return found;
}

bool running(int id) {
    const ProcessState state = processState(id);
    return state == ProcessState::Running || state == ProcessState::Stopped;
}

}  // namespace

std::vector<int> endChildProcesses(const std::string& programName, int seconds) {
    const std::vector<int> children = childProcesses(programName);
    if (children.empty()) return children;
    // Held first, then every process below them found and held as well, until no new one turns up.
    std::set<int> held;
    for (int child : children) {
        if (::kill(static_cast<pid_t>(child), SIGSTOP) == 0) held.insert(child);
    }
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [id, parent] : parents()) {
            if (held.count(parent) != 0 && held.count(id) == 0 && ::kill(static_cast<pid_t>(id), SIGSTOP) == 0) {
                held.insert(id);
                grown = true;
            }
        }
    }
    for (int id : held) ::kill(static_cast<pid_t>(id), SIGKILL);
    waitFor([&] { return std::none_of(held.begin(), held.end(), running); }, seconds);
    return children;
}

bool stopProcess(int id) { return id > 0 && ::kill(static_cast<pid_t>(id), SIGSTOP) == 0; }

bool continueProcess(int id) { return id > 0 && ::kill(static_cast<pid_t>(id), SIGCONT) == 0; }

bool killProcess(int id) { return id > 0 && ::kill(static_cast<pid_t>(id), SIGKILL) == 0; }

std::vector<std::string> mappedFiles() {
    std::vector<std::string> files;
    std::set<std::string> seen;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string file = line.substr(slash);
        if (seen.insert(file).second) files.push_back(file);
    }
    return files;
}

SharedFolderLock::SharedFolderLock(const std::string& folder) {
    m_descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_held = m_descriptor >= 0 && ::flock(m_descriptor, LOCK_SH) == 0;
}

SharedFolderLock::~SharedFolderLock() {
    if (m_descriptor >= 0) ::close(m_descriptor);  // drops the lock with it
}

}  // namespace rz::test
