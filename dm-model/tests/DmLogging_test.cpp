// The ordering-documents logging (manager 18): its categories, the check reports numbered in the
// Dm work area (manager 17) and the system log shared with the framework's logging.
#include "TholmFixture.h"

#include <tholm/DmCategory.h>
#include <tholm/DmCheckLogAppender.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <garnox/Appender.h>
#include <garnox/LoggingEvent.h>
#include <garnox/Properties.h>

#include <brume/BrumeException.h>

using tholm_test::TholmFixture;

namespace {

// Counts what the category does with it.
class CountingAppender : public Appender {
public:
    explicit CountingAppender(int& opened, int& appended) : Appender("counting"), m_opened(opened), m_appended(appended) {}
    void open() override { ++m_opened; }
    void reopen() override {}
    void close() override {}

protected:
    void append(LoggingEvent*) override { ++m_appended; }

private:
    int& m_opened;
    int& m_appended;
};

class TholmDmLogging : public TholmFixture {
protected:
    void SetUp() override {
        TholmFixture::SetUp();
        workArea = add(new DmWorkAreaManager(MANAGER_TYPE{product, 17}));
        workArea->initialize();
        ASSERT_TRUE(workArea->initWorkArea(new Properties()));
        dmLogging = add(new DmLoggingManager(MANAGER_TYPE{product, 18}));
        dmLogging->initialize();
    }

    DmCheckLogAppender* checkList() {
        return dynamic_cast<DmCheckLogAppender*>(
            dmLogging->getDmCategory(DmLoggingManager::CHECK_LOG)->getAppender(DmLoggingManager::CHECK_LOG));
    }

    // A report as the Dm check engine hands it in; the appender takes the record over.
    void report(const std::string& checkType, const std::string& media = std::string()) {
        auto* record = new Properties();
        record->setProperty("CheckType", MasterItem(checkType));
        if (!media.empty()) {
            record->setProperty("メディア番号", MasterItem(media));
        }
        LoggingEvent event(DmLoggingManager::CHECK_LOG, "msg", 400, record);
        dmLogging->logging(&event);
    }

    DmWorkAreaManager* workArea = nullptr;
    DmLoggingManager* dmLogging = nullptr;
};

TEST_F(TholmDmLogging, CategoriesAreMadeOnceAndItsOwn) {
    for (const std::string& name : {DmLoggingManager::SYSTEM_LOG, DmLoggingManager::CHECK_LOG,
                                    DmLoggingManager::IMAGEREAD_LOG}) {
        DmCategory* category = dmLogging->getDmCategory(name);
        ASSERT_NE(category, nullptr) << name;
        EXPECT_EQ(category->getName(), name);
    }
    EXPECT_EQ(dmLogging->getDmCategory(DmLoggingManager::IMAGEREAD_LOG)->getAppender(), nullptr)
        << "imageread has no appender of its own";
    EXPECT_NE(checkList(), nullptr);

    DmCategory* fresh = dmLogging->getDmCategory("other");
    EXPECT_EQ(dmLogging->getDmCategory("other"), fresh);
    EXPECT_TRUE(dmLogging->removeDmCategory("other"));
    EXPECT_TRUE(dmLogging->removeDmCategory("never made"));
    EXPECT_NE(logging->getCategory(LoggingManager::CHECK_LOG), dmLogging->getDmCategory(DmLoggingManager::CHECK_LOG))
        << "the framework's categories are another manager's";
}

TEST_F(TholmDmLogging, AnAppenderIsOpenedOnceAndCalledOncePerEvent) {
    int opened = 0;
    int appended = 0;
    auto* appender = new CountingAppender(opened, appended);
    dmLogging->setAppender("imageread", appender);
    dmLogging->setAppender("imageread", appender);
    dmLogging->setAppender("imageread", nullptr);
    dmLogging->setAppender("nothing", nullptr);
    LoggingEvent event(DmLoggingManager::IMAGEREAD_LOG, "line", 600, nullptr);
    dmLogging->logging(&event);
    dmLogging->logging(static_cast<LoggingEvent*>(nullptr));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(appended, 1);
    EXPECT_EQ(dmLogging->getDmCategory("imageread")->getAppender("counting"), appender);
}

TEST_F(TholmDmLogging, ReportsAreNumberedPerCheckTypeInTheDmWorkArea) {
    report("1");
    report("1", "0");
    report("1", "2");
    report("0");
    report("7", "0");
    Properties& counters = workArea->getProperties();
    EXPECT_EQ(counters.getProperty("XML構成").toString(), "3");
    EXPECT_EQ(counters.getProperty("ファイル構成").toString(), "1");

    const struct {
        const char* no;
        const char* done;
        bool media;
    } expected[] = {{"1", "0", false}, {"2", "0", false}, {"3", "0", true}, {"1", "0", false}, {nullptr, nullptr, true}};
    CheckLogAppender::ErrList& list = checkList()->getErrList();
    ASSERT_EQ(list.size(), 5u);
    for (size_t i = 0; i < list.size(); ++i) {
        Properties& record = *list[i];
        if (expected[i].no == nullptr) {
            EXPECT_FALSE(record.isExistPropety("NO")) << "report " << i;
            EXPECT_FALSE(record.isExistPropety("済")) << "report " << i;
        } else {
            EXPECT_EQ(record.getProperty("NO").toString(), expected[i].no) << "report " << i;
            EXPECT_EQ(record.getProperty("済").toString(), expected[i].done) << "report " << i;
        }
        EXPECT_EQ(record.isExistPropety("メディア番号"), expected[i].media) << "report " << i;
    }
    EXPECT_FALSE(logging->getCategory(LoggingManager::CHECK_LOG)->getAppender() == checkList());

    dmLogging->reset();
    EXPECT_TRUE(checkList()->getErrList().empty());
    // a new work area starts again at 1
    ASSERT_TRUE(workArea->initWorkArea(new Properties()));
    report("1");
    EXPECT_EQ(checkList()->getErrList().front()->getProperty("NO").toString(), "1");
}

TEST_F(TholmDmLogging, WithoutTheDmWorkAreaAReportThrowsAndIsNotKept) {
    drop(workArea);
    workArea = nullptr;
    EXPECT_THROW(report("2"), BrumeException);
    EXPECT_TRUE(checkList()->getErrList().empty());
    // a report that needs no number is kept all the same
    report("9");
    EXPECT_EQ(checkList()->getErrList().size(), 1u);
}

TEST_F(TholmDmLogging, BothLoggingManagersWriteTheOneSystemLog) {
    dmLogging->logging(std::string("Dm line"));
    logging->logging(std::string("framework line"));
    EXPECT_EQ(logLinesWith("Logging Started").size(), 2u);
    EXPECT_EQ(logLinesWith("Dm line").size(), 1u);
    EXPECT_EQ(logLinesWith("framework line").size(), 1u);
    EXPECT_FALSE(rz::pathExists(CoreMain::getDefaultMasterPath(product) + "/Roroz1.log"));

    drop(dmLogging);
    dmLogging = nullptr;
    logging->logging(std::string("after Dm end"));
    EXPECT_EQ(logLinesWith("Logging End").size(), 1u);
    EXPECT_EQ(logLinesWith("after Dm end").size(), 1u) << "the framework's log stays open";
}

}  // namespace
