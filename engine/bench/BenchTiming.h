// Timing helpers of the benchmarks: the seconds a step takes, and a program run to its end.
#pragma once

#include <win32/handle.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

inline double secondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The seconds a program takes; `failed`, when given, tells whether it ended with another status than 0,
// and `peak` its peak memory in bytes.
inline double runProgram(const std::vector<std::string>& arguments, bool* failed = nullptr, size_t* peak = nullptr) {
    return secondsOf([&] {
        HANDLE child = rz::startHiddenProgram(arguments);
        if (child == nullptr) {
            if (failed != nullptr) *failed = true;
            return;
        }
        WaitForSingleObject(child, INFINITE);
        if (peak != nullptr) {
            PROCESS_MEMORY_COUNTERS counters{};
            GetProcessMemoryInfo(child, &counters, sizeof(counters));
            *peak = counters.PeakWorkingSetSize;
        }
        DWORD exitCode = 1;
        GetExitCodeProcess(child, &exitCode);
        CloseHandle(child);
        if (failed != nullptr) *failed = exitCode != 0;
    });
}

}  // namespace bench
