// Code page 932 double-byte aware string functions with the C run time's names and meanings.
// A lead byte (0x81-0x9F, 0xE0-0xFC) and the byte after it form one character, so a second
// byte such as 0x5C ('\') never matches a single-byte search. Half-width katakana (0xA1-0xDF)
// are single bytes. Letter case is ASCII only: double-byte characters are never case-folded,
// which keeps upper-cased path keys in step with the case-insensitive file lookup.
// A lead byte with nothing after it (the end of the text) counts as a one-byte character, so
// every byte belongs to exactly one character and every scan ends.
#pragma once

#include <win32/types.h>

#include <cstddef>
#include <string>

// Byte classes.
int _ismbblead(unsigned int c);
int _ismbbtrail(unsigned int c);
// -1 when `current` is a lead (trail) byte within `string`, 0 otherwise.
int _ismbslead(const unsigned char* string, const unsigned char* current);
int _ismbstrail(const unsigned char* string, const unsigned char* current);
// Half-width digits, and the full-width digits of code page 932 given as a double-byte value.
int _ismbcdigit(unsigned int c);

// Character steps. _mbsinc never steps over the terminating zero of a lead byte at the end;
// _mbsdec answers null when `current` is not after `start`.
size_t _mbclen(const unsigned char* c);
unsigned char* _mbsinc(const unsigned char* current);
unsigned char* _mbsninc(const unsigned char* string, size_t count);
unsigned char* _mbsdec(const unsigned char* start, const unsigned char* current);
// The character at `string`: the byte, or lead << 8 | trail.
unsigned int _mbsnextc(const unsigned char* string);
// Number of characters.
size_t _mbslen(const unsigned char* string);

// Searches match only at character starts; `c` is a byte or a double-byte value. Searching for
// 0 finds the terminating zero.
unsigned char* _mbschr(const unsigned char* string, unsigned int c);
unsigned char* _mbsrchr(const unsigned char* string, unsigned int c);
unsigned char* _mbsstr(const unsigned char* string, const unsigned char* sub);

// Comparisons answer -1, 0 or 1 and order by character value (a double-byte character is
// lead << 8 | trail). The "i" forms ignore ASCII letter case; "n" counts characters, "nb" bytes
// (a double-byte character cut by the byte count compares as its lead byte alone).
int _mbscmp(const unsigned char* s1, const unsigned char* s2);
int _mbsicmp(const unsigned char* s1, const unsigned char* s2);
int _mbsnicmp(const unsigned char* s1, const unsigned char* s2, size_t count);
int _mbsnbcmp(const unsigned char* s1, const unsigned char* s2, size_t count);
int _mbsnbicmp(const unsigned char* s1, const unsigned char* s2, size_t count);

// In place, ASCII letters only; second bytes are left alone. Answer `string`.
unsigned char* _mbsupr(unsigned char* string);
unsigned char* _mbslwr(unsigned char* string);

// Copies one character (one or two bytes).
void _mbccpy(unsigned char* dest, const unsigned char* src);
// Copies at most `count` bytes, never half a character (its place gets a zero), and pads with
// zeros up to `count`; like strncpy it adds no terminator when `count` bytes were copied.
unsigned char* _mbsnbcpy(unsigned char* dest, const unsigned char* src, size_t count);

// char forms of the same functions.
int _ismbslead(const char* string, const char* current);
int _ismbstrail(const char* string, const char* current);
size_t _mbclen(const char* c);
char* _mbsinc(const char* current);
char* _mbsninc(const char* string, size_t count);
char* _mbsdec(const char* start, const char* current);
unsigned int _mbsnextc(const char* string);
size_t _mbslen(const char* string);
char* _mbschr(const char* string, unsigned int c);
char* _mbsrchr(const char* string, unsigned int c);
char* _mbsstr(const char* string, const char* sub);
int _mbscmp(const char* s1, const char* s2);
int _mbsicmp(const char* s1, const char* s2);
int _mbsnicmp(const char* s1, const char* s2, size_t count);
int _mbsnbcmp(const char* s1, const char* s2, size_t count);
int _mbsnbicmp(const char* s1, const char* s2, size_t count);
char* _mbsupr(char* string);
char* _mbslwr(char* string);
void _mbccpy(char* dest, const char* src);
char* _mbsnbcpy(char* dest, const char* src, size_t count);

// std::string forms of the comparisons (the whole string, zero bytes included).
size_t _mbslen(const std::string& s);
int _mbscmp(const std::string& s1, const std::string& s2);
int _mbsicmp(const std::string& s1, const std::string& s2);

// Windows forms. CharNext stays on the terminating zero; CharPrev stays on `start`.
BOOL IsDBCSLeadByte(BYTE c);
LPSTR CharNext(LPCSTR current);
LPSTR CharPrev(LPCSTR start, LPCSTR current);

namespace rz {

// Byte length (1 or 2) of the character that starts at `pos` (pos < s.size()).
size_t mbCharLen(const std::string& s, size_t pos);

// Upper- or lower-cased copy (ASCII letters only, double-byte characters untouched).
std::string mbUpper(std::string s);
std::string mbLower(std::string s);

// Same byte length and equal as code page 932 text without regard to letter case.
bool mbEqualsNoCase(const std::string& a, const std::string& b);

// Whole-string comparisons, as _mbscmp and _mbsicmp.
int mbCompare(const std::string& a, const std::string& b);
int mbCompareNoCase(const std::string& a, const std::string& b);

// Searches from byte `from` (taken as a character start); std::string::npos when absent.
size_t mbFind(const std::string& s, unsigned int c, size_t from = 0);
size_t mbFind(const std::string& s, const std::string& sub, size_t from = 0);
size_t mbReverseFind(const std::string& s, unsigned int c);

}  // namespace rz
