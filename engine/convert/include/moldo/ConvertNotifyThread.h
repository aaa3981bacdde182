// The conversion client's notify thread: takes the received requests in order of arrival and
// hands each to the client's onNotify, without holding its queue lock meanwhile. A request that
// throws is logged and the thread goes on. Deletes itself when its run ends.
#pragma once

#include <moldo/ConvertThreadEvents.h>

#include <net/critical_section.h>
#include <net/thread.h>

#include <win32/types.h>

#include <deque>

class FileConvertManager;
class Request;

class ConvertNotifyThread : public process::thread {
public:
    // `exitEvent` is signalled when the object is gone.
    ConvertNotifyThread(FileConvertManager* manager, HANDLE exitEvent);
    ~ConvertNotifyThread() override;

    int run() override;
    virtual bool start();
    virtual void stop();
    virtual void append(Request* request);

private:
    // First: released last, when it tells the client that the thread is gone.
    ConvertThreadEvents m_events;
    FileConvertManager* m_manager;
    process::critical_section m_lockObject;
    std::deque<Request*> m_queue;
};
