#include <win32/filereader.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rz {

FileReader::~FileReader() { close(); }

DWORD FileReader::open(const std::string& path) {
    close();
    const std::string os = osPath(path);
    if (os.empty()) return ERROR_FILE_NOT_FOUND;
    DWORD error = ERROR_SUCCESS;
    const int fd = openPlainFile(os, error);
    if (fd < 0) return error;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    m_fd = fd;
    return ERROR_SUCCESS;
}

DWORD FileReader::openOwn(const std::string& path) {
    close();
    const std::string os = osPath(path);
    if (os.empty()) return ERROR_FILE_NOT_FOUND;
    const int fd = ::open(os.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return errno == ELOOP ? static_cast<DWORD>(ERROR_ACCESS_DENIED) : lastErrorForPath(errno, os);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return ERROR_ACCESS_DENIED;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    return ERROR_SUCCESS;
}

DWORD FileReader::read(void* buffer, size_t size, size_t& got) {
    got = 0;
    if (m_fd < 0) return ERROR_INVALID_HANDLE;
    for (;;) {
        const ssize_t r = ::read(m_fd, buffer, size);
        if (r >= 0) {
            got = static_cast<size_t>(r);
            return ERROR_SUCCESS;
        }
        if (errno == EINTR) continue;
        const DWORD code = RzErrnoToWin32(errno);
        return code != ERROR_SUCCESS ? code : static_cast<DWORD>(ERROR_READ_FAULT);
    }
}

bool FileReader::size(int64_t& bytes) const {
    bytes = 0;
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return false;
    bytes = static_cast<int64_t>(st.st_size);
    return true;
}

void FileReader::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

}  // namespace rz
