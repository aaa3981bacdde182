// The wait cursor for as long as it lives; nothing without an application object (the register's
// tests run without one).
#pragma once

#include <mfc/winapp.h>

namespace tarrow {

class WaitCursor {
public:
    WaitCursor() : m_app(AfxGetApp()) {
        if (m_app != nullptr) m_app->BeginWaitCursor();
    }
    ~WaitCursor() {
        if (m_app != nullptr) m_app->EndWaitCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    CWinApp* m_app;
};

}  // namespace tarrow
