/*
 * Checks who deletes a worker and when, and how masters are loaded by number. The thread tests
 * register workers that own real platform threads, steer them by a release event and read a shared
 * set to see which were destroyed. A worker stays registered until slim, a removal or the
 * manager's end takes it out, and a wait in progress delays its deletion. The last tests use a
 * second manager, which records paths first and loads a master when it is asked for.
 */
#include "LogFixture.h"

#include <garnox/IThread.h>
#include <garnox/SpecMasterManager.h>
#include <garnox/ThreadManager.h>

#include <brume/IMaster.h>

#include <win32/module.h>
#include <win32/sync.h>
#include <win32/thread.h>

#include <set>
#include <utility>
#include <string>

namespace garnox_test {
namespace {

// A worker with a real platform thread, created suspended. Its body waits for its release event
// and then ends with the chosen exit code. Destruction is recorded so the registry's deletions show.
class TestThread : public IThread {
public:
    TestThread(bool autoDelete, DWORD exitCode, std::set<TestThread*>* destroyed, bool makeThread = true)
        : IThread(autoDelete), exitCode(exitCode), destroyed(destroyed) {
        // The event is of the manual-reset kind and starts unset. Once set it stays set, so a
        // release given before the thread runs is not lost.
        release = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        if (makeThread) {
            // The thread gets this while the constructor is still at work. That holds because it
            // is created suspended and the body cannot read the object until start is called.
            // Without a thread the handle stays null.
            m_hThread = CreateThread(nullptr, 0, &TestThread::body, this, CREATE_SUSPENDED, &m_threadID);
        }
    }
    ~TestThread() override {
        if (m_hThread != nullptr) {
            if (getState() == STATE_RUNNING) {
                // Never started: it can be ended without running; else let it finish.
                if (!TerminateThread(m_hThread, STATE_FAILURE)) {
                    // The body reads this object, so the thread must have ended before the event
                    // and the memory go. Setting the event lets it past its wait, which keeps the
                    // unlimited wait below from hanging.
                    SetEvent(release);
                    WaitForSingleObject(m_hThread, INFINITE);
                }
            }
            CloseHandle(m_hThread);
        }
        CloseHandle(release);
        // The set may be null for a worker whose destruction no test follows. The stored address
        // serves for comparison and is not used to reach the object again.
        if (destroyed != nullptr) {
            destroyed->insert(this);
        }
    }

    void start() override { ResumeThread(m_hThread); }
    int notify(int) override { return 0; }
    int stepProgress() override { return 0; }
    int setProgress(int, int, int, void*) override { return 0; }
    int stepNotify(int, void*) override { return 0; }
    int stepSignal(int, void*) override { return 0; }
    int setRangeSignal(int, int, int, void*) override { return 0; }
    int sendSignal(int) override { return 0; }
    int getPos() override { return 0; }
    int getMax() override { return 100; }

    // Starts the thread and lets it end at once.
    void runToEnd() {
        // The event is set before the thread starts, so the body passes its wait at once. After
        // the wait below, the exit code is final and getState reports the end.
        SetEvent(release);
        start();
        WaitForSingleObject(m_hThread, INFINITE);
    }
    // Gives a worker without a thread an identifier chosen by the test, so that two workers can
    // share one.
    void setThreadID(DWORD id) { m_threadID = id; }

