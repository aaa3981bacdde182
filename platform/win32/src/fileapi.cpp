#include <win32/fileapi.h>
#include <win32/drives.h>
#include <win32/path.h>
#include <win32/text.h>

#include "binaries.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <sys/time.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_set>

namespace {

BOOL fail(DWORD code) {
    SetLastError(code);
    return FALSE;
}

BOOL failErrno(int err, const std::string& os) { return fail(rz::lastErrorForPath(err, os)); }

// stat, or lstat for a dangling symbolic link.
bool statAny(const std::string& os, struct stat& st) {
    return ::stat(os.c_str(), &st) == 0 || ::lstat(os.c_str(), &st) == 0;
}

bool readOnly(const struct stat& st) { return !S_ISDIR(st.st_mode) && (st.st_mode & S_IWUSR) == 0; }

// READONLY takes every write permission away; without it the owner may write.
mode_t modeForAttributes(mode_t mode, DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~static_cast<mode_t>(0222)) : (mode | S_IWUSR);
}

DWORD attributesOf(const std::string& name, const struct stat& st) {
    DWORD a = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (readOnly(st)) a |= FILE_ATTRIBUTE_READONLY;
    if (name.size() > 1 && name[0] == '.' && name != "..") a |= FILE_ATTRIBUTE_HIDDEN;
    return a;
}

// "Hidden" beyond a dot name: a user extended attribute of the file (where the file system has
// them; elsewhere the flag is not kept).
const char kHiddenAttribute[] = "user.hidden";

bool markedHidden(const std::string& os) {
    char value[4] = {0};
    return ::getxattr(os.c_str(), kHiddenAttribute, value, sizeof value) > 0 && value[0] == '1';
}

void markHidden(const std::string& os, bool hidden) {
    if (hidden) {
        ::setxattr(os.c_str(), kHiddenAttribute, "1", 1, 0);
    } else if (markedHidden(os)) {
        ::removexattr(os.c_str(), kHiddenAttribute);
    }
}

std::string lastComponent(const std::string& os) {
    std::string s = os;
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return rz::fileName(s);
}

void fillTimes(const struct stat& st, FILETIME& created, FILETIME& accessed, FILETIME& written) {
    created = rz::fileTimeFromUnix(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
    accessed = rz::fileTimeFromUnix(st.st_atim.tv_sec, st.st_atim.tv_nsec);
    written = rz::fileTimeFromUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}

void fillFindData(const std::string& name, const struct stat& st, WIN32_FIND_DATAA& d) {
    std::memset(&d, 0, sizeof(d));
    d.dwFileAttributes = attributesOf(name, st);
    fillTimes(st, d.ftCreationTime, d.ftLastAccessTime, d.ftLastWriteTime);
    uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    d.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    d.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    std::string cp = rz::programPath(name);
    size_t n = std::min(cp.size(), sizeof(d.cFileName) - 1);
    std::memcpy(d.cFileName, cp.data(), n);
}

// One character of a CP932 name as a unit, ASCII letters upper-cased.
std::vector<std::string> units(const std::string& s) {
    std::vector<std::string> u;
    for (size_t i = 0; i < s.size();) {
        size_t w = rz::isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
        std::string c = s.substr(i, w);
        if (w == 1 && c[0] >= 'a' && c[0] <= 'z') c[0] = static_cast<char>(c[0] - 'a' + 'A');
        u.push_back(c);
        i += w;
    }
    return u;
}

bool wildMatch(const std::vector<std::string>& p, size_t pi, const std::vector<std::string>& n, size_t ni) {
    while (pi < p.size()) {
        if (p[pi] == "*") {
            while (pi < p.size() && p[pi] == "*") ++pi;
            if (pi == p.size()) return true;
            for (size_t k = ni; k <= n.size(); ++k)
                if (wildMatch(p, pi, n, k)) return true;
            return false;
        }
        // A final ".*" also matches a name without any dot ("*.*" is every name).
        if (pi + 2 == p.size() && p[pi] == "." && p[pi + 1] == "*" && ni == n.size()) return true;
        if (ni == n.size()) return false;
        if (p[pi] != "?" && p[pi] != n[ni]) return false;
        ++pi;
        ++ni;
    }
    return ni == n.size();
}

struct FindState {
    std::vector<WIN32_FIND_DATAA> items;
    size_t next = 0;
};

std::mutex g_findMutex;
std::unordered_set<FindState*> g_finds;

FindState* findState(HANDLE h) {
    std::lock_guard<std::mutex> lock(g_findMutex);
    auto it = g_finds.find(static_cast<FindState*>(h));
    return it == g_finds.end() ? nullptr : *it;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t w = ::write(fd, data, size);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        size -= static_cast<size_t>(w);
    }
    return true;
}

void syncFolderOf(const std::string& os) {
    std::string dir = rz::parentPath(os);
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Copies the bytes [from, to) of `in` to the same place of `out`: inside the kernel where it
// can, through a buffer otherwise. False with `err` set on failure.
bool copyRange(int in, int out, off_t from, off_t to, int& err) {
    off_t inAt = from;
    off_t outAt = from;
    bool kernel = true;
    static thread_local std::vector<char> buf(1 << 20);
    while (inAt < to) {
        const size_t want = static_cast<size_t>(std::min<off_t>(to - inAt, off_t{1} << 30));
        if (kernel) {
            const ssize_t n = ::copy_file_range(in, &inAt, out, &outAt, want, 0);
            if (n > 0) continue;
            if (n == 0) return true;  // the file ended before the size it had
            if (errno == EINTR) continue;
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
                err = errno;
                return false;
            }
            kernel = false;
        }
        const ssize_t r = ::pread(in, buf.data(), std::min(want, buf.size()), inAt);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            err = errno;
            return false;
        }
        if (r == 0) return true;
        for (ssize_t written = 0; written < r;) {
            const ssize_t w = ::pwrite(out, buf.data() + written, static_cast<size_t>(r - written), outAt + written);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                err = errno;
                return false;
            }
            written += w;
        }
        inAt += r;
        outAt += r;
    }
    return true;
}

