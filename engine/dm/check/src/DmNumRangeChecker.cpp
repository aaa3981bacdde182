#include <moldo/DmNumRangeChecker.h>

DmNumRangeChecker::DmNumRangeChecker(IRule* rule, CheckErrReporter* reporter) : NumRangeChecker(rule, reporter) {}

DmNumRangeChecker::~DmNumRangeChecker() = default;
