// A worker thread object that runs one member function of a job object and hands every report of
// the job (progress, notices, questions) to a member function of its controller as (position,
// upper bound, code, data); the controller's int answer goes back to the job. The position and
// upper bound are a counter of type C (lower bound 0, upper bound 100, position 0 at the start).
//
// The thread is made suspended (GarnoxException "スレッドの生成に失敗しました。 : 0x<error>" when it
// cannot be) and runs after start (GarnoxException "スレッドの開始に失敗しました。 : 0x<error>"), which
// then pauses 100 ms. The job is owned and deleted with the thread object's state once the
// thread has ended.
//
// The job talks to a stand-in worker that shares that state with the thread, so a thread object
// deleted while its thread still runs leaves the thread nothing dangling: after abandon() (or in
// the destructor, after `stop` and a bounded wait) the reports are answered 2 without reaching the
// controller, and the state goes with the thread's end. abandon() also waits for a report that is
// already with the controller (serving the messages the worker sends to the waiting thread
// meanwhile), so once it returns the controller is never called again. A thread that has run is
// never killed; a thread that was made but never started is ended before it runs anything.
#pragma once

#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/IThread.h>

#include <brume/StringUtil.h>

#include <win32/handle.h>
#include <win32/sync.h>
#include <win32/thread.h>
#include <win32/window.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

template <class T, class Controller, class Counter>
class ThreadImpl : public IThread {
public:
    typedef int (T::*Function)(IThread*);
    typedef int (Controller::*Callback)(int position, int maximum, unsigned int code, void* data);

    // The answer the job gets once nobody listens any more.
    static const int kAnswerNobody = 2;
    // How long the destructor waits for a thread that still runs.
    static constexpr DWORD kEndWait = 10000;

    ThreadImpl(T* job, Function function, Controller* controller, Callback callback, bool autoDelete)
        : IThread(autoDelete), m_state(std::make_shared<State>(job, function, controller, callback)) {
        m_handover = new std::shared_ptr<State>(m_state);
        m_hThread = CreateThread(nullptr, 0, &ThreadImpl::body, m_handover, CREATE_SUSPENDED, &m_threadID);
        if (m_hThread == nullptr) {
            const DWORD error = GetLastError();
            delete m_handover;
            // the job stays the caller's when no thread was made
            m_state->job.release();
            throw GarnoxException(formatString("スレッドの生成に失敗しました。 : 0x%x", static_cast<unsigned int>(error)));
        }
    }

    ~ThreadImpl() override {
        if (m_hThread == nullptr) return;
        if (!m_started) {
            // never run: it ends without running the job
            abandon();
            // the start routine is never called: its share of the state is released here
            if (TerminateThread(m_hThread, STATE_FAILURE)) delete m_handover;
        } else if (getState() == STATE_RUNNING) {
            if (m_stop) m_stop();
            if (WaitForSingleObject(m_hThread, kEndWait) != WAIT_OBJECT_0) {
                // a controller that must not be reached any more has abandoned the thread itself;
                // here a report stuck with the controller is not waited for
                m_state->abandon(false);
                CommonFunction::generalLogging(
                    formatString("スレッドを強制終了させました。 ThreadID : 0x%x\n", static_cast<unsigned int>(m_threadID)), 400,
                    nullptr);
            }
        }
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }

    // What the destructor does to a thread that still runs before it waits (a job's cancel).
    void setStop(std::function<void()> stop) { m_stop = std::move(stop); }

    // From now on the reports of the job no longer reach the controller; they answer 2. A report
    // that is with the controller right now is waited for (unless it is the worker itself that
    // abandons); meanwhile messages sent to this thread are served, so a report that sends to
    // this thread's windows can end.
    void abandon() { m_state->abandon(GetCurrentThreadId() != m_threadID); }

    void start() override {
        m_started = true;
        if (ResumeThread(m_hThread) == static_cast<DWORD>(-1)) {
            throw GarnoxException(
                formatString("スレッドの開始に失敗しました。 : 0x%x", static_cast<unsigned int>(GetLastError())));
        }
        Sleep(kStartPause);
    }

    int notify(int code) override { return m_state->worker.notify(code); }
    int stepProgress() override { return m_state->worker.stepProgress(); }
    int setProgress(int position, int maximum, int code, void* data) override {
        return m_state->worker.setProgress(position, maximum, code, data);
    }
    int stepNotify(int code, void* data) override { return m_state->worker.stepNotify(code, data); }
    int stepSignal(int code, void* data) override { return m_state->worker.stepSignal(code, data); }
    int setRangeSignal(int position, int maximum, int code, void* data) override {
        return m_state->worker.setRangeSignal(position, maximum, code, data);
    }
    int sendSignal(int code) override { return m_state->worker.sendSignal(code); }
    int getPos() override { return m_state->worker.getPos(); }
    int getMax() override { return m_state->worker.getMax(); }

