#include "DmNumStringChecker.h"

DmNumStringChecker::DmNumStringChecker(IRule* rule, CheckErrReporter* reporter) : NumStringChecker(rule, reporter) {}

DmNumStringChecker::~DmNumStringChecker() = default;
