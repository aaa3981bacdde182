#include <win32/localsocket.h>
#include <win32/path.h>
#include <win32/text.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace rz {

namespace {

using Clock = std::chrono::steady_clock;

DWORD socketError(int err) {
    switch (err) {
    case ECONNREFUSED: return ERROR_CONNECTION_REFUSED;
    case ECONNRESET:
    case ECONNABORTED: return ERROR_NETNAME_DELETED;
    case EADDRINUSE: return ERROR_ALREADY_EXISTS;
    case EAGAIN: return ERROR_TIMEOUT;
    default: return RzErrnoToWin32(err);
    }
}

void setErrno(int err) { SetLastError(socketError(err)); }

class Deadline {
public:
    explicit Deadline(DWORD milliseconds)
        : infinite_(milliseconds == 0xFFFFFFFFu), end_(Clock::now() + std::chrono::milliseconds(milliseconds)) {}
    // Milliseconds left for poll: -1 without limit, 0 once passed.
    int remaining() const {
        if (infinite_) return -1;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - Clock::now()).count();
        if (left <= 0) return 0;
        return left > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(left);
    }

private:
    bool infinite_;
    Clock::time_point end_;
};

// Waits for `events` on `fd` or for the stop; the stop wins when both are ready.
SocketWait waitFor(int fd, short events, int stopFd, const Deadline& deadline) {
    for (;;) {
        pollfd fds[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
        int n = ::poll(fds, stopFd >= 0 ? 2 : 1, deadline.remaining());
        if (n < 0) {
            if (errno == EINTR) continue;
            setErrno(errno);
            return SocketWait::Failed;
        }
        if (n == 0) {
            SetLastError(ERROR_TIMEOUT);
            return SocketWait::TimedOut;
        }
        if (stopFd >= 0 && (fds[1].revents & POLLIN)) {
            SetLastError(ERROR_CANCELLED);
            return SocketWait::Stopped;
        }
        if (fds[0].revents & POLLNVAL) {
            SetLastError(ERROR_INVALID_HANDLE);
            return SocketWait::Failed;
        }
        // Errors and hang-ups count as ready: the next call reports them.
        if (fds[0].revents) return SocketWait::Ready;
    }
}

// The OS form of a socket path in `address`; false with the last error set when it cannot be one.
bool socketAddress(const std::string& path, sockaddr_un& address, std::string& os) {
    if (path.empty() || !cp932ToUtf8(path, os) || os.find('\0') != std::string::npos) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (os.size() >= sizeof(address.sun_path)) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    std::memcpy(address.sun_path, os.data(), os.size());
    return true;
}

}  // namespace

// ---- process and folder helpers -------------------------------------------------------------

uint32_t currentUserId() { return static_cast<uint32_t>(::geteuid()); }

DWORD parentProcessId() { return static_cast<DWORD>(::getppid()); }

size_t maxLocalSocketPath() { return sizeof(sockaddr_un::sun_path) - 1; }

std::string localSocketBase() {
    const char* value = std::getenv("XDG_RUNTIME_DIR");
    if (!value || value[0] != '/') return std::string();
    struct stat st;
    if (::lstat(value, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
        return std::string();
    std::string folder = programPath(value);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

bool removeSocketFolder(const std::string& folder) {
    std::string os;
    if (folder.empty() || !cp932ToUtf8(folder, os)) return false;
    int dirFd = ::open(os.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) return false;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return false;
    }
    while (dirent* entry = ::readdir(dir)) {
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(st.st_mode))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
    return ::rmdir(os.c_str()) == 0;
}

// ---- stop signal ------------------------------------------------------------------------------

SocketStop::SocketStop() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

SocketStop::~SocketStop() {
    if (fd_ >= 0) ::close(fd_);
}

void SocketStop::set() {
    uint64_t one = 1;
    while (::write(fd_, &one, sizeof(one)) < 0 && errno == EINTR) {
    }
}

void SocketStop::reset() {
    uint64_t value;
    while (::read(fd_, &value, sizeof(value)) < 0 && errno == EINTR) {
    }
}

bool SocketStop::isSet() const { return wait(0); }

bool SocketStop::wait(DWORD milliseconds) const {
    Deadline deadline(milliseconds);
    for (;;) {
        pollfd fds{fd_, POLLIN, 0};
        int n = ::poll(&fds, 1, deadline.remaining());
        if (n < 0 && errno == EINTR) continue;
        return n > 0 && (fds.revents & POLLIN);
    }
}

// ---- sockets ----------------------------------------------------------------------------------

LocalSocket::~LocalSocket() { close(); }

LocalSocket::LocalSocket(LocalSocket&& other) noexcept : fd_(other.fd_), listenPath_(std::move(other.listenPath_)) {
    other.fd_ = -1;
    other.listenPath_.clear();
}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        listenPath_ = std::move(other.listenPath_);
        other.fd_ = -1;
        other.listenPath_.clear();
    }
    return *this;
}

