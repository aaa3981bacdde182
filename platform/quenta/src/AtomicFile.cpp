#include "AtomicFile.h"

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quenta {

namespace {

bool writePiece(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool writeAll(int fd, const std::string& bytes) { return writePiece(fd, bytes.data(), bytes.size()); }

bool replaceFile(const std::string& path, const std::string& bytes) {
    return replaceFile(path, {Piece{bytes.data(), bytes.size()}});
}

bool replaceFile(const std::string& path, std::initializer_list<Piece> pieces) {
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
    bool ok = true;
    for (const Piece& piece : pieces) ok = ok && writePiece(fd, piece.data, piece.size);
    ok = ok && (!exists || ::fchmod(fd, st.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    rz::endSaveTemporary(temp);
    return ok;
}

}  // namespace quenta
