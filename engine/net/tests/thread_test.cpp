// Threads of the channel: a body or a procedure, deleting their object at the end, waits with a
// limit, messages; and the re-entrant lock with its guard.
#include <testkit/testkit.h>

#include <net/critical_section.h>
#include <net/thread.h>

#include <win32/sync.h>
#include <win32/thread.h>
#include <win32/timeapi.h>
#include <win32/window.h>

#include <atomic>
#include <thread>

namespace {

struct Body : process::thread {
    explicit Body(bool autoDelete, std::atomic<int>* destroyed = nullptr)
        : process::thread(autoDelete), destroyed_(destroyed) {}
    ~Body() override {
        if (destroyed_) ++*destroyed_;
    }
    int run() override { return 7; }
    std::atomic<int>* destroyed_;
};

int procedure(void* argument) { return *static_cast<int*>(argument) * 2; }

TEST(ProcessThread, RunsItsBodyOrAProcedure) {
    Body body(false);
    EXPECT_TRUE(body.wait(10));  // nothing started: nothing to wait for
    ASSERT_TRUE(body.begin());
    EXPECT_TRUE(body.wait());
    EXPECT_EQ(body.getResult(), 7);

    int value = 21;
    process::thread plain;
    ASSERT_TRUE(plain.begin(&procedure, &value));
    EXPECT_TRUE(plain.wait(5000));
    EXPECT_EQ(plain.getResult(), 42);

    EXPECT_FALSE(plain.setPriority(THREAD_PRIORITY_BELOW_NORMAL)) << "it has ended";

    // The object can run again once its first run has ended.
    value = 5;
    ASSERT_TRUE(plain.begin(&procedure, &value));
    EXPECT_TRUE(plain.wait());
    EXPECT_EQ(plain.getResult(), 10);
}

TEST(ProcessThread, AutoDeleteEndsTheObjectAfterItsBody) {
    std::atomic<int> destroyed{0};
    Body* body = new Body(true, &destroyed);
    ASSERT_TRUE(body->begin());
    for (int i = 0; i < 500 && destroyed == 0; ++i) Sleep(10);
    EXPECT_EQ(destroyed, 1);
}

TEST(ProcessThread, ItsPriorityIsLoweredWhileItRuns) {
    process::thread none;
    EXPECT_FALSE(none.setPriority(THREAD_PRIORITY_BELOW_NORMAL)) << "not started";
    HANDLE gate = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    process::thread waiting;
    ASSERT_TRUE(waiting.begin([](void* g) { return WaitForSingleObject(static_cast<HANDLE>(g), INFINITE) == 0 ? 1 : 0; },
                              gate));
    EXPECT_TRUE(waiting.setPriority(THREAD_PRIORITY_BELOW_NORMAL));
    SetEvent(gate);
    EXPECT_TRUE(waiting.wait(5000));
    CloseHandle(gate);
}

TEST(ProcessThread, SuspendedUntilResumedAndAWaitWithALimit) {
    HANDLE gate = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::atomic<bool> ran{false};
    struct Gated : process::thread {
        HANDLE gate;
        std::atomic<bool>* ran;
        int run() override {
            *ran = true;
            WaitForSingleObject(gate, INFINITE);
            return 1;
        }
    } gated;
    gated.gate = gate;
    gated.ran = &ran;
    ASSERT_TRUE(gated.begin(nullptr, nullptr, true));
    Sleep(30);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(gated.resume());
    EXPECT_FALSE(gated.wait(50));  // held at the gate: the wait times out
    SetEvent(gate);
    EXPECT_TRUE(gated.wait());
    EXPECT_TRUE(ran);
    CloseHandle(gate);
}

TEST(ProcessThread, MessagesReachTheThreadsQueue) {
    HANDLE ready = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    struct Pump : process::thread {
        HANDLE ready;
        int run() override {
            MSG msg;
            PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
            SetEvent(ready);
            int sum = 0;
            while (GetMessage(&msg, nullptr, 0, 0) > 0) sum += static_cast<int>(msg.wParam);
            return sum;
        }
    } pump;
    pump.ready = ready;
    ASSERT_TRUE(pump.begin());
    WaitForSingleObject(ready, INFINITE);
    EXPECT_TRUE(pump.postMessage(WM_USER + 1, 3, 0));
    EXPECT_TRUE(pump.postMessage(WM_USER + 1, 4, 0));
    EXPECT_TRUE(pump.postMessage(WM_QUIT, 0, 0));
    EXPECT_TRUE(pump.wait());
    EXPECT_EQ(pump.getResult(), 7);
    CloseHandle(ready);
}

TEST(CriticalSection, ReentrantForItsHolderAndExclusiveForOthers) {
    process::critical_section section;
    std::atomic<bool> otherIn{false};
    std::thread other;
    {
        process::auto_lock outer(&section);
        process::auto_lock inner(&section);  // the holder enters again
        other = std::thread([&] {
            process::auto_lock guard(&section);
            otherIn = true;
        });
        Sleep(50);
        EXPECT_FALSE(otherIn);
    }
    other.join();
    EXPECT_TRUE(otherIn);
}

}  // namespace
