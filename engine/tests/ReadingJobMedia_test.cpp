// The media of a reading job: several media read one after the other, a wrong medium asked for
// again and what the user decides, an index file that cannot name its medium (or is a pipe or a
// link), and a medium taken out or a disk that fills up while it is read.
#include "ReadingJobFixture.h"

#include <testkit/filelimit.h>
#include <testkit/testkit.h>

#include <win32/text.h>


using namespace moldo_test;

namespace {

// A folder of the medium taken away, as a disc taken out of its drive, and put back.
class TakenAway {
public:
    explicit TakenAway(std::string folder) : m_folder(std::move(folder)), m_aside(m_folder + ".out") {}
    void take() { m_taken = MoveFileA(m_folder.c_str(), m_aside.c_str()) != FALSE; }
    bool taken() const { return m_taken; }
    void putBack() {
        if (m_taken) m_taken = MoveFileA(m_aside.c_str(), m_folder.c_str()) == FALSE;
    }
    ~TakenAway() { putBack(); }

private:
    std::string m_folder;
    std::string m_aside;
    bool m_taken = false;
};

}  // namespace

TEST_F(MoldoReadingJob, ThreeMediaCopiedOrReadInPlace) {
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "copy" : "direct");
        imageRead.clear();
        const std::vector<std::string> media = miniMedia(3);
        ScriptedThread worker;
        // the user inserts the next medium each time it is asked for
        worker.answerRequests({{1, rz::join(media[1], "INDEX_T.XML")}, {1, rz::join(media[2], "INDEX_T.XML")}});
        newJob(media[0], kSpecClass, kSpecKey, copy, true);
        EXPECT_EQ(worker.runJob([this](IThread* t) { return job->readImage(t); }), 2);
        EXPECT_EQ(stagePriorities(), (std::vector<int>{603, 604, 605}));
        EXPECT_EQ(worker.signalsOf(1125).size(), 2u);
        EXPECT_EQ(worker.signalsOf(1125)[0].message, "メディア番号[2]の媒体を挿入してください。");
        std::vector<long long> ranges;
        for (const auto& signal : worker.signalsOf(1135)) ranges.push_back(signal.value);
        EXPECT_EQ(ranges, copy ? (std::vector<long long>{6, 9}) : (std::vector<long long>{6}));
        EXPECT_EQ(worker.signalsOf(1140).size(), 2u) << "the medium's bar is reset before media 2 and 3";
        Properties& settings = workArea->getProperties();
        EXPECT_EQ(settings.getProperty("MediaMaxNum").toString(), "3");
        EXPECT_EQ(settings.getProperty("MediaReadCompleted").toString(), "1");
        EXPECT_EQ(settings.getProperty("IndexName").toString(), "INDEX_T.XML");
        for (unsigned int n = 1; n <= 3; ++n) {
            const std::string disk = rz::join(workPath, "DISK" + std::to_string(n));
            EXPECT_EQ(rz::pathExists(disk), copy) << n;
            EXPECT_EQ(settings.getProperty("ImagePathDisk" + std::to_string(n)).toString(), copy ? disk : media[n - 1]);
        }
        EXPECT_TRUE(imageReadWith("イメージ変換").size() == (copy ? 1u : 0u)) << "\"NoConvert\" skips the conversion";
        job.reset();
        // as the application does when the read medium is closed
        CoreMain::reInitialize(product);
    }
}

// The second medium put in the drive the first was read from: its index file at the same place
// is read again, not taken for the first one's.
TEST_F(MoldoReadingJob, AMediumChangedInItsDriveIsReadAgain) {
    const std::vector<std::string> media = miniMedia(2);
    ScriptedThread worker;
    worker.onSignal([&](int code) {
        if (code == 1125 && worker.signalsOf(1125).size() == 1) writeMediumOf(media[0], 2, 2);
    });
    worker.answerRequests({{1, ""}});
    newJob(media[0], kSpecClass, kSpecKey, true, true);
    EXPECT_EQ(worker.runJob([this](IThread* t) { return job->readImage(t); }), 2);
    ASSERT_EQ(worker.signalsOf(1125).size(), 1u);
    EXPECT_EQ(worker.signalsOf(1125)[0].message, "メディア番号[2]の媒体を挿入してください。");
    Properties& settings = workArea->getProperties();
    EXPECT_EQ(settings.getProperty("MediaMaxNum").toString(), "2");
    EXPECT_EQ(settings.getProperty("MediaReadCompleted").toString(), "1");
    EXPECT_TRUE(rz::pathExists(rz::join(workPath, "DISK2")));
    job.reset();
    CoreMain::reInitialize(product);
}