// A file with holes (a large file that uses little disk) is copied with its holes: only its data
// is copied, each part to its place, and the size is set at the end. False when the file has no
// hole before its end or the file system cannot tell (the plain copy then), and with `err` set
// when the copy failed.
bool copySparse(int in, int out, off_t size, bool& copied, int& err) {
    copied = false;
    const off_t firstHole = ::lseek(in, 0, SEEK_HOLE);
    if (firstHole < 0 || firstHole >= size) {
        ::lseek(in, 0, SEEK_SET);
        return false;
    }
    for (off_t at = 0; at < size;) {
        const off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // nothing but a hole to the end
        if (data < 0) {
            err = errno;
            return true;
        }
        if (data >= size) break;
        off_t hole = ::lseek(in, data, SEEK_HOLE);
        if (hole < 0) {
            err = errno;
            return true;
        }
        hole = std::min(hole, size);
        if (!copyRange(in, out, data, hole, err)) return true;
        at = hole;
    }
    if (::ftruncate(out, size) != 0) {
        err = errno;
        return true;
    }
    copied = true;
    return true;
}

// Copies what `in` holds to `out`: inside the kernel where it can, through a buffer otherwise,
// holes as holes. `st` is the source's status when it was opened: its size is what is copied; a
// file that reports no size (an empty file, or one made as it is read) is read to its end. False
// with `err` set on failure.
bool copyContent(int in, int out, const struct stat& st, int& err) {
    const off_t size = st.st_size;
    // A file that uses less disk than its size may hold holes and is looked at for them. The
    // others, nearly every file, are copied whole without the two calls of that look: a hole
    // beside blocks kept past the end would make a copy no larger on disk than its source.
    if (size > 0 && static_cast<off_t>(st.st_blocks) * 512 < size) {
        bool copied = false;
        if (copySparse(in, out, size, copied, err)) return copied;
    }
    off_t done = 0;
    for (;;) {
        ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Not between these files (another file system on an older kernel, a special file):
            // go on with plain reads from where it stopped.
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
                err = errno;
                return false;
            }
            break;
        }
        if (n == 0 && done == 0) break;
        done += n;
        if (n == 0 || done >= size) return true;
    }
    // One buffer per thread: filling a fresh one for every file would cost more than copying a
    // small file.
    static thread_local std::vector<char> buf(1 << 20);
    for (;;) {
        ssize_t r = ::read(in, buf.data(), buf.size());
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 || (r > 0 && !writeAll(out, buf.data(), static_cast<size_t>(r)))) {
            err = errno;
            return false;
        }
        if (r == 0) return true;
    }
}

// Opens `name` below the folder `dirFd` (AT_FDCWD: a path) as openPlainFile does, giving its
// status as well. -1 with `error` set on failure.
int openPlainFileAt(int dirFd, const char* name, struct stat& st, DWORD& error) {
    int fd = ::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // a socket, or a device without its driver, does not even open: refused as the others
        const int err = errno;
        error = err == ENXIO || err == ENODEV ? ERROR_ACCESS_DENIED
                : dirFd == AT_FDCWD           ? rz::lastErrorForPath(err, name)
                                              : RzErrnoToWin32(err);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = ERROR_ACCESS_DENIED;
        return -1;
    }
    error = ERROR_SUCCESS;
    return fd;
}

