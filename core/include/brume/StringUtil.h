// Byte-string helpers every library shares: printf-style formatting of any length, replacing
// every occurrence of a text, trimming control characters and blanks, and reading a number. Strings are CP932;
// bytes from 0x80 up are never touched, so double-byte characters stay whole.
#pragma once

#include <string>

// printf-style formatting into a byte string of any length; running out of memory throws
// std::bad_alloc.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A copy of `text` with every occurrence of `oldText` replaced by `newText`, left to right,
// without rescanning inserted text. An empty `oldText` leaves the text unchanged.
std::string replaceAll(const std::string& text, const std::string& oldText, const std::string& newText);

// Turn every control byte (0x00-0x1F, 0x7F) into a blank, then drop the leading (trimLeft) or
// trailing (trimRight) blanks. A string of blanks only becomes empty.
std::string trimLeft(std::string text);
std::string trimRight(std::string text);

// The decimal number at the start of `text` as the C library's strtoul reads it (leading blanks
// and a sign allowed), cut to 32 bits; 0 when there are no digits. "-1" gives 4294967295: the
// form in which a stored number above INT_MAX comes back.
unsigned int decimalNumber(const std::string& text);
