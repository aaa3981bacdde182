// Writes events to the system log Roroz.log in the master folder, one flushed CRLF line each.
// The process has one system-log file: the first appender to open it moves the three older
// generations (Roroz1.log to Roroz3.log) and starts a new file; every further system-log
// appender writes to the same file. No log is written when the master folder holds MASTERPATH.TXT.
#pragma once

#include <garnox/Appender.h>

class SystemLogAppender : public Appender {
public:
    explicit SystemLogAppender(const std::string& name);
    ~SystemLogAppender() override;

    void open() override;
    void reopen() override;
    // Stops writing; later events of this appender are lost.
    void close() override;

protected:
    void append(LoggingEvent* event) override;

private:
    bool m_bAttached = false;
};
