#include <win32/sync.h>
#include <win32/thread.h>

#include "kernel.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using rz::detail::kernelLock;

class Thread : public rz::detail::Waitable {
public:
    Thread(std::function<DWORD()> body, DWORD suspendCount)
        : body_(std::move(body)), suspendCount_(suspendCount) {}

    bool ready(DWORD) override { return finished_; }

    // Runs on the new thread.
    void run() {
        std::unique_lock<std::mutex> lock(kernelLock());
        tid_ = rz::detail::currentThreadId();
        rz::detail::kernelChanged();
        rz::detail::kernelCondition().wait(lock, [this] { return suspendCount_ == 0 || cancelled_; });
        if (cancelled_) {
            finishLocked(exitCode_);
            return;
        }
        lock.unlock();
        // ExitThread unwinds through here: the guard marks the end with the code it stored.
        struct Finish {
            Thread* self;
            ~Finish() {
                std::lock_guard<std::mutex> guard(kernelLock());
                self->finishLocked(self->exitCode_);
            }
        } finish{this};
        current() = this;
        DWORD code = body_();
        exitCode_ = code;
    }

    DWORD waitForId() {
        std::unique_lock<std::mutex> lock(kernelLock());
        rz::detail::kernelCondition().wait(lock, [this] { return tid_ != 0; });
        return tid_;
    }

    bool finished() {
        std::lock_guard<std::mutex> lock(kernelLock());
        return finished_;
    }

    DWORD resume() {
        DWORD previous;
        {
            std::lock_guard<std::mutex> lock(kernelLock());
            previous = suspendCount_;
            if (suspendCount_ > 0) --suspendCount_;
        }
        rz::detail::kernelChanged();
        return previous;
    }

    DWORD exitCode() {
        std::lock_guard<std::mutex> lock(kernelLock());
        return finished_ ? exitCode_ : STILL_ACTIVE;
    }

    bool terminate(DWORD code) {
        {
            std::lock_guard<std::mutex> lock(kernelLock());
            if (finished_) return true;
            if (suspendCount_ == 0 || cancelled_) return false;
            cancelled_ = true;
            exitCode_ = code;
        }
        rz::detail::kernelChanged();
        return true;
    }

    void setExitCode(DWORD code) { exitCode_ = code; }

    static Thread*& current() {
        thread_local Thread* t = nullptr;
        return t;
    }

private:
    void finishLocked(DWORD code) {
        exitCode_ = code;
        finished_ = true;
        body_ = nullptr;
        rz::detail::kernelChanged();
    }

    std::function<DWORD()> body_;
    DWORD suspendCount_;
    DWORD tid_ = 0;
    DWORD exitCode_ = STILL_ACTIVE;
    bool finished_ = false;
    bool cancelled_ = false;
};

void* threadMain(void* arg) {
    // The thread holds its object until it ends, whether or not handles remain.
    auto* holder = static_cast<std::shared_ptr<Thread>*>(arg);
    std::shared_ptr<Thread> thread = std::move(*holder);
    delete holder;
    thread->run();
    return nullptr;
}

HANDLE startThread(size_t stackSize, std::function<DWORD()> body, DWORD flags, DWORD* threadId) {
    auto thread = std::make_shared<Thread>(std::move(body), (flags & CREATE_SUSPENDED) ? 1u : 0u);
    HANDLE handle = rz::registerHandle(thread);
    if (!handle) return nullptr;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    if (stackSize > 0) {
        size_t size = stackSize < 65536 ? 65536 : stackSize;
        pthread_attr_setstacksize(&attr, size);
    }
    auto* holder = new std::shared_ptr<Thread>(thread);
    pthread_t id;
    int rc = pthread_create(&id, &attr, threadMain, holder);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete holder;
        CloseHandle(handle);
        SetLastError(rc == EAGAIN ? ERROR_NOT_ENOUGH_MEMORY : RzErrnoToWin32(rc));
        return nullptr;
    }
    DWORD tid = thread->waitForId();
    if (threadId) *threadId = tid;
    return handle;
}

}  // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, size_t stackSize, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD creationFlags, LPDWORD threadId) {
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return startThread(stackSize, [start, parameter] { return start(parameter); }, creationFlags, threadId);
}

