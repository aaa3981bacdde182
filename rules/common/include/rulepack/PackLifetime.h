// The life of a rule pack in its process: the load trace when it is mapped and, when it is
// unmapped, its rule singleton deleted (when one was made) before the unload trace. Each pack holds
// one, made by the entry that the build writes for it; the class is hidden in every pack.
#pragma once

#include <win32/module.h>

#include <mutex>

namespace rz::pack {

class __attribute__((visibility("hidden"))) PackLifetime {
public:
    typedef void (*Release)();
    PackLifetime(const char* name, Release release);
    // Releases the singleton first, then the trace member writes "Terminating!".
    ~PackLifetime();
    PackLifetime(const PackLifetime&) = delete;
    PackLifetime& operator=(const PackLifetime&) = delete;

private:
    rz::LibraryTrace m_trace;
    Release m_release;
};

// The singleton of a pack's rule: made once under the pack's own lock, however many threads ask.
template <class R>
R* singleton(R*& slot, std::mutex& lock) {
    std::lock_guard<std::mutex> guard(lock);
    if (slot == nullptr) slot = new R();
    return slot;
}

}  // namespace rz::pack
