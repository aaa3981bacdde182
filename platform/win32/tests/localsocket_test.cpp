// Local sockets: whole messages with a limit, the peer's credentials, waits that a stop or a
// time-out ends, socket files in a private folder and their removal.
#include "child_process.h"

#include <win32/folders.h>
#include <win32/localsocket.h>
#include <win32/thread.h>

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A listener in a fresh folder of the sandbox.
struct Listener {
    std::string folder = rz::test::makeTempDir("sock");
    std::string path = folder + "/l.sock";
    rz::LocalSocket socket = rz::LocalSocket::listen(path, 8);

    rz::LocalSocket acceptOne() {
        if (socket.waitReadable(5000, nullptr) != rz::SocketWait::Ready) return rz::LocalSocket();
        return socket.accept();
    }
};

// The peer of an accepted connection is process `processId` of this user.
void expectPeer(const rz::LocalSocket& in, DWORD processId) {
    rz::PeerCredentials peer;
    ASSERT_TRUE(in.peerCredentials(peer));
    EXPECT_EQ(peer.processId, processId);
    EXPECT_EQ(peer.userId, rz::currentUserId());
}

// Sends a whole message: write, end the sending side.
rz::LocalSocket sendMessage(const std::string& path, const std::string& text) {
    rz::LocalSocket c = rz::LocalSocket::connect(path, 5000, nullptr);
    if (c.valid()) {
        c.writeAll(text.data(), text.size(), 5000, nullptr);
        c.shutdownWrite();
    }
    return c;
}

TEST(LocalSocket, WholeMessageAndThePeersCredentials) {
    Listener l;
    ASSERT_TRUE(l.socket.valid()) << GetLastError();
    rz::LocalSocket sender = sendMessage(l.path, "#CS#worker.sock");
    ASSERT_TRUE(sender.valid());
    rz::LocalSocket in = l.acceptOne();
    ASSERT_TRUE(in.valid());

    expectPeer(in, GetCurrentProcessId());

    std::string text;
    EXPECT_EQ(in.readToEnd(text, 4096, 5000, nullptr), rz::SocketRead::Complete);
    EXPECT_EQ(text, "#CS#worker.sock");
    in.close();

    // The receiver read everything and closed: the sender sees a clean end.
    std::string reply;
    EXPECT_EQ(sender.readToEnd(reply, 0, 5000, nullptr), rz::SocketRead::Complete);
    EXPECT_TRUE(reply.empty());
}

TEST(LocalSocket, MessageAtTheLimitPassesOneByteMoreIsTooLongAndTheSenderSeesItRefused) {
    Listener l;
    for (size_t size : {size_t(4096), size_t(4097), size_t(100000)}) {
        SCOPED_TRACE(size);
        std::string message(size, 'x');
        // A large message does not fit the socket's buffer: the sender writes from a thread.
        rz::LocalSocket sender;
        std::thread writer([&] { sender = sendMessage(l.path, message); });
        rz::LocalSocket in = l.acceptOne();
        ASSERT_TRUE(in.valid());
        std::string text;
        rz::SocketRead read = in.readToEnd(text, 4096, 5000, nullptr);
        if (size <= 4096) {
            EXPECT_EQ(read, rz::SocketRead::Complete);
            EXPECT_EQ(text, message);
        } else {
            EXPECT_EQ(read, rz::SocketRead::TooLong);
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MORE_DATA));
            EXPECT_EQ(text.size(), 4096u);
        }
        in.close();  // closing with bytes still unread resets the connection
        writer.join();
        std::string reply;
        rz::SocketRead end = sender.readToEnd(reply, 0, 5000, nullptr);
        if (size <= 4096) {
            EXPECT_EQ(end, rz::SocketRead::Complete);
        } else if (size > 2 * 4096) {
            EXPECT_EQ(end, rz::SocketRead::Failed);
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NETNAME_DELETED));
        }
    }
}

TEST(LocalSocket, ASilentPeerTimesOutAndAStopEndsTheWaitEarly) {
    Listener l;
    rz::LocalSocket silent = rz::LocalSocket::connect(l.path, 5000, nullptr);
    ASSERT_TRUE(silent.valid());
    rz::LocalSocket in = l.acceptOne();
    ASSERT_TRUE(in.valid());

    std::string text;
    Clock::time_point start = Clock::now();
    EXPECT_EQ(in.readToEnd(text, 4096, 150, nullptr), rz::SocketRead::TimedOut);
    EXPECT_GE(msSince(start), 140);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));

    rz::SocketStop stop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop.set();
    });
    start = Clock::now();
    EXPECT_EQ(in.readToEnd(text, 4096, INFINITE, &stop), rz::SocketRead::Stopped);
    EXPECT_LT(msSince(start), 3000);
    stopper.join();
    // The stop stays set until reset, and ends every later wait at once.
    EXPECT_EQ(l.socket.waitReadable(INFINITE, &stop), rz::SocketWait::Stopped);
    stop.reset();
    EXPECT_FALSE(stop.isSet());
    EXPECT_EQ(l.socket.waitReadable(50, &stop), rz::SocketWait::TimedOut);
}

TEST(LocalSocket, StopSignalWaits) {
    rz::SocketStop stop;
    EXPECT_FALSE(stop.isSet());
    EXPECT_FALSE(stop.wait(20));
    stop.set();
    stop.set();
    EXPECT_TRUE(stop.isSet());
    EXPECT_TRUE(stop.wait(INFINITE));
    stop.reset();
    EXPECT_FALSE(stop.isSet());
    stop.reset();  // resetting a clear signal changes nothing
    EXPECT_FALSE(stop.isSet());
}

