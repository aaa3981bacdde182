// One run of the conversion client: its number, and its notify thread while that thread takes
// requests. The run's watch thread, listener and connections share it, so a message that arrives
// on a connection of a run reaches that run's notify thread and no other; once the thread has
// ended, such a message is dropped and logged as one of an ended run.
#pragma once

#include <mutex>

class ConvertNotifyThread;
class FileConvertManager;
class Request;

class ConvertRun {
public:
    ConvertRun(FileConvertManager* manager, unsigned int number) : m_manager(manager), m_number(number) {}
    ConvertRun(const ConvertRun&) = delete;
    ConvertRun& operator=(const ConvertRun&) = delete;

    unsigned int number() const { return m_number; }

    // The run's notify thread takes requests from now on (attach), or no longer (detach).
    void attach(ConvertNotifyThread* thread);
    void detach(ConvertNotifyThread* thread);
    // Hands a received request to the run's notify thread, which owns it from then on.
    void deliver(Request* request);

private:
    FileConvertManager* m_manager;
    const unsigned int m_number;
    std::mutex m_lock;
    ConvertNotifyThread* m_thread = nullptr;
};
