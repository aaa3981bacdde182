// The value conversions of the line format, in one place: every reader and writer of the library
// parses and prints through these.
#pragma once

#include <mfc/cstring.h>

#include <cstdint>
#include <string>

class CZamberObject;

namespace zamber {

// The C decimal conversion (leading white space, a sign, digits; 0 without digits) done in 64
// bits and cut to 32, so every value the writer prints reads back unchanged ("4294967295" is
// -1 as signed).
int64_t toInt64(const CString& text);
inline int32_t toInt32(const CString& text) { return static_cast<int32_t>(static_cast<uint32_t>(toInt64(text))); }
inline uint32_t toUInt32(const CString& text) { return static_cast<uint32_t>(toInt64(text)); }
// The C floating-point conversion; 0 for a text that does not start with a number.
double toDouble(const CString& text);
// A flag of the attribute and document records: true when the value converts to 1.
inline bool isOne(const CString& text) { return toInt32(text) == 1; }

// "%.14e" with at least three exponent digits; values without an exponent (inf, nan) as printed.
CString formatDouble(double value);

// A line width or string size printed as an attribute name: fixed-point with as many decimals
// as the magnitude of the limit's base-10 logarithm (1e-07 gives 7, 0.01 gives 2); a limit of 0
// or one whose logarithm is not finite gives 7.
CString formatSizeName(double value, double limit);

// How a record names the attribute it refers to: the attribute's id, or "unknown" for none.
CString idOrUnknown(const CZamberObject* att);

// The text's last character is the single-byte `c` (never the trail byte of a CP932 character).
bool endsWithSingleByte(const std::string& text, char c);

// Whether a layer template "<base>n" with the range nStart..nEnd stands for <base><suffix>. The
// suffix is one character of the range: the numbers start..min(end, 9) when both ends are numbers
// (a text is a number when it converts to one other than 0, or is "0"), the characters start..end
// (signed bytes) when neither is, and otherwise the numbers start..9 (0..9 when the start is not
// a number) and then the characters "A"..end. A start of "-1" means "1". So "10" never matches.
bool suffixInRange(const std::string& suffix, const CString& nStart, const CString& nEnd);

// The text with every tab replaced by a space.
CString tabsToSpaces(const CString& text);
// a == b, where b's tabs count as spaces (without building the replaced text).
bool equalsWithTabsAsSpaces(const CString& a, const CString& b);

}  // namespace zamber
