#include "ConsoleAppender.h"

#include "Console.h"

#include <garnox/LoggingEvent.h>
#include <garnox/Properties.h>

namespace {
const int kErrorPriority = 300;
}  // namespace

ConsoleAppender::ConsoleAppender(Lines lines) : Appender("console"), m_lines(lines) {}

void ConsoleAppender::open() {}
void ConsoleAppender::reopen() {}
void ConsoleAppender::close() {}

void ConsoleAppender::append(LoggingEvent* event) {
    if (event == nullptr) return;
    // a check report is a finding of the medium, counted at the end, not a failure of the run
    if (event->properties != nullptr && event->properties->isExistPropety("CheckType")) return;
    const bool error = event->priority <= kErrorPriority;
    if (m_lines == ERRORS && error) console::fail(event->message);
    if (m_lines == PROGRESS && !error) console::say(event->message);
}
