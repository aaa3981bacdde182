// Starting this test program again as a child that runs one test: the child tests skip
// themselves unless RZ_CHILD_ROLE is set, and report through their exit code.
#pragma once

#include <testkit/testkit.h>

#include <win32/process.h>
#include <win32/sync.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace rz::test {

// Skips the calling test unless this process is a child started for `role`.
inline bool isChild(const char* role) {
    const char* r = std::getenv("RZ_CHILD_ROLE");
    return r && std::string(r) == role;
}

// An environment block of this process's environment plus `extra` ("NAME=value" texts).
inline std::string environmentWith(const std::vector<std::string>& extra) {
    std::string block;
    for (char** e = environ; *e; ++e) {
        block += *e;
        block += '\0';
    }
    for (const std::string& e : extra) {
        block += e;
        block += '\0';
    }
    block += '\0';
    return block;
}

struct Child {
    PROCESS_INFORMATION info{};
    bool started = false;

    Child(const std::string& commandLine, const std::vector<std::string>& env, const char* folder = nullptr) {
        std::string line = commandLine;
        std::string block = environmentWith(env);
        STARTUPINFO si{};
        si.cb = sizeof(si);
        started = CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, block.data(), folder, &si,
                                &info) != FALSE;
    }
    ~Child() {
        if (!started) return;
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, INFINITE);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The exit code, or STILL_ACTIVE when it did not end within a minute.
    DWORD exitCode() {
        if (WaitForSingleObject(info.hProcess, 60000) != WAIT_OBJECT_0) return STILL_ACTIVE;
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(info.hProcess, &code);
        return code;
    }
};

// The command line that runs one test of this program.
inline std::string childCommandLine(const std::string& test) {
    return joinCommandLine({selfExe(), "--gtest_filter=" + test});
}

}  // namespace rz::test
