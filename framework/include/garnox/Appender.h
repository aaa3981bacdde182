// Base of every log appender: a named sink with an owned layout. Appenders belong to the category
// they are attached to; the category calls them one at a time.
#pragma once

#include <string>

class Layout;
class LoggingEvent;

class Appender {
public:
    virtual ~Appender();

    virtual const std::string& getName();
    virtual void doAppend(LoggingEvent* event);
    virtual Layout* getLayout();
    virtual void open() = 0;
    virtual void reopen() = 0;
    virtual void close() = 0;

    // Deletes the layout held so far and takes over the given one.
    void setLayout(Layout* layout);

protected:
    explicit Appender(const std::string& name);
    virtual void append(LoggingEvent* event) = 0;

private:
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;

    std::string m_name;
    Layout* m_pLayout = nullptr;
};
