// The library across two processes: a client-side listener here, the worker stand-in started as a
// child, one conversion run from its announcement to its end.
#include "ChannelHelpers.h"

#include <net/NotifySender.h>
#include <net/Request.h>
#include <net/socket_address.h>

#include <win32/process.h>
#include <win32/sync.h>

#include <algorithm>

namespace {

using namespace net_test;

// Peers of this user that are the started worker (once its id is known).
class WorkerListener : public Listener {
public:
    using Listener::Listener;
    ~WorkerListener() override { close(); }
    bool acceptPeer(const rz::PeerCredentials& peer) override {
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

TEST(WorkerStub, OneRunFromAnnouncementToTheEnd) {
    const std::string run = rz::test::makeTempDir("run");
    const std::string work = rz::test::makeTempDir("work");
    const std::string listFile = work + "/DPR1.TMP";
    rz::test::writeFile(listFile, work + "/SRC/A.P21\t" + work + "/DISK1/SRC\t1\r\n" + work + "/SRC/B.PDF\t" + work +
                                      "/DISK1/SRC\t1\r\n");
    std::remove((rz::test::sandboxRoot() + "/StubMorphex.script").c_str());

    Inbox inbox;
    WorkerListener listener(run + "/client.sock", &inbox);
    ASSERT_TRUE(listener.startListening());
    Started worker(run + "/client.sock");
    ASSERT_TRUE(worker.ok);
    listener.worker = worker.info.dwProcessId;

    std::vector<std::string> texts = inbox.waitFor(1);
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(texts[0].substr(0, 5), "#CS#|");
    NotifySender sender;
    sender.setDestination(network::socket_address::inFolder(run, texts[0].substr(5)));
    Request list("#FS#", listFile);
    ASSERT_TRUE(sender.send(&list));

    texts = inbox.waitFor(4);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], "#FE#|1\t" + work + "/SRC/A.P21\t" + work + "/DISK1/SRC/A.EMF\t" + work + "/DISK1/SRC/A.MTA\t" +
                            work + "/DISK1/SRC/A.~RED\t" + work + "/DISK1/SRC/A.BMP\t2\t1\t1\t2");
    EXPECT_EQ(texts[2].substr(0, 7), "#FE#|1\t");
    EXPECT_NE(texts[2].find("/DISK1/SRC/B.PDF\t"), std::string::npos);
    EXPECT_EQ(texts[3], "#CE#|");
    EXPECT_TRUE(rz::test::fileExists(work + "/DISK1/SRC/A.MTA(P2)"));
    EXPECT_EQ(worker.exitCode(), 0u);
    // The worker's socket went with it; only the client's is left in the run folder.
    EXPECT_TRUE(waitUntil([&] { return !rz::test::fileExists(run + "/stub-" + std::to_string(worker.info.dwProcessId) + ".sock"); }));
}

TEST(WorkerStub, ServesListsUntilTheClientEndsTheRun) {
    const std::string run = rz::test::makeTempDir("run");
    const std::string work = rz::test::makeTempDir("work");
    rz::test::writeFile(work + "/L1.TMP", work + "/A.TXT\t" + work + "/T\t1\r\n");
    rz::test::writeFile(work + "/L2.TMP", work + "/B.TXT\t" + work + "/T\t2\r\n");
    rz::test::writeFile(rz::test::sandboxRoot() + "/StubMorphex.script", "announce\nserve\n");
    Inbox inbox;
    WorkerListener listener(run + "/client.sock", &inbox);
    ASSERT_TRUE(listener.startListening());
    Started worker(run + "/client.sock");
    ASSERT_TRUE(worker.ok);
    listener.worker = worker.info.dwProcessId;
    std::vector<std::string> texts = inbox.waitFor(1);
    ASSERT_EQ(texts.size(), 1u);
    NotifySender sender;
    sender.setDestination(network::socket_address::inFolder(run, texts[0].substr(5)));
    Request first("#FS#", work + "/L1.TMP"), second("#FI#", work + "/L2.TMP"), end("#CE#", "");
    ASSERT_TRUE(sender.send(&first));
    texts = inbox.waitFor(2);
    ASSERT_TRUE(sender.send(&second));
    texts = inbox.waitFor(3);
    ASSERT_TRUE(sender.send(&end));
    texts = inbox.waitFor(4);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NE(texts[1].find("/A.TXT\t"), std::string::npos);
    EXPECT_NE(texts[2].find("/B.TXT\t"), std::string::npos);
    EXPECT_NE(texts[2].find("\t2\t2\t2"), std::string::npos);  // medium 2, file 2 of 2
    EXPECT_EQ(texts[3], "#CE#|");
    EXPECT_EQ(worker.exitCode(), 0u);
    std::remove((rz::test::sandboxRoot() + "/StubMorphex.script").c_str());
}

}  // namespace
