// The worker program run by a client of the test's own: a list of files of every kind and every
// failure, the ends of a run, hostile messages and peers, its client killed while it converts,
// and command lines it refuses.
#include "ConvertLog.h"
#include "WorkerLog.h"
#include "SampleImages.h"
#include "SamplePdf.h"
#include "WorkerRun.h"

#include <rzimage/ImageFile.h>
#include <rzimage/ImageWriter.h>

#include <sxf/SxfFixtures.h>

#include <testkit/processes.h>
#include <testkit/testkit.h>

#include <win32/emfwriter.h>
#include <win32/fileapi.h>
#include <win32/profile.h>
#include <win32/text.h>
#include <win32/timeapi.h>

#include <cstdio>
#include <fstream>
#include <map>

using namespace morphex_test;

namespace {

std::vector<std::string> fieldsOf(const std::string& body) {
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        const size_t tab = body.find('\t', at);
        out.push_back(body.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) return out;
        at = tab + 1;
    }
}

// A list file in the private temporary folder, its lines ended by CR LF as the client writes them.
std::string writeList(const std::vector<std::string>& lines) {
    static int count = 0;
    const std::string path = rz::join(rz::tempFolder(), "DPRrun" + std::to_string(++count) + ".tmp");
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    rz::test::writeFile(path, text);
    return path;
}

std::string descriptionOf(const std::string& metafile) {
    HENHMETAFILE m = GetEnhMetaFileA(metafile.c_str());
    if (!m) return "(no metafile)";
    std::u16string text(GetEnhMetaFileDescriptionW(m, 0, nullptr), u'\0');
    if (!text.empty()) GetEnhMetaFileDescriptionW(m, static_cast<UINT>(text.size()), &text[0]);
    DeleteEnhMetaFile(m);
    return text.empty() ? std::string() : rz::fromUtf16(text.c_str());
}

bool opensAsImage(const std::string& path) {
    rz::image::ImageFile image;
    rz::image::PageInfo info;
    rz::image::Raster raster;
    return image.open(path) == rz::image::Result::Ok && image.info(0, info) == rz::image::Result::Ok &&
           image.decode(0, 16, 16, raster) == rz::image::Result::Ok;
}

