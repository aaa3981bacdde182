/*
 * Answers questions about files: parts of a path, existence, valid name characters, modification
 * time, size and version strings. The path functions work on the text alone, while the time and
 * size queries ask the file system and report failures as BrumeException with a loaded message.
 * Version strings take two calls: getVersionInfo returns a block the caller owns, and
 * getVersionValue then searches it by name. One parent path is cached for the whole process behind
 * a mutex.
 */
#include <brume/FileInfoGetter.h>

#include <brume/BrumeException.h>
#include <brume/MsgLoader.h>
#include <brume/StringUtil.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/resource.h>

#include <cstdlib>

#include <mutex>

namespace {
// The one-entry cache of getParentPath; worker threads call it too.
std::mutex& parentCacheLock() {
    static std::mutex* lock = new std::mutex;  // never destroyed: callers may run during exit
    return *lock;
}
// Use this reference and the one from parentCacheResult only under parentCacheLock, since the two
// strings form a pair. Both start empty, which already is the right answer for an empty path.
std::string& parentCachePath() {
    static std::string* path = new std::string;
    return *path;
}
std::string& parentCacheResult() {
    static std::string* result = new std::string;
    return *result;
}

// Re-raise a BrumeException as a new one with the same text; anything else gives -1.
template <class F>
auto guarded(F body) -> decltype(body()) {
    try {
        return body();
    } catch (const BrumeException& e) {
        // A throw from this handler is not caught by the catch-all below, so the message reaches
        // the caller.
        throw BrumeException(std::string(e.what()));
    } catch (...) {
        return -1;
    }
}
}  // namespace

std::string FileInfoGetter::getParentPath(const std::string& path) {
    std::lock_guard<std::mutex> guard(parentCacheLock());
    if (path == parentCachePath()) return parentCacheResult();
    // The folder part keeps its final '/', which is then dropped; "/a.xml" therefore gives "".
    std::string folder = path.substr(0, path.size() - rz::fileName(path).size());
    // For a bare "a.xml" the folder is empty, and size() - 1 would wrap round and make erase
    // throw.
    if (!folder.empty()) folder.erase(folder.size() - 1);
    parentCachePath() = path;
    parentCacheResult() = folder;
    return folder;
}

std::string FileInfoGetter::getFileName(const std::string& path) { return rz::fileName(path); }

std::string FileInfoGetter::getFileNameOnly(const std::string& path) { return rz::fileStem(path); }

std::string FileInfoGetter::getExt(const std::string& path) { return rz::extension(path); }

// Mode 0 tests existence only, so a folder counts too.
bool FileInfoGetter::isExist(const std::string& path) { return _access(path.c_str(), 0) == 0; }

bool FileInfoGetter::isValidCharTypeForFileName(unsigned char c) {
    return (PathGetCharTypeA(c) & (GCT_LFNCHAR | GCT_SHORTCHAR)) != 0;
}

bool FileInfoGetter::isValidCharTypeForFileName(const std::string& name) {
    if (name.empty()) return false;
    // Steps by whole characters, because the second byte of a double-byte character can equal a
    // forbidden one such as a backslash.
    for (size_t pos = 0; pos < name.size(); pos += rz::mbCharLen(name, pos)) {
        if (!isValidCharTypeForFileName(static_cast<unsigned char>(name[pos]))) return false;
    }
    return true;
}

long FileInfoGetter::getUpdateTime(const std::string& path) {
    return guarded([&]() -> long {
        // A missing file gives -1 here, whereas getFileSize throws for it.
        if (_access(path.c_str(), 0) != 0) return -1;
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
            // the file went away, or cannot be looked at, since the test above
            const int code = static_cast<int>(GetLastError());
            throw BrumeException(formatString(createErrorMessage(0).c_str(), code, getFileName(path).c_str()));
        }
        return static_cast<long>(rz::unixFromFileTime(data.ftLastWriteTime));
    });
}

int64_t FileInfoGetter::getFileSize(const std::string& path) {
    return guarded([&]() -> int64_t {
        // the file's own attributes: a search for its name would read its whole folder
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
            const int code = static_cast<int>(GetLastError());
            throw BrumeException(formatString(createErrorMessage(1).c_str(), code, getFileName(path).c_str()));
        }
        // Widened before the shift, as a 32-bit value cannot be shifted by 32. High 1 and low 5
        // give 4294967301.
        return static_cast<int64_t>((static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    });
}

// The caller releases the returned block with std::free. The translation pointer points into that
// block, so it must not be used afterwards; on failure it is left unset.
void* FileInfoGetter::getVersionInfo(const char* fileName, DWORD** translation) {
    if (!fileName) return nullptr;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(fileName, &handle);
    if (size == 0) return nullptr;
    void* block = std::malloc(size);
    if (!block) return nullptr;
    LPVOID table = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfo(fileName, handle, size, block) ||
        !VerQueryValue(block, "\\VarFileInfo\\Translation", &table, &length)) {
        std::free(block);
        return nullptr;
    }
    if (translation) *translation = static_cast<DWORD*>(table);
    return block;
}

namespace {
bool queryVersionValue(void* block, unsigned int language, unsigned int codePage, const char* name,
                       std::string& value) {
    // Language 0x0409 and code page 0x04b0 give the key "040904b0", in padded hexadecimal.
    const std::string query = formatString("\\StringFileInfo\\%04x%04x\\%s", language, codePage, name);
    LPVOID found = nullptr;
    UINT length = 0;
    if (!VerQueryValue(block, query.c_str(), &found, &length) || !found) return false;
    value = static_cast<const char*>(found);
    return true;
}
}  // namespace

bool FileInfoGetter::getVersionValue(std::string& value, void* block, DWORD translation, const char* name) {
    value.clear();
    if (!block || !name) return false;
    // The low word is the language and the high word the code page: 0x04B00409 splits into 0x0409
    // and 0x04B0.
    if (queryVersionValue(block, translation & 0xFFFF, translation >> 16, name, value)) return true;
    static const unsigned int codePages[] = {0, 932, 949, 950, 1200, 1250, 1251, 1252, 1253, 1254, 1255, 1256};
    static const unsigned int otherLanguages[] = {2052, 2055, 2057, 2058, 2060, 2064,
                                                  2067, 2068, 2070, 2074, 3084, 4108};
    // Without a match, up to 540 pairs are tried (12 code pages by 45 languages). The first hit
    // wins, so code page order outranks language order.
    for (unsigned int codePage : codePages) {
        for (unsigned int language = 1025; language <= 1057; ++language) {
            if (queryVersionValue(block, language, codePage, name, value)) return true;
        }
        for (unsigned int language : otherLanguages) {
            if (queryVersionValue(block, language, codePage, name, value)) return true;
        }
    }
    value.clear();
    return false;
}

// The text serves as a format string that receives the error code, then the file name. Kinds other
// than 0 and 1 give an empty text.
std::string FileInfoGetter::createErrorMessage(unsigned int kind) {
    std::string text;
    if (kind == 0)
        MsgLoader::LoadMsg(61259, text);
    else if (kind == 1)
        MsgLoader::LoadMsg(61260, text);
    return text;
}