TEST_F(MoldoReadingJob, AWrongMediumIsAskedForFourTimesThenTheUserDecides) {
    const std::string longer = "選択された2枚目のメディアは、管理ファイル内で定義されている[メディア番号]が不正のため"
                               "媒体読込を行うことができません。\n1枚目までの媒体情報を表示しますか？";
    const std::string shorter = "媒体読込を中止しました。現時点までの媒体情報を表示しますか？";
    struct Case {
        const char* name;
        std::vector<ScriptedThread::Answer> requests;
        int answer;
        const char* question;
        int exit;
        int lastCode;
    };
    const std::vector<ScriptedThread::Answer> confirmsFour = {{1, ""}, {1, ""}, {1, ""}, {1, ""}, {1, ""}};
    const Case cases[] = {
        {"kept after four requests", confirmsFour, 6, longer.c_str(), 2, 2},
        {"refused after four requests", confirmsFour, 7, longer.c_str(), 3, 1131},
        {"given up at once, kept", {{0, ""}}, 6, shorter.c_str(), 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        imageRead.clear();
        const std::vector<std::string> media = miniMedia(2);
        ScriptedThread worker;
        worker.answerRequests(c.requests);
        worker.answerQuestions({c.answer});
        newJob(media[0], kSpecClass, kSpecKey, false, false);
        EXPECT_EQ(worker.runJob([this](IThread* t) { return job->readImage(t); }), c.exit);
        EXPECT_EQ(worker.signalsOf(1125).size(), c.requests.size() == 1 ? 1u : 4u) << "never a fifth request";
        const auto questions = worker.signalsOf(1132);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].message, c.question);
        EXPECT_EQ(worker.codes().back(), c.lastCode);
        if (c.exit == 2) {
            EXPECT_EQ(worker.signalsOf(1128).size(), 1u);
            EXPECT_EQ(workArea->getProperties().getProperty("MediaReadCompleted").toString(), "1");
            EXPECT_EQ(imageReadWith("2枚目以降の媒体読込を中断しました。").size(), 1u);
        } else {
            EXPECT_FALSE(workArea->isProperties());
        }
        job.reset();
        // as the application does when the read medium is closed
        CoreMain::reInitialize(product);
    }
}

TEST_F(MoldoReadingJob, TheRightMediumGivenInAnswerToTheFourthRequestIsTestedToo) {
    const std::vector<std::string> media = miniMedia(2);
    thread.answerRequests({{1, ""}, {1, ""}, {1, ""}, {1, rz::join(media[1], "INDEX_T.XML")}});
    newJob(media[0], kSpecClass, kSpecKey, false, false);
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(thread.signalsOf(1125).size(), 4u);
    EXPECT_TRUE(thread.signalsOf(1132).empty());
    EXPECT_EQ(workArea->getProperties().getProperty("ImagePathDisk2").toString(), media[1]);
}

TEST_F(MoldoReadingJob, ApplicationTypeOneStopsWithWhatWasReadWithoutAsking) {
    CoreMain::setHokan(product, 1, nullptr, nullptr);
    const std::vector<std::string> media = miniMedia(2);
    newJob(media[0], kSpecClass, kSpecKey, false, false);
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(thread.signalsOf(1125).size(), 1u);
    EXPECT_TRUE(thread.signalsOf(1132).empty());
    EXPECT_EQ(thread.signalsOf(1128).size(), 1u);
}

