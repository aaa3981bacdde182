#include <net/Request.h>
#include <net/RequestAnalyser.h>
#include <net/listen_socket.h>
#include <net/request_socket.h>

#include <atomic>
#include <cstring>

namespace {
std::atomic<long> s_live{0};
}  // namespace

request_socket::request_socket(const network::socket_address& address, DWORD timeout, request_socket_closed callback,
                               void* argument)
    : network::async_socket(timeout), callback_(callback), argument_(argument) {
    std::memset(buffer_, 0, sizeof(buffer_));
    ++s_live;
    setLocalAddress(address);
}

request_socket::request_socket(listen_socket* listener)
    : request_socket(network::socket_address(), listener->getConnectionTimeout(), &listen_socket::onConnectionClosed,
                     listener) {}

request_socket::~request_socket() {
    close();
    --s_live;
}

long request_socket::liveCount() { return s_live; }

void request_socket::onRequest(Request* request) { delete request; }

void request_socket::onTooLong() {}

bool request_socket::deliver(const std::string& text, const rz::SocketStop* stop) {
    rz::LocalSocket& s = socket();
    if (!s.valid()) return false;
    if (!s.writeAll(text.data(), text.size(), waitLimit(), stop) || !s.shutdownWrite()) return false;
    // The receiver closes after reading to the end; a refused or dropped message resets instead.
    std::string nothing;
    return s.readToEnd(nothing, 0, waitLimit(), stop) == rz::SocketRead::Complete;
}

void request_socket::onStart() { receive(buffer_, BUFFER_SIZE); }

void request_socket::onReceiveComplete(DWORD error, size_t bytes) {
    if (error == 0 && bytes > 0) {
        // The text ends at the first zero byte.
        const char* end = static_cast<const char*>(std::memchr(buffer_, 0, bytes));
        std::string text(buffer_, end ? static_cast<size_t>(end - buffer_) : bytes);
        if (Request* request = RequestAnalyser().analyse(text)) onRequest(request);
    } else if (error == ERROR_MORE_DATA) {
        onTooLong();
    }
    stop();
}

void request_socket::onClose(DWORD) { stop(); }

void request_socket::onWriteComplete(DWORD, size_t) { stop(); }

void request_socket::onTimeout() { stop(); }

void request_socket::onClosed() {
    if (callback_) callback_(0, this, argument_);
}
