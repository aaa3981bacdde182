// The conversion client's send thread. It owns the client's listening socket and sends the
// client's requests to the worker one at a time, each on a connection of its own; a request that
// cannot be delivered goes behind the queue and the next attempt waits, from 50 ms doubling to
// 1 s. After 30 s of failures it warns, then once a minute. Deletes itself when its run ends.
// Messages: "イメージ変換イベントの送信に失敗しました。変換プロセスがビジーか停止している可能性があります。: %s",
// "イメージ変換イベントの送信完了前に停止しました。".
#pragma once

#include <net/NotifySender.h>
#include <moldo/ConvertThreadEvents.h>

#include <net/critical_section.h>
#include <net/socket_address.h>
#include <net/thread.h>

#include <win32/localsocket.h>

#include <deque>
#include <memory>
#include <string>

class ConvertRun;
class ConvertWatchListener;
class FileConvertManager;
class Request;

class ConvertWatchThread : public process::thread, public NotifySender {
public:
    // `socketPath`: the client's socket; `exitEvent` is signalled when the object is gone; the
    // listener's connections hand their requests to `run` (without one, to the client).
    ConvertWatchThread(FileConvertManager* manager, const std::string& socketPath, HANDLE exitEvent,
                       std::shared_ptr<ConvertRun> run = nullptr);
    ~ConvertWatchThread() override;

    int run() override;
    virtual bool start();
    virtual void stop();
    virtual void append(Request* request);
    virtual ConvertWatchListener* createListener();
    virtual void enqueue(Request* request);

    // The client's socket path, empty without a listener.
    std::string getSocketPath();
    // The worker's process: the only peer whose messages are taken. 0 until the worker started;
    // connections that come before then wait briefly for it.
    void setPeerProcess(DWORD processId);

    // The back-off and the warnings, for tests: first and longest pause, warning delays.
    void setRetryTimes(DWORD firstPause, DWORD longestPause, DWORD firstWarning, DWORD nextWarning);

private:
    // First: released last, when it tells the client that the thread is gone.
    ConvertThreadEvents m_events;
    FileConvertManager* m_manager;
    std::shared_ptr<ConvertRun> m_run;
    std::string m_socketPath;
    ConvertWatchListener* m_listener = nullptr;
    process::critical_section m_lockObject;
    std::deque<Request*> m_queue;
    rz::SocketStop m_sendStop;
    DWORD m_firstPause = 50;
    DWORD m_longestPause = 1000;
    DWORD m_firstWarning = 30000;
    DWORD m_nextWarning = 60000;
};
