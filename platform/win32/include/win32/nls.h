// Locale mapping of CP932 text. The only locale is Japanese (1041), which is also the user's
// and the system's default, and the only mapping the system uses is LCMAP_FULLWIDTH: printable
// ASCII and the space become their full-width forms, half-width katakana their full-width forms
// with a following voiced or semi-voiced mark joined where the code page has the joined letter.
// Everything else (double-byte characters, control bytes, bytes outside the code page) is
// copied unchanged.
#pragma once

#include <win32/types.h>

typedef DWORD LCID;

#ifndef LOCALE_USER_DEFAULT
#define LOCALE_USER_DEFAULT 0x0400
#endif
#ifndef LOCALE_SYSTEM_DEFAULT
#define LOCALE_SYSTEM_DEFAULT 0x0800
#endif
#define LCMAP_FULLWIDTH 0x00800000
#define LCMAP_SORTKEY 0x00000400
#ifndef CSTR_LESS_THAN
#define CSTR_LESS_THAN 1
#define CSTR_EQUAL 2
#define CSTR_GREATER_THAN 3
#endif
#ifndef ERROR_INVALID_FLAGS
#define ERROR_INVALID_FLAGS 1004L
#endif

// 1041.
LCID GetUserDefaultLCID();
LCID GetSystemDefaultLCID();

// With LCMAP_SORTKEY the output is the text's sort key under the Japanese collation that
// CompareStringA uses: bytes (ending in a zero) whose memcmp order is CompareStringA's order, so
// a column of texts is keyed once and then sorted by bytes.
// Maps `srcLen` bytes of `src` (-1: up to and including its terminating zero) into `dst` of
// `dstLen` bytes and answers the bytes written; with `dstLen` 0 answers the size needed. 0 on
// failure with the last error: ERROR_INVALID_FLAGS for any flags but LCMAP_FULLWIDTH,
// ERROR_INVALID_PARAMETER for another locale, a null source, a zero or negative length (other
// than -1) or a null destination with a size, ERROR_INSUFFICIENT_BUFFER when `dst` is too small
// (nothing written).
int LCMapStringA(LCID locale, DWORD flags, LPCSTR src, int srcLen, LPSTR dst, int dstLen);
// Compares two CP932 texts (`len` -1: up to the terminating zero) under the Japanese collation
// at tertiary strength (kana, width and case differences rank after the letters): CSTR_LESS_THAN
// (1), CSTR_EQUAL (2) or CSTR_GREATER_THAN (3); 0 with the last error ERROR_INVALID_FLAGS for any
// flags, ERROR_INVALID_PARAMETER for another locale, a null text or a length below -1.
int CompareStringA(LCID locale, DWORD flags, LPCSTR s1, int len1, LPCSTR s2, int len2);
inline int CompareString(LCID locale, DWORD flags, LPCSTR s1, int len1, LPCSTR s2, int len2) {
    return CompareStringA(locale, flags, s1, len1, s2, len2);
}
inline int LCMapString(LCID locale, DWORD flags, LPCSTR src, int srcLen, LPSTR dst, int dstLen) {
    return LCMapStringA(locale, flags, src, srcLen, dst, dstLen);
}