TEST(LocalSocket, AddressFailures) {
    std::string folder = rz::test::makeTempDir("addr");
    struct Case {
        const char* name;
        std::string path;
        DWORD listenError;
        DWORD connectError;
    };
    const Case cases[] = {
        {"too long", folder + "/" + std::string(rz::maxLocalSocketPath(), 'a'), ERROR_FILENAME_EXCED_RANGE,
         ERROR_FILENAME_EXCED_RANGE},
        {"empty", "", ERROR_INVALID_NAME, ERROR_INVALID_NAME},
        {"no such folder", folder + "/none/s.sock", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(rz::LocalSocket::listen(c.path, 4).valid());
        EXPECT_EQ(GetLastError(), c.listenError);
        EXPECT_FALSE(rz::LocalSocket::connect(c.path, 100, nullptr).valid());
        EXPECT_EQ(GetLastError(), c.connectError);
    }

    // A taken name is refused and the file of the first listener stays usable.
    Listener l;
    EXPECT_FALSE(rz::LocalSocket::listen(l.path, 4).valid());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(rz::LocalSocket::connect(l.path, 1000, nullptr).valid());

    // Closing the listener removes its file; a connection then finds nobody.
    l.socket.close();
    EXPECT_FALSE(rz::test::fileExists(l.path));
    EXPECT_FALSE(rz::LocalSocket::connect(l.path, 100, nullptr).valid());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    rz::test::writeFile(l.path, "");  // a plain file in its place is nobody listening
    EXPECT_FALSE(rz::LocalSocket::connect(l.path, 100, nullptr).valid());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CONNECTION_REFUSED));
}

TEST(LocalSocket, RemoveSocketFolderRemovesOnlySockets) {
    std::string folder = rz::test::makeTempDir("run");
    {
        rz::LocalSocket a = rz::LocalSocket::listen(folder + "/a.sock", 1);
        rz::LocalSocket b = rz::LocalSocket::listen(folder + "/b.sock", 1);
        ASSERT_TRUE(a.valid() && b.valid());
        a = rz::LocalSocket();  // the assignment closes the listener and removes a.sock
        EXPECT_FALSE(rz::test::fileExists(folder + "/a.sock"));
        std::string outside = rz::test::makeTempDir("outside");
        rz::test::writeFile(outside + "/keep", "x");
        ASSERT_EQ(::symlink((outside + "/keep").c_str(), (folder + "/link").c_str()), 0);
        rz::test::writeFile(folder + "/note.txt", "x");
        // b.sock stands for the file of a listener that was killed: removed with the folder's sockets.
        EXPECT_FALSE(rz::removeSocketFolder(folder));  // a plain file and a link stay, so does the folder
        EXPECT_FALSE(rz::test::fileExists(folder + "/b.sock"));
        EXPECT_TRUE(rz::test::fileExists(folder + "/note.txt"));
        EXPECT_TRUE(rz::test::fileExists(outside + "/keep"));
        ::unlink((folder + "/link").c_str());
        ::unlink((folder + "/note.txt").c_str());
    }
    EXPECT_TRUE(rz::removeSocketFolder(folder));
    EXPECT_FALSE(rz::test::fileExists(folder));

    // A link to a folder is not entered.
    std::string target = rz::test::makeTempDir("target");
    rz::LocalSocket inside = rz::LocalSocket::listen(target + "/s.sock", 1);
    std::string link = rz::test::makeTempDir("linkparent") + "/run";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    EXPECT_FALSE(rz::removeSocketFolder(link));
    EXPECT_TRUE(rz::test::fileExists(target + "/s.sock"));
}

TEST(LocalSocket, RuntimeBaseOnlyWhenPrivate) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    std::string savedValue = saved ? saved : "";
    std::string mine = rz::test::makeTempDir("runtime");
    ::chmod(mine.c_str(), 0700);
    std::string open = rz::test::makeTempDir("runtime-open");
    ::chmod(open.c_str(), 0755);

    ::setenv("XDG_RUNTIME_DIR", (mine + "/").c_str(), 1);
    EXPECT_EQ(rz::localSocketBase(), mine);
    ::setenv("XDG_RUNTIME_DIR", open.c_str(), 1);
    EXPECT_EQ(rz::localSocketBase(), "");
    ::setenv("XDG_RUNTIME_DIR", "relative/run", 1);
    EXPECT_EQ(rz::localSocketBase(), "");
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(rz::localSocketBase(), "");

    if (saved)
        ::setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
}

// Child side: connects to the socket named in RZ_SOCKET and sends one message.
TEST(LocalSocketChild, SendsOneMessage) {
    if (!rz::test::isChild("socket")) GTEST_SKIP() << "runs only as a child process";
    rz::LocalSocket c = sendMessage(std::getenv("RZ_SOCKET"), "#KK#child");
    std::string reply;
    std::_Exit(c.valid() && c.readToEnd(reply, 0, 5000, nullptr) == rz::SocketRead::Complete ? 10 : 30);
}

TEST(LocalSocket, AnotherProcessIsKnownByItsProcessId) {
    Listener l;
    rz::test::Child child(rz::test::childCommandLine("LocalSocketChild.SendsOneMessage"),
                          {"RZ_CHILD_ROLE=socket", "RZ_SOCKET=" + l.path});
    ASSERT_TRUE(child.started);
    rz::LocalSocket in = l.acceptOne();
    ASSERT_TRUE(in.valid());
    expectPeer(in, child.info.dwProcessId);
    std::string text;
    EXPECT_EQ(in.readToEnd(text, 4096, 5000, nullptr), rz::SocketRead::Complete);
    EXPECT_EQ(text, "#KK#child");
    in.close();
    EXPECT_EQ(child.exitCode(), 10u);
}

}  // namespace
