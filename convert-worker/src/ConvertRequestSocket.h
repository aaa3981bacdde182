// One message from the client: its request goes to the controller; a message longer than 4096
// bytes is dropped and logged ("＝＝＝ 受信MSG破棄(4096バイト超) ＝＝＝").
#pragma once

#include <net/request_socket.h>

class ConvertRequestSocket : public request_socket {
public:
    explicit ConvertRequestSocket(listen_socket* listener);
    ~ConvertRequestSocket() override;

    void onRequest(Request* request) override;
    void onTooLong() override;
};