// Copies the open plain file `in` (of status `st`; closed here) to `to`, a name below the
// folder `dirFd` or a path with AT_FDCWD. Sets the last error on failure. With `noFollow` a
// symbolic link at `to` is refused, never written through. With `writable` the copy gets the
// owner's write permission with the rest of the source's permissions, in the same step.
BOOL copyOpenedFile(int in, const struct stat& st, int dirFd, const std::string& to, bool failIfExists, bool noFollow,
                    bool writable) {
    const mode_t mode = (st.st_mode & 07777) | (writable ? S_IWUSR : 0);
    const int create = O_WRONLY | O_CREAT | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0);
    const int lookFlags = noFollow ? AT_SYMLINK_NOFOLLOW : 0;
    // A new name, the common case, is made at once; only a name that is there already is looked
    // at first. With failIfExists the exclusive open refuses any existing target, itself included.
    int out = ::openat(dirFd, to.c_str(), create | O_EXCL, mode & 0777);
    int err = out < 0 ? errno : 0;
    bool existed = false;
    if (out < 0 && err == EEXIST && !failIfExists) {
        struct stat dst;
        existed = ::fstatat(dirFd, to.c_str(), &dst, lookFlags) == 0;
        if (existed && noFollow && S_ISLNK(dst.st_mode)) {
            ::close(in);
            return fail(ERROR_ACCESS_DENIED);
        }
        if (existed && dst.st_dev == st.st_dev && dst.st_ino == st.st_ino) {
            ::close(in);  // truncating the target would destroy the source
            return fail(ERROR_SHARING_VIOLATION);
        }
        out = ::openat(dirFd, to.c_str(), create | O_TRUNC, mode & 0777);
        err = out < 0 ? errno : 0;
    }
    if (out < 0) {
        ::close(in);
        if (err == EEXIST) {
            // The exclusive open met something there: a link is refused as one.
            struct stat there;
            if (noFollow && ::fstatat(dirFd, to.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(there.st_mode)) {
                return fail(ERROR_ACCESS_DENIED);
            }
            return fail(ERROR_FILE_EXISTS);
        }
        if (noFollow && err == ELOOP) return fail(ERROR_ACCESS_DENIED);  // a link put there meanwhile
        return dirFd == AT_FDCWD ? failErrno(err, to) : fail(RzErrnoToWin32(err));
    }
    bool ok = copyContent(in, out, st, err);
    if (ok) {
        ::fchmod(out, mode);
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out, times);
    }
    if (::close(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    ::close(in);
    if (!ok) {
        if (!existed) ::unlinkat(dirFd, to.c_str(), 0);
        return fail(err == ENOSPC ? ERROR_DISK_FULL : RzErrnoToWin32(err));
    }
    return TRUE;
}

// Copies the file `from` to `to` (OS paths), as copyOpenedFile does.
BOOL copyFileOs(const std::string& from, const std::string& to, bool failIfExists, bool noFollow = false,
                bool writable = false) {
    if (from.empty()) return fail(ERROR_FILE_NOT_FOUND);
    DWORD openError = ERROR_SUCCESS;
    struct stat st;
    int in = openPlainFileAt(AT_FDCWD, from.c_str(), st, openError);
    if (in < 0) return fail(openError);
    return copyOpenedFile(in, st, AT_FDCWD, to, failIfExists, noFollow, writable);
}

int removeAt(int dirFd, const char* name, int& firstErr) {
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (!firstErr) firstErr = errno;
        return -1;
    }
    if (S_ISDIR(st.st_mode)) {
        int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (!firstErr) firstErr = errno;
            return -1;
        }
        DIR* d = ::fdopendir(fd);
        if (!d) {
            if (!firstErr) firstErr = errno;
            ::close(fd);
            return -1;
        }
        std::vector<std::string> names;
        while (struct dirent* de = ::readdir(d)) {
            if (std::strcmp(de->d_name, ".") != 0 && std::strcmp(de->d_name, "..") != 0) names.push_back(de->d_name);
        }
        for (const auto& n : names) removeAt(fd, n.c_str(), firstErr);
        ::closedir(d);
        if (::unlinkat(dirFd, name, AT_REMOVEDIR) != 0) {
            if (!firstErr) firstErr = errno;
            return -1;
        }
        return 0;
    }
    if (::unlinkat(dirFd, name, 0) != 0) {
        if (!firstErr) firstErr = errno;
        return -1;
    }
    return 0;
}

bool realPath(const std::string& os, std::string& out) {
    char buf[PATH_MAX];
    if (!::realpath(os.empty() ? "." : os.c_str(), buf)) return false;
    out = buf;
    return true;
}

}  // namespace

DWORD GetFileAttributesA(LPCSTR path) {
    if (!path || !*path) {
        SetLastError(path ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    std::string os = rz::osPath(path);
    struct stat st;
    if (!statAny(os, st)) {
        SetLastError(rz::lastErrorForPath(errno, os));
        return INVALID_FILE_ATTRIBUTES;
    }
    return attributesOf(lastComponent(os), st) | (markedHidden(os) ? FILE_ATTRIBUTE_HIDDEN : 0);
}

BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID info) {
    if (!path || !info || level != GetFileExInfoStandard) return fail(ERROR_INVALID_PARAMETER);
    std::string os = rz::osPath(path);
    struct stat st;
    if (os.empty() || !statAny(os, st)) return failErrno(os.empty() ? ENOENT : errno, os);
    auto* d = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(info);
    d->dwFileAttributes = attributesOf(lastComponent(os), st) | (markedHidden(os) ? FILE_ATTRIBUTE_HIDDEN : 0);
    fillTimes(st, d->ftCreationTime, d->ftLastAccessTime, d->ftLastWriteTime);
    uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    d->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    d->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    return TRUE;
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes) {
    if (!path) return fail(ERROR_INVALID_PARAMETER);
    std::string os = rz::osPath(path);
    struct stat st;
    if (::stat(os.c_str(), &st) != 0) return failErrno(errno, os);
    markHidden(os, (attributes & FILE_ATTRIBUTE_HIDDEN) != 0);
    // A folder without write permission could not take new files; Windows ignores the flag there.
    if (S_ISDIR(st.st_mode)) return TRUE;
    mode_t mode = st.st_mode & 07777;
    mode_t want = modeForAttributes(mode, attributes);
    if (want != mode && ::chmod(os.c_str(), want) != 0) return failErrno(errno, os);
    return TRUE;
}

BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists) {
    if (!from || !to) return fail(ERROR_INVALID_PARAMETER);
    return copyFileOs(rz::osPath(from), rz::osPath(to), failIfExists != FALSE);
}

BOOL MoveFileA(LPCSTR from, LPCSTR to) { return MoveFileExA(from, to, MOVEFILE_COPY_ALLOWED); }

BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags) {
    if (!from || !to || (flags & ~static_cast<DWORD>(MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED |
                                                      MOVEFILE_WRITE_THROUGH)))
        return fail(ERROR_INVALID_PARAMETER);
    std::string src = rz::osPath(from);
    std::string dst = rz::osPath(to);
    struct stat ss, ds;
    if (::lstat(src.c_str(), &ss) != 0) return failErrno(errno, src);
    bool replace = (flags & MOVEFILE_REPLACE_EXISTING) != 0;
    if (::lstat(dst.c_str(), &ds) == 0) {
        if (ds.st_dev == ss.st_dev && ds.st_ino == ss.st_ino) {
            // The target names the source itself (a change of case only): rename to the spelling given.
            std::string literal = rz::join(rz::parentPath(dst), rz::fileName(rz::toUtf8(to)));
            if (literal == src) return TRUE;
            if (::rename(src.c_str(), literal.c_str()) != 0) return failErrno(errno, literal);
            rz::clearPathCache();
            return TRUE;
        }
        if (!replace) return fail(ERROR_ALREADY_EXISTS);
        if (S_ISDIR(ds.st_mode)) return fail(ERROR_ACCESS_DENIED);
    }
    int rc = replace ? ::rename(src.c_str(), dst.c_str())
                     : ::renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && !replace && (errno == EINVAL || errno == ENOSYS)) rc = ::rename(src.c_str(), dst.c_str());
    if (rc != 0) {
        int err = errno;
        if (err == EEXIST) return fail(ERROR_ALREADY_EXISTS);
        if (err != EXDEV) return failErrno(err, dst);
        if (!(flags & MOVEFILE_COPY_ALLOWED) || !S_ISREG(ss.st_mode)) return fail(ERROR_NOT_SAME_DEVICE);
        if (!copyFileOs(src, dst, !replace)) return FALSE;
        if (::unlink(src.c_str()) != 0) return failErrno(errno, src);
    }
    if (flags & MOVEFILE_WRITE_THROUGH) syncFolderOf(dst);
    return TRUE;
}

BOOL DeleteFileA(LPCSTR path) {
    if (!path) return fail(ERROR_INVALID_PARAMETER);
    std::string os = rz::osPath(path);
    struct stat st;
    if (::lstat(os.c_str(), &st) != 0) return failErrno(errno, os);
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && readOnly(st))) return fail(ERROR_ACCESS_DENIED);
    if (::unlink(os.c_str()) != 0) return failErrno(errno, os);
    return TRUE;
}

BOOL CreateDirectoryA(LPCSTR path, LPVOID) {
    if (!path || !*path) return fail(ERROR_PATH_NOT_FOUND);
    std::string os = rz::osPath(path);
    if (::mkdir(os.c_str(), 0777) != 0) return failErrno(errno, os);
    return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR path) {
    if (!path || !*path) return fail(ERROR_PATH_NOT_FOUND);
    std::string os = rz::osPath(path);
    struct stat st;
    if (::lstat(os.c_str(), &st) != 0) return failErrno(errno, os);
    if (!S_ISDIR(st.st_mode)) return fail(ERROR_DIRECTORY);
    if (::rmdir(os.c_str()) != 0) return failErrno(errno == EEXIST ? ENOTEMPTY : errno, os);
    return TRUE;
}

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
    if (!pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string p = pattern;
    if (p.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    size_t s = p.rfind('/');
    std::string folder = s == std::string::npos ? std::string(".") : s == 0 ? std::string("/") : p.substr(0, s);
    std::string namePattern = s == std::string::npos ? p : p.substr(s + 1);
    std::string os = rz::osPath(folder);
    DIR* d = ::opendir(os.c_str());
    if (!d) {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : RzErrnoToWin32(errno));
        return INVALID_HANDLE_VALUE;
    }
    struct stat self, up;
    bool isRoot = ::stat(os.c_str(), &self) == 0 && ::stat((os + "/..").c_str(), &up) == 0 &&
                  self.st_dev == up.st_dev && self.st_ino == up.st_ino;
    std::vector<std::string> pu = units(namePattern);
    auto state = new FindState;
    std::vector<WIN32_FIND_DATAA> dots;
    int fd = ::dirfd(d);
    while (struct dirent* de = ::readdir(d)) {
        std::string name = de->d_name;
        bool dot = name == "." || name == "..";
        if (dot && isRoot) continue;
        if (!wildMatch(pu, 0, units(rz::programPath(name)), 0)) continue;
        struct stat st;
        if (::fstatat(fd, de->d_name, &st, 0) != 0 && ::fstatat(fd, de->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;  // vanished meanwhile
        WIN32_FIND_DATAA fdta;
        fillFindData(name, st, fdta);
        (dot ? dots : state->items).push_back(fdta);
    }
    ::closedir(d);
    std::sort(dots.begin(), dots.end(), [](const WIN32_FIND_DATAA& a, const WIN32_FIND_DATAA& b) {
        return std::strlen(a.cFileName) < std::strlen(b.cFileName);
    });
    std::sort(state->items.begin(), state->items.end(), [](const WIN32_FIND_DATAA& a, const WIN32_FIND_DATAA& b) {
        return rz::comparePathNoCase(a.cFileName, b.cFileName) < 0;
    });
    state->items.insert(state->items.begin(), dots.begin(), dots.end());
    if (state->items.empty()) {
        delete state;
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = state->items[0];
    state->next = 1;
    {
        std::lock_guard<std::mutex> lock(g_findMutex);
        g_finds.insert(state);
    }
    return static_cast<HANDLE>(state);
}

BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data) {
    FindState* state = findState(find);
    if (!state || !data) return fail(ERROR_INVALID_HANDLE);
    if (state->next >= state->items.size()) return fail(ERROR_NO_MORE_FILES);
    *data = state->items[state->next++];
    return TRUE;
}

BOOL FindClose(HANDLE find) {
    FindState* state = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_findMutex);
        auto it = g_finds.find(static_cast<FindState*>(find));
        if (it != g_finds.end()) {
            state = *it;
            g_finds.erase(it);
        }
    }
    if (!state) return fail(ERROR_INVALID_HANDLE);
    delete state;
    return TRUE;
}

