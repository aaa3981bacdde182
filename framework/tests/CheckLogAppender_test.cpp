#include "LogFixture.h"

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/LoggingEvent.h>

#include <atomic>
#include <thread>

using garnox_test::LogFixture;
using garnox_test::TestWorkArea;

namespace {

class GarnoxCheckLog : public LogFixture {
protected:
    CheckLogAppender* checkList() {
        return dynamic_cast<CheckLogAppender*>(
            logging->getCategory(LoggingManager::CHECK_LOG)->getAppender(LoggingManager::CHECK_LOG));
    }

    // A report as a checker hands it in: the record is taken over by the appender.
    void report(const std::string& checkType, const std::string& media = std::string()) {
        auto* record = new Properties();
        if (!checkType.empty()) {
            record->setProperty("CheckType", MasterItem(checkType));
        }
        if (!media.empty()) {
            record->setProperty("メディア番号", MasterItem(media));
        }
        LoggingEvent event(LoggingManager::CHECK_LOG, "msg", 400, record);
        logging->logging(&event);
    }
};

}  // namespace

TEST_F(GarnoxCheckLog, ReportsAreNumberedPerCheckTypeFromTheWorkAreaCounters) {
    TestWorkArea* area = addWorkArea();
    area->settings.setProperty("ファイル内容", MasterItem("41"));
    startLogging();
    CheckLogAppender* list = checkList();
    ASSERT_NE(list, nullptr);

    report("1");
    report("1", "0");
    report("1", "2");
    report("3");
    report("");  // no type reads as type 0
    report("7");

    const std::vector<Properties> copy = list->copyErrList();
    ASSERT_EQ(copy.size(), 6u);
    const struct {
        const char* no;
        bool media;
    } expected[] = {{"1", false}, {"2", false}, {"3", true}, {"42", false}, {"1", false}};
    for (size_t i = 0; i < 5; ++i) {
        Properties record = copy[i];
        EXPECT_EQ(record.getProperty("NO").toString(), expected[i].no) << "report " << i;
        EXPECT_EQ(record.getProperty("済").toString(), "0") << "report " << i;
        EXPECT_EQ(record.isExistPropety("メディア番号"), expected[i].media) << "report " << i;
    }
    EXPECT_FALSE(copy[5].isExistPropety("NO"));
    EXPECT_FALSE(copy[5].isExistPropety("済"));
    EXPECT_EQ(area->settings.getProperty("XML構成").toString(), "3");
    EXPECT_EQ(area->settings.getProperty("ファイル内容").toString(), "42");
    EXPECT_EQ(area->settings.getProperty("ファイル構成").toString(), "1");
    EXPECT_FALSE(area->settings.isExistPropety("XML要素内容"));

    // a reset empties the list; the counters belong to the work area and go on
    logging->reset();
    EXPECT_TRUE(list->getErrList().empty());
    report("1");
    ASSERT_EQ(list->getErrList().size(), 1u);
    EXPECT_EQ(list->getErrList()[0]->getProperty("NO").toString(), "4");
}

TEST_F(GarnoxCheckLog, ReportsWithoutAWorkAreaAreNotKept) {
    startLogging();
    report("1");  // no work-area manager at all
    TestWorkArea* area = addWorkArea();
    area->hasWorkArea = false;
    report("2");  // a work-area manager without a work area
    EXPECT_TRUE(checkList()->getErrList().empty());
    report("9");  // unnumbered reports need no work area
    EXPECT_EQ(checkList()->getErrList().size(), 1u);
}

TEST_F(GarnoxCheckLog, ReadersGetConsistentCopiesWhileAWorkerReports) {
    addWorkArea();
    startLogging();
    const int kReports = 2000;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < kReports; ++i) {
            report(std::to_string(i % 4));
        }
        done = true;
    });
    size_t last = 0;
    while (!done) {
        const std::vector<Properties> copy = checkList()->copyErrList();
        EXPECT_GE(copy.size(), last);
        last = copy.size();
        for (const Properties& record : copy) {
            EXPECT_TRUE(record.isExistPropety("NO"));
        }
    }
    worker.join();
    const std::vector<Properties> all = checkList()->copyErrList();
    ASSERT_EQ(all.size(), static_cast<size_t>(kReports));
    EXPECT_EQ(workArea->settings.getProperty("XML要素内容").toString(), std::to_string(kReports / 4));
}
