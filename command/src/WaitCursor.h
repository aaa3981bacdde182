// Shows the application's wait cursor while a command runs; ended on every way out.
#pragma once

namespace fennix {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace fennix
