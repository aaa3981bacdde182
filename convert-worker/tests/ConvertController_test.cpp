// The controller in its own process: progress answers, the order of conversions with lists that
// move files forward, the final messages of each end, file ends that cannot be sent, files that
// ask too often to be tried later, the client going away, unknown codes, and list files that are
// not the user's own or hold lines that cannot be requests, and lists that leave nothing to do.
#include "ControllerFixture.h"

#include <win32/fileapi.h>
#include <win32/thread.h>

#include <testkit/testkit.h>

#include <algorithm>

using namespace morphex_test;

namespace {

class Controller : public ControllerFixture {};

TEST_F(Controller, ProgressBeforeAnyListAndWhileConverting) {
    command("#SS#");
    ASSERT_TRUE(controller->waitFor("#SS#"));
    EXPECT_EQ(controller->delivered().at(1), "#SS#5\t0\t0");
    fs(line("A.PDF") + line("B.PDF") + line("C.PDF"));
    ASSERT_TRUE(eventually([&] { return startedCount() == 1; }));
    command("#SS#");
    ASSERT_TRUE(controller->waitFor("#SS#", 2));
    EXPECT_EQ(controller->delivered().back(), "#SS#4\t0\t3");
    gate.releaseAll();
    ASSERT_TRUE(controller->waitFor("#CE#"));
    // Each file end carries the counters as they are when it is sent.
    std::vector<std::string> ends;
    for (const std::string& m : controller->delivered())
        if (m.compare(0, 4, "#FE#") == 0) ends.push_back(m.substr(m.size() - 2));
    EXPECT_EQ(ends, (std::vector<std::string>{"\t3", "\t3", "\t3"})) << "all three accepted";
    EXPECT_EQ(controller->delivered().back().substr(0, 4), "#CE#");
    EXPECT_NE(controller->delivered().at(controller->delivered().size() - 2).find("\t3\t3"), std::string::npos);
    controller->wait();
    EXPECT_TRUE(controller->closed);
    EXPECT_TRUE(controller->finalSent());
    const std::vector<std::string> lines = logLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "＝＝＝ 変換開始 ＝＝＝");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"＝＝＝ 停止準備 ＝＝＝", "＝＝＝ CMD_CONVERT_END ＝＝＝", "＝＝＝ 停止通知 ＝＝＝",
                                        "＝＝＝ 終了 ＝＝＝"}));
    EXPECT_EQ(logged("開始 > "), 3u);
    EXPECT_EQ(logged("終了 > 1\t"), 3u);
}

TEST_F(Controller, AListOfWaitingFilesMovesThemForward) {
    controller->setTick(60000);  // no turning of the queue while a conversion runs
    fs(line("A") + line("B") + line("C") + line("D"));
    ASSERT_TRUE(eventually([&] { return startedCount() == 1; }));
    // B and D wait; X is new. B comes first, then D, then the rest with X at the end.
    fi(line("B") + line("X") + line("D"));
    ASSERT_TRUE(eventually([&] { return logged("＝＝＝ 順番を前へ前へ ＝＝＝:") == 1; }));
    EXPECT_EQ(logLines().back(), "＝＝＝ 順番を前へ前へ ＝＝＝:" + line("B"));
    // Each conversion is let go as soon as it started, before the queue turns.
    for (size_t n = 1; n <= 5; ++n) {
        gate.release(n);
        ASSERT_TRUE(eventually([&] { return startedCount() == std::min<size_t>(n + 1, 5); })) << n;
    }
    EXPECT_EQ(gate.starts(), (std::vector<std::string>{line("A"), line("B"), line("D"), line("C"), line("X")}));
    gate.releaseAll();
    ASSERT_TRUE(controller->waitFor("#CE#"));

    // A list of files none of which is known yet moves nothing.
    controller.reset();
    gate.holding = true;
    gate.started.clear();
    gate.released = 0;
    controller = std::make_unique<TestController>(&gate);
    ASSERT_TRUE(controller->start("worker.sock"));
    fi(line("P") + line("Q"));
    gate.releaseAll();
    ASSERT_TRUE(controller->waitFor("#CE#"));
    EXPECT_EQ(gate.starts(), (std::vector<std::string>{line("P"), line("Q")}));
    EXPECT_EQ(logged("＝＝＝ 順番を前へ前へ ＝＝＝"), 0u);
}

TEST_F(Controller, TwoListsConvertInTheirOrder) {
    fs(line("A"));
    fs(line("B"));
    gate.releaseAll();
    ASSERT_TRUE(controller->waitFor("#FE#", 2));
    EXPECT_EQ(gate.starts(), (std::vector<std::string>{line("A"), line("B")}));
    const std::string end = controller->last("#FE#");
    EXPECT_EQ(end.substr(end.size() - 4), "\t2\t2");
}

