// The listening socket with its connections, and the sender: whole requests in order, the text
// up to a zero byte, short and long texts, refused peers, the connection limit, and endings that
// never wait for a silent peer.
#include "ChannelHelpers.h"

#include <net/NotifySender.h>
#include <net/Request.h>
#include <net/listen_socket.h>
#include <net/request_socket.h>

#include <win32/localsocket.h>
#include <win32/sync.h>
#include <win32/timeapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace net_test;

struct Channel : ::testing::Test {
    std::string folder = rz::test::makeTempDir("net");
    std::string path = folder + "/l.sock";
    Inbox inbox;

    bool sendText(const std::string& text) {
        Request request(text.substr(0, 4), text.size() > 4 ? text.substr(4) : std::string());
        NotifySender sender;
        sender.setDestination(network::socket_address::parse(path));
        return sender.send(&request);
    }
    // Writes raw bytes as one message, as a foreign or faulty sender would.
    static bool sendRaw(const std::string& path, const std::string& bytes) {
        rz::LocalSocket s = rz::LocalSocket::connect(path, 5000, nullptr);
        return s.valid() && s.writeAll(bytes.data(), bytes.size(), 5000, nullptr) && s.shutdownWrite();
    }
};

TEST_F(Channel, RequestsArriveWholeAndInOrder) {
    Listener listener(path, &inbox);
    ASSERT_TRUE(listener.startListening());
    EXPECT_TRUE(sendText("#CS#worker.sock"));
    EXPECT_TRUE(sendText("#FE#1\ta\tb"));
    EXPECT_TRUE(sendText("#CE#"));
    EXPECT_EQ(inbox.waitFor(3), (std::vector<std::string>{"#CS#|worker.sock", "#FE#|1\ta\tb", "#CE#|"}));
    // Each connection is deleted after its one message.
    EXPECT_TRUE(waitUntil([&] { return listener.getConnectionCount() == 0; }));
}

TEST_F(Channel, ReceivedTextsShortLongAndWithAZeroByte) {
    Listener listener(path, &inbox);
    ASSERT_TRUE(listener.startListening());
    ASSERT_TRUE(sendRaw(path, std::string("#KK#ab\0cd", 9)));  // only the part before the zero byte
    ASSERT_TRUE(sendRaw(path, "#CE"));                          // too short: no request
    ASSERT_TRUE(sendRaw(path, ""));                             // closed without a byte
    ASSERT_TRUE(sendRaw(path, "#SS#" + std::string(4092, 'x')));  // exactly 4096 bytes
    ASSERT_TRUE(sendRaw(path, "#SS#" + std::string(4093, 'y')));  // one byte too many: dropped
    ASSERT_TRUE(sendRaw(path, "#CT#"));
    // Raw senders do not wait for each other, so the three may come in any order.
    std::vector<std::string> texts = inbox.waitFor(3);
    std::sort(texts.begin(), texts.end());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "#CT#|");
    EXPECT_EQ(texts[1], "#KK#|ab");
    EXPECT_TRUE(texts[2] == "#SS#|" + std::string(4092, 'x')) << texts[2].size();
    EXPECT_TRUE(waitUntil([&] {
        std::lock_guard<std::mutex> guard(inbox.mutex);
        return inbox.tooLong == 1;
    }));
    EXPECT_TRUE(waitUntil([&] { return listener.getConnectionCount() == 0; }));
    EXPECT_EQ(inbox.waitFor(0).size(), 3u);
}

TEST_F(Channel, ARefusedPeerIsClosedUnreadAndTheSenderKnows) {
    Listener listener(path, &inbox);
    ASSERT_TRUE(listener.startListening());
    listener.refuseAll = true;
    EXPECT_FALSE(sendText("#CS#evil.sock"));
    EXPECT_TRUE(waitUntil([&] { return inbox.refused == 1; }));
    listener.refuseAll = false;
    EXPECT_TRUE(sendText("#CS#good.sock"));
    EXPECT_EQ(inbox.waitFor(1), std::vector<std::string>{"#CS#|good.sock"});
}

