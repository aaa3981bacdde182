// The library across two processes: a client-side listener here, the worker stand-in started as a
// child, one conversion run from its announcement to its end.
#include "ChannelHelpers.h"

#include <net/NotifySender.h>
#include <net/Request.h>
#include <net/socket_address.h>

#include <win32/process.h>
#include <win32/sync.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using namespace net_test;

// Peers of this user that are the started worker (once its id is known).
class WorkerListener : public Listener {
public:
    using Listener::Listener;
    ~WorkerListener() override { close(); }
    bool acceptPeer(const rz::PeerCredentials& peer) override {
        // the stand-in may connect before the start call has told us its id
        waitUntil([&] { return worker.load() != 0; });
        return Listener::acceptPeer(peer) && peer.processId == worker.load();
    }
    std::atomic<DWORD> worker{0};
};

struct Started {
    PROCESS_INFORMATION info{};
    bool ok = false;
    explicit Started(const std::string& clientSocket) {
        std::string line = rz::joinCommandLine({STUB_WORKER, clientSocket, "1"});
        STARTUPINFO si{};
        si.cb = sizeof(si);
        ok = CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &info) != FALSE;
    }
    DWORD exitCode() {
        if (WaitForSingleObject(info.hProcess, 20000) != WAIT_OBJECT_0) return STILL_ACTIVE;
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(info.hProcess, &code);
        return code;
    }
    ~Started() {
        if (!ok) return;
        TerminateProcess(info.hProcess, 9);
        WaitForSingleObject(info.hProcess, INFINITE);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
};

// A run folder with the client's listener, the stand-in started on it with the script given.
struct WorkerStub : ::testing::Test {
    std::string run = rz::test::makeTempDir("run");
    std::string work = rz::test::makeTempDir("work");
    Inbox inbox;
    WorkerListener listener{run + "/client.sock", &inbox};
    std::unique_ptr<Started> worker;
    NotifySender sender;

    void startWorker(const std::string& script) {
        rz::test::writeFile(rz::test::sandboxRoot() + "/StubMorphex.script", script);
        ASSERT_TRUE(listener.startListening());
        worker.reset(new Started(run + "/client.sock"));
        ASSERT_TRUE(worker->ok);
        listener.worker = worker->info.dwProcessId;
        // Its announcement names its socket beside ours.
        std::vector<std::string> texts = inbox.waitFor(1);
        ASSERT_EQ(texts.size(), 1u);
        ASSERT_EQ(texts[0].substr(0, 5), "#CS#|");
        sender.setDestination(network::socket_address::inFolder(run, texts[0].substr(5)));
    }
    bool send(const std::string& code, const std::string& body) {
        Request request(code, body);
        return sender.send(&request);
    }
    void TearDown() override { std::remove((rz::test::sandboxRoot() + "/StubMorphex.script").c_str()); }
};

TEST_F(WorkerStub, OneRunFromAnnouncementToTheEnd) {
    const std::string listFile = work + "/DPR1.TMP";
    rz::test::writeFile(listFile, work + "/SRC/A.P21\t" + work + "/DISK1/SRC\t1\r\n" + work + "/SRC/B.PDF\t" + work +
                                      "/DISK1/SRC\t1\r\n");
    startWorker("");  // the stand-in's own way: announce, convert the first list, finish
    ASSERT_TRUE(send("#FS#", listFile));

    std::vector<std::string> texts = inbox.waitFor(4);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], "#FE#|1\t" + work + "/SRC/A.P21\t" + work + "/DISK1/SRC/A.EMF\t" + work + "/DISK1/SRC/A.MTA\t" +
                            work + "/DISK1/SRC/A.~RED\t" + work + "/DISK1/SRC/A.BMP\t2\t1\t1\t2");
    EXPECT_EQ(texts[2].substr(0, 7), "#FE#|1\t");
    EXPECT_NE(texts[2].find("/DISK1/SRC/B.PDF\t"), std::string::npos);
    EXPECT_EQ(texts[3], "#CE#|");
    EXPECT_TRUE(rz::test::fileExists(work + "/DISK1/SRC/A.MTA(P2)"));
    EXPECT_EQ(worker->exitCode(), 0u);
    // The worker's socket went with it; only the client's is left in the run folder.
    const std::string own = run + "/stub-" + std::to_string(worker->info.dwProcessId) + ".sock";
    EXPECT_TRUE(waitUntil([&] { return !rz::test::fileExists(own); }));
}

TEST_F(WorkerStub, ServesListsUntilTheClientEndsTheRun) {
    rz::test::writeFile(work + "/L1.TMP", work + "/A.TXT\t" + work + "/T\t1\r\n");
    rz::test::writeFile(work + "/L2.TMP", work + "/B.TXT\t" + work + "/T\t2\r\n");
    startWorker("announce\nserve\n");
    ASSERT_TRUE(send("#FS#", work + "/L1.TMP"));
    inbox.waitFor(2);
    ASSERT_TRUE(send("#FI#", work + "/L2.TMP"));
    inbox.waitFor(3);
    ASSERT_TRUE(send("#CE#", ""));
    std::vector<std::string> texts = inbox.waitFor(4);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NE(texts[1].find("/A.TXT\t"), std::string::npos);
    EXPECT_NE(texts[2].find("/B.TXT\t"), std::string::npos);
    EXPECT_NE(texts[2].find("\t2\t2\t2"), std::string::npos);  // medium 2, file 2 of 2
    EXPECT_EQ(texts[3], "#CE#|");
    EXPECT_EQ(worker->exitCode(), 0u);
}

}  // namespace
