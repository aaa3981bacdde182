#include <moldo/ConvertNotifyThread.h>
#include <moldo/FileConvertManager.h>

#include <net/Request.h>

#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>

#include <win32/sync.h>

ConvertNotifyThread::ConvertNotifyThread(FileConvertManager* manager, HANDLE exitEvent)
    : process::thread(true),
      m_manager(manager),
      m_startedEvent(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_queueEvent(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_stopEvent(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_exitEvent(exitEvent) {}

ConvertNotifyThread::~ConvertNotifyThread() {
    CloseHandle(m_startedEvent);
    CloseHandle(m_queueEvent);
    CloseHandle(m_stopEvent);
    for (Request* request : m_queue) delete request;
    m_queue.clear();
    if (m_exitEvent) SetEvent(m_exitEvent);
}

bool ConvertNotifyThread::start() {
    process::auto_lock guard(&m_lockObject);
    ResetEvent(m_startedEvent);
    if (!begin()) return false;
    WaitForSingleObject(m_startedEvent, INFINITE);
    return true;
}

void ConvertNotifyThread::stop() {
    // The thread may end and delete this object as soon as the event is set: nothing after it.
    SetEvent(m_stopEvent);
}

void ConvertNotifyThread::append(Request* request) {
    process::auto_lock guard(&m_lockObject);
    m_queue.push_back(request);
    SetEvent(m_queueEvent);
}

int ConvertNotifyThread::run() {
    SetEvent(m_startedEvent);
    HANDLE events[2] = {m_stopEvent, m_queueEvent};
    while (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        for (;;) {
            Request* request = nullptr;
            {
                process::auto_lock guard(&m_lockObject);
                if (m_queue.empty()) break;
                request = m_queue.front();
                m_queue.pop_front();
            }
            // Handled without the queue lock, one at a time, in order of arrival.
            try {
                m_manager->onNotify(request);
            } catch (...) {
                CommonFunction::errorLogging(formatString("イメージ変換イベントの通知に失敗しました。 %s%s",
                                                          request->code.c_str(), request->body.c_str()));
            }
            delete request;
        }
    }
    return 0;
}
