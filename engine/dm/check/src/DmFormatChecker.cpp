#include <moldo/DmFormatChecker.h>

DmFormatChecker::DmFormatChecker(IRule* rule, CheckErrReporter* reporter) : FormatChecker(rule, reporter) {}

DmFormatChecker::~DmFormatChecker() = default;

bool DmFormatChecker::check(IRoroz* object) const { return checkRows(object, false, true); }

bool DmFormatChecker::check_Date(IRoroz* object, const std::string& value) const {
    return checkDate(object, value, false);
}
