// The per-thread message queues and the message functions (see window.h).
#include <win32/thread.h>
#include <win32/timeapi.h>

#include "window/internal.h"
#include <win32/display_backend.h>

#include <algorithm>

namespace rz::win {

std::shared_ptr<ThreadQueue> queueOf(DWORD thread) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    auto& q = s.queues[thread];
    if (!q) {
        q = std::make_shared<ThreadQueue>();
        q->thread = thread;
    }
    return q;
}

ThreadQueue& myQueue() {
    thread_local std::shared_ptr<ThreadQueue> q = queueOf(GetCurrentThreadId());
    return *q;
}

std::shared_ptr<ThreadQueue> mySharedQueue() {
    return queueOf(GetCurrentThreadId());
}

void wake(ThreadQueue& q) {
    q.cv.notify_all();
    if (rz::display::Backend* b = backendFor(q.thread)) b->wake();
}

bool post(const std::shared_ptr<ThreadQueue>& q, HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    POINT pt{};
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        pt = s.cursorPos;
    }
    {
        std::lock_guard<std::mutex> lock(q->mu);
        q->posted.push_back(MSG{h, message, wParam, lParam, GetTickCount(), pt});
    }
    wake(*q);
    return true;
}

void postInput(const std::shared_ptr<ThreadQueue>& q, InputEvent event) {
    {
        std::lock_guard<std::mutex> lock(q->mu);
        // moves that nobody took yet become one
        if (event.kind == InputEvent::Move && !q->input.empty() && q->input.back().kind == InputEvent::Move &&
            q->input.back().top == event.top) {
            q->input.back() = std::move(event);
        } else {
            q->input.push_back(std::move(event));
        }
    }
    wake(*q);
}

LRESULT callProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC proc = nullptr;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(h);
        if (!w) return 0;
        proc = w->proc;
    }
    return proc ? proc(h, message, wParam, lParam) : DefWindowProc(h, message, wParam, lParam);
}

ULONGLONG now() {
    std::function<ULONGLONG()> clock;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        clock = s.clock;
    }
    return clock ? clock() : GetTickCount64();
}

}  // namespace rz::win

using namespace rz::win;

namespace {

// Serves the messages that other threads sent to this thread's windows.
void serveSent(ThreadQueue& q) {
    for (;;) {
        SentMessage* m = nullptr;
        {
            std::lock_guard<std::mutex> lock(q.mu);
            if (q.sent.empty()) return;
            m = q.sent.front();
            q.sent.pop_front();
        }
        ++q.inSend;
        LRESULT r = callProc(m->h, m->message, m->wParam, m->lParam);
        --q.inSend;
        auto sender = m->sender;
        {
            std::lock_guard<std::mutex> lock(sender->mu);
            m->result = r;
            m->done = true;
        }
        sender->cv.notify_all();
    }
}

bool inRange(UINT message, UINT lo, UINT hi) {
    return (lo == 0 && hi == 0) || (message >= lo && message <= hi);
}

bool matches(const MSG& m, HWND h, UINT lo, UINT hi) {
    if (h && m.hwnd != h && !IsChild(h, m.hwnd)) return false;
    return inRange(m.message, lo, hi);
}

bool takeFrom(std::deque<MSG>& list, LPMSG msg, HWND h, UINT lo, UINT hi, bool remove) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!matches(*it, h, lo, hi)) continue;
        if (msg) *msg = *it;
        if (remove) list.erase(it);
        return true;
    }
    return false;
}

bool takePosted(ThreadQueue& q, LPMSG msg, HWND h, UINT lo, UINT hi, bool remove) {
    std::lock_guard<std::mutex> lock(q.mu);
    return takeFrom(q.posted, msg, h, lo, hi, remove);
}

bool takeQuit(ThreadQueue& q, LPMSG msg, bool remove) {
    std::lock_guard<std::mutex> lock(q.mu);
    if (!q.quit) return false;
    if (msg) *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, GetTickCount(), {0, 0}};
    if (remove) q.quit = false;
    return true;
}

