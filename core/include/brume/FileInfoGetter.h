// Static operations on paths and files: the parts of a path (parent folder, file name with and
// without extension, extension), existence, characters allowed in file names, a file's
// last-write time and size. Messages: 61259 (last-write time), 61260 (size).
#pragma once

#include <win32/types.h>

#include <cstdint>
#include <string>

class FileInfoGetter {
public:
    // The folder part without its final '/': "/data/sub/a.xml" gives "/data/sub", "/a.xml" and
    // "a.xml" give "". The last path asked for is answered again without splitting.
    static std::string getParentPath(const std::string& path);
    static std::string getFileName(const std::string& path);
    static std::string getFileNameOnly(const std::string& path);
    // After the last dot of the last component, without the dot; empty when there is none.
    static std::string getExt(const std::string& path);
    static bool isExist(const std::string& path);
    // Whether the shell allows the byte in a long or a short file name.
    static bool isValidCharTypeForFileName(unsigned char c);
    // False for an empty name; otherwise every character's first byte passes the byte test.
    static bool isValidCharTypeForFileName(const std::string& name);
    // Seconds since 1970-01-01 UTC; -1 when the path does not exist. BrumeException (61259)
    // when the time cannot be read.
    static long getUpdateTime(const std::string& path);
    // The size in bytes, all 64 bits. BrumeException (61260) when the file cannot be found.
    static int64_t getFileSize(const std::string& path);
    // The whole version block of a (loaded) module file in a block from malloc that the caller
    // frees, with the address of its translation table; null when it has none.
    static void* getVersionInfo(const char* fileName, DWORD** translation);
    // A string value of a version block: under the given translation first, then under every
    // known code page and language; false with an empty value when none holds it.
    static bool getVersionValue(std::string& value, void* block, DWORD translation, const char* name);

protected:
    // 0: message 61259, 1: message 61260, anything else: empty.
    static std::string createErrorMessage(unsigned int kind);
};
