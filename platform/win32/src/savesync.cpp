// The waits of saves for the disk, one at a time or put together in a batch of the thread.
#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/types.h>

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace rz {

struct SyncBatch::Pending {
    Pending* outer = nullptr;
    std::string folder;             // OS path with a trailing '/'; empty: nothing waits
    std::vector<int> files;         // duplicates of the saved files' descriptors
    std::set<std::string> folders;  // the folders whose renames wait (OS paths)
};

namespace {

thread_local SyncBatch::Pending* t_innermost = nullptr;

// Past this many, the files that wait are made durable at once: each holds a descriptor.
const size_t kMostWaiting = 64;

void syncFolder(const std::string& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Every write-back was started as its save ended: the first wait takes them all to the disk
// together, the later ones find little left.
bool flushOne(SyncBatch::Pending& batch) {
    bool ok = true;
    int err = 0;
    for (const int fd : batch.files) {
        if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && ok) {
            ok = false;
            err = errno;
        }
        ::close(fd);
    }
    batch.files.clear();
    for (const std::string& folder : batch.folders) syncFolder(folder);
    batch.folders.clear();
    if (!ok) errno = err;
    return ok;
}

bool below(const SyncBatch::Pending& batch, const std::string& osTarget) {
    return !batch.folder.empty() && osTarget.size() > batch.folder.size() &&
           osTarget.compare(0, batch.folder.size(), batch.folder) == 0;
}

}  // namespace

SyncBatch::SyncBatch() : pending_(new Pending) {
    pending_->outer = t_innermost;
    t_innermost = pending_;
}

SyncBatch::~SyncBatch() {
    flushOne(*pending_);
    t_innermost = pending_->outer;
    delete pending_;
}

void SyncBatch::deferBelow(const std::string& folder) {
    if (t_innermost == nullptr) return;
    std::string os = osPath(folder);
    while (os.size() > 1 && os.back() == '/') os.pop_back();
    // the root names every file: nothing would ever wait for the register
    t_innermost->folder = os.size() > 1 ? os + "/" : std::string();
}

bool SyncBatch::flush() {
    bool ok = true;
    int err = 0;
    for (Pending* batch = t_innermost; batch != nullptr; batch = batch->outer) {
        if (!flushOne(*batch) && ok) {
            ok = false;
            err = errno;
        }
    }
    if (!ok) {
        SetLastError(err == ENOSPC ? ERROR_DISK_FULL : RzErrnoToWin32(err));
        errno = err;
    }
    return ok;
}

size_t SyncBatch::waiting() {
    size_t count = 0;
    for (const Pending* batch = t_innermost; batch != nullptr; batch = batch->outer) count += batch->files.size();
    return count;
}

bool syncForSave(int fd, const std::string& osTarget) {
    if (t_innermost != nullptr && below(*t_innermost, osTarget)) {
        const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (kept >= 0) {
            // the disk starts on it now; the batch waits for it later
            ::sync_file_range(kept, 0, 0, SYNC_FILE_RANGE_WRITE);
            t_innermost->files.push_back(kept);
            if (t_innermost->files.size() >= kMostWaiting) return flushOne(*t_innermost);
            return true;
        }
    } else if (t_innermost != nullptr && SyncBatch::waiting() > 0) {
        // this file's bytes go with the batch's; its rename waits until the batch is durable
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        if (!SyncBatch::flush()) return false;
    }
    return ::fsync(fd) == 0;
}

void syncFolderForSave(const std::string& osTarget) {
    if (t_innermost != nullptr && below(*t_innermost, osTarget)) {
        t_innermost->folders.insert(parentPath(osTarget));
        return;
    }
    syncFolder(parentPath(osTarget));
}

}  // namespace rz
