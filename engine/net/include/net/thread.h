// A thread that runs a procedure or its own `run`, and that may delete its object when the body
// returns (auto-delete: nobody may touch such an object once it has started).
#pragma once

#include <win32/types.h>

namespace process {

class thread {
public:
    typedef int (*procedure)(void* argument);

    explicit thread(bool autoDelete = false);
    // Closes the handle; does not wait for the thread.
    virtual ~thread();
    thread(const thread&) = delete;
    thread& operator=(const thread&) = delete;

    // The body when no procedure is given.
    virtual int run();

    // Starts the thread (held until `resume` when suspended); false when it cannot be created.
    bool begin(procedure proc = nullptr, void* argument = nullptr, bool suspended = false);
    bool resume();
    // Waits for the end of the thread; 0 waits without limit. True unless the wait timed out, and
    // true when no thread was started.
    bool wait(DWORD milliseconds = 0);
    bool postMessage(UINT message, WPARAM wparam, LPARAM lparam);
    // THREAD_PRIORITY_... of win32/thread.h; false when the thread has not started or ended.
    bool setPriority(int priority);

    bool isStarted() const { return handle_ != nullptr; }
    DWORD getThreadId() const { return threadId_; }
    int getResult() const { return result_; }

private:
    static unsigned entry(void* self);

    procedure procedure_ = nullptr;
    bool autoDelete_;
    int result_ = 0;
    void* argument_ = nullptr;
    HANDLE handle_ = nullptr;
    DWORD threadId_ = 0;
};

}  // namespace process
