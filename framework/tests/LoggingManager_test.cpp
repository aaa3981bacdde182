#include "LogFixture.h"

#include <garnox/Appender.h>
#include <garnox/Category.h>
#include <garnox/Evaluation.h>
#include <garnox/LoggingEvent.h>
#include <garnox/Priority.h>

#include <climits>
#include <stdexcept>

using garnox_test::LogFixture;

class GarnoxLogging : public LogFixture {};

namespace {

// Counts what the category does with it.
class CountingAppender : public Appender {
public:
    struct Counts {
        int opens = 0, reopens = 0, closes = 0, appends = 0, deleted = 0;
    };
    CountingAppender(const std::string& name, Counts& counts) : Appender(name), m_counts(counts) {}
    ~CountingAppender() override { ++m_counts.deleted; }
    void open() override { ++m_counts.opens; }
    void reopen() override { ++m_counts.reopens; }
    void close() override { ++m_counts.closes; }

protected:
    void append(LoggingEvent*) override { ++m_counts.appends; }

private:
    Counts& m_counts;
};

}  // namespace

TEST(GarnoxPriority, NameIsChosenByValuePlusOneOverHundred) {
    const struct {
        int value;
        const char* name;
    } cases[] = {
        {-1, "重大"},     {0, "重大"},     {98, "重大"},     {99, "警戒"},         {300, Evaluation::Error},
        {398, Evaluation::Error},  {399, "警告"},   {601, Evaluation::Info},    {607, Evaluation::Info},        {700, "デバッグ"},
        {800, "その他"},  {899, "その他"}, {900, "その他"},  {1000, "その他"},     {-101, "その他"},
        {-200, "その他"}, {INT_MAX, "その他"}, {INT_MIN, "その他"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Priority::getPriorityName(c.value), std::string(c.name)) << "priority " << c.value;
    }
}

TEST(GarnoxPriority, ValueOfNamesNumbersAndUnknownText) {
    const struct {
        const char* name;
        int value;
    } cases[] = {{"警告", 400}, {"重大", 0}, {"不明", 900}, {"EMERG", 0}, {"250", 250}, {"", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Priority::getPriorityValue(c.name), c.value) << c.name;
    }
    for (const char* bad : {"abc", "12x", "emerg"}) {
        try {
            Priority::getPriorityValue(bad);
            ADD_FAILURE() << "no exception for " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "不明なプライオリティ: '" + std::string(bad) + "'");
        }
    }
}

TEST(GarnoxTimeStamp, SixtyFourBitTimesAndTheLineFormat) {
    // 2040-06-29 12:00 UTC lies beyond the 32-bit range of seconds.
    const TimeStamp late(int64_t(2208988800) + 180 * 86400 + 12 * 3600);
    EXPECT_EQ(late.toString().substr(0, 8), "2040/06/");
    const std::string now = TimeStamp().toString();
    ASSERT_EQ(now.size(), 19u) << now;
    for (size_t i = 0; i < now.size(); ++i) {
        const char expected = i == 4 || i == 7 ? '/' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '9';
        if (expected == '9') {
            EXPECT_TRUE(now[i] >= '0' && now[i] <= '9') << now;
        } else {
            EXPECT_EQ(now[i], expected) << now;
        }
    }
    EXPECT_LE(TimeStamp::getStartTime().getSeconds(), TimeStamp().getSeconds());
}

TEST_F(GarnoxLogging, CategoriesAndAppendersFollowTheManagersRules) {
    LoggingManager* manager = startLogging();

    manager->logging(static_cast<LoggingEvent*>(nullptr));

    CountingAppender::Counts counts;
    LoggingEvent early("late", "nowhere", 600, nullptr);
    manager->logging(&early);  // makes the category "late" without appenders
    Category* late = manager->getCategory("late");
    EXPECT_EQ(late->getAppender(), nullptr);
    EXPECT_EQ(manager->getCategory("late"), late);

    manager->setAppender("fresh", nullptr);
    auto* appender = new CountingAppender("counter", counts);
    manager->setAppender("late", appender);
    late->addAppender(appender);  // already there: opened once only
    EXPECT_EQ(counts.opens, 1);
    EXPECT_EQ(late->getAppender("counter"), appender);
    EXPECT_EQ(late->getAppender("other"), nullptr);

    LoggingEvent event("late", "now", 600, nullptr);
    manager->logging(&event);
    EXPECT_EQ(counts.appends, 1);

    manager->reset();
    EXPECT_EQ(counts.reopens, 1);

    EXPECT_TRUE(manager->removeCategory("missing"));
    EXPECT_TRUE(manager->removeCategory("late"));
    EXPECT_EQ(counts.closes, 1);
    EXPECT_EQ(counts.deleted, 1);

    // the standard categories are there, "imageread" without appenders
    EXPECT_NE(manager->getCategory(LoggingManager::SYSTEM_LOG)->getAppender("system"), nullptr);
    EXPECT_NE(manager->getCategory(LoggingManager::CHECK_LOG)->getAppender("check"), nullptr);
    EXPECT_EQ(manager->getCategory(LoggingManager::IMAGEREAD_LOG)->getAppender(), nullptr);
    EXPECT_TRUE(manager->serialize());
    EXPECT_TRUE(manager->deserialize());
}

TEST_F(GarnoxLogging, GarnoxExceptionLogsItselfOnceAndCopiesDoNot) {
    startLogging();
    {
        GarnoxException original("壊れた");
        GarnoxException copy(original);
        GarnoxException assigned;
        assigned = original;
        EXPECT_STREQ(copy.what(), original.what());
        EXPECT_STREQ(assigned.what(), original.what());
    }
    stopLogging();
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(afterTime(lines[1]), "エラー,壊れた");
    EXPECT_EQ(afterTime(lines[2]), "エラー,Garnox.dll内で例外が発生しました。");
}