// One pass over what the queue holds: the first message that fits, in the order of window.h.
bool takeMessage(ThreadQueue& q, LPMSG msg, HWND h, UINT lo, UINT hi, bool remove) {
    serveSent(q);
    if (takeFrom(q.made, msg, h, lo, hi, remove)) return true;
    if (takePosted(q, msg, h, lo, hi, remove)) return true;
    while (takeInput(q)) {
        if (takeFrom(q.made, msg, h, lo, hi, remove)) return true;
    }
    if (takeQuit(q, msg, remove)) return true;
    if (inRange(WM_PAINT, lo, hi)) {
        if (HWND p = windowToPaint(q.thread, h)) {
            if (msg) *msg = MSG{p, WM_PAINT, 0, 0, GetTickCount(), {0, 0}};
            return true;
        }
    }
    if (inRange(WM_TIMER, lo, hi) && takeTimer(q, msg, h, remove)) return true;
    return false;
}

bool somethingWaits(ThreadQueue& q) {
    std::lock_guard<std::mutex> lock(q.mu);
    return !q.sent.empty() || !q.posted.empty() || !q.input.empty() || !q.made.empty() || q.quit;
}

// Waits for a message, input, a sent message or the next timer; paints first go out.
void waitForWork(ThreadQueue& q) {
    presentDamage(q.thread);
    ULONGLONG due = nextTimerDue(q);
    bool testClock = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        testClock = static_cast<bool>(s.clock);
    }
    long long timeout = -1;
    if (due && !testClock) {
        ULONGLONG t = now();
        timeout = due > t ? static_cast<long long>(due - t) : 0;
    }
    if (rz::display::Backend* b = backendFor(q.thread)) {
        if (!somethingWaits(q)) b->iterate(static_cast<int>(std::min<long long>(timeout, 0x7FFFFFFF)));
        return;
    }
    std::unique_lock<std::mutex> lock(q.mu);
    auto ready = [&] { return !q.sent.empty() || !q.posted.empty() || !q.input.empty() || !q.made.empty() || q.quit; };
    if (timeout < 0) {
        // a test's clock wakes the queue when it moves
        q.cv.wait(lock, [&] { return ready() || (testClock && nextTimerDue(q) && nextTimerDue(q) <= now()); });
    } else {
        q.cv.wait_for(lock, std::chrono::milliseconds(timeout), ready);
    }
}

void noteTaken(ThreadQueue& q, const MSG& m) {
    q.lastTime = m.time;
    q.lastPos = m.pt;
}

}  // namespace

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD owner = 0;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        owner = w->thread;
    }
    if (owner == GetCurrentThreadId()) return callProc(hWnd, message, wParam, lParam);

    // Another thread's window: queue it there and wait, serving what is sent to us meanwhile.
    ThreadQueue& me = myQueue();
    SentMessage m{hWnd, message, wParam, lParam, 0, false, mySharedQueue()};
    auto target = queueOf(owner);
    {
        std::lock_guard<std::mutex> lock(target->mu);
        target->sent.push_back(&m);
    }
    wake(*target);
    for (;;) {
        serveSent(me);
        std::unique_lock<std::mutex> lock(me.mu);
        if (m.done) return m.result;
        me.cv.wait(lock, [&] { return m.done || !me.sent.empty(); });
        if (m.done) return m.result;
    }
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hWnd) return post(mySharedQueue(), nullptr, message, wParam, lParam) ? TRUE : FALSE;
    DWORD owner = 0;
    bool ours = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(hWnd);
        if (w) {
            ours = true;
            owner = w->thread;
        }
    }
    if (!ours) {
        if (isStartedWindow(hWnd)) return postToStartedWindow(hWnd, message, wParam, lParam);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return post(queueOf(owner), hWnd, message, wParam, lParam) ? TRUE : FALSE;
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    return post(queueOf(threadId), nullptr, message, wParam, lParam) ? TRUE : FALSE;
}

void PostQuitMessage(int exitCode) {
    ThreadQueue& q = myQueue();
    {
        std::lock_guard<std::mutex> lock(q.mu);
        q.quit = true;
        q.quitCode = exitCode;
    }
    wake(q);
}

