// The moment a log event was made, in seconds since 1970-01-01 00:00 UTC (64-bit), shown in
// local time as "%Y/%m/%d %H:%M:%S".
#pragma once

#include <cstdint>
#include <string>

class TimeStamp {
public:
    TimeStamp();
    explicit TimeStamp(int64_t seconds);
    virtual ~TimeStamp();

    int64_t getSeconds() const { return m_seconds; }
    std::string toString() const;

    // The stamp taken when the framework library was loaded.
    static const TimeStamp& getStartTime();

private:
    int64_t m_seconds;
    static const TimeStamp _startStamp;
};
