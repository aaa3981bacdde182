// Lines of the image-reading log and the conversion worker's events reach the windows as
// requests run on the user-interface thread, in the order posted, while the posting thread
// only queues them.
#include "TarrowFixture.h"

#include <tarrow/Command.h>
#include <tarrow/ConvertCompleteFileEventHandler.h>
#include <tarrow/ImageReadLogAppender.h>
#include <tarrow/UiThreadQueue.h>

#include <moldo/FC_Event.h>

using namespace tarrow_test;

namespace {

class TarrowQueue : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        ASSERT_TRUE(UiThreadQueue::instance().open());
        listener = std::make_unique<RecordingSubject>(product, "listener", &seen);
        tarrowChanges->appendSubject(listener.get());
    }
    void TearDown() override {
        UiThreadQueue::instance().close();
        tarrowChanges->removeSubject(listener.get());
        TarrowFixture::TearDown();
    }

    void logLine(ImageReadLogAppender& appender, const std::string& text, int priority) {
        LoggingEvent event(LoggingManager::IMAGEREAD_LOG, text, priority, nullptr);
        appender.doAppend(&event);
    }

    static FC_Event event(const std::string& code, const std::string& body, int index = 3, int count = 10,
                          unsigned int objectId = 0) {
        FC_Event made(code, body, index, count);
        made.parse();
        made.objectId = objectId;
        return made;
    }

    std::unique_ptr<RecordingSubject> listener;
};

}  // namespace

TEST_F(TarrowQueue, LinesFromAWorkerArriveInOrderOnThisThread) {
    ImageReadLogAppender appender(LoggingManager::IMAGEREAD_LOG);
    std::thread worker([&] {
        logLine(appender, "一行目", 600);
        logLine(appender, "", 300);
        logLine(appender, "三行目", 400);
    });
    worker.join();  // the worker ended without this thread taking a single message
    EXPECT_TRUE(seen.empty());
    pump();
    ASSERT_EQ(seen.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected = {{"一行目", "600"}, {"", "300"}, {"三行目", "400"}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].code, 0xA04Du);
        EXPECT_EQ(seen[i].thread, GetCurrentThreadId());
        EXPECT_EQ(seen[i].values["GeneralStr"], expected[i].first);
        EXPECT_EQ(seen[i].values["PriorityValue"], expected[i].second);
    }
}

TEST_F(TarrowQueue, AFailingSubjectLosesOnlyItsLine) {
    ImageReadLogAppender appender(LoggingManager::IMAGEREAD_LOG);
    listener->throwOn = Command::ImageReadLogLine;
    logLine(appender, "a", 600);
    logLine(appender, "throw", 600);
    logLine(appender, "b", 600);
    pump();
    std::vector<std::string> texts;
    for (Seen& s : seen) texts.push_back(s.values["GeneralStr"]);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "throw", "b"}));
    EXPECT_TRUE(logged("コマンドの実行に失敗しました。"));
}

TEST_F(TarrowQueue, LinesWhileTheQueueIsClosedAreDropped) {
    ImageReadLogAppender appender(LoggingManager::IMAGEREAD_LOG);
    logLine(appender, "posted before the close", 600);
    UiThreadQueue::instance().close();
    std::thread worker([&] { logLine(appender, "after the close", 600); });
    worker.join();
    pump();
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(UiThreadQueue::instance().open());
    logLine(appender, "again", 600);
    pump();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].values["GeneralStr"], "again");
}

TEST_F(TarrowQueue, ConversionEventsBecomeRequests) {
    const std::string ten = "1\ta\tb\tc\td\te\tf\tg\th\ti";
    struct Case {
        const char* name;
        FC_Event event;
        std::vector<unsigned int> codes;
        std::map<std::string, std::string> values;
    } cases[] = {
        {"file converted", event("#FE#", ten, 3, 10, 77), {Command::FileConverted},
         {{"FileConvertIndex", "3"}, {"FileConvertMax", "10"}, {"FileConvertStatus", "1"}, {"RorozObjectID", "77"}}},
        {"without object", event("#FE#", ten, 4, 10, 0), {Command::FileConverted},
         {{"FileConvertIndex", "4"}, {"FileConvertMax", "10"}, {"FileConvertStatus", "1"}}},
        {"nine fields", event("#FE#", "1\ta\tb\tc\td\te\tf\tg\th"), {}, {}},
        {"eleven fields", event("#FE#", ten + "\tj"), {}, {}},
        {"first field 2", event("#FE#", "2\ta\tb\tc\td\te\tf\tg\th\ti"), {}, {}},
        {"first field 0", event("#FE#", "0\ta\tb\tc\td\te\tf\tg\th\ti"), {}, {}},
        {"first field 1x", event("#FE#", "1x\ta\tb\tc\td\te\tf\tg\th\ti"), {}, {}},
        {"started", event("#CS#", ""), {Command::ConvertStarted}, {}},
        {"ended", event("#CE#", ""), {Command::ConvertFinished}, {}},
        {"stopped", event("#CT#", ""), {Command::ConvertStop}, {}},
        {"killed", event("#KK#", ""), {Command::ConvertStop}, {}},
        {"other", event("#XX#", ""), {}, {}},
    };
    ConvertCompleteFileEventHandler handler;
    EXPECT_EQ(handler.getHandlerLevel(), 5);
    for (const Case& c : cases) {
        seen.clear();
        std::thread notifier([&] { handler.action(c.event); });
        notifier.join();
        pump();
        std::vector<unsigned int> codes;
        for (const Seen& s : seen) codes.push_back(s.code);
        EXPECT_EQ(codes, c.codes) << c.name;
        if (!seen.empty()) {
            EXPECT_EQ(seen[0].values, c.values) << c.name;
        }
    }
}
