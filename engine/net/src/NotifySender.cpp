#include <net/NotifySender.h>
#include <net/Request.h>
#include <net/RequestAnalyser.h>
#include <net/request_socket.h>

bool NotifySender::send(Request* request) {
    const network::socket_address destination = getDestination();
    if (!request || destination.empty()) return false;
    RequestAnalyser analyser;
    const std::string text = analyser.toText(request);
    if (text.size() > RequestAnalyser::MAX_TEXT) return false;  // the receiver would drop it
    request_socket connection(destination, timeout_, nullptr, nullptr);
    if (!connection.connect(destination, stop_)) return false;
    return connection.deliver(text, stop_);
}

void NotifySender::setDestination(const network::socket_address& destination) {
    process::auto_lock guard(&lock_);
    destination_ = destination;
}

network::socket_address NotifySender::getDestination() {
    process::auto_lock guard(&lock_);
    return destination_;
}