    DWORD exitCode;
    std::set<TestThread*>* destroyed;
    HANDLE release;

private:
    static DWORD body(LPVOID parameter) {
        auto* self = static_cast<TestThread*>(parameter);
        WaitForSingleObject(self->release, INFINITE);
        return self->exitCode;
    }
};

class GarnoxThreadManager : public LogFixture {
protected:
    TestThread* make(bool autoDelete, DWORD exitCode = IThread::STATE_SUCCESS, bool makeThread = true) {
        return new TestThread(autoDelete, exitCode, &destroyed, makeThread);
    }
    // Destructors write into this set. It belongs to the fixture and so outlives the managers in
    // the test bodies, which destroy their remaining workers at the end of the test.
    std::set<TestThread*> destroyed;
};

TEST_F(GarnoxThreadManager, StatesFollowTheThread) {
    // Without a thread handle the state is unknown, which is different from ended.
    std::unique_ptr<TestThread> none(make(true, 2, false));
    EXPECT_EQ(none->getState(), IThread::STATE_UNKNOWN);
    std::unique_ptr<TestThread> worker(make(true, 3));
    EXPECT_EQ(worker->getState(), IThread::STATE_RUNNING) << "suspended counts as still active";
    worker->runToEnd();
    EXPECT_EQ(worker->getState(), IThread::STATE_FAILURE);
}

TEST_F(GarnoxThreadManager, SlimDeletesOnlyEndedAutoDeleteWorkers) {
    // Six workers, one for each case slim must tell apart. It takes those marked for automatic
    // deletion that ended with 2 or 3. The one with exit code 5, the unmarked one, the active one
    // and the one without a thread stay.
    ThreadManager manager(MANAGER_TYPE{product, 11});
    TestThread* endedAuto = make(true, 2);
    TestThread* failedAuto = make(true, 3);
    TestThread* endedKept = make(false, 2);
    TestThread* running = make(true, 2);
    TestThread* otherCode = make(true, 5);
    TestThread* neverThreaded = make(true, 2, false);
    for (TestThread* thread : {endedAuto, failedAuto, endedKept, running, otherCode, neverThreaded}) {
        ASSERT_TRUE(manager.setThread(thread));
    }
    // A second registration is refused; otherwise the registry could delete one worker twice.
    EXPECT_FALSE(manager.setThread(endedAuto)) << "registered once";
    endedAuto->runToEnd();
    failedAuto->runToEnd();
    endedKept->runToEnd();
    otherCode->runToEnd();
    // Started but not released, this worker is still active when slim runs.
    running->start();

    manager.slim();
    EXPECT_EQ(destroyed, (std::set<TestThread*>{endedAuto, failedAuto}));

    // The rest stay until they are removed or the manager goes.
    EXPECT_TRUE(manager.removeThread(endedKept));
    // The worker is already deleted, so the pointer can serve just as a key to look up. The
    // removal above deleted it although it was not marked for automatic deletion.
    EXPECT_FALSE(manager.removeThread(endedKept));
    EXPECT_EQ(destroyed.count(endedKept), 1u);
    // Released before the manager leaves scope, so its thread can end by itself when the
    // destructor comes to it.
    SetEvent(running->release);
}

TEST_F(GarnoxThreadManager, TheManagerDeletesWhatIsLeftWhenItGoes) {
    // The manager lives on the heap so that it can be destroyed before the check and not at the
    // end of the test.
    auto* manager = new ThreadManager(MANAGER_TYPE{product, 11});
    TestThread* suspended = make(true, 2);
    TestThread* kept = make(false, 2);
    manager->setThread(suspended);
    manager->setThread(kept);
    delete manager;
    // The manager's end ignores the automatic-deletion mark, and a thread still suspended does not
    // hold it up.
    EXPECT_EQ(destroyed, (std::set<TestThread*>{suspended, kept}));
}

TEST_F(GarnoxThreadManager, RemovingByIdentifierTakesTheFirstInRegistryOrder) {
    ThreadManager manager(MANAGER_TYPE{product, 11});
    TestThread* a = make(false, 2, false);
    TestThread* b = make(false, 2, false);
    a->setThreadID(42);
    b->setThreadID(42);
    manager.setThread(a);
    manager.setThread(b);
    // The registry is ordered by address, and which allocation is lower is not known beforehand.
    // std::less gives the same total order for unrelated pointers.
    TestThread* first = std::less<TestThread*>()(a, b) ? a : b;
    // The DWORD type picks the overload that takes an identifier, not the one that takes a worker.
    EXPECT_FALSE(manager.removeThread(DWORD{7}));
    EXPECT_TRUE(manager.removeThread(DWORD{42}));
    EXPECT_EQ(destroyed, (std::set<TestThread*>{first}));
}

TEST_F(GarnoxThreadManager, WaitingReportsEndTimeOutAndFailure) {
    startLogging();
    ThreadManager manager(MANAGER_TYPE{product, 11});
    TestThread stranger(true, 2, nullptr, false);
    // The worker has no thread and the time is unlimited, so the call must return from the failed
    // lookup alone.
    EXPECT_FALSE(manager.waitThread(&stranger, INFINITE)) << "never registered: no wait";

    TestThread* worker = make(true, 2);
    manager.setThread(worker);
    worker->start();
    // False covers several outcomes: the 20 milliseconds ran out here, while above the worker was
    // unknown and below the wait itself fails on a null handle.
    EXPECT_FALSE(manager.waitThread(worker, 20)) << "still waiting for its release";
    SetEvent(worker->release);
    EXPECT_TRUE(manager.waitThread(worker, INFINITE));
    EXPECT_TRUE(destroyed.empty()) << "a waited worker stays registered";

    TestThread* threadless = make(false, 2, false);
    manager.setThread(threadless);
    EXPECT_FALSE(manager.waitThread(threadless, 0)) << "a failed wait";
}

TEST_F(GarnoxThreadManager, AWorkerRemovedDuringAWaitIsDeletedWhenTheWaitEnds) {
    ThreadManager manager(MANAGER_TYPE{product, 11});
    TestThread* worker = make(false, 2);
    manager.setThread(worker);
    worker->start();
    // The pair is on this stack and passed by address. The test waits for the waiter to finish
    // below, so it stays valid as long as it is used.
    std::pair<ThreadManager*, TestThread*> args(&manager, worker);
    HANDLE waiter = CreateThread(
        nullptr, 0,
        [](LPVOID parameter) -> DWORD {
            auto* args = static_cast<std::pair<ThreadManager*, TestThread*>*>(parameter);
            // The outcome of the wait travels out as the thread's exit code, which is read at the
            // end.
            return args->first->waitThread(args->second, INFINITE) ? 1 : 0;
        },
        &args, 0, nullptr);
    ASSERT_NE(waiter, nullptr);
    // Let the waiter reach its wait; removal must not pull the worker from under it.
    WaitForSingleObject(waiter, 50);
    // The removal succeeds at once while the deletion is put off. Had the waiter not reached its
    // wait within the 50 milliseconds, it would find the worker unregistered and return 0, and the
    // check on result would fail.
    EXPECT_TRUE(manager.removeThread(worker));
    // The worker may still be used here because the wait in progress keeps it alive. This release
    // is also what lets the waiter finish.
    SetEvent(worker->release);
    WaitForSingleObject(waiter, INFINITE);
    DWORD result = 0;
    GetExitCodeThread(waiter, &result);
    CloseHandle(waiter);
    EXPECT_EQ(result, 1u) << "the wait saw the worker end";
    EXPECT_EQ(destroyed, (std::set<TestThread*>{worker}));
}

TEST_F(GarnoxThreadManager, TheFrameworksManagerFactoryMakesManagerEleven) {
    typedef RorozManager* (*CreateManager)(MANAGER_TYPE);
    // The function is looked up by name at run time, so the compiler cannot check the signature:
    // the typedef must match the exported function.
    auto create = reinterpret_cast<CreateManager>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandle("Garnox.dll"), "createManager")));
    ASSERT_NE(create, nullptr);
    // The caller owns the manager that the factory returns. Number 11 selects the type, and the
    // product number is carried along unchanged.
    std::unique_ptr<RorozManager> manager(create(MANAGER_TYPE{4003, 11}));
    ASSERT_NE(dynamic_cast<ThreadManager*>(manager.get()), nullptr);
    EXPECT_EQ(manager->getType(), (MANAGER_TYPE{4003, 11}));
}

