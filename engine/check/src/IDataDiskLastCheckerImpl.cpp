#include <moldo/IDataDiskLastCheckerImpl.h>

IDataDiskLastCheckerImpl::IDataDiskLastCheckerImpl(IRule* rule, CheckErrReporter* reporter)
    : IDataDiskLastChecker(rule, reporter) {}

IDataDiskLastCheckerImpl::~IDataDiskLastCheckerImpl() = default;

uint32_t IDataDiskLastCheckerImpl::getExpectTime() { return 5000; }