void LocalSocket::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!listenPath_.empty()) ::unlink(listenPath_.c_str());
    listenPath_.clear();
}

LocalSocket LocalSocket::listen(const std::string& path, int backlog) {
    sockaddr_un address;
    std::string os;
    if (!socketAddress(path, address, os)) return LocalSocket();
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        setErrno(errno);
        return LocalSocket();
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        int err = errno;
        ::close(fd);
        setErrno(err);
        return LocalSocket();
    }
    LocalSocket socket(fd);
    socket.listenPath_ = os;
    if (::listen(fd, backlog) != 0) {
        setErrno(errno);
        return LocalSocket();  // `socket` closes and removes its file
    }
    return socket;
}

LocalSocket LocalSocket::connect(const std::string& path, DWORD milliseconds, const SocketStop* stop) {
    sockaddr_un address;
    std::string os;
    if (!socketAddress(path, address, os)) return LocalSocket();
    LocalSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.valid()) {
        setErrno(errno);
        return LocalSocket();
    }
    Deadline deadline(milliseconds);
    for (;;) {
        if (::connect(socket.fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) return socket;
        int err = errno;
        if (err == EINTR) continue;
        if (err != EAGAIN) {
            setErrno(err);
            return LocalSocket();
        }
        // The listener's backlog is full: try again shortly, within the time-out.
        int left = deadline.remaining();
        if (left == 0) {
            SetLastError(ERROR_TIMEOUT);
            return LocalSocket();
        }
        if (stop && stop->wait(left < 0 || left > 10 ? 10 : static_cast<DWORD>(left))) {
            SetLastError(ERROR_CANCELLED);
            return LocalSocket();
        }
    }
}

SocketWait LocalSocket::waitReadable(DWORD milliseconds, const SocketStop* stop) const {
    if (!valid()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return SocketWait::Failed;
    }
    return waitFor(fd_, POLLIN, (stop ? stop->fd_ : -1), Deadline(milliseconds));
}

LocalSocket LocalSocket::accept() const {
    if (!valid()) return LocalSocket();
    for (;;) {
        int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) return LocalSocket(fd);
        if (errno == EINTR || errno == ECONNABORTED) continue;
        setErrno(errno);
        return LocalSocket();
    }
}

bool LocalSocket::peerCredentials(PeerCredentials& peer) const {
    ucred cred;
    socklen_t size = sizeof(cred);
    if (!valid() || ::getsockopt(fd_, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0) {
        SetLastError(valid() ? socketError(errno) : ERROR_INVALID_HANDLE);
        return false;
    }
    peer.processId = static_cast<DWORD>(cred.pid);
    peer.userId = static_cast<uint32_t>(cred.uid);
    peer.groupId = static_cast<uint32_t>(cred.gid);
    return true;
}

SocketRead LocalSocket::readToEnd(std::string& text, size_t limit, DWORD milliseconds, const SocketStop* stop) {
    text.clear();
    if (!valid()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return SocketRead::Failed;
    }
    Deadline deadline(milliseconds);
    char buffer[4096];
    for (;;) {
        // One byte beyond the limit is enough to know the message is too long.
        size_t want = limit + 1 - text.size();
        if (want > sizeof(buffer)) want = sizeof(buffer);
        ssize_t n = ::recv(fd_, buffer, want, 0);
        if (n > 0) {
            text.append(buffer, static_cast<size_t>(n));
            if (text.size() > limit) {
                text.resize(limit);
                SetLastError(ERROR_MORE_DATA);
                return SocketRead::TooLong;
            }
            continue;
        }
        if (n == 0) return SocketRead::Complete;
        if (errno == EINTR) continue;
        if (errno != EAGAIN) {
            setErrno(errno);
            return SocketRead::Failed;
        }
        switch (waitFor(fd_, POLLIN, (stop ? stop->fd_ : -1), deadline)) {
        case SocketWait::Ready: break;
        case SocketWait::Stopped: return SocketRead::Stopped;
        case SocketWait::TimedOut: return SocketRead::TimedOut;
        case SocketWait::Failed: return SocketRead::Failed;
        }
    }
}

bool LocalSocket::writeAll(const void* data, size_t size, DWORD milliseconds, const SocketStop* stop) {
    if (!valid()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    Deadline deadline(milliseconds);
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::send(fd_, p, size, MSG_NOSIGNAL);
        if (n > 0) {
            p += n;
            size -= static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) {
            setErrno(errno);
            return false;
        }
        if (waitFor(fd_, POLLOUT, (stop ? stop->fd_ : -1), deadline) != SocketWait::Ready) return false;
    }
    return true;
}

bool LocalSocket::shutdownWrite() {
    if (!valid() || ::shutdown(fd_, SHUT_WR) != 0) {
        SetLastError(valid() ? socketError(errno) : ERROR_INVALID_HANDLE);
        return false;
    }
    return true;
}

}  // namespace rz
