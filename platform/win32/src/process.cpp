#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/text.h>
#include <win32/thread.h>

#include "binaries.h"
#include "kernel.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using rz::isLeadByte;
using rz::detail::kernelLock;

class Process : public rz::detail::Waitable {
public:
    explicit Process(pid_t pid) : pid_(pid) {}

    DWORD id() const { return static_cast<DWORD>(pid_); }

    bool ready(DWORD) override { return finished_; }

    // Runs on the reaper thread. The child is reaped with the kernel lock held, so a pid that
    // TerminateProcess sees unfinished is still this child's.
    void reap() {
        siginfo_t info;
        while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
        }
        {
            std::lock_guard<std::mutex> lock(kernelLock());
            int status = 0;
            pid_t r;
            struct rusage usage = {};
            while ((r = ::wait4(pid_, &status, 0, &usage)) < 0 && errno == EINTR) {
            }
            if (r >= 0) peakBytes_ = static_cast<uint64_t>(usage.ru_maxrss) * 1024u;
            if (r < 0) exitCode_ = 1;
            else if (WIFEXITED(status)) exitCode_ = static_cast<DWORD>(WEXITSTATUS(status));
            else if (killed_) exitCode_ = killCode_;
            else if (WIFSIGNALED(status)) exitCode_ = 128u + static_cast<DWORD>(WTERMSIG(status));
            else exitCode_ = 1;
            finished_ = true;
        }
        rz::detail::kernelChanged();
    }

    DWORD exitCode() {
        std::lock_guard<std::mutex> lock(kernelLock());
        return finished_ ? exitCode_ : STILL_ACTIVE;
    }

    // False while the child runs.
    bool peakBytes(uint64_t& bytes) {
        std::lock_guard<std::mutex> lock(kernelLock());
        bytes = peakBytes_;
        return finished_;
    }

    bool terminate(DWORD code) {
        std::lock_guard<std::mutex> lock(kernelLock());
        if (finished_) {
            SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        if (!killed_) killCode_ = code;
        killed_ = true;
        if (::kill(pid_, SIGKILL) != 0 && errno != ESRCH) {
            SetLastError(RzErrnoToWin32(errno));
            return false;
        }
        return true;
    }

private:
    pid_t pid_;
    bool finished_ = false;
    bool killed_ = false;
    DWORD killCode_ = 0;
    DWORD exitCode_ = STILL_ACTIVE;
    uint64_t peakBytes_ = 0;
};

// The child's main thread: signalled together with the process.
class ProcessThread : public rz::detail::Waitable {
public:
    explicit ProcessThread(std::shared_ptr<Process> process) : process_(std::move(process)) {}
    bool ready(DWORD tid) override { return process_->ready(tid); }

private:
    std::shared_ptr<Process> process_;
};

bool isExecutableFile(const std::string& path) {
    struct stat st;
    std::string os = rz::osPath(path);
    return ::stat(os.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(os.c_str(), X_OK) == 0;
}

// The program file for a Windows program name; empty when there is none.
std::string findProgram(const std::string& name, bool searchFolders) {
    std::string file = rz::detail::programFileName(name);
    if (file.empty()) return std::string();
    if (rz::detail::hasFolderPart(file) || !searchFolders) return isExecutableFile(file) ? file : std::string();
    std::vector<std::string> folders{rz::detail::executableFolder(), "."};
    for (std::string& folder : rz::detail::pathFolders()) folders.push_back(std::move(folder));
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        std::string candidate = folder + "/" + file;
        if (isExecutableFile(candidate)) return candidate;
    }
    return std::string();
}

std::vector<std::string> environmentBlock(const char* block) {
    std::vector<std::string> out;
    for (const char* p = block; *p; p += std::char_traits<char>::length(p) + 1) out.push_back(rz::toUtf8(p));
    return out;
}

