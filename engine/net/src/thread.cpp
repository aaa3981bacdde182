#include <net/thread.h>

#include <win32/sync.h>
#include <win32/thread.h>
#include <win32/window.h>

namespace process {

thread::thread(bool autoDelete) : autoDelete_(autoDelete) {}

thread::~thread() {
    if (handle_) CloseHandle(handle_);
}

int thread::run() { return 0; }

bool thread::begin(procedure proc, void* argument, bool suspended) {
    if (handle_) {  // an earlier run of this object, ended by now
        CloseHandle(handle_);
        handle_ = nullptr;
    }
    procedure_ = proc;
    argument_ = argument;
    // Always created held, so the handle and id are stored before the body can run (and, with
    // auto-delete, end and delete this object).
    unsigned id = 0;
    uintptr_t handle = _beginthreadex(nullptr, 0, &thread::entry, this, CREATE_SUSPENDED, &id);
    if (handle == 0) return false;
    handle_ = reinterpret_cast<HANDLE>(handle);
    threadId_ = id;
    if (!suspended) ResumeThread(handle_);
    return true;
}

bool thread::resume() { return handle_ && ResumeThread(handle_) != static_cast<DWORD>(-1); }

bool thread::wait(DWORD milliseconds) {
    if (!handle_) return true;
    return WaitForSingleObject(handle_, milliseconds == 0 ? INFINITE : milliseconds) != WAIT_TIMEOUT;
}

bool thread::postMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    return threadId_ != 0 && PostThreadMessage(threadId_, message, wparam, lparam) != FALSE;
}

bool thread::setPriority(int priority) { return handle_ && SetThreadPriority(handle_, priority) != FALSE; }

unsigned thread::entry(void* self) {
    thread* t = static_cast<thread*>(self);
    const bool autoDelete = t->autoDelete_;
    const int result = t->procedure_ ? t->procedure_(t->argument_) : t->run();
    if (autoDelete) {
        delete t;
    } else {
        t->result_ = result;
    }
    return static_cast<unsigned>(result);
}

}  // namespace process