TEST_F(Channel, ConnectionsBeyondTheLimitAreRefused) {
    Listener listener(path, &inbox);
    listener.setConnectionLimit(2);
    ASSERT_TRUE(listener.startListening());
    // Two peers that connect and say nothing hold both places.
    rz::LocalSocket a = rz::LocalSocket::connect(path, 5000, nullptr);
    rz::LocalSocket b = rz::LocalSocket::connect(path, 5000, nullptr);
    ASSERT_TRUE(waitUntil([&] { return listener.getConnectionCount() == 2; }));
    EXPECT_FALSE(sendText("#FE#late"));
    EXPECT_TRUE(waitUntil([&] { return inbox.overLimit == 1; }));
    b.shutdownWrite();  // one place comes free
    EXPECT_TRUE(waitUntil([&] { return listener.getConnectionCount() == 1; }));
    EXPECT_TRUE(sendText("#FE#now"));
    EXPECT_EQ(inbox.waitFor(1), std::vector<std::string>{"#FE#|now"});
}

TEST_F(Channel, EndingNeverWaitsForASilentPeer) {
    {
        Listener idle(path, &inbox);
        ASSERT_TRUE(idle.startListening());
        Clock::time_point start = Clock::now();
        idle.close();
        EXPECT_LT(msSince(start), 2000);
        EXPECT_FALSE(rz::test::fileExists(path));  // the socket file goes with the listener
    }
    rz::LocalSocket silent;
    Clock::time_point start;
    {
        Listener listener(path, &inbox, 60000);
        ASSERT_TRUE(listener.startListening());
        silent = rz::LocalSocket::connect(path, 5000, nullptr);
        ASSERT_TRUE(waitUntil([&] { return listener.getConnectionCount() == 1; }));
        start = Clock::now();
    }
    EXPECT_LT(msSince(start), 2000);  // not the connection's minute
    EXPECT_EQ(request_socket::liveCount(), 0);
}

TEST_F(Channel, AConnectionTimesOutOnAPeerThatNeverFinishes) {
    Listener listener(path, &inbox, 100);
    ASSERT_TRUE(listener.startListening());
    rz::LocalSocket slow = rz::LocalSocket::connect(path, 5000, nullptr);
    ASSERT_TRUE(slow.writeAll("#FE#part", 8, 1000, nullptr));  // never ends its side
    Sleep(300);  // three of the connection's time-outs
    EXPECT_TRUE(waitUntil([&] { return listener.getConnectionCount() == 0; }));
    std::lock_guard<std::mutex> guard(inbox.mutex);
    EXPECT_TRUE(inbox.texts.empty());
}

TEST_F(Channel, SendFailures) {
    NotifySender sender;
    Request request("#FS#", "/tmp/DPR1.tmp");
    EXPECT_FALSE(sender.send(&request));  // no destination yet
    sender.setDestination(network::socket_address::parse(path));
    Clock::time_point start = Clock::now();
    EXPECT_FALSE(sender.send(&request));  // nobody listens
    EXPECT_LT(msSince(start), 1000);
    Request huge("#FS#", std::string(4093, 'x'));
    Listener listener(path, &inbox);
    ASSERT_TRUE(listener.startListening());
    EXPECT_FALSE(sender.send(&huge));  // never sent: the receiver would drop it
    EXPECT_TRUE(sender.send(&request));

    // A listener that never takes the connection: the delivery ends at the stop.
    std::string stalled = folder + "/stalled.sock";
    rz::LocalSocket raw = rz::LocalSocket::listen(stalled, 4);
    rz::SocketStop stop;
    NotifySender blocked;
    blocked.setDestination(network::socket_address::parse(stalled));
    blocked.setStopSignal(&stop);
    std::thread stopper([&] {
        Sleep(100);
        stop.set();
    });
    start = Clock::now();
    EXPECT_FALSE(blocked.send(&request));
    EXPECT_LT(msSince(start), 3000);
    stopper.join();
}

}  // namespace
