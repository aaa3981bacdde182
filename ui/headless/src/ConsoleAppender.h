// The log on the terminal, as the wizard's status line and message boxes show it: the progress
// lines of the "imageread" category on standard output, the errors of the "system" category
// (which every image-read line reaches as well) on standard error; check reports are findings,
// not failures, and are left to the count at the end. It never touches a record.
#pragma once

#include <garnox/Appender.h>

class ConsoleAppender : public Appender {
public:
    enum Lines {
        PROGRESS,  // every line above the error priority
        ERRORS,    // errors and check reports only
    };
    explicit ConsoleAppender(Lines lines);
    void open() override;
    void reopen() override;
    void close() override;

protected:
    void append(LoggingEvent* event) override;

private:
    Lines m_lines;
};
