// A local socket with an event thread of its own: the thread calls the virtual hooks for a
// connection to accept, data to read, the peer's close, a finished receive, the time-out of a
// wait and the socket's closing. `stop` ends the thread at its next wait (and ends a receive
// that is waiting); the thread closes the socket on its way out.
//
// FD_WRITE, FD_OOB and FD_CONNECT may be selected but are never reported: a message is written
// whole by the sender (request_socket::deliver). A class whose hooks are overridden calls `close`
// in its own destructor, so the event thread is gone before its part of the object is.
#pragma once

#include <net/socket_address.h>
#include <net/thread.h>

#include <win32/localsocket.h>

#include <atomic>
#include <string>

namespace network {

// Network events for `selectEvents`.
enum : long {
    FD_READ = 0x01,
    FD_WRITE = 0x02,
    FD_OOB = 0x04,
    FD_ACCEPT = 0x08,
    FD_CONNECT = 0x10,
    FD_CLOSE = 0x20,
};

class async_socket {
public:
    // `timeout`: milliseconds for each wait of this socket (event wait, connect, receive, send);
    // 0 waits without limit.
    explicit async_socket(DWORD timeout);
    virtual ~async_socket();
    async_socket(const async_socket&) = delete;
    async_socket& operator=(const async_socket&) = delete;

    virtual void onClose(DWORD error);
    virtual void onAccept(DWORD error);
    virtual void onReceive(DWORD error);
    virtual void onSend(DWORD error);
    virtual void onStart();
    // `error` 0: the peer's whole message is in the buffer; ERROR_MORE_DATA: it was longer than
    // the buffer (dropped); ERROR_TIMEOUT, ERROR_CANCELLED (stopped) or a connection error.
    virtual void onReceiveComplete(DWORD error, size_t bytes);
    virtual void onWriteComplete(DWORD error, size_t bytes);
    virtual void onClosed();
    virtual void onTimeout();
    // The next waiting connection of a listening socket and its peer; invalid when none.
    virtual rz::LocalSocket accept(rz::PeerCredentials& peer);

    // Listens at `address` (the socket file is made there) and starts the event thread.
    bool create(long events, const socket_address& address);
    // Connects to `address` (the socket's local address) without an event thread; `stop` ends a
    // wait for a full backlog.
    bool connect(const socket_address& address, const rz::SocketStop* stop = nullptr);
    bool start();
    void stop();
    bool selectEvents(long mask);
    // Takes over an accepted connection and starts the event thread.
    bool attach(rz::LocalSocket socket, const rz::PeerCredentials& peer);
    // Reads the peer's whole message into `buffer` (at most `length` bytes) and reports it
    // through onReceiveComplete on the event thread. False when there is no connection.
    bool receive(char* buffer, size_t length);
    // Stops the event thread and waits for its end (the socket is closed by then).
    void close();

    const socket_address& getLocalAddress() const { return localAddress_; }
    const rz::PeerCredentials& getPeer() const { return peer_; }
    DWORD getTimeout() const { return timeout_; }

protected:
    // The socket itself, for the hooks and for a connection without an event thread.
    rz::LocalSocket& socket() { return socket_; }
    const rz::SocketStop& stopSignal() const { return stop_; }
    DWORD waitLimit() const { return timeout_ == 0 ? 0xFFFFFFFFu : timeout_; }
    void setLocalAddress(const socket_address& address) { localAddress_ = address; }

    bool autoDelete_ = false;

private:
    static int eventLoop(void* self);
    void runEvents();

    socket_address localAddress_;
    rz::PeerCredentials peer_;
    DWORD timeout_;
    process::thread eventThread_;
    rz::LocalSocket socket_;
    rz::SocketStop stop_;
    std::atomic<long> selected_{0};
    std::atomic<long> mask_{0};  // the selected events still reported
    // A finished receive waiting to be reported by the event loop.
    bool receiveDone_ = false;
    DWORD receiveError_ = 0;
    size_t receiveBytes_ = 0;
};

}  // namespace network
