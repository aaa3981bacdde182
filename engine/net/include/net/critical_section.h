// Locks of the channel's threads: an abstract lock, a critical section that the thread holding it
// may enter again, and a scope guard.
#pragma once

#include <win32/sync.h>

namespace process {

class sinchronization_object {
public:
    virtual ~sinchronization_object() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

class critical_section : public sinchronization_object {
public:
    critical_section();
    ~critical_section() override;
    critical_section(const critical_section&) = delete;
    critical_section& operator=(const critical_section&) = delete;

    void lock() override;
    void unlock() override;

private:
    CRITICAL_SECTION section_;
};

class auto_lock {
public:
    explicit auto_lock(sinchronization_object* object) : object_(object) { object_->lock(); }
    ~auto_lock() { object_->unlock(); }
    auto_lock(const auto_lock&) = delete;
    auto_lock& operator=(const auto_lock&) = delete;

private:
    sinchronization_object* object_;
};

}  // namespace process
