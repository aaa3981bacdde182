#include <moldo/ConvertThreadEvents.h>

#include <win32/sync.h>

ConvertThreadEvents::ConvertThreadEvents(HANDLE exitEvent)
    : started(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      queue(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      stop(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_exit(exitEvent) {}

ConvertThreadEvents::~ConvertThreadEvents() {
    CloseHandle(started);
    CloseHandle(queue);
    CloseHandle(stop);
    if (m_exit) SetEvent(m_exit);
}
