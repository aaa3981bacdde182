// Local stream sockets between our own processes: a socket is a file in a private folder, a peer
// is known by the credentials the system gives for it (process, user), and every wait has a
// time-out and ends early when its stop signal is set. Reads take a whole message (up to the
// peer's closing of its side) with a limit; writes deliver everything or fail. Sockets are never
// inherited by started programs and never raise SIGPIPE.
#pragma once

#include <win32/types.h>

#include <cstdint>
#include <string>

// Socket errors as the last error.
#ifndef ERROR_NETNAME_DELETED
#define ERROR_NETNAME_DELETED 64L  // the peer reset the connection
#endif
#ifndef ERROR_CONNECTION_REFUSED
#define ERROR_CONNECTION_REFUSED 1225L
#endif

namespace rz {

// What the system knows of the process at the other end of a connection.
struct PeerCredentials {
    DWORD processId = 0;
    uint32_t userId = 0;
    uint32_t groupId = 0;
};

uint32_t currentUserId();
DWORD parentProcessId();

// The longest socket path (program form, bytes) that a listener or a connection can use.
size_t maxLocalSocketPath();

// The folder under which run folders with sockets belong: $XDG_RUNTIME_DIR when it names a
// folder of this user that nobody else may enter; empty otherwise (callers then use the private
// temporary folder).
std::string localSocketBase();

// Removes the socket files directly inside `folder`, then the folder when it is empty. Nothing
// else is removed and no link is followed; false when the folder is left behind.
bool removeSocketFolder(const std::string& folder);

// A manual-reset signal that ends every socket wait given it. Set and reset from any thread.
class SocketStop {
public:
    SocketStop();
    ~SocketStop();
    SocketStop(const SocketStop&) = delete;
    SocketStop& operator=(const SocketStop&) = delete;

    void set();
    void reset();
    bool isSet() const;
    // Waits until the signal is set (true) or `milliseconds` have passed (false); INFINITE waits
    // without limit.
    bool wait(DWORD milliseconds) const;

private:
    friend class LocalSocket;
    int fd_;
};

enum class SocketWait { Ready, Stopped, TimedOut, Failed };

enum class SocketRead {
    Complete,  // the peer closed its side; everything it sent is in the text
    TooLong,   // the peer sent more than the limit; the rest stays unread
    TimedOut,
    Stopped,
    Failed,    // the connection broke (last error set)
};

// One owned socket. Time-outs are in milliseconds, INFINITE for none; a null stop never fires.
class LocalSocket {
public:
    LocalSocket() = default;
    ~LocalSocket();
    LocalSocket(LocalSocket&& other) noexcept;
    LocalSocket& operator=(LocalSocket&& other) noexcept;
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;

    bool valid() const { return fd_ >= 0; }
    // Closes the socket; a listener also removes its socket file.
    void close();

    // Makes the socket file `path` (which must not exist yet) and listens on it. Invalid with the
    // last error set on failure: ERROR_FILENAME_EXCED_RANGE for a path longer than
    // maxLocalSocketPath, ERROR_ALREADY_EXISTS when the name is taken.
    static LocalSocket listen(const std::string& path, int backlog);
    // Connects to the listener at `path`, waiting while its backlog is full. Invalid with the last
    // error set (ERROR_CONNECTION_REFUSED when nobody listens, ERROR_TIMEOUT, ERROR_CANCELLED).
    static LocalSocket connect(const std::string& path, DWORD milliseconds, const SocketStop* stop);

    // Waits until there is something to read (or a connection to accept, or the peer closed).
    SocketWait waitReadable(DWORD milliseconds, const SocketStop* stop) const;
    // Takes one waiting connection without blocking; invalid when there is none.
    LocalSocket accept() const;
    bool peerCredentials(PeerCredentials& peer) const;

    // Reads until the peer closes its side, keeping at most `limit` bytes in `text`.
    SocketRead readToEnd(std::string& text, size_t limit, DWORD milliseconds, const SocketStop* stop);
    // Writes every byte; false with the last error set on time-out, stop or a broken connection.
    bool writeAll(const void* data, size_t size, DWORD milliseconds, const SocketStop* stop);
    // Ends this side's sending: the peer reads the end of the message.
    bool shutdownWrite();

private:
    explicit LocalSocket(int fd) : fd_(fd) {}

    int fd_ = -1;
    std::string listenPath_;  // OS form; removed on close
};

}  // namespace rz
