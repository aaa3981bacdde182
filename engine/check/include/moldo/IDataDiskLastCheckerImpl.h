// The engine's base of disk-last checkers (run once per medium on one target): the reading
// weighs each one's progress item by getExpectTime.
#pragma once

#include <axiomet/IDataDiskLastChecker.h>

#include <cstdint>

class IDataDiskLastCheckerImpl : public IDataDiskLastChecker {
public:
    ~IDataDiskLastCheckerImpl() override;
    // 5000.
    virtual uint32_t getExpectTime();

protected:
    IDataDiskLastCheckerImpl(IRule* rule, CheckErrReporter* reporter);
};
