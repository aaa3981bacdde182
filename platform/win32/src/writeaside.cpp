#include <win32/fileapi.h>
#include <win32/path.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <unistd.h>

namespace rz {

bool writeFileAside(const std::string& path, const std::string& content) {
    const std::string os = osPath(path);
    if (fileName(os).empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    {
        static std::mutex lock;
        static std::set<std::string> swept;
        const std::string folder = parentPath(os);
        std::lock_guard<std::mutex> guard(lock);
        if (swept.insert(folder).second) removeStaleSaveTemporariesOfFolder(folder.empty() ? "." : folder);
    }
    std::string temporary;
    const int fd = openSaveTemporary(os, 0666, temporary);
    if (fd < 0) {
        SetLastError(lastErrorForPath(errno, os));
        return false;
    }
    bool ok = true;
    int err = 0;
    for (size_t done = 0; done < content.size();) {
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            ok = false;
            err = errno;
            break;
        }
        done += static_cast<size_t>(wrote);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temporary.c_str(), os.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) ::unlink(temporary.c_str());
    endSaveTemporary(temporary);
    if (!ok) SetLastError(err == ENOSPC ? ERROR_DISK_FULL : lastErrorForPath(err, os));
    return ok;
}

}  // namespace rz