BOOL GetDiskFreeSpaceExA(LPCSTR path, PULARGE_INTEGER freeToCaller, PULARGE_INTEGER total,
                         PULARGE_INTEGER totalFree) {
    unsigned long long testFree = 0, testTotal = 0;
    if (path && rz::rootSizesForTest(path, testFree, testTotal)) {
        if (freeToCaller) freeToCaller->QuadPart = testFree;
        if (total) total->QuadPart = testTotal;
        if (totalFree) totalFree->QuadPart = testFree;
        return TRUE;
    }
    std::string os = path && *path ? rz::osPath(path) : std::string(".");
    struct stat st;
    while (::stat(os.c_str(), &st) != 0) {
        std::string up = rz::parentPath(os);
        if (up.empty() || up == os) {
            os = ".";
            break;
        }
        os = up;
    }
    struct statvfs v;
    if (::statvfs(os.c_str(), &v) != 0) return failErrno(errno, os);
    if (freeToCaller) freeToCaller->QuadPart = static_cast<ULONGLONG>(v.f_bavail) * v.f_frsize;
    if (total) total->QuadPart = static_cast<ULONGLONG>(v.f_blocks) * v.f_frsize;
    if (totalFree) totalFree->QuadPart = static_cast<ULONGLONG>(v.f_bfree) * v.f_frsize;
    return TRUE;
}

DWORD GetLongPathNameA(LPCSTR shortPath, LPSTR longPath, DWORD size) {
    if (!shortPath) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string os = rz::osPath(shortPath);
    struct stat st;
    if (os.empty() || ::stat(os.c_str(), &st) != 0) {
        SetLastError(rz::lastErrorForPath(os.empty() ? ENOENT : errno, os));
        return 0;
    }
    size_t n = std::strlen(shortPath);
    if (!longPath || size <= n) return static_cast<DWORD>(n + 1);
    std::memmove(longPath, shortPath, n + 1);
    return static_cast<DWORD>(n);
}

BOOL MakeSureDirectoryPathExists(LPCSTR path) {
    if (!path) return fail(ERROR_INVALID_PARAMETER);
    std::string p = path;
    size_t s = p.rfind('/');
    if (s == std::string::npos || s == 0) return TRUE;
    return rz::createFolderTree(p.substr(0, s)) ? TRUE : FALSE;
}

BOOL PathFileExistsA(LPCSTR path) { return path && rz::pathExists(path) ? TRUE : FALSE; }

BOOL PathIsDirectoryA(LPCSTR path) {
    return path && rz::folderExists(path) ? static_cast<BOOL>(FILE_ATTRIBUTE_DIRECTORY) : FALSE;
}

