// Private to the platform: the waiting machinery shared by events, mutexes, threads and processes.
// Every signal state lives under one process-wide kernel lock; any change notifies one condition
// variable and waiters re-check their objects. Simple, and fast enough for a desktop program.
#pragma once

#include <win32/handle.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace rz::detail {

std::mutex& kernelLock();
// Wakes every waiter; call after changing a signal state (with or without the lock held).
void kernelChanged();
std::condition_variable& kernelCondition();

class Waitable : public KernelObject {
public:
    // Called with the kernel lock held. True when a wait by thread `tid` would be satisfied now.
    virtual bool ready(DWORD tid) = 0;
    // The wait by `tid` succeeded: auto-reset events reset, mutexes become owned.
    virtual void acquire(DWORD tid) {}
    // `ready` answered true but the wait did not complete (wait-all): give back what it took.
    virtual void unprobe() {}
    // True when the state can change without a notification (another process): waiters poll.
    virtual bool polled() const { return false; }
};

DWORD currentThreadId();

// A wait that may block: on the GUI thread, what the display was asked so far goes out first.
void beforeBlockingWait();

// The process id of a process handle of CreateProcess or startHiddenProgram; 0 for any other.
DWORD processIdOf(HANDLE process);

}  // namespace rz::detail

// Windows of started programs (window/started.cpp), as the process starter uses them.
namespace rz::win {
// The socket on which programs that we start register their windows; empty when none could be made.
std::string starterSocketForChildren();
// The environment variable that hands that socket to a started program.
const char* starterSocketVariable();
// A program we started: its registrations are taken.
void noteStartedChild(DWORD pid, std::function<bool()> running);
}  // namespace rz::win
