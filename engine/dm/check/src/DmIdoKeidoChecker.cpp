#include <moldo/DmIdoKeidoChecker.h>

DmIdoKeidoChecker::DmIdoKeidoChecker(IRule* rule, CheckErrReporter* reporter) : IdoKeidoChecker(rule, reporter) {}

DmIdoKeidoChecker::~DmIdoKeidoChecker() = default;
