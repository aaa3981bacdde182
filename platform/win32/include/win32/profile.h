// Private-profile (ini) files with Windows' semantics. Sections and keys are found without regard to
// ASCII case; keys and values are trimmed of surrounding white space, and a value wholly inside
// matching double or single quotes loses them on reading. Lines before the first section, comments
// (';') and broken lines (no '=', no closing ']') are ignored on reading and kept as they are when
// the file is rewritten; the first of two sections or keys of the same name is the one that counts.
// Texts are CP932 bytes; `file` is a program path. A missing file reads as an empty one.
//
// Writing rewrites the whole file (lines end with CRLF) through a temporary file renamed over it.
// Texts that would change the file's structure (a line break anywhere, '=' in a key, a key that
// starts with '[' or ';') are refused with ERROR_INVALID_PARAMETER.
//
// Truncation never splits a double-byte character, so a value cut to fit its buffer may copy one
// byte less than Windows' size - 1.
#pragma once

#include <win32/types.h>

// A value (or, with a null key, the key names of the section, or with a null section the section
// names, each ending with a zero and the list with a second zero). A missing key gives `defaultValue`
// less its trailing spaces. Answers the bytes copied without the final zero: size - 1 when a value
// was cut, size - 2 when a list was.
DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR out, DWORD size,
                              LPCSTR file);
// The leading decimal number of the value (a sign allowed); `defaultValue` when the key is missing
// or empty, 0 when the value does not start with a number.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file);
// The section's "key=value" pairs as a list (see above).
DWORD GetPrivateProfileSection(LPCSTR section, LPSTR out, DWORD size, LPCSTR file);
DWORD GetPrivateProfileSectionNames(LPSTR out, DWORD size, LPCSTR file);

// Sets a value, creating the file and the section when missing; a null value deletes the key and
// a null key deletes the section with everything in it.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
// Replaces the lines of a section with `entries` ("key=value" texts, each ending with a zero, the
// list with a second zero); null entries delete the section.
BOOL WritePrivateProfileSection(LPCSTR section, LPCSTR entries, LPCSTR file);

inline DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR out, DWORD size,
                                      LPCSTR file) {
    return GetPrivateProfileString(section, key, defaultValue, out, size, file);
}
inline UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file) {
    return GetPrivateProfileInt(section, key, defaultValue, file);
}
inline BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    return WritePrivateProfileString(section, key, value, file);
}