std::string readOwnCommandLine() {
    std::ifstream f("/proc/self/cmdline", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    size_t start = 0;
    while (start < raw.size()) {
        size_t end = raw.find('\0', start);
        if (end == std::string::npos) end = raw.size();
        args.push_back(rz::programPath(raw.substr(start, end - start)));
        start = end + 1;
    }
    return rz::joinCommandLine(args);
}


// Where a child's standard streams go: with `hidden`, input from and error to /dev/null, output
// to `output` (a new file) or /dev/null.
struct Streams {
    bool hidden = false;
    std::string output;  // OS path
    int secretFd = -1;   // becomes the child's descriptor 3 when set
};

DWORD processId(HANDLE handle);

// Spawns `program` (an existing program path) with `words` as its arguments. `environment` null
// inherits this process's; `osFolder` empty keeps the working folder. Answers the process handle
// (and the thread handle when asked), or null with the last error set.
HANDLE spawnChild(const std::string& program, const std::vector<std::string>& words,
                  std::vector<std::string>* environment, const std::string& osFolder, const Streams* streams,
                  HANDLE* threadHandle) {
    std::vector<std::string> args;
    for (const std::string& w : words) args.push_back(rz::toUtf8(w));
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (environment) {
        for (std::string& e : *environment) envp.push_back(e.data());
        envp.push_back(nullptr);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!osFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, osFolder.c_str());
    if (streams && streams->hidden) {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (streams->output.empty())
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        else
            posix_spawn_file_actions_addopen(&actions, 1, streams->output.c_str(),
                                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    if (streams && streams->secretFd >= 0) posix_spawn_file_actions_adddup2(&actions, streams->secretFd, 3);
    // The child starts with default signal handling and nothing blocked, whatever this process set.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    std::string file = rz::osPath(program);
    int rc = posix_spawn(&pid, file.c_str(), &actions, &attr, argv.data(), environment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        SetLastError(rc == ENOEXEC ? ERROR_BAD_FORMAT : rc == EEXIST ? ERROR_FILE_EXISTS : RzErrnoToWin32(rc));
        return nullptr;
    }

    auto process = std::make_shared<Process>(pid);
    std::thread([process] { process->reap(); }).detach();
    if (threadHandle) *threadHandle = rz::registerHandle(std::make_shared<ProcessThread>(process));
    return rz::registerHandle(process);
}

DWORD processId(HANDLE handle) {
    auto process = rz::handleObjectAs<Process>(handle);
    return process ? process->id() : 0;
}

}  // namespace

DWORD rz::detail::processIdOf(HANDLE process) { return processId(process); }

namespace rz {

std::vector<std::string> splitCommandLine(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0, n = line.size();
    auto blank = [&](size_t k) { return k < n && (line[k] == ' ' || line[k] == '\t'); };
    while (blank(i)) ++i;
    if (i >= n) return words;

    // The program name: quotes group, backslashes are plain characters.
    std::string word;
    bool quoted = false;
    while (i < n && (quoted || !blank(i))) {
        char c = line[i];
        if (c == '"') {
            quoted = !quoted;
            ++i;
            continue;
        }
        word += c;
        if (isLeadByte(static_cast<unsigned char>(c)) && i + 1 < n) word += line[++i];
        ++i;
    }
    words.push_back(word);

    for (;;) {
        while (blank(i)) ++i;
        if (i >= n) break;
        word.clear();
        quoted = false;
        for (;;) {
            size_t slashes = 0;
            while (i < n && line[i] == '\\') {
                ++slashes;
                ++i;
            }
            bool copy = true;
            if (i < n && line[i] == '"') {
                if (slashes % 2 == 0) {
                    if (quoted && i + 1 < n && line[i + 1] == '"') {
                        ++i;  // "" inside quotes: one literal quote, still quoted
                    } else {
                        copy = false;
                        quoted = !quoted;
                    }
                }
                slashes /= 2;
            }
            word.append(slashes, '\\');
            if (i >= n || (!quoted && blank(i))) break;
            if (copy) {
                word += line[i];
                if (isLeadByte(static_cast<unsigned char>(line[i])) && i + 1 < n) word += line[++i];
            }
            ++i;
        }
        words.push_back(word);
    }
    return words;
}

std::string joinCommandLine(const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t a = 0; a < arguments.size(); ++a) {
        const std::string& arg = arguments[a];
        if (a > 0) out += ' ';
        bool needsQuotes = arg.empty() || arg.find_first_of(" \t") != std::string::npos;
        if (a == 0) {
            // The program name cannot escape anything; quotes only group.
            if (needsQuotes) out += '"' + arg + '"';
            else out += arg;
            continue;
        }
        if (!needsQuotes && arg.find('"') == std::string::npos) {
            out += arg;
            continue;
        }
        out += '"';
        size_t slashes = 0;
        for (size_t i = 0; i < arg.size(); ++i) {
            char c = arg[i];
            if (c == '\\') {
                ++slashes;
                continue;
            }
            if (c == '"') {
                out.append(2 * slashes + 1, '\\');
            } else {
                out.append(slashes, '\\');
            }
            slashes = 0;
            out += c;
            if (isLeadByte(static_cast<unsigned char>(c)) && i + 1 < arg.size()) out += arg[++i];
        }
        out.append(2 * slashes, '\\');
        out += '"';
    }
    return out;
}

}  // namespace rz

BOOL CreateProcess(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                   DWORD, LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFO,
                   LPPROCESS_INFORMATION info) {
    if (!info || ((!applicationName || !*applicationName) && (!commandLine || !*commandLine))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<std::string> words = commandLine ? rz::splitCommandLine(commandLine) : std::vector<std::string>();
    std::string program;
    if (applicationName && *applicationName) {
        // As on Windows, an application name is not searched for.
        program = findProgram(applicationName, false);
        if (words.empty()) words.push_back(applicationName);
    } else {
        program = words.empty() ? std::string() : findProgram(words[0], true);
    }
    if (program.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    std::string folder;
    if (currentDirectory && *currentDirectory) {
        folder = rz::osPath(rz::normaliseSeparators(currentDirectory));
        struct stat st;
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            SetLastError(ERROR_DIRECTORY);
            return FALSE;
        }
    }

    std::vector<std::string> env;
    if (environment) {
        env = environmentBlock(static_cast<const char*>(environment));
    } else {
        for (char** e = environ; *e; ++e) env.push_back(*e);
    }
    // a program of ours registers its windows with us on this socket
    const std::string socket = rz::win::starterSocketForChildren();
    const std::string variable = std::string(rz::win::starterSocketVariable()) + "=";
    env.erase(std::remove_if(env.begin(), env.end(),
                             [&variable](const std::string& e) { return e.compare(0, variable.size(), variable) == 0; }),
              env.end());
    if (!socket.empty()) env.push_back(variable + rz::osPath(socket));
    HANDLE hThread = nullptr;
    HANDLE hProcess = spawnChild(program, words, &env, folder, nullptr, &hThread);
    if (!hProcess) return FALSE;
    std::weak_ptr<Process> started = rz::handleObjectAs<Process>(hProcess);
    rz::win::noteStartedChild(processId(hProcess), [started] {
        auto process = started.lock();
        return process && process->exitCode() == STILL_ACTIVE;
    });
    info->hProcess = hProcess;
    info->hThread = hThread;
    info->dwProcessId = processId(hProcess);
    info->dwThreadId = info->dwProcessId;
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

namespace rz {

namespace {

// The program that `arguments[0]` names with a folder part (never searched for); empty with the
// last error set when there is none.
std::string namedProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments[0].empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::string();
    }
    std::string program = rz::detail::hasFolderPart(arguments[0]) ? findProgram(arguments[0], false) : std::string();
    if (program.empty()) SetLastError(ERROR_FILE_NOT_FOUND);
    return program;
}

}  // namespace

HANDLE startHiddenProgram(const std::vector<std::string>& arguments, const std::string& outputFile) {
    const std::string program = namedProgram(arguments);
    if (program.empty()) return nullptr;
    Streams streams;
    streams.hidden = true;
    if (!outputFile.empty()) streams.output = rz::osPath(rz::normaliseSeparators(outputFile));
    HANDLE process = spawnChild(program, arguments, nullptr, std::string(), &streams, nullptr);
    if (process) SetLastError(ERROR_SUCCESS);
    return process;
}

HANDLE startProgramWithSecret(const std::vector<std::string>& arguments, const std::string& secret) {
    if (secret.size() > kSecretLimit) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::string program = namedProgram(arguments);
    if (program.empty()) return nullptr;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        SetLastError(RzErrnoToWin32(errno));
        return nullptr;
    }
    // Above 3, so that the child's dup2 onto 3 always makes a fresh descriptor without close-on-exec.
    const int readEnd = ::fcntl(ends[0], F_DUPFD_CLOEXEC, 10);
    ::close(ends[0]);
    Streams streams;
    streams.secretFd = readEnd;
    HANDLE process = readEnd >= 0 ? spawnChild(program, arguments, nullptr, std::string(), &streams, nullptr) : nullptr;
    // The whole secret fits the pipe's buffer: written at once, then the end of it. Our read end
    // stays open until then, so a child that ended early never makes the write raise SIGPIPE.
    for (size_t done = 0; process != nullptr && done < secret.size();) {
        const ssize_t n = ::write(ends[1], secret.data() + done, secret.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(ends[1]);
    if (readEnd >= 0) ::close(readEnd);
    if (process) SetLastError(ERROR_SUCCESS);
    return process;
}

}  // namespace rz

BOOL GetExitCodeProcess(HANDLE handle, LPDWORD exitCode) {
    auto process = rz::handleObjectAs<Process>(handle);
    if (!process) return FALSE;
    if (!exitCode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *exitCode = process->exitCode();
    return TRUE;
}

BOOL GetProcessMemoryInfo(HANDLE handle, PROCESS_MEMORY_COUNTERS* counters, DWORD size) {
    auto process = rz::handleObjectAs<Process>(handle);
    if (!process) return FALSE;
    if (counters == nullptr || size < sizeof(PROCESS_MEMORY_COUNTERS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    uint64_t peak = 0;
    if (!process->peakBytes(peak)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *counters = PROCESS_MEMORY_COUNTERS();
    counters->cb = sizeof(PROCESS_MEMORY_COUNTERS);
    counters->PeakWorkingSetSize = static_cast<size_t>(peak);
    return TRUE;
}

BOOL TerminateProcess(HANDLE handle, UINT exitCode) {
    auto process = rz::handleObjectAs<Process>(handle);
    if (!process) return FALSE;
    return process->terminate(exitCode) ? TRUE : FALSE;
}

LPSTR GetCommandLine() {
    static std::string* line = new std::string(readOwnCommandLine());
    return line->data();
}
