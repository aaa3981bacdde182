// The events of a conversion thread: started, queue and stop (auto-reset), made with the thread
// object, and the client's exit event, signalled when they are released. A thread object holds
// them as its first member, so the signal is the last thing its members do.
#pragma once

#include <win32/types.h>

class ConvertThreadEvents {
public:
    explicit ConvertThreadEvents(HANDLE exitEvent);
    ~ConvertThreadEvents();
    ConvertThreadEvents(const ConvertThreadEvents&) = delete;
    ConvertThreadEvents& operator=(const ConvertThreadEvents&) = delete;

    const HANDLE started;
    const HANDLE queue;
    const HANDLE stop;

private:
    const HANDLE m_exit;
};
