#include <net/async_socket.h>

#include <win32/thread.h>

#include <cstring>

namespace network {

namespace {
// The backlog of a listening socket.
const int LISTEN_BACKLOG = 128;
}  // namespace

async_socket::async_socket(DWORD timeout) : timeout_(timeout), eventThread_(false) {}

async_socket::~async_socket() { close(); }

void async_socket::onClose(DWORD) {}
void async_socket::onAccept(DWORD) {}
void async_socket::onReceive(DWORD) {}
void async_socket::onSend(DWORD) {}
void async_socket::onStart() {}
void async_socket::onReceiveComplete(DWORD, size_t) {}
void async_socket::onWriteComplete(DWORD, size_t) {}
void async_socket::onClosed() {}
void async_socket::onTimeout() {}

rz::LocalSocket async_socket::accept(rz::PeerCredentials& peer) {
    rz::LocalSocket accepted = socket_.accept();
    if (accepted.valid() && !accepted.peerCredentials(peer)) return rz::LocalSocket();
    return accepted;
}

bool async_socket::create(long events, const socket_address& address) {
    if (address.empty()) {
        stop();
        return false;
    }
    localAddress_ = address;
    socket_ = rz::LocalSocket::listen(address.path(), LISTEN_BACKLOG);
    if (!socket_.valid()) {
        stop();
        return false;
    }
    selectEvents(events);
    if (!start()) {
        stop();
        socket_.close();
        return false;
    }
    return true;
}

bool async_socket::connect(const socket_address& address, const rz::SocketStop* stop) {
    localAddress_ = address;
    socket_ = address.empty() ? rz::LocalSocket() : rz::LocalSocket::connect(address.path(), waitLimit(), stop);
    if (!socket_.valid()) {
        this->stop();
        return false;
    }
    selectEvents(FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE);
    return true;
}

bool async_socket::start() {
    if (!socket_.valid()) return false;
    if (eventThread_.isStarted()) eventThread_.wait(0);  // an earlier run, stopped
    stop_.reset();
    return eventThread_.begin(&async_socket::eventLoop, this);
}

void async_socket::stop() { stop_.set(); }

bool async_socket::selectEvents(long mask) {
    selected_ = mask;
    mask_ = mask;
    return socket_.valid();
}

bool async_socket::attach(rz::LocalSocket socket, const rz::PeerCredentials& peer) {
    if (!socket.valid()) return false;
    stop();
    if (eventThread_.isStarted()) eventThread_.wait(0);
    socket_ = std::move(socket);
    peer_ = peer;
    return start();
}

bool async_socket::receive(char* buffer, size_t length) {
    if (!socket_.valid()) return false;
    std::string text;
    DWORD error = 0;
    switch (socket_.readToEnd(text, length, waitLimit(), &stop_)) {
    case rz::SocketRead::Complete: break;
    case rz::SocketRead::TooLong: error = ERROR_MORE_DATA; break;
    case rz::SocketRead::TimedOut: error = ERROR_TIMEOUT; break;
    case rz::SocketRead::Stopped: error = ERROR_CANCELLED; break;
    case rz::SocketRead::Failed: error = GetLastError() ? GetLastError() : ERROR_NETNAME_DELETED; break;
    }
    if (!text.empty()) std::memcpy(buffer, text.data(), text.size());
    receiveDone_ = true;
    receiveError_ = error;
    receiveBytes_ = error == ERROR_MORE_DATA ? 0 : text.size();
    mask_ |= selected_ & FD_READ;
    return true;
}

void async_socket::close() {
    stop();
    if (eventThread_.isStarted()) {
        // An auto-deleted socket is destroyed on its own event thread, which must not wait for itself.
        if (eventThread_.getThreadId() != GetCurrentThreadId()) eventThread_.wait(0);
    } else {
        socket_.close();
    }
}

int async_socket::eventLoop(void* self) {
    static_cast<async_socket*>(self)->runEvents();
    return 0;
}

void async_socket::runEvents() {
    onStart();
    for (;;) {
        if (receiveDone_) {
            receiveDone_ = false;
            onReceiveComplete(receiveError_, receiveBytes_);
            continue;
        }
        const long mask = mask_;
        const DWORD limit = waitLimit();
        rz::SocketWait result;
        if (mask & (FD_ACCEPT | FD_READ | FD_CLOSE))
            result = socket_.waitReadable(limit, &stop_);
        else
            result = stop_.wait(limit) ? rz::SocketWait::Stopped : rz::SocketWait::TimedOut;
        if (result == rz::SocketWait::Stopped || result == rz::SocketWait::Failed) break;
        if (result == rz::SocketWait::TimedOut) {
            onTimeout();
            continue;
        }
        if (mask & FD_ACCEPT) {
            onAccept(0);
        } else if (mask & FD_READ) {
            // Reported once, as a network event is, until the next receive.
            mask_ &= ~FD_READ;
            onReceive(0);
        } else {
            mask_ &= ~FD_CLOSE;
            onClose(0);
        }
    }
    socket_.close();
    const bool autoDelete = autoDelete_;
    onClosed();  // may hand this object to another thread that deletes it
    if (autoDelete) delete this;
}

}  // namespace network
