// A worker thread object. The worker template creates the thread suspended, fills in its handle
// and identifier, starts it and reports progress through it; the thread manager (manager 11)
// only keeps these objects. A worker ends with exit code 2 on success and 3 on failure.
#pragma once

#include <win32/types.h>

class IThread {
public:
    // What getState answers besides an exit code.
    enum STATE {
        STATE_UNKNOWN = 0,  // no thread yet, or its state cannot be read
        STATE_RUNNING = 1,
        STATE_SUCCESS = 2,
        STATE_FAILURE = 3,
    };

    virtual ~IThread();

    // Lets the suspended thread run.
    virtual void start() = 0;
    // Progress and notices to the worker's controller; each answers the controller's reply.
    virtual int notify(int message) = 0;
    virtual int stepProgress() = 0;
    virtual int setProgress(int position, int maximum, int message, void* data) = 0;
    virtual int stepNotify(int message, void* data) = 0;
    virtual int stepSignal(int code, void* data) = 0;
    virtual int setRangeSignal(int position, int maximum, int code, void* data) = 0;
    virtual int sendSignal(int code) = 0;
    virtual int getPos() = 0;
    virtual int getMax() = 0;

    // 1 while the thread runs (also while it is suspended), its exit code once it has ended,
    // 0 when there is no thread or its state cannot be read.
    int getState() const;
    DWORD getThreadID() const;

    // The handle belongs to the worker that made the thread: a copy would close it twice.
    IThread(const IThread&) = delete;
    IThread& operator=(const IThread&) = delete;

protected:
    explicit IThread(bool autoDelete);

    bool isEndThread() const;
    bool isAutoDelete() const;

    HANDLE m_hThread;
    DWORD m_threadID;
    bool m_autoDelete;

private:
    friend class ThreadManager;
};
