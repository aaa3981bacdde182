// Shows the application's wait cursor while a command runs; ended on every way out. Without an
// application object (a host without the shell) there is no cursor to show.
#pragma once

class CWinApp;

namespace fennix {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    CWinApp* m_pApp;
};

}  // namespace fennix