DWORD SearchPathA(LPCSTR path, LPCSTR fileName, LPCSTR extension, DWORD size, LPSTR buffer, LPSTR* filePart) {
    if (fileName == nullptr || *fileName == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string name = rz::normaliseSeparators(fileName);
    if (extension != nullptr && rz::extension(name).empty()) name += extension;
    std::vector<std::string> folders;
    if (path != nullptr) {
        for (const std::string& folder : rz::detail::splitList(path, ";:")) folders.push_back(rz::normaliseSeparators(folder));
    } else {
        folders.push_back(rz::detail::executableFolder());
        for (std::string& folder : rz::detail::pathFolders()) folders.push_back(std::move(folder));
    }
    std::string found;
    if (rz::isAbsolute(name)) {
        if (rz::fileExists(name)) found = name;
    } else {
        for (const std::string& folder : folders) {
            if (folder.empty()) continue;
            const std::string candidate = rz::join(folder, name);
            if (rz::fileExists(candidate)) {
                found = rz::diskSpelling(candidate);
                break;
            }
        }
    }
    if (found.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    if (buffer == nullptr || size <= found.size()) return static_cast<DWORD>(found.size() + 1);
    std::memcpy(buffer, found.c_str(), found.size() + 1);
    if (filePart != nullptr) *filePart = buffer + (found.size() - rz::fileName(found).size());
    return static_cast<DWORD>(found.size());
}

int _access(const char* path, int mode) {
    if (!path || (mode & ~6)) {
        errno = EINVAL;
        return -1;
    }
    std::string os = rz::osPath(path);
    if (os.empty()) {
        errno = ENOENT;
        return -1;
    }
    return ::access(os.c_str(), mode) == 0 ? 0 : -1;
}

namespace rz {

int openPlainFile(const std::string& osPath, DWORD& error) {
    // O_NONBLOCK: opening a named pipe would wait for a writer. It has no effect on the reads
    // of a regular file, so the descriptor keeps it.
    if (osPath.empty()) {
        error = ERROR_FILE_NOT_FOUND;
        return -1;
    }
    struct stat st;
    return openPlainFileAt(AT_FDCWD, osPath.c_str(), st, error);
}

DWORD lastErrorForPath(int err, const std::string& os) {
    if (err == ENOENT) {
        std::string up = parentPath(os);
        struct stat st;
        if (!up.empty() && ::stat(up.c_str(), &st) != 0) return ERROR_PATH_NOT_FOUND;
    }
    return RzErrnoToWin32(err);
}

bool pathExists(const std::string& path) {
    struct stat st;
    std::string os = osPath(path);
    return !os.empty() && ::stat(os.c_str(), &st) == 0;
}

bool fileExists(const std::string& path) {
    struct stat st;
    std::string os = osPath(path);
    return !os.empty() && ::stat(os.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool folderExists(const std::string& path) {
    struct stat st;
    std::string os = osPath(path);
    return !os.empty() && ::stat(os.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string fileStamp(const std::string& path) {
    struct stat st;
    std::string os = osPath(path);
    if (os.empty() || ::stat(os.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::string();
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
           std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ":" +
           std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec);
}

int64_t fileSize(const std::string& path) {
    struct stat st;
    std::string os = osPath(path);
    if (os.empty() || ::stat(os.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool modificationTime(const std::string& path, FILETIME& out) {
    struct stat st;
    std::string os = osPath(path);
    if (os.empty() || ::stat(os.c_str(), &st) != 0) return false;
    out = fileTimeFromUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    return true;
}

bool createFolderTree(const std::string& path) {
    std::string os = osPath(path);
    if (os.empty()) return fail(ERROR_PATH_NOT_FOUND);
    struct stat there;
    if (::stat(os.c_str(), &there) == 0 && S_ISDIR(there.st_mode)) return true;
    // made from below the deepest folder that is there already, not from the root down
    size_t from = os.size();
    while (from > 1) {
        const size_t slash = os.rfind('/', from - 1);
        if (slash == std::string::npos || slash == 0) {
            from = 1;
            break;
        }
        if (::stat(os.substr(0, slash).c_str(), &there) == 0) {
            from = slash + 1;
            break;
        }
        from = slash;
    }
    for (size_t i = from; i <= os.size(); ++i) {
        if (i != os.size() && os[i] != '/') continue;
        std::string part = os.substr(0, i);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            struct stat st;
            if (::stat(part.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
            return failErrno(errno, part);
        }
    }
    struct stat st;
    if (::stat(os.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return fail(ERROR_PATH_NOT_FOUND);
    return true;
}

bool removeTree(const std::string& path, const std::string& root) {
    if (path.empty() || root.empty()) return fail(ERROR_INVALID_PARAMETER);
    std::string realRoot;
    std::string osRoot = osPath(root);
    if (!realPath(osRoot, realRoot)) return failErrno(errno, osRoot);
    std::string os = osPath(path);
    while (os.size() > 1 && os.back() == '/') os.pop_back();
    std::string name = fileName(os);
    if (name.empty() || name == "." || name == "..") return fail(ERROR_ACCESS_DENIED);
    std::string realParent;
    std::string up = parentPath(os);
    if (!realPath(up, realParent)) return failErrno(errno, up);
    // The target itself is not resolved: a link is removed as a link.
    std::string target = realParent == "/" ? "/" + name : realParent + "/" + name;
    std::string prefix = realRoot == "/" ? realRoot : realRoot + "/";
    if (target.compare(0, prefix.size(), prefix) != 0 || target.size() <= prefix.size())
        return fail(ERROR_ACCESS_DENIED);
    int parentFd = ::open(realParent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) return failErrno(errno, realParent);
    int firstErr = 0;
    removeAt(parentFd, name.c_str(), firstErr);
    ::close(parentFd);
    if (firstErr) return failErrno(firstErr, target);
    return true;
}

bool resolvedPath(const std::string& path, std::string& resolved) {
    std::string os = osPath(path);
    std::string real;
    if (path.empty() || !realPath(os, real)) return failErrno(path.empty() ? ENOENT : errno, os);
    resolved = programPath(real);
    return true;
}

namespace {

enum class Containment { Outside, Same, Inside };

// Where `path` lies against `root`, both resolved; a part of `path` that does not exist yet is
// taken as it is spelled.
Containment containment(const std::string& path, const std::string& root) {
    if (path.empty() || root.empty() || !isAbsolute(path)) return Containment::Outside;
    // A backslash is a plain byte here, but "..\\" would step up wherever it becomes a separator.
    if (hasDotComponent(path)) return Containment::Outside;
    std::string probe = path;
    while (probe.size() > 1 && probe.back() == '/') probe.pop_back();
    std::string realRoot;
    if (!resolvedPath(root, realRoot)) return Containment::Outside;
    std::string tail;
    while (!pathExists(probe)) {
        const std::string name = fileName(probe);
        const std::string parent = parentPath(probe);
        if (name.empty() || parent.empty() || parent == probe) return Containment::Outside;
        tail = tail.empty() ? name : name + "/" + tail;
        probe = parent;
    }
    std::string realPath;
    if (!resolvedPath(probe, realPath)) return Containment::Outside;
    realPath = join(realPath, tail);
    if (realPath == realRoot) return Containment::Same;
    const std::string prefix = realRoot == "/" ? realRoot : realRoot + "/";
    return realPath.size() > prefix.size() && realPath.compare(0, prefix.size(), prefix) == 0 ? Containment::Inside
                                                                                                : Containment::Outside;
}

}  // namespace

bool liesInside(const std::string& path, const std::string& root) {
    return containment(path, root) == Containment::Inside;
}

bool isSameOrInside(const std::string& path, const std::string& root) {
    return containment(path, root) != Containment::Outside;
}

bool listFolder(const std::string& path, std::vector<FolderEntry>& entries) {
    entries.clear();
    std::string os = osPath(path);
    DIR* d = ::opendir(os.empty() ? "." : os.c_str());
    if (!d) return failErrno(errno, os);
    int fd = ::dirfd(d);
    while (struct dirent* de = ::readdir(d)) {
        if (std::strcmp(de->d_name, ".") == 0 || std::strcmp(de->d_name, "..") == 0) continue;
        struct stat st;
        FolderEntry e;
        e.lossyName = !programPathExact(de->d_name, e.name);
        // The entry's own type where the file system gives it; links are followed.
        unsigned char type = de->d_type;
        if (type == DT_UNKNOWN && ::fstatat(fd, de->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            type = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_FIFO;
        }
        if (type == DT_DIR || type == DT_REG) {
            e.folder = type == DT_DIR;
        } else if (type == DT_LNK) {
            e.link = true;
            e.folder = ::fstatat(fd, de->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        } else {
            e.special = type != DT_UNKNOWN;
        }
        entries.push_back(std::move(e));
    }
    ::closedir(d);
    // The order of comparePathNoCase, each name upper-cased once rather than at every
    // comparison: a folder of a medium may hold tens of thousands of files.
    std::vector<std::pair<std::string, FolderEntry>> keyed;
    keyed.reserve(entries.size());
    for (FolderEntry& e : entries) {
        std::string key = upperPath(e.name);
        keyed.emplace_back(std::move(key), std::move(e));
    }
    std::sort(keyed.begin(), keyed.end(), [](const std::pair<std::string, FolderEntry>& a,
                                             const std::pair<std::string, FolderEntry>& b) {
        const int c = a.first.compare(b.first);
        return c != 0 ? c < 0 : a.second.name.compare(b.second.name) < 0;
    });
    entries.clear();
    for (auto& k : keyed) entries.push_back(std::move(k.second));
    return true;
}

bool writeFileAtomic(const std::string& path, const std::string& content) {
    std::string os = osPath(path);
    if (fileName(os).empty()) return fail(ERROR_INVALID_NAME);
    removeStaleSaveTemporaries(os);
    std::string tmp;
    int fd = openSaveTemporary(os, 0666, tmp);
    if (fd < 0) return failErrno(errno, tmp);
    struct Ended {
        const std::string& name;
        ~Ended() { endSaveTemporary(name); }
    } ended{tmp};
    struct stat old;
    if (::stat(os.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    bool ok = writeAll(fd, content.data(), content.size()) && syncForSave(fd, os);
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), os.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail(err == ENOSPC ? ERROR_DISK_FULL : lastErrorForPath(err, os));
    }
    syncFolderForSave(os);
    return true;
}

namespace {
std::mutex copyHookLock;
std::function<void(const std::string&, const std::string&)> copyHook;
}  // namespace

void setCopyHook(std::function<void(const std::string& from, const std::string& to)> hook) {
    std::lock_guard<std::mutex> guard(copyHookLock);
    copyHook = std::move(hook);
}

bool copyFileNoFollow(const std::string& from, const std::string& to, bool failIfExists, bool writable) {
    std::function<void(const std::string&, const std::string&)> hook;
    {
        std::lock_guard<std::mutex> guard(copyHookLock);
        hook = copyHook;
    }
    if (hook) hook(from, to);
    return copyFileOs(osPath(from), osPath(to), failIfExists, true, writable) != FALSE;
}

namespace {

// A name that is the same on disk and in the program and folds as the path cache folds it.
bool plainAsciiName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '/') return false;
    }
    return true;
}

std::string upperAscii(std::string name) {
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

}  // namespace

FolderCopy::FolderCopy(const std::string& from, const std::string& to) : from_(from), to_(to) {
    const std::string osFrom = osPath(from);
    const std::string osTo = osPath(to);
    fromFd_ = osFrom.empty() ? -1 : ::open(osFrom.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    toFd_ = osTo.empty() ? -1 : ::open(osTo.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (toFd_ < 0) return;
    const int listFd = ::dup(toFd_);
    DIR* d = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (d == nullptr) {
        if (listFd >= 0) ::close(listFd);
        ::close(toFd_);  // without the target's names every copy takes the path way
        toFd_ = -1;
        return;
    }
    bool empty = true;
    while (struct dirent* de = ::readdir(d)) {
        if (std::strcmp(de->d_name, ".") == 0 || std::strcmp(de->d_name, "..") == 0) continue;
        empty = false;
        if (plainAsciiName(de->d_name)) taken_.insert(upperAscii(de->d_name));
    }
    ::closedir(d);
    targetWasEmpty_ = empty;
}

FolderCopy::~FolderCopy() {
    if (fromFd_ >= 0) ::close(fromFd_);
    if (toFd_ >= 0) ::close(toFd_);
}

bool FolderCopy::copy(const std::string& name, bool failIfExists, bool writable) {
    const bool copied = fromFd_ >= 0 && toFd_ >= 0 && plainAsciiName(name) && taken_.insert(upperAscii(name)).second
                            ? copyBelow(name, failIfExists, writable)
                            : copyFileNoFollow(join(from_, name), join(to_, name), failIfExists, writable);
    if (!copied) noteFailure(name);
    return copied;
}

void FolderCopy::noteFailure(const std::string& name) {
    const DWORD error = GetLastError();
    std::lock_guard<std::mutex> hold(failureLock_);
    if (!failedName_.empty()) return;
    failedName_ = name;
    failedError_ = error;
}

// A name new to the target, below the two folders; `bytes`, when given, receives the size of the
// file read.
bool FolderCopy::copyBelow(const std::string& name, bool failIfExists, bool writable, int64_t* bytes) {
    DWORD openError = ERROR_SUCCESS;
    struct stat st;
    const int in = openPlainFileAt(fromFd_, name.c_str(), st, openError);
    if (in >= 0) {
        if (bytes != nullptr) *bytes = st.st_size;
        return copyOpenedFile(in, st, toFd_, name, failIfExists, true, writable) != FALSE;
    }
    // the path way tells a failure as it always has
    return copyFileNoFollow(join(from_, name), join(to_, name), failIfExists, writable);
}

bool FolderCopy::copyEach(const std::vector<std::string>& names, bool failIfExists, bool writable) {
    // Which copy goes below the folders is settled in order first; those that take the path way
    // (another spelling of a name there, the name of an earlier one among them) come after them,
    // in order, as each came after the copy whose spelling it meets.
    std::vector<const std::string*> below;
    std::vector<const std::string*> byPath;
    below.reserve(names.size());
    taken_.reserve(taken_.size() + names.size());
    for (const std::string& name : names) {
        const bool fast = fromFd_ >= 0 && toFd_ >= 0 && plainAsciiName(name) && taken_.insert(upperAscii(name)).second;
        (fast ? below : byPath).push_back(&name);
    }
    // The first files are copied one after the other. Creating a file takes its folder's lock:
    // threads that create small files in one folder spin on each other in the kernel and gain no
    // time. Only where the first files show large data do helpers share out the rest, since then
    // the data, not the creation, takes the time.
    const size_t kProbe = 32;
    const int64_t kLargeFile = 32 * 1024;
    std::atomic<bool> ok{true};
    int64_t probed = 0;
    size_t first = 0;
    for (; first < below.size() && first < kProbe; ++first) {
        int64_t bytes = 0;
        if (!copyBelow(*below[first], failIfExists, writable, &bytes)) {
            noteFailure(*below[first]);
            ok = false;
        }
        probed += bytes;
    }
    const bool large = first > 0 && probed / static_cast<int64_t>(first) >= kLargeFile;
    // A thread costs about the copy of a small file: only many files are shared out.
    const size_t kPerThread = 64;
    const size_t threads = large ? std::min<size_t>({4, std::max(1u, std::thread::hardware_concurrency()),
                                                     (below.size() - first + kPerThread - 1) / kPerThread})
                                 : 1;
    std::atomic<size_t> next{first};
    auto work = [&] {
        for (size_t i = next++; i < below.size(); i = next++) {
            if (!copyBelow(*below[i], failIfExists, writable)) {
                noteFailure(*below[i]);
                ok = false;
            }
        }
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // the copies not taken by a helper are this thread's
        }
    }
    work();
    for (std::thread& helper : helpers) helper.join();
    bool all = ok;
    for (const std::string* name : byPath) {
        if (!copyFileNoFollow(join(from_, *name), join(to_, *name), failIfExists, writable)) {
            noteFailure(*name);
            all = false;
        }
    }
    return all;
}

namespace {

// osPath(path) with the lstat of what it names, in one look where the name is spelled as it is
// on disk (osPath would look at it before it answers, and the caller again).
std::string osPathLooked(const std::string& path, struct stat& st, bool& found) {
    std::string u;
    if (cp932ToUtf8(path, u) && !u.empty() && ::lstat(u.c_str(), &st) == 0) {
        found = true;
        return u;
    }
    std::string os = osPath(path);
    found = ::lstat(os.c_str(), &st) == 0;
    return os;
}

}  // namespace

bool setFileAttributesNoFollow(const std::string& path, DWORD attributes) {
    struct stat before;
    bool found = false;
    std::string os = osPathLooked(path, before, found);
    // Nothing to change (the common case: a file copied writable): one look, no descriptor.
    if (found && !S_ISLNK(before.st_mode) &&
        (S_ISDIR(before.st_mode) || modeForAttributes(before.st_mode & 07777, attributes) == (before.st_mode & 07777))) {
        return true;
    }
    // The link itself is opened, never what it points at; its mode is changed through the
    // descriptor, so nothing put in its place meanwhile is touched.
    int fd = ::open(os.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return failErrno(errno, os);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return failErrno(err, os);
    }
    if (S_ISLNK(st.st_mode)) {
        ::close(fd);
        return fail(ERROR_ACCESS_DENIED);
    }
    mode_t mode = st.st_mode & 07777;
    mode_t want = modeForAttributes(mode, attributes);
    bool ok = true;
    int err = 0;
    if (!S_ISDIR(st.st_mode) && want != mode) {
        const std::string byDescriptor = "/proc/self/fd/" + std::to_string(fd);
        ok = ::chmod(byDescriptor.c_str(), want) == 0;
        err = errno;
    }
    ::close(fd);
    return ok || failErrno(err, os);
}

bool isSymbolicLink(const std::string& path) {
    struct stat st;
    std::string os = osPath(path);
    while (os.size() > 1 && os.back() == '/') os.pop_back();
    return !os.empty() && ::lstat(os.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    std::string os = osPath(path);
    return !os.empty() && ::lstat(os.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool readWholeFile(const std::string& path, std::string& content) {
    content.clear();
    std::string os = osPath(path);
    DWORD error = ERROR_SUCCESS;
    struct stat st;
    int fd = os.empty() ? -1 : openPlainFileAt(AT_FDCWD, os.c_str(), st, error);
    if (fd < 0) return fail(os.empty() ? ERROR_FILE_NOT_FOUND : error);
    // Room for the whole file at once: grown as it is read, a large file would stand in memory
    // twice while the text moves to a larger block.
    content.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof(buf));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            int err = errno;
            ::close(fd);
            content.clear();
            return fail(err == EISDIR ? ERROR_ACCESS_DENIED : RzErrnoToWin32(err));
        }
        if (r == 0) break;
        content.append(buf, static_cast<size_t>(r));
    }
    ::close(fd);
    return true;
}

}  // namespace rz
