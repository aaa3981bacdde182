// A Win32 critical section as a sinchronization_object: recursive for its owning thread.
#pragma once

#include <fennix/sinchronization_object.h>

#include <win32/sync.h>

class critical_section : public sinchronization_object {
public:
    critical_section();
    ~critical_section() override;
    void lock() override;
    void unlock() override;

    critical_section(const critical_section&) = delete;
    critical_section& operator=(const critical_section&) = delete;

private:
    CRITICAL_SECTION m_section;
};
