// Check id 4 of the ordering documents: the text form of the values of a record's items by the
// row's "チェックタイプ": "D" a date ("1" form, "2" no such date), "T" a time ("3", "4"), "I", "I-",
// "II-" an integer of "桁数" digits ("5"), "R", "R+", "R-" decimal places ("6", "7", "8"), "Z" and
// "S" a length ("9"), "G" a length range ("10"), "X" signed limits on both parts ("11"), "A"
// upper-case alphanumerics ("12"). Category "書式チェック", evaluation Evaluation::Error; an unknown type is a
// warning in the system log; a missing "桁数", or one that is no number, fails the value
// unreported. The delivered data's check, except that every value is checked whole, a "桁数"
// must be a number and a date's day has no lower bound.
#pragma once

#include <moldo/FormatChecker.h>

class DmFormatChecker : public FormatChecker {
public:
    DmFormatChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmFormatChecker() override;

    // True when no value failed; false at once for a targeted object without XML data.
    bool check(IRoroz* object) const override;

protected:
    bool check_Date(IRoroz* object, const std::string& value) const override;
};