TEST(Morphex, ConvertsAListOfEveryKindAndEveryFailure) {
    const std::string medium = rz::test::makeTempDir("medium");
    const std::string work = rz::test::makeTempDir("work");
    const std::string app = rz::test::makeTempDir("app");
    const long long limit = 2000000;
    ASSERT_TRUE(rz::createFolderTree(app + "/Wendle"));
    rz::test::writeFile(app + "/Wendle/Wendle.ini", "[opt]\r\nThumbMaxFileSize=" + std::to_string(limit) + "\r\n");
    ASSERT_TRUE(brennick_samples::writePdf(medium + "/report.pdf", 3, "kensaku"));
    ASSERT_TRUE(rz::image::writeJpeg(medium + "/PHOTO.JPG", rzimage_samples::halves(600, 400), 90, 300));
    ASSERT_TRUE(rzimage_samples::writeTwoPageTiff(medium + "/SCAN.TIF"));
    fixture::P21 drawing;
    drawing.sheet("A3_horizontal", "title", 420, 297, {drawing.text("abc")});
    rz::test::writeFile(medium + "/PLAN.P21", drawing.str());
    rz::test::writeFile(medium + "/BIG.JPG", std::string(static_cast<size_t>(limit + 1), 'x'));
    rz::test::writeFile(medium + "/OLD.DWG", "drawing of another kind");
    const std::string target = work + "/DISK1/DATA";
    const std::vector<std::string> names = {"report.pdf", "PHOTO.JPG", "SCAN.TIF", "PLAN.P21",
                                            "MISSING.PDF", "BIG.JPG", "OLD.DWG"};
    std::vector<std::string> lines;
    for (size_t i = 0; i < names.size(); ++i) lines.push_back(medium + "/" + names[i] + "\t" + target + "\t" + std::to_string(i + 1));
    lines.push_back(medium + "/PHOTO.JPG\t" + target + "\t8\textra");

    WorkerRun run;
    ASSERT_TRUE(run.start("1", app));
    Request r;
    ASSERT_TRUE(run.next(r));
    EXPECT_EQ(r.code + r.body, "#CS#worker.sock");
    ASSERT_TRUE(run.send("#SS#"));
    ASSERT_TRUE(run.next(r));
    EXPECT_EQ(r.code + r.body, "#SS#5\t0\t0");
    const std::string list = writeList(lines);
    ASSERT_TRUE(run.send("#FS#" + list));
    std::vector<Request> seen;
    ASSERT_TRUE(run.until("#CE#", seen));
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_FALSE(rz::fileExists(list));

    std::map<std::string, std::vector<std::string>> ends;  // by source path, or by disk for the bad line
    std::vector<std::string> counters;
    for (const Request& e : seen) {
        if (e.code != "#FE#") continue;
        const std::vector<std::string> f = fieldsOf(e.body);
        ASSERT_EQ(f.size(), 10u) << e.body;
        ends[f[1].empty() ? "bad line" : rz::fileName(f[1])] = f;
        counters.push_back(f[9]);
    }
    ASSERT_EQ(ends.size(), 8u);
    EXPECT_EQ(counters, std::vector<std::string>(8, "8")) << "every line accepted";
    EXPECT_EQ(seen[seen.size() - 2].body.substr(seen[seen.size() - 2].body.size() - 4), "\t8\t8");

    const auto& pdf = ends["report.pdf"];
    EXPECT_EQ(pdf[0], "1");
    EXPECT_EQ(pdf[2], medium + "/report.pdf") << "the document is its own preview";
    EXPECT_EQ(pdf[6], "1") << "a PDF, of any letter case, counts one page";
    EXPECT_EQ(pdf[7], "1\n") << "the disk number with its line end";
    EXPECT_EQ(pdf[4], target + "/report.~RED");
    EXPECT_TRUE(opensAsImage(pdf[5])) << "a thumbnail with the flag";
    EXPECT_EQ(descriptionOf(pdf[3] + "(P1)"), "");
    EXPECT_FALSE(rz::fileExists(pdf[3] + "(P2)")) << "only the first page";

    const auto& photo = ends["PHOTO.JPG"];
    EXPECT_EQ(photo[0], "1");
    EXPECT_EQ(photo[6], "1");
    EXPECT_TRUE(opensAsImage(photo[2]));
    EXPECT_TRUE(opensAsImage(photo[5]));
    EXPECT_EQ(descriptionOf(photo[3] + "(P1)"), "");

    const auto& scan = ends["SCAN.TIF"];
    EXPECT_EQ(scan[0], "1");
    EXPECT_EQ(scan[6], "2");
    EXPECT_EQ(descriptionOf(scan[3] + "(P2)"), "");

    const auto& plan = ends["PLAN.P21"];
    EXPECT_EQ(plan[0], "1");
    EXPECT_EQ(descriptionOf(plan[3] + "(P1)"), "Orvane DrawToDCFromFile");
    EXPECT_TRUE(opensAsImage(plan[2]));

    EXPECT_EQ(ends["MISSING.PDF"][0], "3") << "a missing file is said to be missing, not to have failed";
    EXPECT_EQ(ends["MISSING.PDF"][7], "5\n") << "with its disk number";
    EXPECT_EQ(ends["BIG.JPG"][0], "0");
    EXPECT_EQ(ends["BIG.JPG"][7], "ファイルサイズオーバー");
    EXPECT_EQ(ends["OLD.DWG"][0], "2");
    EXPECT_EQ(ends["OLD.DWG"][7], "7\n");
    EXPECT_EQ(ends["bad line"][0], "0");
    EXPECT_EQ(ends["bad line"][7], "");
    for (const auto& end : ends) {
        if (end.second[0] == "1") continue;
        EXPECT_EQ(end.second[2] + end.second[3] + end.second[6], "0") << end.first;
    }

    const std::vector<std::string> log = logLines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "＝＝＝ 変換開始 ＝＝＝");
    EXPECT_EQ(log.back(), "＝＝＝ 終了 ＝＝＝");
    EXPECT_EQ(logged("開始 > "), 8u);
    EXPECT_EQ(logged("終了 > "), 8u);
}

// A run that converts a photograph, then a long TIFF when the client's message comes.
struct EndCase {
    const char* name;
    const char* code;  // empty: nothing but the message itself
    bool afterAFileEnd;
    const char* final;
    std::vector<std::string> tail;
};

