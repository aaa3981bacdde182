// Code page conversion at the program's boundaries: CP932 inside, UTF-8 for the OS and the
// terminal, UTF-16 for the XML parser.
#pragma once

#include <win32/types.h>

#include <string>
#include <string_view>

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_UTF8 65001
#define CP_932 932

namespace rz {

// Each conversion answers false (and leaves `out` empty) when the input is not valid in its
// code page; the lossy forms replace what cannot be converted with '?' (U+FFFD for UTF-16).
bool cp932ToUtf8(const std::string& in, std::string& out);
bool utf8ToCp932(const std::string& in, std::string& out);
bool cp932ToUtf16(const std::string& in, std::u16string& out);
bool utf16ToCp932(const std::u16string& in, std::string& out);
bool utf8ToUtf16(const std::string& in, std::u16string& out);
bool utf16ToUtf8(const std::u16string& in, std::string& out);

// Appending forms for whole buffers (a file's text, a document's output): false, with `out` as
// it was, when the input is not valid.
bool appendCp932ToUtf16(const char* in, size_t length, std::u16string& out);
bool appendUtf16ToCp932(const char16_t* in, size_t length, std::string& out);
// Decodes CP932 from the front of [in, in + length) into at most `room` units at `out`, whole
// characters only, for a text read a piece at a time: the units made, with `used` set to the
// bytes they came from. -1 when the bytes at `in + used` are no CP932 character, or when the
// text converts only whole: appendCp932ToUtf16 then gives the answer.
long decodeCp932Part(const char* in, size_t length, char16_t* out, size_t room, size_t& used);

std::string toUtf8(const std::string& cp932);    // lossy
std::string fromUtf8(const std::string& utf8);   // lossy
std::u16string toUtf16(std::string_view cp932);     // lossy
std::string fromUtf16(std::u16string_view utf16);  // lossy

}  // namespace rz

// Windows forms: the code page is CP_ACP (932), CP_OEMCP (932), 932 or CP_UTF8 for the narrow
// side; -1 as a length means "up to and including the terminating zero". A zero output size asks
// for the needed size.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLen, LPWSTR dst, int dstLen);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int srcLen, LPSTR dst, int dstLen,
                        LPCSTR defaultChar, BOOL* usedDefault);
