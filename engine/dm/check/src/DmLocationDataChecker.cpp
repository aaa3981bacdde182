#include <moldo/DmLocationDataChecker.h>

DmLocationDataChecker::DmLocationDataChecker(IRule* rule, CheckErrReporter* reporter)
    : LocationDataChecker(rule, reporter) {}

DmLocationDataChecker::~DmLocationDataChecker() = default;
