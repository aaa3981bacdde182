// The line of the system log: time, priority name, message, then ",[key]value" per property.
// Control characters in the message, keys and values are escaped ("\r", "\n", "\xHH"), so text
// taken from a medium can never start a line of its own.
#pragma once

#include <garnox/Layout.h>

class SystemLogLayout : public Layout {
public:
    SystemLogLayout();
    ~SystemLogLayout() override;

    // The line without its line end.
    std::string format(LoggingEvent* event) override;

protected:
    // The properties part of the line.
    virtual std::string getContextVal(LoggingEvent* event);
};
