#include <win32/filewriter.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace rz {

FileWriter::~FileWriter() { close(); }

bool FileWriter::create(const std::string& path) {
    close();
    failed_ = false;
    std::string os = osPath(path);
    fd_ = ::open(os.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        SetLastError(lastErrorForPath(errno == ELOOP ? EACCES : errno, os));
        return false;
    }
    return true;
}

bool FileWriter::write(const void* data, size_t size) {
    if (fd_ < 0 || failed_) return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t w = ::write(fd_, p, size);
        if (w < 0) {
            if (errno == EINTR) continue;
            failed_ = true;
            SetLastError(RzErrnoToWin32(errno));
            return false;
        }
        p += w;
        size -= static_cast<size_t>(w);
    }
    return true;
}

bool FileWriter::close() {
    if (fd_ < 0) return !failed_;
    bool ok = ::close(fd_) == 0 && !failed_;
    fd_ = -1;
    return ok;
}

}  // namespace rz
