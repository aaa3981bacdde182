// Writes events (except check reports) to the debug sink as "### " and the system-log line, and
// counts the serious ones; the first close that finds any counted reports the totals once.
#pragma once

#include <garnox/Appender.h>

#include <atomic>

class DebugLogAppender : public Appender {
public:
    explicit DebugLogAppender(const std::string& name);
    ~DebugLogAppender() override;

    void open() override;
    void reopen() override;
    void close() override;

    static std::atomic<unsigned long> m_nFATALCnt;
    static std::atomic<unsigned long> m_nALERTCnt;
    static std::atomic<unsigned long> m_nCRITCnt;
    static std::atomic<unsigned long> m_nErrCnt;

protected:
    void append(LoggingEvent* event) override;
};
