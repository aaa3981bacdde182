/*
 * Implements Windows-style events, mutexes, waits and critical sections on top of the C++ library
 * and flock. Object state changes under one process-wide kernel lock, and one shared condition
 * then wakes the waiters, which test their own objects again. A wait asks an object whether it is
 * ready and, in the same locked stretch, either acquires it or undoes the probe. Named objects are
 * found through a table with its own lock, which is taken before the kernel lock where both are
 * needed. Only mutexes reach across processes, through per-user lock files. Critical sections
 * stand apart and use none of this.
 */
#include <win32/sync.h>
#include <win32/folders.h>

#include "kernel.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace rz::detail {

// Allocated once and never freed, so threads still running during process exit don't meet a
// destroyed mutex.
std::mutex& kernelLock() {
    static std::mutex* m = new std::mutex;
    return *m;
}

std::condition_variable& kernelCondition() {
    static std::condition_variable* c = new std::condition_variable;
    return *c;
}

// Call after changing state under the kernel lock. A waiter tests and falls asleep without a gap
// in that lock, so it either sees the new state or gets this wake-up.
void kernelChanged() { kernelCondition().notify_all(); }

// Cached per thread to save the system call. A thread id is never 0, which lets Mutex use 0 for
// "no owner".
DWORD currentThreadId() {
    thread_local DWORD id = static_cast<DWORD>(::syscall(SYS_gettid));
    return id;
}

}  // namespace rz::detail

namespace {

using rz::detail::kernelLock;
using rz::detail::Waitable;

class Event : public Waitable {
public:
    Event(bool manual, bool state) : manual_(manual), state_(state) {}
    bool ready(DWORD) override { return state_; }
    void acquire(DWORD) override {
        // An auto-reset event lets one wait through: all waiters wake, the first to get the kernel
        // lock clears the state, and the others find it unset and sleep again. A manual one stays
        // set until ResetEvent.
        if (!manual_) state_ = false;
    }
    void set(bool state) {
        {
            std::lock_guard<std::mutex> lock(kernelLock());
            state_ = state;
        }
        // Clearing an event can't satisfy a wait, so only setting it wakes anyone.
        if (state) rz::detail::kernelChanged();
    }

private:
    bool manual_;
    bool state_;
};

// Owned by one thread at a time, recursively. A named mutex also holds its lock file's flock
// while owned, so that other processes see it.
class Mutex : public Waitable {
public:
    explicit Mutex(int lockFd = -1) : fd_(lockFd) {}
    ~Mutex() override {
        if (fd_ >= 0) ::close(fd_);  // drops the flock with it
    }

    // Not a pure test: for a free named mutex it takes the flock. A true result must therefore be
    // followed by acquire or unprobe before the kernel lock is dropped, or other processes stay
    // shut out.
    bool ready(DWORD tid) override {
        if (owner_ == tid) return true;
        if (owner_ != 0) return false;
        if (fd_ < 0 || fileLocked_) return true;
        fileLocked_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
        return fileLocked_;
    }
    void acquire(DWORD tid) override {
        owner_ = tid;
        ++count_;
    }
    // The owner check matters for recursion: when the owning thread probes its own mutex and backs
    // out, the file lock has to stay.
    void unprobe() override {
        if (owner_ == 0) unlockFile();
    }
    // Another process letting go of the flock can't signal this process's condition, so waits on a
    // named mutex have to look again at intervals.
    bool polled() const override { return fd_ >= 0; }

    // With the kernel lock held.
    bool release(DWORD tid) {
        if (owner_ != tid || count_ == 0) return false;
        // Ownership ends with the last release: after two acquires, the first release leaves the
        // count at 1 and keeps owner and flock, the second frees both.
        if (--count_ == 0) {
            owner_ = 0;
            unlockFile();
        }
        return true;
    }

private:
    void unlockFile() {
        if (fileLocked_) ::flock(fd_, LOCK_UN);
        fileLocked_ = false;
    }

