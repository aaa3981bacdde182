// The worker's listening socket: it takes connections only from the client that started the
// worker (its parent process, of this user), at most `kAdmissionLimit` at once, each with 10 s
// for its whole message. A refused peer is closed unread; the first refusal of each kind is
// logged ("＝＝＝ 接続拒否 ＝＝＝" with the peer's process id, "＝＝＝ 接続数超過 ＝＝＝").
#pragma once

#include <net/listen_socket.h>

#include <atomic>

class ConvertListenSocket : public listen_socket {
public:
    static constexpr size_t kAdmissionLimit = 10;
    static constexpr DWORD kConnectionTime = 10000;

    explicit ConvertListenSocket(const network::socket_address& address);
    ~ConvertListenSocket() override;

    request_socket* createConnection(rz::LocalSocket& socket, const rz::PeerCredentials& peer) override;
    bool acceptPeer(const rz::PeerCredentials& peer) override;
    void onRefused(const rz::PeerCredentials& peer, bool overLimit) override;

private:
    std::atomic<bool> foreignLogged_{false};
    std::atomic<bool> overLimitLogged_{false};
};
