#include <garnox/CommonFunction.h>
#include <garnox/IThread.h>
#include <garnox/ThreadManager.h>

#include <brume/MsgLoader.h>

#include <win32/sync.h>

ThreadManager::ThreadManager(MANAGER_TYPE type) : RorozManager(type) {}

ThreadManager::~ThreadManager() {
    deleteData();
}

void ThreadManager::destroy(const std::vector<IThread*>& threads) {
    // Outside the lock: a worker's destructor may log or stop its thread.
    for (IThread* thread : threads) {
        delete thread;
    }
}

IThread* ThreadManager::retire(std::set<IThread*>::iterator entry) {
    IThread* thread = *entry;
    m_threads.erase(entry);
    if (m_waiting.count(thread) != 0) {
        m_retiredWhileWaited.insert(thread);
        return nullptr;
    }
    return thread;
}

bool ThreadManager::setThread(IThread* thread) {
    if (thread == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    return m_threads.insert(thread).second;
}

bool ThreadManager::removeThread(DWORD threadID) {
    IThread* victim = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto entry = m_threads.begin();
        while (entry != m_threads.end() && (*entry)->getThreadID() != threadID) {
            ++entry;
        }
        if (entry == m_threads.end()) {
            return false;
        }
        victim = retire(entry);
    }
    delete victim;
    return true;
}

bool ThreadManager::removeThread(IThread* thread) {
    IThread* victim = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto entry = m_threads.find(thread);
        if (entry == m_threads.end()) {
            return false;
        }
        victim = retire(entry);
    }
    delete victim;
    return true;
}

bool ThreadManager::waitThread(IThread* thread, DWORD milliseconds) {
    HANDLE handle = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_threads.count(thread) == 0) {
            return false;
        }
        handle = thread->m_hThread;
        ++m_waiting[thread];
    }
    const DWORD result = WaitForSingleObject(handle, milliseconds);
    const DWORD error = result == WAIT_FAILED ? GetLastError() : 0;
    IThread* victim = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (--m_waiting[thread] == 0) {
            m_waiting.erase(thread);
            if (m_retiredWhileWaited.erase(thread) != 0) {
                victim = thread;
            }
        }
    }
    delete victim;
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) {
        return true;
    }
    if (result == WAIT_FAILED) {
        CommonFunction::errorLogging(MsgLoader::getMessageStringFromWinAPI(error), nullptr);
    }
    return false;
}

void ThreadManager::slim() {
    deleteEndThread();
}

void ThreadManager::deleteData() {
    std::vector<IThread*> victims;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        victims.assign(m_threads.begin(), m_threads.end());
        m_threads.clear();
        victims.insert(victims.end(), m_retiredWhileWaited.begin(), m_retiredWhileWaited.end());
        m_retiredWhileWaited.clear();
    }
    destroy(victims);
}

void ThreadManager::deleteEndThread() {
    std::vector<IThread*> victims;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (auto entry = m_threads.begin(); entry != m_threads.end();) {
            IThread* thread = *entry;
            if (thread->isEndThread() && thread->isAutoDelete()) {
                auto next = std::next(entry);
                if (IThread* victim = retire(entry)) {
                    victims.push_back(victim);
                }
                entry = next;
            } else {
                ++entry;
            }
        }
    }
    destroy(victims);
}
