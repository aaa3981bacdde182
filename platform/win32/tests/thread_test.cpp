// Threads with Windows handles: suspended start, exit codes, waiting, ExitThread and the limits
// of TerminateThread.
#include <testkit/testkit.h>

#include <win32/sync.h>
#include <win32/thread.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace {

struct Shared {
    std::atomic<bool> ran{false};
    std::atomic<DWORD> tid{0};
    std::atomic<bool> cleanedUp{false};
    std::atomic<bool> afterExit{false};
    HANDLE go = nullptr;
};

DWORD recordAndReturn(LPVOID p) {
    auto* s = static_cast<Shared*>(p);
    s->tid = GetCurrentThreadId();
    s->ran = true;
    return 42;
}

DWORD waitForGo(LPVOID p) {
    auto* s = static_cast<Shared*>(p);
    s->ran = true;
    WaitForSingleObject(s->go, INFINITE);
    return 7;
}

struct Cleanup {
    Shared* s;
    ~Cleanup() { s->cleanedUp = true; }
};

void leaveEarly() { ExitThread(17); }

DWORD exitsEarly(LPVOID p) {
    auto* s = static_cast<Shared*>(p);
    Cleanup cleanup{s};
    leaveEarly();
    s->afterExit = true;
    return 0;
}

unsigned crtStyle(void* p) {
    static_cast<Shared*>(p)->ran = true;
    return 3;
}

void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

DWORD exitCodeOf(HANDLE thread) {
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    return code;
}

TEST(Thread, CreatedSuspendedRunsOnlyAfterResume) {
    Shared s;
    DWORD tid = 0;
    HANDLE h = CreateThread(nullptr, 0, recordAndReturn, &s, CREATE_SUSPENDED, &tid);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(tid, 0u);
    EXPECT_NE(tid, GetCurrentThreadId());
    settle();
    EXPECT_FALSE(s.ran);
    EXPECT_EQ(exitCodeOf(h), STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(h, 20), WAIT_TIMEOUT);

    EXPECT_EQ(ResumeThread(h), 1u);
    EXPECT_EQ(WaitForSingleObject(h, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(s.ran);
    EXPECT_EQ(s.tid, tid);
    EXPECT_EQ(exitCodeOf(h), 42u);
    EXPECT_EQ(ResumeThread(h), 0u);
    CloseHandle(h);
}

TEST(Thread, StillActiveWhileRunningThenItsExitCode) {
    Shared s;
    s.go = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE h = CreateThread(nullptr, 0, waitForGo, &s, 0, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(WaitForSingleObject(h, 50), WAIT_TIMEOUT);
    EXPECT_EQ(exitCodeOf(h), STILL_ACTIVE);
    SetEvent(s.go);
    EXPECT_EQ(WaitForSingleObject(h, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(exitCodeOf(h), 7u);
    EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_OBJECT_0);  // stays signalled
    CloseHandle(h);
    CloseHandle(s.go);
}

TEST(Thread, ExitThreadEndsTheThreadAndUnwindsItsStack) {
    Shared s;
    HANDLE h = CreateThread(nullptr, 0, exitsEarly, &s, 0, nullptr);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(WaitForSingleObject(h, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(exitCodeOf(h), 17u);
    EXPECT_TRUE(s.cleanedUp);
    EXPECT_FALSE(s.afterExit);
    CloseHandle(h);
}

TEST(Thread, TerminateEndsAThreadThatNeverRan) {
    Shared s;
    HANDLE h = CreateThread(nullptr, 0, recordAndReturn, &s, CREATE_SUSPENDED, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(TerminateThread(h, 3));
    EXPECT_EQ(WaitForSingleObject(h, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(exitCodeOf(h), 3u);
    ResumeThread(h);
    settle();
    EXPECT_FALSE(s.ran);
    CloseHandle(h);
}

TEST(Thread, TerminateRefusesARunningThreadWhichRunsOn) {
    Shared s;
    s.go = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE h = CreateThread(nullptr, 0, waitForGo, &s, 0, nullptr);
    ASSERT_NE(h, nullptr);
    while (!s.ran) std::this_thread::yield();
    SetLastError(0);
    EXPECT_FALSE(TerminateThread(h, 3));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(exitCodeOf(h), STILL_ACTIVE);
    SetEvent(s.go);
    EXPECT_EQ(WaitForSingleObject(h, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(exitCodeOf(h), 7u);
    CloseHandle(h);
    CloseHandle(s.go);
}

TEST(Thread, ClosingTheHandleLeavesTheThreadRunning) {
    Shared s;
    s.go = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE h = CreateThread(nullptr, 0, waitForGo, &s, 0, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_FALSE(GetExitCodeThread(h, nullptr));
    SetEvent(s.go);  // the thread still waits on it and ends normally
    settle();
    CloseHandle(s.go);
}

TEST(Thread, BeginThreadExGivesAWaitableHandle) {
    Shared s;
    unsigned tid = 0;
    uintptr_t value = _beginthreadex(nullptr, 0, crtStyle, &s, CREATE_SUSPENDED, &tid);
    ASSERT_NE(value, 0u);
    HANDLE h = reinterpret_cast<HANDLE>(value);
    EXPECT_NE(tid, 0u);
    EXPECT_EQ(ResumeThread(h), 1u);
    EXPECT_EQ(WaitForSingleObject(h, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(exitCodeOf(h), 3u);
    EXPECT_TRUE(s.ran);
    CloseHandle(h);
}

TEST(Thread, PriorityIsANiceValueBesideTheProcesssOwn) {
    Shared s;
    s.go = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE h = CreateThread(nullptr, 0, waitForGo, &s, 0, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetThreadPriority(h), THREAD_PRIORITY_NORMAL);
    ASSERT_TRUE(SetThreadPriority(h, THREAD_PRIORITY_BELOW_NORMAL));
    EXPECT_EQ(GetThreadPriority(h), THREAD_PRIORITY_BELOW_NORMAL);
    EXPECT_FALSE(SetThreadPriority(h, 7)) << "no such priority";
    if (::geteuid() != 0) {
        EXPECT_FALSE(SetThreadPriority(h, THREAD_PRIORITY_HIGHEST)) << "raising it needs a privilege";
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    }
    SetEvent(s.go);
    EXPECT_EQ(WaitForSingleObject(h, 5000), WAIT_OBJECT_0);
    EXPECT_FALSE(SetThreadPriority(h, THREAD_PRIORITY_NORMAL)) << "it has ended";
    EXPECT_EQ(GetThreadPriority(h), THREAD_PRIORITY_ERROR_RETURN);
    CloseHandle(h);
    CloseHandle(s.go);
}

TEST(Thread, IdsOfThisThreadAndProcess) {
    EXPECT_EQ(GetCurrentProcessId(), static_cast<DWORD>(::getpid()));
    DWORD other = 0;
    std::thread([&] { other = GetCurrentThreadId(); }).join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, GetCurrentThreadId());
    EXPECT_EQ(GetCurrentThreadId(), GetCurrentThreadId());
}

}  // namespace
