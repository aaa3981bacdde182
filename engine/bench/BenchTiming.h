// Timing helpers of the benchmarks: the seconds a step takes, and a program run to its end.
#pragma once

#include <win32/fileapi.h>
#include <win32/handle.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// The resource timer (GNU time) that reports a program's peak memory.
#ifndef TIME_PROGRAM
#define TIME_PROGRAM "/usr/bin/time"
#endif

namespace bench {

inline double secondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The seconds a program takes; `failed`, when given, tells whether it ended with another status than 0.
inline double runProgram(const std::vector<std::string>& arguments, bool* failed = nullptr) {
    return secondsOf([&] {
        HANDLE child = rz::startHiddenProgram(arguments);
        if (child == nullptr) {
            if (failed != nullptr) *failed = true;
            return;
        }
        WaitForSingleObject(child, INFINITE);
        DWORD exitCode = 1;
        GetExitCodeProcess(child, &exitCode);
        CloseHandle(child);
        if (failed != nullptr) *failed = exitCode != 0;
    });
}

// A program's command line run under the resource timer, which writes the program's own peak
// memory (KiB) to `peakFile`. The peak that this process sees for a child it starts itself is at
// least this process's own peak so far (the child begins in this process's memory), so a small
// child started after a large one would show the large one's figure: the timer, a small process,
// starts the program afresh and reports its peak alone.
inline std::vector<std::string> underPeakTimer(const std::string& peakFile, const std::vector<std::string>& arguments) {
    std::vector<std::string> timed = {TIME_PROGRAM, "-f", "%M", "-o", rz::osPath(peakFile)};
    timed.insert(timed.end(), arguments.begin(), arguments.end());
    return timed;
}

// The peak memory in bytes that the timer wrote to `peakFile`; 0 when it wrote none.
inline size_t peakOfTimer(const std::string& peakFile) {
    std::string text;
    if (!rz::readWholeFile(peakFile, text)) return 0;
    // the last line holds the figure; a line before it tells of a status other than 0
    const size_t end = text.find_last_not_of("\r\n");
    if (end == std::string::npos) return 0;
    const size_t start = text.find_last_of('\n', end);
    return static_cast<size_t>(
               std::strtoull(text.c_str() + (start == std::string::npos ? 0 : start + 1), nullptr, 10)) *
           1024u;
}

// A program run once, untimed, for its own peak memory in bytes (0 when it could not be measured);
// `peakFile` receives the timer's figure.
inline size_t peakOfProgram(const std::string& peakFile, const std::vector<std::string>& arguments) {
    bool failed = false;
    runProgram(underPeakTimer(peakFile, arguments), &failed);
    return failed ? 0 : peakOfTimer(peakFile);
}

}  // namespace bench