    // The counter's operations of the thread (also used by the stand-in).
    int offsetPos(int n) { return m_state->worker.offsetPos(n); }
    int setPosAndMax(int position, int maximum, int code, void* data) {
        return m_state->worker.setRangeSignal(position, maximum, code, data);
    }
    int setPos(int position, int code, void* data) { return m_state->worker.setPos(position, code, data); }
    int notify(int code, void* data) { return m_state->worker.send(code, data); }

protected:
    static const DWORD kStartPause = 100;

private:
    struct State;

    // The worker the job sees: the counter and the forwarding to the controller.
    class Worker : public IThread {
    public:
        explicit Worker(State* state) : IThread(false), m_state(state) {}
        void start() override {}
        int notify(int code) override { return send(code, nullptr); }
        int stepProgress() override {
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_counter.step();
            }
            return send(1, nullptr);
        }
        int setProgress(int position, int maximum, int code, void* data) override {
            return setRangeSignal(position, maximum, code, data);
        }
        int stepNotify(int code, void* data) override {
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_counter.step();
            }
            return send(code, data);
        }
        int stepSignal(int code, void* data) override { return stepNotify(code, data); }
        int setRangeSignal(int position, int maximum, int code, void* data) override {
            {
                std::lock_guard<std::mutex> guard(m_lock);
                if (position <= m_counter.getMax()) m_counter.setPos(position);
                m_counter.setRange(0, maximum);
                // a position above the new bound is lowered to it (setRange keeps it inside)
            }
            return send(code, data);
        }
        int sendSignal(int code) override { return send(code, nullptr); }
        int getPos() override {
            std::lock_guard<std::mutex> guard(m_lock);
            return m_counter.getPos();
        }
        int getMax() override {
            std::lock_guard<std::mutex> guard(m_lock);
            return m_counter.getMax();
        }
        int offsetPos(int n) {
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_counter.offsetPos(n);
            }
            return send(1, nullptr);
        }
        int setPos(int position, int code, void* data) {
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_counter.setPos(position);
            }
            return send(code, data);
        }
        int send(int code, void* data) {
            if (!m_state->enter()) return kAnswerNobody;
            struct Leave {
                State* state;
                ~Leave() { state->leave(); }
            } leave{m_state};
            int position = 0;
            int maximum = 0;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                position = m_counter.getPos();
                maximum = m_counter.getMax();
            }
            return (m_state->controller->*m_state->callback)(position, maximum, static_cast<unsigned int>(code), data);
        }

    private:
        State* m_state;
        std::mutex m_lock;
        Counter m_counter{0, 100};
    };

    struct State {
        State(T* j, Function f, Controller* c, Callback cb)
            : job(j), function(f), controller(c), callback(cb), worker(this) {}
        std::unique_ptr<T> job;
        Function function;
        Controller* controller;
        Callback callback;
        std::atomic<bool> abandoned{false};
        Worker worker;

        // A report may go to the controller only while nobody has abandoned the thread.
        bool enter() {
            std::lock_guard<std::mutex> guard(gate);
            if (abandoned) return false;
            ++calling;
            return true;
        }
        void leave() {
            {
                std::lock_guard<std::mutex> guard(gate);
                --calling;
            }
            left.notify_all();
        }
        void abandon(bool wait) {
            std::unique_lock<std::mutex> guard(gate);
            abandoned = true;
            if (!wait) return;
            while (calling > 0) {
                guard.unlock();
                // a report may be sending to this thread: serve it
                MSG message;
                PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
                guard.lock();
                left.wait_for(guard, std::chrono::milliseconds(kServeStep), [this] { return calling == 0; });
            }
        }

        std::mutex gate;
        std::condition_variable left;
        int calling = 0;
    };
    // How often a waiting abandon() serves the messages sent to its thread.
    static constexpr int kServeStep = 5;

    static DWORD body(LPVOID parameter) {
        std::unique_ptr<std::shared_ptr<State>> handed(static_cast<std::shared_ptr<State>*>(parameter));
        std::shared_ptr<State> state = *handed;
        handed.reset();
        try {
            return static_cast<DWORD>(((*state->job).*(state->function))(&state->worker));
        } catch (...) {
            return STATE_FAILURE;
        }
    }

    std::shared_ptr<State> m_state;
    std::function<void()> m_stop;
    bool m_started = false;
    std::shared_ptr<State>* m_handover = nullptr;
};