    int fd_;
    bool fileLocked_ = false;
    DWORD owner_ = 0;
    unsigned count_ = 0;
};

// Named objects of this process, events and mutexes in one name space as on Windows. An object
// leaves the table when its last handle is closed.
std::mutex& namesLock() {
    static std::mutex* m = new std::mutex;
    return *m;
}
// Weak pointers, so the table alone keeps no object alive. Hold namesLock for each access.
std::map<std::string, std::weak_ptr<rz::KernelObject>>& names() {
    static auto* n = new std::map<std::string, std::weak_ptr<rz::KernelObject>>;
    return *n;
}

// A dead entry is erased on the next lookup of its name, and the name then counts as unused. The
// caller holds namesLock.
std::shared_ptr<rz::KernelObject> findNamed(const std::string& name) {
    auto& table = names();
    auto it = table.find(name);
    if (it == table.end()) return nullptr;
    std::shared_ptr<rz::KernelObject> object = it->second.lock();
    if (!object) table.erase(it);
    return object;
}

bool hasName(LPCSTR name) { return name && *name; }

// The folder of the per-user lock files, created on demand; empty when there is no home.
std::string lockFolder() {
    std::string base = rz::userConfigFolder();
    if (base.empty()) return std::string();
    std::string folder = base + "/locks";
    // Makes each parent in turn: "/a/locks" gives "/a", then "/a/locks". Starting at 1 skips the
    // leading slash. Results are ignored because existing folders fail too; a real failure shows
    // when the lock file is opened.
    for (size_t i = 1; i <= folder.size(); ++i)
        if (i == folder.size() || folder[i] == '/') ::mkdir(folder.substr(0, i).c_str(), 0700);
    return folder;
}

// Any byte outside a safe set becomes %XX, so every name (CP932 included) gives one distinct
// file name and none can leave the lock folder.
std::string lockFileName(const std::string& name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        bool safe = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
                    c == '-' || c == '.';
        // A leading dot is escaped as well, so "..", for instance, becomes "%2E..lock". As '%' is
        // itself escaped, "a/b" (a%2Fb) and "a%2Fb" (a%252Fb) stay apart.
        if (safe && !(out.empty() && c == '.')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out + ".lock";
}

// Opens (creating it when asked) the lock file of a named mutex; -1 with the last error set.
int openLockFile(const std::string& name, bool create) {
    std::string folder = lockFolder();
    if (folder.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return -1;
    }
    std::string path = folder + "/" + lockFileName(name);
    // Close-on-exec matters: a started program that inherited the descriptor would share the flock
    // and keep it after this process closed its own.
    int fd = ::open(path.c_str(), (create ? O_RDWR | O_CREAT : O_RDONLY) | O_CLOEXEC, 0600);
    if (fd < 0) SetLastError(RzErrnoToWin32(errno));
    return fd;
}

// True when another process owns the named mutex now.
bool heldElsewhere(const std::string& name) {
    int fd = openLockFile(name, false);
    if (fd < 0) return false;
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

HANDLE registerOrFail(std::shared_ptr<rz::KernelObject> object) { return rz::registerHandle(std::move(object)); }

}  // namespace

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name) {
    if (!hasName(name)) {
        HANDLE h = registerOrFail(std::make_shared<Event>(manualReset != FALSE, initialState != FALSE));
        if (h) SetLastError(ERROR_SUCCESS);
        return h;
    }
    // Held from lookup to insertion, so two threads creating the same name can't end up with two
    // objects.
    std::lock_guard<std::mutex> lock(namesLock());
    if (std::shared_ptr<rz::KernelObject> existing = findNamed(name)) {
        if (!std::dynamic_pointer_cast<Event>(existing)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        // The existing event keeps its own reset mode and state; the arguments passed here are
        // ignored.
        HANDLE h = registerOrFail(existing);
        if (h) SetLastError(ERROR_ALREADY_EXISTS);
        return h;
    }
    auto event = std::make_shared<Event>(manualReset != FALSE, initialState != FALSE);
    HANDLE h = registerOrFail(event);
    if (!h) return nullptr;
    names()[name] = event;
    SetLastError(ERROR_SUCCESS);
    return h;
}

HANDLE OpenEvent(DWORD, BOOL, LPCSTR name) {
    if (!hasName(name)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(namesLock());
    std::shared_ptr<rz::KernelObject> existing = findNamed(name);
    if (!existing) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    if (!std::dynamic_pointer_cast<Event>(existing)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return registerOrFail(existing);
}

BOOL SetEvent(HANDLE handle) {
    auto event = rz::handleObjectAs<Event>(handle);
    if (!event) return FALSE;
    event->set(true);
    return TRUE;
}

BOOL ResetEvent(HANDLE handle) {
    auto event = rz::handleObjectAs<Event>(handle);
    if (!event) return FALSE;
    event->set(false);
    return TRUE;
}

HANDLE CreateMutex(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name) {
    DWORD tid = rz::detail::currentThreadId();
    std::shared_ptr<Mutex> mutex;
    DWORD result = ERROR_SUCCESS;
    // Stays unlocked for an unnamed mutex, which never touches the table.
    std::unique_lock<std::mutex> namesGuard(namesLock(), std::defer_lock);
    if (!hasName(name)) {
        mutex = std::make_shared<Mutex>();
    } else {
        namesGuard.lock();
        if (std::shared_ptr<rz::KernelObject> existing = findNamed(name)) {
            mutex = std::dynamic_pointer_cast<Mutex>(existing);
            if (!mutex) {
                SetLastError(ERROR_INVALID_HANDLE);
                return nullptr;
            }
            HANDLE h = registerOrFail(mutex);
            if (h) SetLastError(ERROR_ALREADY_EXISTS);
            return h;  // an existing mutex is never taken by CreateMutex
        }
        int fd = openLockFile(name, true);
        if (fd < 0) return nullptr;
        mutex = std::make_shared<Mutex>(fd);
    }
    {
        // No other thread can see the new object yet, so initial ownership is settled before a
        // handle exists. If registration then fails, destroying the mutex closes the file and
        // drops its flock.
        std::lock_guard<std::mutex> lock(kernelLock());
        if (hasName(name)) {
            // Taking the file lock tells whether another process owns the mutex.
            if (mutex->ready(tid)) {
                if (initialOwner) mutex->acquire(tid);
                else mutex->unprobe();
            } else {
                // The caller still gets a handle, but not ownership, even if it asked for it.
                result = ERROR_ALREADY_EXISTS;
            }
        } else if (initialOwner) {
            mutex->acquire(tid);
        }
    }
    HANDLE h = registerOrFail(mutex);
    if (!h) return nullptr;
    if (hasName(name)) names()[name] = mutex;
    SetLastError(result);
    return h;
}

HANDLE OpenMutex(DWORD, BOOL, LPCSTR name) {
    if (!hasName(name)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(namesLock());
    if (std::shared_ptr<rz::KernelObject> existing = findNamed(name)) {
        if (!std::dynamic_pointer_cast<Mutex>(existing)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        return registerOrFail(existing);
    }
    // With no entry in this process, the name counts as existing only while another process holds
    // its lock. The handle returned below doesn't own the mutex; the caller still has to wait on
    // it.
    if (!heldElsewhere(name)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    int fd = openLockFile(name, true);
    if (fd < 0) return nullptr;
    auto mutex = std::make_shared<Mutex>(fd);
    HANDLE h = registerOrFail(mutex);
    if (h) names()[name] = mutex;
    return h;
}

BOOL ReleaseMutex(HANDLE handle) {
    auto mutex = rz::handleObjectAs<Mutex>(handle);
    if (!mutex) return FALSE;
    {
        std::lock_guard<std::mutex> lock(kernelLock());
        if (!mutex->release(rz::detail::currentThreadId())) {
            SetLastError(ERROR_NOT_OWNER);
            return FALSE;
        }
    }
    // Sent after partial releases too; waiters just test again and go back to sleep.
    rz::detail::kernelChanged();
    return TRUE;
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds) {
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    // These references keep the objects alive if another thread closes a handle during the wait.
    std::vector<std::shared_ptr<Waitable>> objects;
    bool polled = false;
    for (DWORD i = 0; i < count; ++i) {
        auto object = rz::handleObjectAs<Waitable>(handles[i]);
        if (!object) return WAIT_FAILED;
        polled = polled || object->polled();
        objects.push_back(std::move(object));
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    const auto pollSlice = std::chrono::milliseconds(20);
    const DWORD tid = rz::detail::currentThreadId();
    // Runs before the kernel lock is taken, and is skipped for a zero timeout, which never sleeps.
    if (milliseconds != 0) rz::detail::beforeBlockingWait();

    std::unique_lock<std::mutex> lock(kernelLock());
    for (;;) {
        // All or nothing: no object is acquired until every one is ready, so a partly satisfied
        // wait uses up no events.
        if (waitAll) {
            size_t ready = 0;
            while (ready < objects.size() && objects[ready]->ready(tid)) ++ready;
            if (ready == objects.size()) {
                for (auto& object : objects) object->acquire(tid);
                return WAIT_OBJECT_0;
            }
            // If the third of three objects isn't ready, the count is 2 and objects 0 and 1 are
            // undone. The third took nothing, since its probe failed.
            for (size_t i = 0; i < ready; ++i) objects[i]->unprobe();
        } else {
            // The lowest ready index wins, and only that object is acquired.
            for (DWORD i = 0; i < count; ++i) {
                if (objects[i]->ready(tid)) {
                    objects[i]->acquire(tid);
                    return WAIT_OBJECT_0 + i;
                }
            }
        }
        // Comes after the test, so a timeout of 0 still takes an object that is ready now.
        if (milliseconds != INFINITE && Clock::now() >= deadline) return WAIT_TIMEOUT;
        auto until = milliseconds == INFINITE ? Clock::now() + std::chrono::hours(1) : deadline;
        // A 50 ms wait on a named mutex tests at about 0, 20, 40 and 50 ms. Without polled objects
        // it sleeps until a change or the deadline; an endless wait just loops after each hour.
        if (polled) until = std::min(until, Clock::now() + pollSlice);
        rz::detail::kernelCondition().wait_until(lock, until);
    }
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

// Recursive because a thread may enter a section it already holds. Each call allocates, so pair it
// with one DeleteCriticalSection, made when no thread holds the section.
void InitializeCriticalSection(LPCRITICAL_SECTION section) { section->impl = new std::recursive_mutex; }

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
    delete static_cast<std::recursive_mutex*>(section->impl);
    section->impl = nullptr;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
    static_cast<std::recursive_mutex*>(section->impl)->lock();
}

// Must run on the thread that entered, once for each successful enter.
void LeaveCriticalSection(LPCRITICAL_SECTION section) {
    static_cast<std::recursive_mutex*>(section->impl)->unlock();
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
    return static_cast<std::recursive_mutex*>(section->impl)->try_lock() ? TRUE : FALSE;
}
