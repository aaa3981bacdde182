// Delivers one request per connection to a destination socket. The destination may change while
// another thread sends (the worker announces its socket after the sends have begun).
#pragma once

#include <net/critical_section.h>
#include <net/socket_address.h>

#include <win32/localsocket.h>

class Request;

class NotifySender {
public:
    // Milliseconds that one delivery may take: connect, write, and the receiver's close.
    static constexpr DWORD DEFAULT_TIMEOUT = 10000;

    NotifySender() = default;
    virtual ~NotifySender() = default;
    NotifySender(const NotifySender&) = delete;
    NotifySender& operator=(const NotifySender&) = delete;

    // True when the receiver read the whole request. The request is not deleted.
    virtual bool send(Request* request);

    void setDestination(const network::socket_address& destination);
    network::socket_address getDestination();
    void setSendTimeout(DWORD milliseconds) { timeout_ = milliseconds; }
    // A signal that ends a delivery in progress (the sending thread's stop).
    void setStopSignal(const rz::SocketStop* stop) { stop_ = stop; }

private:
    process::critical_section lock_;
    network::socket_address destination_;
    DWORD timeout_ = DEFAULT_TIMEOUT;
    const rz::SocketStop* stop_ = nullptr;
};
