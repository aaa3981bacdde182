#include "AtomicFile.h"

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/types.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quenta {

namespace {

// The system's reason as the last error, for a message that names it.
void failed(int error, const std::string& osPath) {
    SetLastError(error == ENOSPC ? ERROR_DISK_FULL : rz::lastErrorForPath(error, osPath));
}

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
    ReplacingFile file;
    if (!file.open(path)) return false;
    for (const Piece& piece : pieces)
        if (!file.write(piece.data, piece.size)) return false;
    return file.commit();
}

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open(const std::string& path) {
    discard();
    if (path.empty()) return false;
    target_ = rz::osPath(path);
    struct stat st;
    exists_ = ::stat(target_.c_str(), &st) == 0;
    // A read-only file stays as it is, also for a process that could override its mode.
    if (exists_ && (!S_ISREG(st.st_mode) || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                    ::access(target_.c_str(), W_OK) != 0)) {
        failed(S_ISREG(st.st_mode) ? EACCES : EISDIR, target_);
        return false;
    }
    mode_ = st.st_mode;
    rz::removeStaleSaveTemporaries(target_);
    fd_ = rz::openSaveTemporary(target_, 0666, temporary_);
    if (fd_ < 0) failed(errno, target_);
    return fd_ >= 0;
}

bool ReplacingFile::write(const char* data, size_t size) {
    if (fd_ < 0) return false;
    if (!writePiece(fd_, data, size)) {
        const int error = errno;
        discard();
        failed(error, target_);
        return false;
    }
    return true;
}

bool ReplacingFile::write(std::string& bytes) {
    const bool ok = write(bytes.data(), bytes.size());
    bytes.clear();
    return ok;
}

bool ReplacingFile::commit() {
    if (fd_ < 0) return false;
    bool ok = (!exists_ || ::fchmod(fd_, mode_ & 07777) == 0) && rz::syncForSave(fd_, target_);
    int error = ok ? 0 : errno;
    if (::close(fd_) != 0 && ok) {
        error = errno;
        ok = false;
    }
    fd_ = -1;
    if (ok && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary_.c_str());
        failed(error, target_);
    }
    rz::endSaveTemporary(temporary_);
    temporary_.clear();
    return ok;
}

void ReplacingFile::discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
    rz::endSaveTemporary(temporary_);
    temporary_.clear();
}

}  // namespace quenta
