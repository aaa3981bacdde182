// The line of the system log: time, priority name, message, then ",[key]value" per property.
// Control characters in the message, keys and values are escaped ("\r", "\n", "\xHH"), so text
// taken from a medium can never start a line of its own. The time, priority and message hold at
// most 8,192 bytes, the properties part as much again: the rest of each is counted, not written
// ("…(以下Nバイト省略)").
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
