// CRC-32 (the CRC of zlib and PNG) of a zero-terminated text or of a whole file. The four file
// operations read the same bytes the same way and answer the same value; they differ only in the
// codes of the failures they report: 0 on success, otherwise a Windows error code (a file that
// cannot be opened its own code, a failed read its code; Filemap 24 when the size cannot be read,
// Streams 23 when reading fails). The CRC of a failed operation is that of the bytes read before
// the failure, so a file that cannot be opened gives 0.
#pragma once

#include <win32/types.h>

#include <cstdint>

namespace rz {
class FileReader;
}

class CCrc32Static {
public:
    CCrc32Static();
    virtual ~CCrc32Static();

    // Always 0.
    static DWORD StringCrc32(const char* text, DWORD& crc);
    static DWORD FileCrc32Streams(const char* fileName, DWORD& crc);
    static DWORD FileCrc32Win32(const char* fileName, DWORD& crc);
    static DWORD FileCrc32Filemap(const char* fileName, DWORD& crc);
    static DWORD FileCrc32Assembly(const char* fileName, DWORD& crc);

protected:
    // One step of the CRC register (before its final complement) for one byte.
    static void CalcCrc32(unsigned char byte, DWORD& crc);
    // False, with the size 0, when the size of the open file cannot be read.
    static bool GetFileSizeQW(const rz::FileReader& file, int64_t& size);

private:
    enum class Variant { Streams, Win32, Filemap, Assembly };
    static DWORD fileCrc32(const char* fileName, DWORD& crc, Variant variant);
};