TEST_F(MoldoReadingJob, AnIndexFileThatCannotGiveItsMediumFailsTheReading) {
    struct Case {
        const char* name;
        std::string index;  // empty: no index file, or the special file below in its place
        const char* message;
        char special = 0;  // 'p': a named pipe, 'l': a link to an index file outside the medium
    };
    const Case cases[] = {
        {"no index file", "", "INDEX_T.XMLが見つかりません。"},
        // neither is a file of the medium: a pipe would hold the reading up, a link lead out of it
        {"a named pipe", "", "INDEX_T.XMLが見つかりません。", 'p'},
        {"a link out of the medium", "", "INDEX_T.XMLが見つかりません。", 'l'},
        {"no media elements", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<minidata/>\r\n",
         "メディア番号の取得に失敗しました。"},
        {"UTF-16", std::string("\xFF\xFE<\0?\0x\0m\0l\0 \0?\0>\0", 18),
         "媒体に含まれる管理ファイル[INDEX_T.XML]は文字コードがShift_JISではないため読込ができません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        imageRead.clear();
        const std::string medium = rz::test::makeTempDir("broken");
        writeMedium(medium);
        if (c.index.empty()) {
            const std::string index = rz::join(medium, "INDEX_T.XML");
            const std::string outside = rz::join(rz::test::makeTempDir("outside"), "INDEX_T.XML");
            ASSERT_TRUE(MoveFileA(index.c_str(), outside.c_str()));
            if (c.special == 'p') {
                ASSERT_TRUE(rz::test::makeFifo(rz::toUtf8(index)));
            } else if (c.special == 'l') {
                ASSERT_TRUE(rz::test::makeSymlink(rz::toUtf8(outside), rz::toUtf8(index)));
            }
        } else {
            rz::test::writeFile(rz::join(medium, "INDEX_T.XML"), c.index);
        }
        const auto before = snapshot(medium);
        const size_t logged = logLinesWith(c.message).size();  // the log holds the cases before
        ScriptedThread worker;
        newJob(medium, kSpecClass, kSpecKey, false, false);
        EXPECT_EQ(worker.runJob([this](IThread* t) { return job->readImage(t); }), 3);
        EXPECT_EQ(logLinesWith(c.message).size(), logged + 1);
        EXPECT_EQ(imageReadWith("媒体読込に失敗しました。処理を中止します。").size(), 1u);
        EXPECT_EQ(worker.codes().back(), 3);
        EXPECT_EQ(snapshot(medium), before);
        job.reset();
    }
}

TEST_F(MoldoReadingJob, AMediumTakenOutWhileItIsReadRollsTheReadingBack) {
    struct Case {
        const char* name;
        bool copy;
        int takenAt;  // the code at whose first signal the medium goes
        const char* message;
        int lastCode;
    };
    const Case cases[] = {
        // identified, then gone before it is copied
        {"copy", true, 1136, "メディア番号[1]の作業環境の整備に失敗しました。", 3},
        // gone before it is identified: asked for, the user gives up and keeps nothing
        {"in place", false, 1126, "メディア番号[1]のディスクが挿入されませんでした。", 1131},
    };
    insideMediaRoot = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        imageRead.clear();
        const std::string medium = miniMedia(1).front();
        const auto before = snapshot(medium);
        TakenAway drive(medium);
        ScriptedThread worker;
        int seen = 0;
        worker.onSignal([&](int code) {
            // the job's own first step (1126) comes before the medium's
            if (code == c.takenAt && ++seen == (c.takenAt == 1126 ? 2 : 1)) drive.take();
        });
        worker.answerQuestions({7});
        newJob(medium, kSpecClass, kSpecKey, c.copy, true);
        EXPECT_EQ(worker.runJob([this](IThread* t) { return job->readImage(t); }), 3);
        ASSERT_TRUE(drive.taken());
        EXPECT_EQ(imageReadWith(c.message).size(), 1u);
        EXPECT_EQ(worker.codes().back(), c.lastCode);
        if (!c.copy) {
            ASSERT_EQ(worker.signalsOf(1125).size(), 1u);
            EXPECT_NE(worker.signalsOf(1125)[0].message.find("が見つかりません。\n媒体を変更してください。"),
                      std::string::npos);
        }
        EXPECT_FALSE(workArea->isProperties()) << "rolled back";
        EXPECT_FALSE(rz::pathExists(workPath));
        job.reset();
        CoreMain::reInitialize(product);
        drive.putBack();
        EXPECT_EQ(snapshot(medium), before);
    }
}

TEST_F(MoldoReadingJob, ADiskThatFillsUpWhileTheMediumIsCopiedRollsTheReadingBack) {
    const std::string medium = miniMedia(1).front();
    MediaWriter extra(medium);
    ASSERT_TRUE(extra.sized("DATA/LARGE.BIN", 1 << 20));
    const auto before = snapshot(medium);
    insideMediaRoot = true;
    std::unique_ptr<rz::test::FileSizeLimit> full;
    // the medium is identified; the disk fills up as its copy is written
    thread.onSignal([&](int code) {
        if (code == 1136 && !full) full.reset(new rz::test::FileSizeLimit(256 * 1024));
    });
    newJob(medium, kSpecClass, kSpecKey, true, true);
    const int exitCode = run();
    ASSERT_TRUE(full && full->active());
    full.reset();
    EXPECT_EQ(exitCode, 3);
    EXPECT_EQ(imageReadWith("メディア番号[1]の作業環境の整備に失敗しました。").size(), 1u);
    EXPECT_EQ(imageReadWith("媒体読込に失敗しました。処理を中止します。").size(), 1u);
    EXPECT_EQ(thread.codes().back(), 3);
    EXPECT_FALSE(workArea->isProperties()) << "rolled back";
    EXPECT_FALSE(rz::pathExists(workPath)) << "no part of the copy stays";
    EXPECT_EQ(snapshot(medium), before);
}
