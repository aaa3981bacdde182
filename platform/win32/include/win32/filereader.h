// Sequential reading of a whole file in blocks, with Windows error codes: what CreateFile and
// ReadFile give a reader that only reads a file from start to end. The path is resolved without
// regard to case like every platform file operation; a folder is refused as Windows refuses it,
// and so is a named pipe, device or socket, without waiting on it.
#pragma once

#include <win32/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace rz {

class FileReader {
public:
    FileReader() = default;
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // 0, or the Windows code of the failure: ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND,
    // ERROR_ACCESS_DENIED (also for a folder or a special file), ... A file open before is
    // closed first.
    DWORD open(const std::string& path);
    // The same for a file that must be this user's own: a regular file owned by this user, never
    // reached through a symbolic link at its last component; anything else is ERROR_ACCESS_DENIED.
    DWORD openOwn(const std::string& path);
    // Up to `size` bytes into `buffer`; `got` is 0 at the end of the file. 0, or the Windows code
    // of the failure (never 0 for a failed read).
    DWORD read(void* buffer, size_t size, size_t& got);
    // The size of the open file; false when it cannot be read.
    bool size(int64_t& bytes) const;
    bool isOpen() const { return m_fd >= 0; }
    void close();

private:
    int m_fd = -1;
};

}  // namespace rz
