#include "AtomicFile.h"

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quenta {

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool replaceFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) return false;
    std::string target = rz::osPath(path);
    struct stat st;
    bool exists = ::stat(target.c_str(), &st) == 0;
    // A read-only file stays as it is, also for a process that could override its mode.
    if (exists && (!S_ISREG(st.st_mode) || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                   ::access(target.c_str(), W_OK) != 0))
        return false;

    rz::removeStaleSaveTemporaries(target);
    std::string temp;
    int fd = rz::openSaveTemporary(target, 0666, temp);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && (!exists || ::fchmod(fd, st.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    rz::endSaveTemporary(temp);
    return ok;
}

}  // namespace quenta
