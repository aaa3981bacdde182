#include <moldo/ConvertWatchListener.h>
#include <moldo/ConvertWatchThread.h>

#include <net/Request.h>
#include <net/RequestAnalyser.h>

#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>

#include <win32/sync.h>
#include <win32/timeapi.h>

#include <algorithm>

namespace {
}  // namespace

ConvertWatchThread::ConvertWatchThread(FileConvertManager* manager, const std::string& socketPath, HANDLE exitEvent,
                                       std::shared_ptr<ConvertRun> run)
    : process::thread(true), m_events(exitEvent), m_manager(manager), m_run(std::move(run)), m_socketPath(socketPath) {
    setStopSignal(&m_sendStop);
}

ConvertWatchThread::~ConvertWatchThread() {
    delete m_listener;  // stops its connections and waits for them
    m_listener = nullptr;
    for (Request* request : m_queue) delete request;
    m_queue.clear();
}

ConvertWatchListener* ConvertWatchThread::createListener() {
    return new ConvertWatchListener(m_manager, network::socket_address::parse(m_socketPath), m_run);
}

bool ConvertWatchThread::start() {
    process::auto_lock guard(&m_lockObject);
    ResetEvent(m_events.started);
    if (m_listener) return true;
    ConvertWatchListener* listener = createListener();
    if (!listener) return false;
    if (!isStarted()) {
        if (!begin()) {
            delete listener;
            return false;
        }
        WaitForSingleObject(m_events.started, INFINITE);
    }
    if (!listener->startListening()) {
        delete listener;
        return false;
    }
    m_listener = listener;
    return true;
}

void ConvertWatchThread::stop() {
    m_sendStop.set();  // ends a delivery in progress
    // The thread may end and delete this object as soon as the event is set: nothing after it.
    SetEvent(m_events.stop);
}

void ConvertWatchThread::append(Request* request) {
    {
        process::auto_lock guard(&m_lockObject);
        enqueue(request);
    }
    Sleep(0);
}

void ConvertWatchThread::enqueue(Request* request) {
    m_queue.push_back(request);
    SetEvent(m_events.queue);
}

std::string ConvertWatchThread::getSocketPath() {
    process::auto_lock guard(&m_lockObject);
    return m_listener ? m_socketPath : std::string();
}

void ConvertWatchThread::setPeerProcess(DWORD processId) {
    process::auto_lock guard(&m_lockObject);
    if (m_listener) m_listener->setPeerProcess(processId);
}

void ConvertWatchThread::setRetryTimes(DWORD firstPause, DWORD longestPause, DWORD firstWarning, DWORD nextWarning) {
    process::auto_lock guard(&m_lockObject);
    m_firstPause = firstPause;
    m_longestPause = longestPause;
    m_firstWarning = firstWarning;
    m_nextWarning = nextWarning;
}

int ConvertWatchThread::run() {
    SetEvent(m_events.started);
    RequestAnalyser analyser;
    DWORD pause = 0;
    ULONGLONG failingSince = 0;
    ULONGLONG lastWarning = 0;
    HANDLE events[2] = {m_events.stop, m_events.queue};
    for (;;) {
        if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) break;
        Request* request = nullptr;
        DWORD firstPause, longestPause, firstWarning, nextWarning;
        {
            process::auto_lock guard(&m_lockObject);
            if (!m_queue.empty()) {
                request = m_queue.front();
                m_queue.pop_front();
            }
            firstPause = m_firstPause;
            longestPause = m_longestPause;
            firstWarning = m_firstWarning;
            nextWarning = m_nextWarning;
        }
        if (!request) continue;
        const std::string text = analyser.toText(request);
        if (text.size() > RequestAnalyser::MAX_TEXT) {
            // The worker would drop it each time: it is never sent.
            CommonFunction::errorLogging(formatString("イメージ変換イベントを送信できません。 %s%s",
                                                      request->code.c_str(), request->body.c_str()));
            delete request;
            continue;
        }
        // The delivery runs without the lock: appending and stopping never wait for the worker.
        bool sent = false;
        try {
            sent = send(request);
        } catch (...) {
        }
        if (sent) {
            delete request;
            pause = 0;
            failingSince = 0;
            lastWarning = 0;
            process::auto_lock guard(&m_lockObject);
            if (!m_queue.empty()) SetEvent(m_events.queue);
            continue;
        }
        const ULONGLONG now = GetTickCount64();
        if (failingSince == 0) failingSince = now;
        if (now - failingSince >= firstWarning && (lastWarning == 0 || now - lastWarning >= nextWarning)) {
            lastWarning = now;
            CommonFunction::generalLogging(
                formatString("イメージ変換イベントの送信に失敗しました。変換プロセスがビジーか停止している可能性があります。: %s",
                             text.c_str()),
                PRIORITY_WARNING, nullptr);
        }
        {
            process::auto_lock guard(&m_lockObject);
            enqueue(request);  // behind what came meanwhile
        }
        pause = pause == 0 ? firstPause : std::min(pause * 2, longestPause);
        if (WaitForSingleObject(m_events.stop, pause) == WAIT_OBJECT_0) break;
    }
    bool left;
    {
        process::auto_lock guard(&m_lockObject);
        left = !m_queue.empty();
    }
    if (left) CommonFunction::generalLogging("イメージ変換イベントの送信完了前に停止しました。", PRIORITY_WARNING, nullptr);
    return 0;
}
