#include <moldo/ConvertNotifyThread.h>
#include <moldo/ConvertRun.h>
#include <moldo/FileConvertManager.h>

#include <net/Request.h>

#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>

#include <win32/sync.h>

ConvertNotifyThread::ConvertNotifyThread(FileConvertManager* manager, HANDLE exitEvent, std::shared_ptr<ConvertRun> run)
    : process::thread(true), m_events(exitEvent), m_manager(manager), m_run(std::move(run)) {}

ConvertNotifyThread::~ConvertNotifyThread() {
    for (Request* request : m_queue) delete request;
    m_queue.clear();
}

bool ConvertNotifyThread::start() {
    {
        process::auto_lock guard(&m_lockObject);
        ResetEvent(m_events.started);
        if (!begin()) return false;
        WaitForSingleObject(m_events.started, INFINITE);
    }
    // Outside the queue lock: a delivery holds the run's lock while it appends to the queue.
    if (m_run) m_run->attach(this);
    return true;
}

void ConvertNotifyThread::stop() {
    // The thread may end and delete this object as soon as the event is set: nothing after it.
    SetEvent(m_events.stop);
}

void ConvertNotifyThread::append(Request* request) {
    process::auto_lock guard(&m_lockObject);
    m_queue.push_back(request);
    SetEvent(m_events.queue);
}

int ConvertNotifyThread::run() {
    SetEvent(m_events.started);
    HANDLE events[2] = {m_events.stop, m_events.queue};
    bool stopped = false;
    while (!stopped && WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        for (;;) {
            // Stopped (by the request just handled, or by another thread): nothing more is taken.
            if (WaitForSingleObject(m_events.stop, 0) == WAIT_OBJECT_0) {
                stopped = true;
                break;
            }
            Request* request = nullptr;
            {
                process::auto_lock guard(&m_lockObject);
                if (m_queue.empty()) break;
                request = m_queue.front();
                m_queue.pop_front();
            }
            // Handled without the queue lock, one at a time, in order of arrival.
            try {
                if (m_run)
                    m_manager->notifyOfRun(request, m_run->number());
                else
                    m_manager->onNotify(request);
            } catch (...) {
                CommonFunction::errorLogging(formatString("イメージ変換イベントの通知に失敗しました。 %s%s",
                                                          request->code.c_str(), request->body.c_str()));
            }
            delete request;
        }
    }
    if (m_run) m_run->detach(this);
    Request* left = nullptr;
    {
        process::auto_lock guard(&m_lockObject);
        if (!m_queue.empty()) left = m_queue.front();
    }
    if (left && m_run) m_manager->staleMessage(m_run->number(), left);
    return 0;
}
