#include <win32/fileapi.h>
#include <win32/path.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names of the temporaries that saves of this process are writing now (the process-wide
// number makes each name unique in the process, whatever folder it is in).
std::mutex g_mutex;
std::set<std::string>& inFlight() {
    static std::set<std::string>* names = new std::set<std::string>;  // saves may run at exit
    return *names;
}

std::string folderOf(const std::string& os) {
    std::string folder = rz::parentPath(os);
    return folder.empty() ? std::string(".") : folder;
}

// The process id in ".<name>.<pid>.<number>.tmp", or 0 when `entry` is no temporary of `name`.
pid_t writerOf(const std::string& entry, const std::string& name) {
    const std::string head = "." + name + ".", tail = ".tmp";
    if (entry.size() <= head.size() + tail.size() || entry.compare(0, head.size(), head) != 0 ||
        entry.compare(entry.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    std::string middle = entry.substr(head.size(), entry.size() - head.size() - tail.size());
    size_t dot = middle.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == middle.size() || dot > 9) return 0;
    for (size_t i = 0; i < middle.size(); ++i)
        if (i != dot && (middle[i] < '0' || middle[i] > '9')) return 0;
    return static_cast<pid_t>(std::stol(middle.substr(0, dot)));
}

bool stale(pid_t writer, const std::string& entry) {
    if (writer == ::getpid()) {
        std::lock_guard<std::mutex> lock(g_mutex);
        return inFlight().count(entry) == 0;
    }
    // A process that may not be signalled still runs.
    return ::kill(writer, 0) != 0 && errno == ESRCH;
}

// Removes the regular files of `osFolder` that `writer` names as temporaries of a writer that is
// gone (or of this process and no longer written).
template <class Writer>
void sweep(const std::string& osFolder, Writer writer) {
    int dirFd = ::open(osFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    DIR* d = ::fdopendir(dirFd);
    if (!d) {
        ::close(dirFd);
        return;
    }
    while (struct dirent* e = ::readdir(d)) {
        const std::string entry = e->d_name;
        const pid_t owner = writer(entry);
        if (owner <= 0) continue;
        struct stat st;
        if (::fstatat(dirFd, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (stale(owner, entry)) ::unlinkat(dirFd, entry.c_str(), 0);
    }
    ::closedir(d);
}

}  // namespace

namespace rz {

int openSaveTemporary(const std::string& osTarget, unsigned mode, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    std::string name = fileName(osTarget);
    if (name.empty()) {
        errno = EINVAL;
        return -1;
    }
    std::string prefix = join(parentPath(osTarget), "." + name + "." + std::to_string(::getpid()) + ".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = prefix + std::to_string(counter++) + ".tmp";
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            inFlight().insert(fileName(temporary));
        }
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        int err = errno;
        endSaveTemporary(temporary);
        errno = err;
        if (err != EEXIST) return -1;
    }
    return -1;
}

void endSaveTemporary(const std::string& temporary) {
    std::lock_guard<std::mutex> lock(g_mutex);
    inFlight().erase(fileName(temporary));
}

void removeStaleSaveTemporaries(const std::string& osTarget) {
    const std::string name = fileName(osTarget);
    if (!name.empty()) sweep(folderOf(osTarget), [&name](const std::string& entry) { return writerOf(entry, name); });
}

void removeStaleSaveTemporariesOfFolder(const std::string& osFolder) {
    sweep(osFolder, [](const std::string& entry) -> pid_t {
        // ".<name>.<pid>.<number>.tmp": the name is what lies before the last two numbers.
        if (entry.size() < 9 || entry[0] != '.') return 0;
        const size_t number = entry.rfind('.', entry.size() - 5);
        const size_t pid = number == std::string::npos || number == 0 ? std::string::npos : entry.rfind('.', number - 1);
        return pid == std::string::npos || pid < 2 ? 0 : writerOf(entry, entry.substr(1, pid - 1));
    });
}

}  // namespace rz
