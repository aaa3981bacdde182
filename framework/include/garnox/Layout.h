// Turns a log event into the text an appender writes.
#pragma once

#include <string>

class LoggingEvent;

class Layout {
public:
    virtual ~Layout();
    virtual std::string format(LoggingEvent* event) = 0;

protected:
    Layout() = default;

private:
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
};
