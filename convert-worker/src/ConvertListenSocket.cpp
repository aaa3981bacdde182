#include "ConvertListenSocket.h"

#include "ConvertController.h"
#include "ConvertMain.h"
#include "ConvertRequestSocket.h"

ConvertListenSocket::ConvertListenSocket(const network::socket_address& address)
    : listen_socket(address, kConnectionTime) {
    setConnectionLimit(kAdmissionLimit);
}

ConvertListenSocket::~ConvertListenSocket() { close(); }

request_socket* ConvertListenSocket::createConnection(rz::LocalSocket&, const rz::PeerCredentials&) {
    return new ConvertRequestSocket(this);
}

bool ConvertListenSocket::acceptPeer(const rz::PeerCredentials& peer) {
    return listen_socket::acceptPeer(peer) && peer.processId == ConvertMain::parentProcess();
}

void ConvertListenSocket::onRefused(const rz::PeerCredentials& peer, bool overLimit) {
    std::atomic<bool>& logged = overLimit ? overLimitLogged_ : foreignLogged_;
    if (logged.exchange(true)) return;
    ConvertMain* main = ConvertMain::getInstance();
    if (!main || !main->m_controller) return;
    main->m_controller->log(overLimit ? std::string("＝＝＝ 接続数超過 ＝＝＝")
                                      : "＝＝＝ 接続拒否 ＝＝＝" + std::to_string(peer.processId));
}