TEST(Morphex, EveryEndOfARunEndsTheProgram) {
    const std::string medium = rz::test::makeTempDir("medium");
    ASSERT_TRUE(rz::image::writeJpeg(medium + "/PHOTO.JPG", rzimage_samples::halves(60, 40), 90));
    ASSERT_TRUE(rzimage_samples::writeTiffPages(medium + "/LONG.TIF", 40, 1200, 1200));
    const std::string target = rz::test::makeTempDir("work") + "/DISK1";
    const EndCase cases[] = {
        {"end while converting", "#CE#", true, "#CE#",
         {"＝＝＝ 完了受信 ＝＝＝", "＝＝＝ 停止準備 ＝＝＝", "＝＝＝ CMD_CONVERT_END ＝＝＝", "＝＝＝ 停止通知 ＝＝＝", "＝＝＝ 終了 ＝＝＝"}},
        {"stop after a file end", "#CT#", true, "#CT#1",
         {"＝＝＝ 停止受信 ＝＝＝", "＝＝＝ 停止準備 ＝＝＝", "＝＝＝ 停止通知 ＝＝＝", "＝＝＝ 終了 ＝＝＝"}},
        {"kill after a file end", "#KK#", true, "#CT#1",
         {"＝＝＝ 強制停止 ＝＝＝", "＝＝＝ 停止準備 ＝＝＝", "＝＝＝ 停止通知 ＝＝＝", "＝＝＝ 終了 ＝＝＝"}},
        {"stop before any file end", "#CT#", false, "#CE#",
         {"＝＝＝ 停止受信 ＝＝＝", "＝＝＝ 停止準備 ＝＝＝", "＝＝＝ CMD_CONVERT_END ＝＝＝", "＝＝＝ 停止通知 ＝＝＝",
          "＝＝＝ 終了 ＝＝＝"}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkerRun run;
        ASSERT_TRUE(run.start("0"));
        Request r;
        ASSERT_TRUE(run.next(r));
        if (c.afterAFileEnd) {
            ASSERT_TRUE(run.send("#FS#" + writeList({medium + "/PHOTO.JPG\t" + target + "\t1",
                                                     medium + "/LONG.TIF\t" + target + "\t1"})));
            ASSERT_TRUE(run.next(r));
            ASSERT_EQ(r.code, "#FE#");
        }
        ASSERT_TRUE(run.send(c.code));
        std::vector<Request> seen;
        ASSERT_TRUE(run.until(std::string(c.final).substr(0, 4), seen));
        EXPECT_EQ(seen.back().code + seen.back().body, c.final);
        for (const Request& s : seen) EXPECT_NE(s.code, "#FE#") << "the long conversion stopped without a file end";
        EXPECT_EQ(run.exitCode(), 0);
        const std::vector<std::string> log = logLines();
        ASSERT_GE(log.size(), c.tail.size());
        EXPECT_EQ(std::vector<std::string>(log.end() - c.tail.size(), log.end()), c.tail);
    }
}

// The child's side of a foreign peer: another process of this user sends to the worker.
TEST(ForeignPeerChild, ChildSide) {
    const char* socket = std::getenv("MORPHEX_TEST_SOCKET");
    ASSERT_NE(socket, nullptr);
    rz::LocalSocket s = rz::LocalSocket::connect(rz::programPath(socket), 5000, nullptr);
    if (!s.valid()) return;
    const bool written = s.writeAll("#CE#", 4, 5000, nullptr) && s.shutdownWrite();
    std::string nothing;
    // Closed unread: the write or the wait for the worker's end of the connection fails.
    EXPECT_FALSE(written && s.readToEnd(nothing, 0, 5000, nullptr) == rz::SocketRead::Complete);
}

TEST(Morphex, HostileMessagesAndPeersChangeNothing) {
    WorkerRun run;
    ASSERT_TRUE(run.start());
    Request r;
    ASSERT_TRUE(run.next(r));
    EXPECT_TRUE(run.sendRaw("#FS"));
    EXPECT_TRUE(run.sendRaw(""));
    EXPECT_TRUE(run.sendRaw("#SS#" + std::string(4093, 'x')));
    EXPECT_TRUE(run.send("#ZZ#unknown"));
    setenv("MORPHEX_TEST_SOCKET", rz::osPath(run.workerSocket()).c_str(), 1);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=ForeignPeerChild.ChildSide"}), 0);
    unsetenv("MORPHEX_TEST_SOCKET");
    ASSERT_TRUE(run.send("#SS#"));
    ASSERT_TRUE(run.next(r));
    EXPECT_EQ(r.code + r.body, "#SS#5\t0\t0") << "nothing was taken for a request";
    ASSERT_TRUE(run.send("#CE#"));
    ASSERT_TRUE(run.next(r));
    EXPECT_EQ(r.code, "#CE#");
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_EQ(logged("＝＝＝ 受信MSG破棄(4096バイト超) ＝＝＝"), 1u);
    EXPECT_EQ(logged("＝＝＝ コマンド不明 ＝＝＝"), 1u);
    EXPECT_EQ(logged("＝＝＝ 接続拒否 ＝＝＝"), 1u) << "logged once";
    EXPECT_EQ(logged("＝＝＝ 完了受信 ＝＝＝"), 1u);
}

// The child's side of a client killed while its worker converts: it starts the worker, hands it
// a long TIFF, writes the worker's process id and waits to be killed.
TEST(KilledClientChild, ChildSide) {
    const char* folder = std::getenv("MORPHEX_TEST_FOLDER");
    ASSERT_NE(folder, nullptr);
    const std::string medium = rz::programPath(folder);
    auto* run = new WorkerRun();  // never ended: the process is killed with it
    ASSERT_TRUE(run->start("0"));
    Request r;
    ASSERT_TRUE(run->next(r));
    ASSERT_TRUE(run->send("#FS#" + writeList({medium + "/LONG.TIF\t" + medium + "/out\t1"})));
    Sleep(300);  // into the conversion
    rz::test::writeFile(medium + "/worker.pid", std::to_string(run->processId()));
    for (;;) Sleep(1000);
}

bool alive(DWORD pid) {
    const rz::test::ProcessState state = rz::test::processState(static_cast<int>(pid));
    return state == rz::test::ProcessState::Running || state == rz::test::ProcessState::Stopped;
}

TEST(Morphex, AWorkerWhoseClientWasKilledEndsAfterItsPage) {
    const std::string medium = rz::test::makeTempDir("killed");
    ASSERT_TRUE(rzimage_samples::writeTiffPages(medium + "/LONG.TIF", 40, 1200, 1200));
    setenv("MORPHEX_TEST_FOLDER", rz::osPath(medium).c_str(), 1);
    std::string line = rz::joinCommandLine({rz::test::selfExe(), "--gtest_filter=KilledClientChild.ChildSide"});
    STARTUPINFO startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION client{};
    const bool started =
        CreateProcess(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &client) != FALSE;
    unsetenv("MORPHEX_TEST_FOLDER");
    ASSERT_TRUE(started);
    const ULONGLONG deadline = GetTickCount64() + 20000;
    while (!rz::fileExists(medium + "/worker.pid") && GetTickCount64() < deadline) Sleep(20);
    ASSERT_TRUE(rz::fileExists(medium + "/worker.pid"));
    Sleep(50);
    const DWORD worker = static_cast<DWORD>(std::stoul(rz::test::readFile(medium + "/worker.pid")));
    ASSERT_TRUE(alive(worker));
    TerminateProcess(client.hProcess, 9);
    WaitForSingleObject(client.hProcess, INFINITE);
    const ULONGLONG killed = GetTickCount64();
    while (alive(worker) && GetTickCount64() - killed < 10000) Sleep(20);
    EXPECT_FALSE(alive(worker));
    EXPECT_LT(GetTickCount64() - killed, 3000u) << "its page, then at most 2 s more";
    CloseHandle(client.hProcess);
    CloseHandle(client.hThread);
    EXPECT_EQ(logged("＝＝＝ 強制停止 ＝＝＝"), 1u);
    EXPECT_EQ(logged("＝＝＝ 完了送信失敗 ＝＝＝"), 1u);
    EXPECT_EQ(logLines().back(), "＝＝＝ 終了 ＝＝＝");
}

TEST(Morphex, ACommandLineWithoutASocketOfTheUsersOwnIsRefused) {
    const std::string open = rz::test::makeTempDir("open");
    rz::test::makeExecutable(rz::osPath(open));
    const std::vector<std::vector<std::string>> cases = {
        {MORPHEX_PATH},
        {MORPHEX_PATH, "", "1"},
        {MORPHEX_PATH, "client.sock", "1"},
        {MORPHEX_PATH, open + "/client.sock", "1"},
        {MORPHEX_PATH, "5000"},
    };
    for (const std::vector<std::string>& args : cases) {
        DeleteFileA(ConvertLog::path().c_str());
        WorkerRun run;
        ASSERT_TRUE(run.launch(args));
        EXPECT_EQ(run.exitCode(), 2) << rz::joinCommandLine(args);
        EXPECT_FALSE(rz::fileExists(ConvertLog::path())) << "no log";
    }
}

}  // namespace
