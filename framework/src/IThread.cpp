/*
 * Reports on a Win32 thread by turning its handle's exit code into a state.
 */
#include <garnox/IThread.h>

#include <win32/thread.h>

IThread::IThread(bool autoDelete) : m_hThread(nullptr), m_threadID(0), m_autoDelete(autoDelete) {}

IThread::~IThread() = default;

int IThread::getState() const {
    DWORD code = 0;
    if (m_hThread == nullptr || !GetExitCodeThread(m_hThread, &code)) {
        return STATE_UNKNOWN;
    }
    // STILL_ACTIVE is the ordinary number 259, so a thread that ended with that exit code would
    // still be reported as running.
    if (code == STILL_ACTIVE) {
        return STATE_RUNNING;
    }
    return static_cast<int>(code);
}

DWORD IThread::getThreadID() const {
    return m_threadID;
}

bool IThread::isEndThread() const {
    const int state = getState();
    return state == STATE_SUCCESS || state == STATE_FAILURE;
}

bool IThread::isAutoDelete() const {
    return m_autoDelete;
}
