// Events, mutexes (in-process and named across processes), waits, critical sections and
// interlocked operations.
#include "child_process.h"

#include <win32/sync.h>
#include <win32/thread.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// A small owned handle, so a failing assertion does not leak it.
struct Handle {
    // A test that closes the handle itself sets this to null, so the destructor does not close it
    // a second time.
    HANDLE h;
    explicit Handle(HANDLE handle) : h(handle) {}
    ~Handle() {
        if (h) CloseHandle(h);
    }
    // A copy would close the same handle twice.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

// Starts `count` threads that each wait for `event` once; answers how many got through within
// `ms` milliseconds after the returned function is called.
struct Waiters {
    // Atomic because the waiting threads raise it while the test reads it.
    std::atomic<int> passed{0};
    std::vector<std::thread> threads;
    Waiters(HANDLE event, int count) {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([this, event] {
                // The 2000 ms limit lets a waiter that is never released give up, so the join in
                // the destructor still ends and the test fails on its count instead of hanging.
                if (WaitForSingleObject(event, 2000) == WAIT_OBJECT_0) ++passed;
            });
    }
    ~Waiters() {
        // The threads use this object through their captured pointer, so they must all end before
        // its members go. Tests place it in an inner block so that the checks after the block run
        // once every waiter is done.
        for (auto& t : threads) t.join();
    }
};

// Gives other threads time to reach their wait or to react to a signal. It is far below the
// waiters' 2000 ms, so a waiter does not give up during the pauses.
void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

TEST(Event, AutoResetReleasesOneWaiterPerSignal) {
    Handle event(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    ASSERT_NE(event.h, nullptr);
    {
        Waiters waiters(event.h, 2);
        settle();
        EXPECT_EQ(waiters.passed, 0);
        SetEvent(event.h);
        settle();
        EXPECT_EQ(waiters.passed, 1);
        // No pause is needed here: the end of the block joins both threads, so the second waiter
        // has taken this signal before the event is checked again.
        SetEvent(event.h);
    }
    // Consumed by the second waiter: the event is reset again.
    EXPECT_EQ(WaitForSingleObject(event.h, 0), WAIT_TIMEOUT);
}

TEST(Event, ManualResetReleasesEveryWaiterAndStaysSet) {
    Handle event(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    {
        Waiters waiters(event.h, 3);
        settle();
        SetEvent(event.h);
        settle();
        EXPECT_EQ(waiters.passed, 3);
    }
    EXPECT_EQ(WaitForSingleObject(event.h, 0), WAIT_OBJECT_0);
    ResetEvent(event.h);
    EXPECT_EQ(WaitForSingleObject(event.h, 0), WAIT_TIMEOUT);
}

TEST(Event, InitialStateAndTimeout) {
    struct Case {
        const char* name;
        BOOL manual, initial;
        DWORD first, second;
    } cases[] = {
        {"auto, set", FALSE, TRUE, WAIT_OBJECT_0, WAIT_TIMEOUT},
        {"manual, set", TRUE, TRUE, WAIT_OBJECT_0, WAIT_OBJECT_0},
        {"auto, clear", FALSE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT},
        {"manual, clear", TRUE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT},
    };
    for (const Case& c : cases) {
        Handle event(CreateEvent(nullptr, c.manual, c.initial, nullptr));
        // The first wait can change what the second sees: an auto-reset event created set answers
        // WAIT_OBJECT_0 once, which clears it, and then times out. The manual one answers
        // WAIT_OBJECT_0 twice.
        EXPECT_EQ(WaitForSingleObject(event.h, 0), c.first) << c.name;
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(WaitForSingleObject(event.h, 50), c.second) << c.name;
        if (c.second == WAIT_TIMEOUT) {
            // Only a lower bound is checked, since a busy machine may well take longer than 50 ms.
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50)) << c.name;
        }
    }
}

TEST(Event, NamedEventsAreSharedWithinTheProcess) {
    Handle first(CreateEvent(nullptr, TRUE, FALSE, "rz-test-shared"));
    ASSERT_NE(first.h, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    // Asks for the opposite of the first call, auto reset and set, so the checks below can tell
    // whether those arguments were ignored.
    Handle second(CreateEvent(nullptr, FALSE, TRUE, "rz-test-shared"));
    ASSERT_NE(second.h, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_NE(first.h, second.h);
    // The second call's arguments do not change the existing event.
    EXPECT_EQ(WaitForSingleObject(second.h, 0), WAIT_TIMEOUT);
    Handle opened(OpenEvent(EVENT_ALL_ACCESS, FALSE, "rz-test-shared"));
    ASSERT_NE(opened.h, nullptr);
    SetEvent(opened.h);
    EXPECT_EQ(WaitForSingleObject(first.h, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(second.h, 0), WAIT_OBJECT_0);  // manual reset: still set

    // One name space for events and mutexes.
    SetLastError(0);
    EXPECT_EQ(CreateMutex(nullptr, FALSE, "rz-test-shared"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(Event, NameIsGoneWithTheLastHandle) {
    HANDLE h = CreateEvent(nullptr, TRUE, TRUE, "rz-test-transient");
    ASSERT_NE(h, nullptr);
    CloseHandle(h);
    SetLastError(0);
    EXPECT_EQ(OpenEvent(EVENT_ALL_ACCESS, FALSE, "rz-test-transient"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // The old event was created set and this one clear, so the timeout below shows that no state
    // of the old one survived.
    Handle fresh(CreateEvent(nullptr, TRUE, FALSE, "rz-test-transient"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(WaitForSingleObject(fresh.h, 0), WAIT_TIMEOUT);
}

TEST(Wait, AnyAnswersTheFirstSignalledAndAllWaitsForEvery) {
    Handle a(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    Handle b(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    HANDLE both[] = {a.h, b.h};
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 20), WAIT_TIMEOUT);
    SetEvent(b.h);
    // The answer carries the index in the array: b stands at 1. This wait also resets b, which
    // leaves both events clear.
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);

    // Wait-all takes nothing until every object is ready.
    SetEvent(a.h);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 20), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(a.h, 0), WAIT_OBJECT_0);  // still set after the failed wait-all
    // Needed again because the check above consumed the signal.
    SetEvent(a.h);
    std::thread later([&] {
        settle();
        SetEvent(b.h);
    });
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 5000), WAIT_OBJECT_0);
    later.join();
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT);  // both consumed
}

TEST(Wait, BadHandlesFail) {
    HANDLE h = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    EXPECT_TRUE(CloseHandle(h));
    SetLastError(0);
    EXPECT_FALSE(CloseHandle(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    // No handle is created after the close, so the stale value cannot have been given to a new
    // object and must be refused.
    EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(SetEvent(nullptr));
    EXPECT_EQ(WaitForMultipleObjects(0, nullptr, FALSE, 0), WAIT_FAILED);
}

TEST(Mutex, OwnedRecursivelyByOneThread) {
    Handle mutex(CreateMutex(nullptr, TRUE, nullptr));
    ASSERT_NE(mutex.h, nullptr);
    // The mutex was created owned, so this wait makes two levels, and two releases are needed
    // before another thread can take it.
    EXPECT_EQ(WaitForSingleObject(mutex.h, 0), WAIT_OBJECT_0);  // second level
    // Ownership belongs to a thread, so each try runs on a new one. It releases what it got before
    // ending, as it would otherwise leave the mutex abandoned; the join makes reading r free of a
    // race.
    auto otherTakes = [&](DWORD ms) {
        DWORD r = 0;
        std::thread([&] {
            r = WaitForSingleObject(mutex.h, ms);
            if (r == WAIT_OBJECT_0) ReleaseMutex(mutex.h);
        }).join();
        return r;
    };
    EXPECT_EQ(otherTakes(20), WAIT_TIMEOUT);
    EXPECT_TRUE(ReleaseMutex(mutex.h));
    EXPECT_EQ(otherTakes(20), WAIT_TIMEOUT);
    EXPECT_TRUE(ReleaseMutex(mutex.h));
    EXPECT_EQ(otherTakes(20), WAIT_OBJECT_0);
    SetLastError(0);
    EXPECT_FALSE(ReleaseMutex(mutex.h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
}

TEST(Mutex, WaiterGetsItWhenTheOwnerReleases) {
    Handle mutex(CreateMutex(nullptr, TRUE, nullptr));
    std::atomic<bool> got{false};
    std::thread waiter([&] {
        if (WaitForSingleObject(mutex.h, 5000) == WAIT_OBJECT_0) {
            got = true;
            ReleaseMutex(mutex.h);
        }
    });
    settle();
    EXPECT_FALSE(got);
    ReleaseMutex(mutex.h);
    waiter.join();
    EXPECT_TRUE(got);
}

// Child side of the cross-process test: tries the named mutex and reports what it saw.
//   10: it got the mutex; 20: it exists (held elsewhere) and stays out of reach; 30: anything else.
TEST(MutexChild, TriesTheNamedMutex) {
    if (!rz::test::isChild("mutex")) GTEST_SKIP() << "runs only as a child process";
    const char* name = std::getenv("RZ_MUTEX_NAME");
    // Opened before the create call below, so it is non-null only if the mutex already existed
    // somewhere else.
    HANDLE opened = OpenMutex(MUTEX_ALL_ACCESS, FALSE, name);
    HANDLE h = CreateMutex(nullptr, TRUE, name);
    // Read at once, before a later call can replace it. It tells a new mutex from an existing one,
    // as CreateMutex gives a handle in both cases.
    DWORD error = GetLastError();
    int code = 30;
    if (h && error == ERROR_SUCCESS && !opened && WaitForSingleObject(h, 0) == WAIT_OBJECT_0) code = 10;
    if (h && error == ERROR_ALREADY_EXISTS && opened && WaitForSingleObject(h, 100) == WAIT_TIMEOUT) code = 20;
    // Ends the process here with the code itself; returning would let the test runner choose the
    // exit code, and the starter could not tell the cases apart.
    std::_Exit(code);
}

DWORD childTries(const std::string& name) {
    rz::test::Child child(rz::test::childCommandLine("MutexChild.TriesTheNamedMutex"),
                          {"RZ_CHILD_ROLE=mutex", "RZ_MUTEX_NAME=" + name});
    // 0 is none of the child's codes 10, 20 and 30, so a child that did not start fails every
    // comparison.
    if (!child.started) return 0;
    return child.exitCode();
}

TEST(Mutex, NamedMutexHeldByOneProcessIsRefusedToAnother) {
    const std::string name = "h_RzTest_PrevInstance\\x";  // a backslash must not leave the lock folder
    EXPECT_EQ(childTries(name), 10u);  // nobody holds it

    Handle held(CreateMutex(nullptr, TRUE, name.c_str()));
    ASSERT_NE(held.h, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(childTries(name), 20u);

    EXPECT_TRUE(ReleaseMutex(held.h));
    // The handle is still open here, yet the child answers 10, which requires that its OpenMutex
    // found nothing. Between processes the name thus counts as taken only while the mutex is held.
    EXPECT_EQ(childTries(name), 10u);

    // The single-instance pattern: create without owning, then wait for it.
    EXPECT_EQ(WaitForSingleObject(held.h, 0), WAIT_OBJECT_0);
    EXPECT_EQ(childTries(name), 20u);
    CloseHandle(held.h);  // closing the last handle lets it go too
    held.h = nullptr;
    EXPECT_EQ(childTries(name), 10u);
}

TEST(Mutex, NamedMutexWithinTheProcessIsOneObject) {
    Handle first(CreateMutex(nullptr, TRUE, "rz-test-inproc"));
    ASSERT_NE(first.h, nullptr);
    // Asking for ownership has no effect on an existing mutex, so this adds no level. The creation
    // and the wait below make two, which is why the third release fails.
    Handle second(CreateMutex(nullptr, TRUE, "rz-test-inproc"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Same owner thread: the second handle reaches the same, already owned, mutex.
    EXPECT_EQ(WaitForSingleObject(second.h, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ReleaseMutex(second.h));
    EXPECT_TRUE(ReleaseMutex(first.h));
    EXPECT_FALSE(ReleaseMutex(first.h));
}

TEST(CriticalSection, RecursiveForTheOwnerExclusiveForOthers) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    // Tries from a new thread, because the owner itself would simply enter one level deeper. It
    // leaves again if it got in, so a try does not change the state.
    auto otherEnters = [&] {
        bool entered = false;
        std::thread([&] {
            entered = TryEnterCriticalSection(&cs) != FALSE;
            if (entered) LeaveCriticalSection(&cs);
        }).join();
        return entered;
    };
    EnterCriticalSection(&cs);
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    EXPECT_FALSE(otherEnters());
    LeaveCriticalSection(&cs);
    EXPECT_FALSE(otherEnters());
    LeaveCriticalSection(&cs);
    EXPECT_TRUE(otherEnters());
    DeleteCriticalSection(&cs);
}

TEST(Interlocked, OperationsAnswerWindowsValues) {
    LONG volatile value = 5;
    // Increment and decrement answer the new value, while exchange and compare-exchange answer the
    // one before the call.
    EXPECT_EQ(InterlockedIncrement(&value), 6);
    EXPECT_EQ(InterlockedDecrement(&value), 5);
    EXPECT_EQ(InterlockedExchange(&value, 9), 5);
    // The order is target, new value, expected value: the 9 stored is not the 4 expected, so 1 is
    // not written.
    EXPECT_EQ(InterlockedCompareExchange(&value, 1, 4), 9);  // no match: unchanged
    EXPECT_EQ(value, 9);
    EXPECT_EQ(InterlockedCompareExchange(&value, 1, 9), 9);
    EXPECT_EQ(value, 1);

    LONG volatile counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                InterlockedIncrement(&counter);
                InterlockedDecrement(&counter);
                InterlockedIncrement(&counter);
            }
        });
    for (auto& t : threads) t.join();
    // Each round adds one in the end, so 4 threads of 20000 rounds give 80000. An update lost
    // between threads would change the total.
    EXPECT_EQ(counter, 80000);
}

}  // namespace
