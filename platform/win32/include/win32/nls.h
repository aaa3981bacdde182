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
#ifndef ERROR_INVALID_FLAGS
#define ERROR_INVALID_FLAGS 1004L
#endif

// 1041.
LCID GetUserDefaultLCID();
LCID GetSystemDefaultLCID();

// Maps `srcLen` bytes of `src` (-1: up to and including its terminating zero) into `dst` of
// `dstLen` bytes and answers the bytes written; with `dstLen` 0 answers the size needed. 0 on
// failure with the last error: ERROR_INVALID_FLAGS for any flags but LCMAP_FULLWIDTH,
// ERROR_INVALID_PARAMETER for another locale, a null source, a zero or negative length (other
// than -1) or a null destination with a size, ERROR_INSUFFICIENT_BUFFER when `dst` is too small
// (nothing written).
int LCMapStringA(LCID locale, DWORD flags, LPCSTR src, int srcLen, LPSTR dst, int dstLen);
inline int LCMapString(LCID locale, DWORD flags, LPCSTR src, int srcLen, LPSTR dst, int dstLen) {
    return LCMapStringA(locale, flags, src, srcLen, dst, dstLen);
}
