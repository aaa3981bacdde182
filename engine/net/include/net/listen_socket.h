// A listening socket: its event thread accepts connections from acceptable peers, and a second,
// message-driven dispatch thread creates, starts and deletes one connection object per accepted
// connection. A peer that is refused (another user, or one the derived class does not accept, or
// one beyond the connection limit) is closed unread.
#pragma once

#include <net/async_socket.h>
#include <net/critical_section.h>

#include <deque>
#include <set>
#include <utility>

class request_socket;

class listen_socket : public network::async_socket {
public:
    // Messages of the dispatch thread.
    enum : UINT {
        MSG_DELETE_CONNECTION = 0x0401,  // wparam: the connection
        MSG_CREATE_CONNECTION = 0x0402,
        MSG_STOP_CONNECTIONS = 0x0403,
    };

    listen_socket(const network::socket_address& address, DWORD connectionTimeout);
    ~listen_socket() override;

    // Starts the dispatch thread, makes the socket file and listens; false when it cannot.
    virtual bool startListening();
    // The connection object for an accepted socket; null drops the connection.
    virtual request_socket* createConnection(rz::LocalSocket& socket, const rz::PeerCredentials& peer);
    // Whether a connection from `peer` is taken; the base takes peers of this user only. Runs on
    // the event thread, no lock held.
    virtual bool acceptPeer(const rz::PeerCredentials& peer);
    // A connection was refused (a foreign peer, or `overLimit`); runs on the event thread.
    virtual void onRefused(const rz::PeerCredentials& peer, bool overLimit);

    void onAccept(DWORD error) override;
    rz::LocalSocket accept(rz::PeerCredentials& peer) override;

    // At most `limit` live connections (0: no limit); further ones are refused.
    void setConnectionLimit(size_t limit);
    size_t getConnectionCount();
    DWORD getConnectionTimeout() const { return connectionTimeout_; }

    // Ends listening, stops and deletes every connection and ends the dispatch thread. Called by
    // the destructor; a derived class calls it in its own destructor.
    void close();

    // The connections' closed-callback.
    static void onConnectionClosed(int flag, request_socket* connection, void* argument);

private:
    static int dispatchLoop(void* self);
    void dispatch();
    void createQueued();

    network::socket_address address_;
    std::set<request_socket*> connections_;
    std::deque<std::pair<rz::LocalSocket, rz::PeerCredentials>> queue_;
    DWORD connectionTimeout_;
    process::critical_section lock_;
    process::thread dispatchThread_;
    HANDLE ready_;
    HANDLE allClosed_;  // manual reset: set while no connection lives
    size_t limit_ = 0;
    bool closing_ = false;
    bool closed_ = false;
};
