// One connection that carries one message. An accepted connection reads the peer's whole message
// (at most 4096 bytes) on its event thread, turns it into a request for `onRequest` and closes;
// the sender's side (NotifySender) connects, delivers one text and waits for the receiver to close.
#pragma once

#include <net/async_socket.h>

#include <string>

class Request;
class listen_socket;
class request_socket;

typedef void (*request_socket_closed)(int flag, request_socket* connection, void* argument);

class request_socket : public network::async_socket {
public:
    static constexpr size_t BUFFER_SIZE = 4096;

    request_socket(const network::socket_address& address, DWORD timeout, request_socket_closed callback,
                   void* argument);
    // A connection accepted by `listener`: its connection time-out, its closed-callback.
    explicit request_socket(listen_socket* listener);
    ~request_socket() override;

    // A received request; the override owns it. The base deletes it.
    virtual void onRequest(Request* request);
    // A message longer than the buffer was dropped.
    virtual void onTooLong();

    // Sender side: writes `text`, ends the sending side and waits until the receiver has closed
    // after reading it all. False when the connection broke, the receiver closed without reading
    // everything, the time-out passed or `stop` was set.
    bool deliver(const std::string& text, const rz::SocketStop* stop);

    void onStart() override;
    void onReceiveComplete(DWORD error, size_t bytes) override;
    void onClose(DWORD error) override;
    void onWriteComplete(DWORD error, size_t bytes) override;
    void onTimeout() override;
    void onClosed() override;

    // Live connection objects of the process.
    static long liveCount();

private:
    char buffer_[BUFFER_SIZE];
    request_socket_closed callback_;
    void* argument_;
};