// --- guideline master manager ---------------------------------------------------------------------

class GarnoxSpecMasterManager : public LogFixture {
protected:
    std::string writeMaster(const std::string& name, const std::string& text) {
        const std::string path = rz::test::makeTempDir("spec") + "/" + name;
        rz::test::writeFile(path, text);
        return path;
    }
};

TEST_F(GarnoxSpecMasterManager, LoadsEachMasterOnceOnRequest) {
    SpecMasterManager manager(MANAGER_TYPE{product, 20});
    const std::string path = writeMaster("SCHEMAMST.XML", "<?xml version=\"1.0\"?><root><example/></root>");
    // A null path is refused and leaves the pair free, so the next call with the same numbers
    // succeeds.
    EXPECT_FALSE(manager.addMaster(1, 101, nullptr));
    EXPECT_TRUE(manager.addMaster(1, 101, path.c_str()));
    EXPECT_FALSE(manager.addMaster(1, 101, "/elsewhere.xml")) << "the first path stays";
    // Adding just records the path, so master number 0 and an empty path are accepted here and
    // show their effect as null from getMaster below.
    EXPECT_TRUE(manager.addMaster(1, 0, path.c_str()));
    EXPECT_TRUE(manager.addMaster(2, 101, ""));

    IMaster* master = manager.getMaster(1, 101);
    ASSERT_NE(master, nullptr);
    // The product comes from the manager's own type and the master number from the request.
    EXPECT_EQ(master->getType().productID, product);
    EXPECT_EQ(master->getType().masterID, 101u);
    EXPECT_EQ(master->getPath(), path);
    // The same address comes back, so callers share one object.
    EXPECT_EQ(manager.getMaster(1, 101), master) << "loaded once";

    EXPECT_EQ(manager.getMaster(9, 101), nullptr) << "never added";
    EXPECT_EQ(manager.getMaster(1, 0), nullptr) << "master number 0 loads nothing";
    EXPECT_EQ(manager.getMaster(2, 101), nullptr) << "no path";
}

TEST_F(GarnoxSpecMasterManager, AFailedLoadIsTriedAgain) {
    SpecMasterManager manager(MANAGER_TYPE{product, 20});
    const std::string folder = rz::test::makeTempDir("late");
    const std::string path = folder + "/LATE.XML";
    // The file does not exist yet, and adding its path does not look for it.
    manager.addMaster(3, 102, path.c_str());
    EXPECT_EQ(manager.getMaster(3, 102), nullptr);
    // The failure above is not remembered: once the file is there, the same request loads it
    // without adding the path again.
    rz::test::writeFile(path, "<?xml version=\"1.0\"?><root/>");
    EXPECT_NE(manager.getMaster(3, 102), nullptr);
}

}  // namespace
}  // namespace garnox_test