BOOL GetMessage(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax) {
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    ThreadQueue& q = myQueue();
    for (;;) {
        if (takeMessage(q, msg, hWnd, filterMin, filterMax, true)) {
            noteTaken(q, *msg);
            return msg->message == WM_QUIT ? FALSE : TRUE;
        }
        waitForWork(q);
    }
}

BOOL PeekMessage(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
    ThreadQueue& q = myQueue();
    // the desktop's events are taken in first, without waiting
    if (rz::display::Backend* b = backendFor(q.thread)) {
        if (!somethingWaits(q)) b->iterate(0);
    }
    MSG m{};
    if (!takeMessage(q, &m, hWnd, filterMin, filterMax, (removeMsg & PM_REMOVE) != 0)) {
        presentDamage(q.thread);
        return FALSE;
    }
    if (removeMsg & PM_REMOVE) noteTaken(q, m);
    if (msg) *msg = m;
    return TRUE;
}

BOOL WaitMessage() {
    ThreadQueue& q = myQueue();
    MSG m;
    while (!takeMessage(q, &m, nullptr, 0, 0, false)) waitForWork(q);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        // a timer procedure is called only while its timer lives
        ThreadQueue& q = myQueue();
        auto it = std::find_if(q.timers.begin(), q.timers.end(), [&](const Timer& t) {
            return t.h == msg->hwnd && t.id == msg->wParam && reinterpret_cast<LPARAM>(t.proc) == msg->lParam;
        });
        if (it == q.timers.end()) return 0;
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(now()));
        return 0;
    }
    if (!msg->hwnd) return 0;
    return callProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL InSendMessage() {
    return myQueue().inSend > 0 ? TRUE : FALSE;
}

UINT RegisterWindowMessage(LPCSTR name) {
    if (!name || !*name) return 0;
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    auto& v = s.registeredMessages[upper(name)];
    if (!v) v = static_cast<UINT>(0xC000 + s.registeredMessages.size());
    return v;
}

DWORD GetMessagePos() {
    const ThreadQueue& q = myQueue();
    return static_cast<DWORD>(MAKELONG(q.lastPos.x, q.lastPos.y));
}

LONG GetMessageTime() {
    return static_cast<LONG>(myQueue().lastTime);
}

DWORD GetQueueStatus(UINT flags) {
    ThreadQueue& q = myQueue();
    DWORD status = 0;
    {
        std::lock_guard<std::mutex> lock(q.mu);
        if (!q.posted.empty() || q.quit) status |= QS_POSTMESSAGE;
        if (!q.sent.empty()) status |= QS_SENDMESSAGE;
        for (const InputEvent& e : q.input) {
            status |= e.kind == InputEvent::Key ? QS_KEY : e.kind == InputEvent::Move ? QS_MOUSEMOVE : QS_MOUSEBUTTON;
        }
    }
    if (windowToPaint(q.thread, nullptr)) status |= QS_PAINT;
    ULONGLONG due = nextTimerDue(q);
    if (due && due <= now()) status |= QS_TIMER;
    return (status & flags) | ((status & flags) << 16);
}

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId) {
    if (idHook != WH_CBT || !proc || (threadId != 0 && threadId != GetCurrentThreadId())) {
        SetLastError(ERROR_NOT_SUPPORTED);  // only the calling thread's creation hook exists here
        return nullptr;
    }
    HHOOK h = nullptr;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        h = reinterpret_cast<HHOOK>(s.nextHook++);
    }
    myQueue().cbtHooks.emplace_back(h, proc);
    return h;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    auto& hooks = myQueue().cbtHooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [&](const auto& p) { return p.first == hook; });
    if (it == hooks.end()) return FALSE;
    hooks.erase(it);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK, int, WPARAM, LPARAM) {
    return 0;  // the hooks are called in turn by CreateWindowEx itself
}

void rz::setTimerClock(std::function<ULONGLONG()> clock) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    s.clock = std::move(clock);
}

void rz::timerClockAdvanced() {
    std::vector<std::shared_ptr<ThreadQueue>> queues;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        for (auto& [id, q] : s.queues) queues.push_back(q);
    }
    for (auto& q : queues) {
        { std::lock_guard<std::mutex> lock(q->mu); }
        wake(*q);
    }
}