struct EndCase {
    const char* name;
    const char* code;
    bool afterAFileEnd;
    const char* final;
    const char* received;
};

class Ends : public ControllerFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Ends, EachEndHasItsFinalMessage) {
    const EndCase& c = GetParam();
    if (c.afterAFileEnd) {
        fs(line("A") + line("B"));
        gate.release(1);
        ASSERT_TRUE(controller->waitFor("#FE#"));
        ASSERT_TRUE(eventually([&] { return startedCount() == 2; })) << "B is converting";
    }
    command(c.code);
    ASSERT_TRUE(controller->waitFor(std::string(c.final).substr(0, 4)));
    controller->wait();
    EXPECT_EQ(controller->delivered().back(), c.final);
    EXPECT_EQ(logged(c.received), 1u);
    EXPECT_EQ(logLines().back(), "＝＝＝ 終了 ＝＝＝");
    EXPECT_EQ(controller->delivered().size(), c.afterAFileEnd ? 3u : 2u) << "B's conversion stopped without a file end";
}

INSTANTIATE_TEST_SUITE_P(
    Controller, Ends,
    ::testing::Values(EndCase{"EndWhileConverting", "#CE#", true, "#CE#", "＝＝＝ 完了受信 ＝＝＝"},
                      EndCase{"StopAfterAFileEnd", "#CT#", true, "#CT#1", "＝＝＝ 停止受信 ＝＝＝"},
                      EndCase{"KillAfterAFileEnd", "#KK#", true, "#CT#1", "＝＝＝ 強制停止 ＝＝＝"},
                      EndCase{"StopBeforeAnyFileEnd", "#CT#", false, "#CE#", "＝＝＝ 停止受信 ＝＝＝"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(Controller, AFileEndThatCannotBeSentIsTriedAgainAfterAPause) {
    // The first file end of status 1 fails twice; a file end of status 2 fails once and is dropped.
    std::atomic<int> failures{0};
    controller->refuse = [&](const Request& r) {
        if (r.code != "#FE#") return false;
        if (r.body[0] == '2') return true;
        return failures++ < 2;
    };
    fs(line("A"));
    gate.releaseAll();
    ASSERT_TRUE(controller->waitFor("#FE#"));
    std::vector<Sent> attempts;
    for (const Sent& s : controller->sent())
        if (s.code == "#FE#") attempts.push_back(s);
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_GE(attempts[1].at - attempts[0].at, 45u) << "not at once";
    EXPECT_GE(attempts[2].at - attempts[1].at, 95u) << "a longer pause";
    EXPECT_EQ(logged("＝＝＝ 変換完了送信(Retry) ＝＝＝"), 2u);
    EXPECT_EQ(attempts[2].body.substr(attempts[2].body.size() - 4), "\t1\t1");
    ASSERT_TRUE(controller->waitFor("#CE#"));

    controller.reset();
    gate.outcome = ConvertFactory::CONV_UNSUPPORTED;
    controller = std::make_unique<TestController>(&gate);
    controller->refuse = [](const Request& r) { return r.code == "#FE#"; };
    ASSERT_TRUE(controller->start("worker.sock"));
    fs(line("B"));
    ASSERT_TRUE(controller->waitFor("#CE#"));
    size_t tries = 0;
    for (const Sent& s : controller->sent()) tries += s.code == "#FE#";
    EXPECT_EQ(tries, 1u) << "a file end of another status is sent once";
}

TEST_F(Controller, AFileAskingTooOftenToBeTriedLaterEndsAsAFailure) {
    gate.outcome = ConvertFactory::CONV_RETRY;
    gate.releaseAll();
    fs(line("A", "7"));
    ASSERT_TRUE(controller->waitFor("#FE#"));
    EXPECT_EQ(gate.starts().size(), 4u) << "tried, then three more times";
    const std::string end = controller->last("#FE#");
    EXPECT_EQ(end.substr(0, 6), "#FE#0\t");
    EXPECT_NE(end.find("\t0\t7\n\t1\t1"), std::string::npos) << end;
}

TEST_F(Controller, WithoutItsClientTheControllerStopsAsOnAKill) {
    fs(line("A"));
    ASSERT_TRUE(eventually([&] { return startedCount() == 1; }));
    const ULONGLONG start = GetTickCount64();
    controller->parent = false;
    controller->wait();
    EXPECT_LT(GetTickCount64() - start, 2000u);
    EXPECT_EQ(logged("＝＝＝ 強制停止 ＝＝＝"), 1u);
    EXPECT_EQ(ConvertWorker::liveCount(), 0) << "the conversion noticed its stop";
}

TEST_F(Controller, UnknownCodesAreLoggedAndNothingElseHappens) {
    command("#ZZ#");
    command("#FE#");
    ASSERT_TRUE(eventually([&] { return logged("＝＝＝ コマンド不明 ＝＝＝") == 2; }));
    EXPECT_EQ(controller->delivered(), std::vector<std::string>{"#CS#worker.sock"});
}

TEST_F(Controller, ListsThatAreNotTheUsersOwnAreLeftAlone) {
    const std::string elsewhere = rz::test::makeTempDir("elsewhere") + "/DPR9.tmp";
    rz::test::writeFile(elsewhere, line("A"));
    const std::string real = list(line("B"));
    const std::string link = rz::join(rz::tempFolder(), "DPRlink" + std::to_string(GetCurrentProcessId()) + std::to_string(GetTickCount64()) + ".tmp");
    ASSERT_TRUE(rz::test::makeSymlink(rz::osPath(real), rz::osPath(link)));
    const std::string folder = rz::join(rz::tempFolder(), "DPRfolder.tmp");
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(rz::folderExists(folder));
    for (const std::string& path : {elsewhere, link, folder, rz::join(rz::tempFolder(), "DPRmissing.tmp"),
                                    rz::join(rz::tempFolder(), "sub/../DPR1.tmp")})
        controller->addRequest(new Request("#FS#", path));
    ASSERT_TRUE(eventually([&] { return logged("＝＝＝ 一時ファイルの読込失敗 ＝＝＝") == 5; }));
    EXPECT_EQ(logged("＝＝＝ 一時ファイルの読込失敗 ＝＝＝" + elsewhere), 1u);
    EXPECT_TRUE(rz::fileExists(elsewhere));
    EXPECT_TRUE(rz::fileExists(real));
    EXPECT_TRUE(rz::isSymbolicLink(link));
    EXPECT_EQ(startedCount(), 0u);

    // An empty list is taken (and deleted); nothing comes of it.
    const std::string empty = list("");
    controller->addRequest(new Request("#FS#", empty));
    ASSERT_TRUE(eventually([&] { return !rz::fileExists(empty); }));
    EXPECT_EQ(startedCount(), 0u);
}

TEST_F(Controller, LinesAreTakenWholeWithTheirEndsOrRefused) {
    // Mixed line ends, a CR inside a name, a line of 4097 bytes, one with a zero byte, and a last
    // line without an end.
    const std::string longLine = "/m/" + std::string(4088, 'x') + "\t/w\t1\n";
    ASSERT_EQ(longLine.size(), 4097u);
    const std::string content = "/m/A\t/w\t1\r\n/m/B\t/w\t2\n/m/C\rD\t/w\t3\r\n" + longLine +
                                std::string("/m/E\0F\t/w\t4\n", 12) + "/m/G\t/w\t5";
    const std::string path = list(content);
    gate.releaseAll();
    controller->addRequest(new Request("#FS#", path));
    ASSERT_TRUE(controller->waitFor("#CE#"));
    EXPECT_FALSE(rz::fileExists(path)) << "read, then deleted";
    std::vector<std::string> started = gate.starts();
    std::sort(started.begin(), started.end());
    EXPECT_EQ(started, (std::vector<std::string>{"/m/A\t/w\t1\n", "/m/B\t/w\t2\n", "/m/C\rD\t/w\t3\n", "/m/G\t/w\t5"}));
    size_t refused = 0;
    for (const std::string& m : controller->delivered()) refused += m == "#CV#0\tファイル不明\tパラメータが不正です。\t";
    EXPECT_EQ(refused, 2u) << "never pieces of a line";
}

// A list that names nothing, or that cannot be read, leaves the worker nothing to do: the client
// hears why (for the list that cannot be read) and the worker ends, so nobody waits for it.
struct NothingToDo {
    const char* name;
    bool readable;
};

class NothingLeft : public ControllerFixture, public ::testing::WithParamInterface<NothingToDo> {};

TEST_P(NothingLeft, TheIdleWorkerAnswersAndEnds) {
    const std::string path = GetParam().readable ? list("") : rz::join(rz::tempFolder(), "DPRgone.tmp");
    controller->addRequest(new Request("#FS#", path));
    ASSERT_TRUE(controller->waitFor("#CE#")) << "the worker ends once it has nothing to do";
    controller->wait();
    EXPECT_TRUE(controller->closed.load());
    EXPECT_EQ(startedCount(), 0u);
    const std::vector<std::string> delivered = controller->delivered();
    if (GetParam().readable) {
        EXPECT_EQ(delivered, (std::vector<std::string>{"#CS#worker.sock", "#CE#"}));
    } else {
        EXPECT_EQ(delivered, (std::vector<std::string>{"#CS#worker.sock",
                                                       "#CV#0\t" + path + "\t変換対象の一覧を読み込めませんでした。\t", "#CE#"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Controller, NothingLeft,
                         ::testing::Values(NothingToDo{"AnEmptyList", true}, NothingToDo{"AListThatIsNotThere", false}),
                         [](const ::testing::TestParamInfo<NothingToDo>& info) { return std::string(info.param.name); });

}  // namespace
