// Manager 11: the registry of worker thread objects. It owns every registered worker, deletes
// the ended auto-delete ones when asked to slim down, can wait for one, and deletes the rest
// when it goes. It never creates, starts or stops a thread.
//
// Workers are registered from the user-interface thread and from workers (a log line posted
// from a worker registers its own posting thread), so the registry is locked. A wait does not
// hold the lock; a worker removed while somebody waits for it is deleted when the wait ends.
#pragma once

#include <brume/RorozManager.h>
#include <win32/types.h>

#include <map>
#include <mutex>
#include <set>
#include <vector>

class IThread;

class ThreadManager : public RorozManager {
public:
    explicit ThreadManager(MANAGER_TYPE type);
    ~ThreadManager() override;

    // Takes the worker over; false when it is registered already.
    virtual bool setThread(IThread* thread);
    // The first worker in registry order with that identifier, removed and deleted.
    virtual bool removeThread(DWORD threadID);
    virtual bool removeThread(IThread* thread);
    // Waits for the worker's thread to end; false for an unregistered worker, a time-out or a
    // failed wait (logged). The worker stays registered.
    virtual bool waitThread(IThread* thread, DWORD milliseconds);
    // Deletes the workers whose thread has ended and that delete themselves automatically.
    void slim();

    ThreadManager(const ThreadManager&) = delete;
    ThreadManager& operator=(const ThreadManager&) = delete;

protected:
    virtual void deleteData();
    virtual void deleteEndThread();

private:
    // Takes the worker out of the registry; answers it when the caller may delete it now
    // (nobody waits for it), else leaves it to the last waiter. Called under the lock.
    IThread* retire(std::set<IThread*>::iterator entry);
    static void destroy(const std::vector<IThread*>& threads);

    std::set<IThread*> m_threads;
    std::map<IThread*, unsigned int> m_waiting;
    std::set<IThread*> m_retiredWhileWaited;
    std::mutex m_lock;
};
