// Delivering requests while other threads deliver theirs: no lock of the framework is held while
// a subject, a filter or an observer runs, so an observer on a worker may update a window of the
// user-interface thread (a cross-thread SendMessage) while that thread delivers a request of its
// own. What is removed or replaced during a delivery is skipped or outlives it.
#include "FennixFixture.h"

#include <win32/window.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace fennix_test {
namespace {

const UINT kUpdateWindow = WM_USER + 7;
std::atomic<int> g_windowUpdates{0};

LRESULT updatedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kUpdateWindow) {
        ++g_windowUpdates;
        return 1;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Ends the test program when the scenario hangs, so a deadlock fails the test instead of stopping
// the run.
class Watchdog {
public:
    explicit Watchdog(const char* scenario)
        : m_thread([this, scenario] {
              std::unique_lock<std::mutex> lock(m_lock);
              if (!m_over.wait_for(lock, std::chrono::seconds(20), [this] { return m_disarmed; })) {
                  std::fprintf(stderr, "deadlock: %s\n", scenario);
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_disarmed = true;
        }
        m_over.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex m_lock;
    std::condition_variable m_over;
    bool m_disarmed = false;
    std::thread m_thread;
};

// Takes the requests of the listed command numbers; safe to ask from any thread.
class ListFilter : public SubjectFilter {
public:
    ListFilter(Subject* subject, std::vector<unsigned int> commands, std::atomic<int>* alive)
        : SubjectFilter(subject), m_commands(std::move(commands)), m_alive(alive) {
        ++*m_alive;
    }
    ~ListFilter() override { --*m_alive; }
    bool get(CommandParameter* parameter) override {
        if (parameter == nullptr) {
            return false;
        }
        for (unsigned int command : m_commands) {
            if (parameter->getType().commandID == command) {
                return true;
            }
        }
        return false;
    }
    bool isInclude(CommandParameter* parameter) override { return get(parameter); }

private:
    std::vector<unsigned int> m_commands;
    std::atomic<int>* m_alive;
};

class ListSubject : public Subject {
public:
    explicit ListSubject(std::vector<unsigned int> commands) : Subject(1), m_commands(std::move(commands)) {}
    std::atomic<int> filtersAlive{0};

protected:
    SubjectFilter* createFilter() override { return new ListFilter(this, m_commands, &filtersAlive); }

private:
    std::vector<unsigned int> m_commands;
};

// Brings a window of the user-interface thread up to date from whatever thread delivers.
class WindowObserver : public Observer {
public:
    explicit WindowObserver(HWND window) : m_window(window) {}
    bool update(CommandParameter*) override {
        ++entered;
        SendMessage(m_window, kUpdateWindow, 0, 0);
        ++updates;
        return true;
    }
    std::atomic<int> entered{0};
    std::atomic<int> updates{0};

private:
    HWND m_window;
};

class AtomicCountingObserver : public Observer {
public:
    bool update(CommandParameter*) override {
        ++updates;
        return true;
    }
    std::atomic<int> updates{0};
};

CommandParameter request(unsigned int command) { return CommandParameter(COMMAND_TYPE{1, command, 0}); }

// Serves the messages sent to this thread until `done`.
void pumpUntil(const std::atomic<bool>& done) {
    while (!done) {
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

HWND updatedWindow() {
    static bool registered = false;
    if (!registered) {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = updatedWindowProc;
        windowClass.lpszClassName = "FennixUpdatedWindow";
        RegisterClass(&windowClass);
        registered = true;
    }
    return CreateWindowEx(0, "FennixUpdatedWindow", "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                          nullptr);
}

TEST(FennixDelivery, AWorkerUpdatingAWindowDoesNotBlockTheRequestsOfTheWindowsThread) {
    const struct {
        const char* name;
        unsigned int ownRequest;  // what the user-interface thread delivers meanwhile
    } cases[] = {
        {"the thread's request goes to another subject", 0x6002},
        {"the thread's request goes to the subject the worker is in", 0x6001},
    };
    for (const auto& c : cases) {
        Watchdog watchdog(c.name);
        g_windowUpdates = 0;
        HWND window = updatedWindow();
        ASSERT_NE(window, nullptr);
        ChangeManager manager(MANAGER_TYPE{1, 103});
        ListSubject working({0x6001});
        auto* windowObserver = new WindowObserver(window);
        working.attachObserver(windowObserver);
        ASSERT_TRUE(working.initUpdate());
        ListSubject other({0x6002});
        auto* otherObserver = new AtomicCountingObserver;
        other.attachObserver(otherObserver);
        ASSERT_TRUE(other.initUpdate());
        manager.appendSubject(&working);
        manager.appendSubject(&other);

        std::atomic<bool> workerDone{false};
        std::thread worker([&] {
            CommandParameter posted = request(0x6001);
            manager.change(&posted);
            workerDone = true;
        });
        while (windowObserver->entered == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // the worker now waits for this thread to serve its SendMessage
        CommandParameter own = request(c.ownRequest);
        EXPECT_TRUE(manager.change(&own)) << c.name;
        pumpUntil(workerDone);
        worker.join();
        EXPECT_EQ(windowObserver->updates + otherObserver->updates, 2) << c.name;
        EXPECT_EQ(g_windowUpdates, windowObserver->updates.load()) << c.name;
        DestroyWindow(window);
    }
}

// Removes a subject and detaches an observer while a request is being delivered.
class RemovingObserver : public Observer {
public:
    RemovingObserver(ChangeManager* manager, Subject* removed, Subject* owner, Observer* detached)
        : m_manager(manager), m_removed(removed), m_owner(owner), m_detached(detached) {}
    bool update(CommandParameter*) override {
        m_manager->removeSubject(m_removed);
        delete m_owner->detachObserver(m_detached);
        return true;
    }

private:
    ChangeManager* m_manager;
    Subject* m_removed;
    Subject* m_owner;
    Observer* m_detached;
};

TEST(FennixDelivery, WhatIsRemovedDuringADeliveryIsNotOfferedItAnyMore) {
    ChangeManager manager(MANAGER_TYPE{1, 103});
    ListSubject first({0x6001});
    ListSubject second({0x6001});
    auto* late = new AtomicCountingObserver;
    auto* secondWatcher = new AtomicCountingObserver;
    first.attachObserver(new RemovingObserver(&manager, &second, &first, late));
    first.attachObserver(late);
    second.attachObserver(secondWatcher);
    ASSERT_TRUE(first.initUpdate());
    ASSERT_TRUE(second.initUpdate());
    manager.appendSubject(&first);
    manager.appendSubject(&second);
    CommandParameter posted = request(0x6001);
    EXPECT_TRUE(manager.change(&posted));
    EXPECT_EQ(secondWatcher->updates, 0) << "removed before its turn";
    EXPECT_EQ(first.getObserver().size(), 1u);
}

// Replaces its subject's filter while it handles a request, then still reads its own members.
class ReplacingFilter : public SubjectFilter {
public:
    ReplacingFilter(Subject* subject, bool* destroyed) : SubjectFilter(subject), m_destroyed(destroyed) {}
    ~ReplacingFilter() override { *m_destroyed = true; }
    bool get(CommandParameter*) override {
        m_subject->setFilter(nullptr);
        return !*m_destroyed;
    }
    bool isInclude(CommandParameter* parameter) override { return get(parameter); }
    void serve(Subject* subject) { m_subject = subject; }

private:
    bool* m_destroyed;
    Subject* m_subject = nullptr;
};

TEST(FennixDelivery, AFilterReplacedWhileItWorksIsDeletedAfterTheDelivery) {
    ListSubject subject({});
    auto* watcher = new AtomicCountingObserver;
    subject.attachObserver(watcher);
    bool destroyed = false;
    auto* filter = new ReplacingFilter(&subject, &destroyed);
    filter->serve(&subject);
    subject.setFilter(filter);
    CommandParameter posted = request(0x6001);
    EXPECT_TRUE(subject.update(&posted)) << "the filter was still there when it answered";
    EXPECT_TRUE(destroyed) << "and went once the delivery was over";
    EXPECT_EQ(subject.getFilter(), nullptr);
    EXPECT_EQ(watcher->updates, 1);
    EXPECT_FALSE(subject.update(&posted));
}

}  // namespace
}  // namespace fennix_test
