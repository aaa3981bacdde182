#include <moldo/ConvertNotifyThread.h>
#include <moldo/ConvertRun.h>
#include <moldo/FileConvertManager.h>

#include <net/Request.h>

void ConvertRun::attach(ConvertNotifyThread* thread) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_thread = thread;
}

void ConvertRun::detach(ConvertNotifyThread* thread) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_thread == thread) m_thread = nullptr;
}

void ConvertRun::deliver(Request* request) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_thread) {
            m_thread->append(request);
            return;
        }
    }
    m_manager->staleMessage(m_number, request);
    delete request;
}
