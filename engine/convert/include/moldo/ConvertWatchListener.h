// The conversion client's listening socket: it takes connections only from the worker that the
// client started (same user, that process), waiting briefly for the process id when a connection
// comes before the start has returned; any other peer is closed unread, and the first such peer
// of the run is logged. At most 16 connections live at once (the first refusal beyond is logged).
#pragma once

#include <net/listen_socket.h>

#include <condition_variable>
#include <memory>
#include <mutex>

class ConvertRun;
class FileConvertManager;

class ConvertWatchListener : public listen_socket {
public:
    static constexpr size_t CONNECTION_LIMIT = 16;
    // Milliseconds a connection waits for the worker's process id.
    static constexpr DWORD PEER_WAIT = 5000;

    ConvertWatchListener(FileConvertManager* manager, const network::socket_address& address,
                         std::shared_ptr<ConvertRun> run = nullptr);
    ~ConvertWatchListener() override;

    request_socket* createConnection(rz::LocalSocket& socket, const rz::PeerCredentials& peer) override;
    bool acceptPeer(const rz::PeerCredentials& peer) override;
    void onRefused(const rz::PeerCredentials& peer, bool overLimit) override;

    void setPeerProcess(DWORD processId);

private:
    FileConvertManager* m_manager;
    std::shared_ptr<ConvertRun> m_run;
    std::mutex m_peerLock;
    std::condition_variable m_peerKnown;
    DWORD m_peerProcess = 0;
    bool m_peerSet = false;
    bool m_refusalLogged = false;
    bool m_overLimitLogged = false;
};
