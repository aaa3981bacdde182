// Numbers written in delivered data files, read as the guidelines' checks read them: the leading
// whole number of a text (atoi's reading, held within int, so a run of digits too long for it gives
// the largest or smallest int instead of an undefined value), the leading decimal number (atof's,
// whatever the process locale), texts made only of given characters, and the two range tests the
// data-file checks share.
#pragma once

#include <string>

namespace rz::pack {

// Leading blanks, a sign and the digits that follow; 0 without digits.
int leadingInt(const std::string& text);
// Leading blanks, a sign and a decimal number; 0 without one.
double leadingDecimal(const std::string& text);
// Every byte of the text is one of `characters`; an empty text is.
bool onlyOf(const std::string& text, const char* characters);
// The value has as many bytes as `low` and lies between the two bounds as whole numbers, both
// included: "01" to "18" takes "07" but not "7".
bool sameWidthInRange(const std::string& low, const std::string& high, const std::string& value);
// The value's leading decimal number lies between the bounds, both included.
bool decimalInRange(const std::string& value, double low, double high);

}  // namespace rz::pack
