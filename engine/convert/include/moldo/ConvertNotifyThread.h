// The conversion client's notify thread: takes the received requests of its run in order of
// arrival and hands each to the client, without holding its queue lock meanwhile. A request that
// throws is logged and the thread goes on. Once stopped it takes no further request: those left
// are dropped as messages of an ended run. Deletes itself when its run ends.
#pragma once

#include <moldo/ConvertThreadEvents.h>

#include <net/critical_section.h>
#include <net/thread.h>

#include <win32/types.h>

#include <deque>
#include <memory>

class ConvertRun;
class FileConvertManager;
class Request;

class ConvertNotifyThread : public process::thread {
public:
    // `exitEvent` is signalled when the object is gone. Without a run every request is handed to
    // the client's onNotify as it stands.
    ConvertNotifyThread(FileConvertManager* manager, HANDLE exitEvent, std::shared_ptr<ConvertRun> run = nullptr);
    ~ConvertNotifyThread() override;

    int run() override;
    virtual bool start();
    virtual void stop();
    virtual void append(Request* request);

private:
    // First: released last, when it tells the client that the thread is gone.
    ConvertThreadEvents m_events;
    FileConvertManager* m_manager;
    std::shared_ptr<ConvertRun> m_run;
    process::critical_section m_lockObject;
    std::deque<Request*> m_queue;
};