uintptr_t _beginthreadex(void*, unsigned stackSize, unsigned (*start)(void*), void* argument, unsigned initFlag,
                         unsigned* threadId) {
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DWORD tid = 0;
    HANDLE h = startThread(stackSize, [start, argument] { return static_cast<DWORD>(start(argument)); }, initFlag,
                           &tid);
    if (h && threadId) *threadId = tid;
    return reinterpret_cast<uintptr_t>(h);
}

DWORD ResumeThread(HANDLE handle) {
    auto thread = rz::handleObjectAs<Thread>(handle);
    if (!thread) return static_cast<DWORD>(-1);
    return thread->resume();
}

BOOL GetExitCodeThread(HANDLE handle, LPDWORD exitCode) {
    auto thread = rz::handleObjectAs<Thread>(handle);
    if (!thread || !exitCode) {
        if (thread) SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *exitCode = thread->exitCode();
    return TRUE;
}

void ExitThread(DWORD exitCode) {
    if (Thread* self = Thread::current()) self->setExitCode(exitCode);
    pthread_exit(nullptr);
}

void _endthreadex(unsigned exitCode) { ExitThread(exitCode); }

BOOL TerminateThread(HANDLE handle, DWORD exitCode) {
    auto thread = rz::handleObjectAs<Thread>(handle);
    if (!thread) return FALSE;
    if (!thread->terminate(exitCode)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    return TRUE;
}

namespace {

const struct {
    int priority;
    int nice;
} kNice[] = {{THREAD_PRIORITY_IDLE, 19},       {THREAD_PRIORITY_LOWEST, 10}, {THREAD_PRIORITY_BELOW_NORMAL, 5},
             {THREAD_PRIORITY_NORMAL, 0},       {THREAD_PRIORITY_ABOVE_NORMAL, -5}, {THREAD_PRIORITY_HIGHEST, -10},
             {THREAD_PRIORITY_TIME_CRITICAL, -20}};

int processNice() {
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, 0);
    return errno == 0 ? nice : 0;
}

}  // namespace

BOOL SetThreadPriority(HANDLE handle, int priority) {
    auto thread = rz::handleObjectAs<Thread>(handle);
    if (!thread || thread->finished()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    int offset = 1000;
    for (const auto& step : kNice)
        if (step.priority == priority) offset = step.nice;
    if (offset == 1000) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int nice = std::max(-20, std::min(19, processNice() + offset));
    if (::setpriority(PRIO_PROCESS, static_cast<id_t>(thread->waitForId()), nice) != 0) {
        SetLastError(errno == EACCES || errno == EPERM ? ERROR_ACCESS_DENIED : RzErrnoToWin32(errno));
        return FALSE;
    }
    return TRUE;
}

int GetThreadPriority(HANDLE handle) {
    auto thread = rz::handleObjectAs<Thread>(handle);
    if (!thread || thread->finished()) return THREAD_PRIORITY_ERROR_RETURN;
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(thread->waitForId()));
    if (errno != 0) return THREAD_PRIORITY_ERROR_RETURN;
    // The step whose nice value lies closest.
    int best = THREAD_PRIORITY_NORMAL, distance = 1000;
    for (const auto& step : kNice) {
        const int d = std::abs(std::max(-20, std::min(19, processNice() + step.nice)) - nice);
        if (d < distance) distance = d, best = step.priority;
    }
    return best;
}

DWORD GetCurrentThreadId() { return rz::detail::currentThreadId(); }

DWORD GetCurrentProcessId() { return static_cast<DWORD>(::getpid()); }
