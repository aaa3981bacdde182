#include <net/listen_socket.h>
#include <net/request_socket.h>

#include <win32/localsocket.h>
#include <win32/sync.h>
#include <win32/window.h>

listen_socket::listen_socket(const network::socket_address& address, DWORD connectionTimeout)
    : network::async_socket(0),
      address_(address),
      connectionTimeout_(connectionTimeout),
      dispatchThread_(false),
      ready_(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      allClosed_(CreateEvent(nullptr, TRUE, TRUE, nullptr)) {}

listen_socket::~listen_socket() {
    close();
    CloseHandle(ready_);
    CloseHandle(allClosed_);
}

bool listen_socket::startListening() {
    {
        process::auto_lock guard(&lock_);
        if (closing_) return false;
        if (!dispatchThread_.isStarted()) {
            ResetEvent(ready_);
            if (!dispatchThread_.begin(&listen_socket::dispatchLoop, this)) return false;
            WaitForSingleObject(ready_, INFINITE);
        }
    }
    return create(network::FD_ACCEPT | network::FD_CLOSE, address_);
}

request_socket* listen_socket::createConnection(rz::LocalSocket&, const rz::PeerCredentials&) { return nullptr; }

bool listen_socket::acceptPeer(const rz::PeerCredentials& peer) { return peer.userId == rz::currentUserId(); }

void listen_socket::onRefused(const rz::PeerCredentials&, bool) {}

rz::LocalSocket listen_socket::accept(rz::PeerCredentials& peer) { return network::async_socket::accept(peer); }

void listen_socket::onAccept(DWORD) {
    rz::PeerCredentials peer;
    rz::LocalSocket accepted;
    {
        process::auto_lock guard(&lock_);
        accepted = accept(peer);
    }
    if (!accepted.valid()) return;
    if (!acceptPeer(peer)) {
        accepted.close();
        onRefused(peer, false);
        return;
    }
    bool overLimit = false;
    {
        process::auto_lock guard(&lock_);
        if (closing_) return;
        overLimit = limit_ != 0 && connections_.size() + queue_.size() >= limit_;
        if (!overLimit) queue_.emplace_back(std::move(accepted), peer);
    }
    if (overLimit) {
        accepted.close();
        onRefused(peer, true);
        return;
    }
    dispatchThread_.postMessage(MSG_CREATE_CONNECTION, 0, 0);
}

void listen_socket::setConnectionLimit(size_t limit) {
    process::auto_lock guard(&lock_);
    limit_ = limit;
}

size_t listen_socket::getConnectionCount() {
    process::auto_lock guard(&lock_);
    return connections_.size();
}

void listen_socket::close() {
    {
        process::auto_lock guard(&lock_);
        if (closed_) return;
        closed_ = true;
    }
    // No more accepts once the event thread has ended.
    network::async_socket::close();
    {
        process::auto_lock guard(&lock_);
        closing_ = true;
    }
    if (dispatchThread_.isStarted()) {
        dispatchThread_.postMessage(MSG_STOP_CONNECTIONS, 0, 0);
        WaitForSingleObject(allClosed_, INFINITE);
        // Behind every deletion that the closed connections have asked for.
        dispatchThread_.postMessage(WM_QUIT, 0, 0);
        dispatchThread_.wait(0);
    }
    process::auto_lock guard(&lock_);
    queue_.clear();
}

void listen_socket::onConnectionClosed(int flag, request_socket* connection, void* argument) {
    if (flag != 0 || !argument) return;
    listen_socket* self = static_cast<listen_socket*>(argument);
    // The deletion is queued first, so it is handled before the dispatch thread is told to end.
    self->dispatchThread_.postMessage(MSG_DELETE_CONNECTION, reinterpret_cast<WPARAM>(connection), 0);
    process::auto_lock guard(&self->lock_);
    self->connections_.erase(connection);
    if (self->connections_.empty()) SetEvent(self->allClosed_);
}

int listen_socket::dispatchLoop(void* self) {
    static_cast<listen_socket*>(self)->dispatch();
    return 0;
}

void listen_socket::dispatch() {
    MSG msg;
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue exists before anyone posts
    SetEvent(ready_);
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        switch (msg.message) {
        case MSG_DELETE_CONNECTION: delete reinterpret_cast<request_socket*>(msg.wParam); break;
        case MSG_CREATE_CONNECTION: createQueued(); break;
        case MSG_STOP_CONNECTIONS: {
            process::auto_lock guard(&lock_);
            for (request_socket* connection : connections_) connection->stop();
            break;
        }
        default: break;
        }
    }
}

void listen_socket::createQueued() {
    std::pair<rz::LocalSocket, rz::PeerCredentials> item;
    {
        process::auto_lock guard(&lock_);
        if (queue_.empty()) return;
        item = std::move(queue_.front());
        queue_.pop_front();
        if (closing_) return;  // the socket closes with `item`
    }
    request_socket* connection = createConnection(item.first, item.second);
    if (!connection) return;
    bool dropped = false;
    {
        process::auto_lock guard(&lock_);
        dropped = closing_;
        if (!dropped) {
            connections_.insert(connection);
            ResetEvent(allClosed_);
        }
    }
    if (dropped) {
        delete connection;  // never started: nothing runs on it
        return;
    }
    if (!connection->attach(std::move(item.first), item.second)) {
        {
            process::auto_lock guard(&lock_);
            connections_.erase(connection);
            if (connections_.empty()) SetEvent(allClosed_);
        }
        delete connection;
    }
}
