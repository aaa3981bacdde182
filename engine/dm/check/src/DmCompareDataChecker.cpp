#include <moldo/DmCompareDataChecker.h>

DmCompareDataChecker::DmCompareDataChecker(IRule* rule, CheckErrReporter* reporter)
    : CompareDataChecker(rule, reporter) {}

DmCompareDataChecker::~DmCompareDataChecker() = default;
