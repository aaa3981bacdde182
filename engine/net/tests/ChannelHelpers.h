// Helpers of the channel tests: a listener whose connections collect what they receive, and a
// wait for a condition.
#pragma once

#include <testkit/testkit.h>

#include <net/Request.h>
#include <net/listen_socket.h>
#include <net/request_socket.h>

#include <win32/localsocket.h>
#include <win32/timeapi.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace net_test {

using Clock = std::chrono::steady_clock;

inline long long msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// True once `condition` holds, checked for up to five seconds.
template <class Condition>
bool waitUntil(Condition condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        Sleep(10);
    }
    return condition();
}

struct Inbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> texts;  // code + body of each request
    int tooLong = 0;
    std::atomic<int> refused{0};
    std::atomic<int> overLimit{0};

    void add(const std::string& text) {
        std::lock_guard<std::mutex> guard(mutex);
        texts.push_back(text);
        changed.notify_all();
    }
    // The texts once there are `count` of them (or what came within five seconds).
    std::vector<std::string> waitFor(size_t count) {
        std::unique_lock<std::mutex> guard(mutex);
        changed.wait_for(guard, std::chrono::seconds(20), [&] { return texts.size() >= count; });
        return texts;
    }
};

class Connection : public request_socket {
public:
    Connection(listen_socket* listener, Inbox* inbox) : request_socket(listener), inbox_(inbox) {}
    ~Connection() override { close(); }
    void onRequest(Request* request) override {
        inbox_->add(request->code + "|" + request->body);
        delete request;
    }
    void onTooLong() override {
        std::lock_guard<std::mutex> guard(inbox_->mutex);
        ++inbox_->tooLong;
        inbox_->changed.notify_all();
    }

private:
    Inbox* inbox_;
};

class Listener : public listen_socket {
public:
    Listener(const std::string& path, Inbox* inbox, DWORD connectionTimeout = 5000)
        : listen_socket(network::socket_address::parse(path), connectionTimeout), inbox_(inbox) {}
    ~Listener() override { close(); }
    request_socket* createConnection(rz::LocalSocket&, const rz::PeerCredentials&) override {
        return new Connection(this, inbox_);
    }
    bool acceptPeer(const rz::PeerCredentials& peer) override {
        return !refuseAll && listen_socket::acceptPeer(peer);
    }
    void onRefused(const rz::PeerCredentials&, bool over) override { ++(over ? inbox_->overLimit : inbox_->refused); }

    std::atomic<bool> refuseAll{false};

private:
    Inbox* inbox_;
};

}  // namespace net_test
