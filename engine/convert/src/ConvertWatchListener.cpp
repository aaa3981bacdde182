#include <moldo/ConvertWatchListener.h>
#include <moldo/ConvertWatchRequest.h>

#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>

#include <chrono>

namespace {
// Milliseconds for a whole message from the worker to arrive once it has connected.
const DWORD kMessageTime = 10000;
}  // namespace

ConvertWatchListener::ConvertWatchListener(FileConvertManager* manager, const network::socket_address& address,
                                           std::shared_ptr<ConvertRun> run)
    : listen_socket(address, kMessageTime), m_manager(manager), m_run(std::move(run)) {
    setConnectionLimit(CONNECTION_LIMIT);
}

ConvertWatchListener::~ConvertWatchListener() { close(); }

request_socket* ConvertWatchListener::createConnection(rz::LocalSocket&, const rz::PeerCredentials&) {
    return new ConvertWatchRequest(m_manager, this, m_run);
}

bool ConvertWatchListener::acceptPeer(const rz::PeerCredentials& peer) {
    if (!listen_socket::acceptPeer(peer)) return false;
    std::unique_lock<std::mutex> guard(m_peerLock);
    // The worker may connect before its start has returned its process id to us.
    m_peerKnown.wait_for(guard, std::chrono::milliseconds(PEER_WAIT), [&] { return m_peerSet; });
    return m_peerSet && m_peerProcess != 0 && peer.processId == m_peerProcess;
}

void ConvertWatchListener::onRefused(const rz::PeerCredentials& peer, bool overLimit) {
    {
        std::lock_guard<std::mutex> guard(m_peerLock);
        bool& logged = overLimit ? m_overLimitLogged : m_refusalLogged;
        if (logged) return;
        logged = true;
    }
    CommonFunction::errorLogging(
        overLimit ? formatString("イメージ変換の接続数が上限を超えたため、接続を拒否しました。(プロセスID:%u)",
                                 static_cast<unsigned int>(peer.processId))
                  : formatString("イメージ変換プロセス以外からの接続を拒否しました。(プロセスID:%u)",
                                 static_cast<unsigned int>(peer.processId)));
}

void ConvertWatchListener::setPeerProcess(DWORD processId) {
    {
        std::lock_guard<std::mutex> guard(m_peerLock);
        m_peerProcess = processId;
        m_peerSet = true;
    }
    m_peerKnown.notify_all();
}
