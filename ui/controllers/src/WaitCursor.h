// The wait cursor for as long as it lives; nothing without an application object (the register's
// tests run without one).
#pragma once

#include <mfc/winapp.h>

namespace tarrow {

class WaitCursor {
public:
    WaitCursor() : WaitCursor(AfxGetApp()) {}
    // The wait cursor of the target (a window, the application); nothing without one.
    explicit WaitCursor(CCmdTarget* target) : m_target(target) {
        if (m_target != nullptr) m_target->BeginWaitCursor();
    }
    ~WaitCursor() {
        if (m_target != nullptr) m_target->EndWaitCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    CCmdTarget* m_target;
};

}  // namespace tarrow
