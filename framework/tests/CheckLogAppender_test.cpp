#include "LogFixture.h"

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/LoggingEvent.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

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

    void reportRecord(const Properties& values) {
        LoggingEvent event(LoggingManager::CHECK_LOG, "msg", 400, new Properties(values));
        logging->logging(&event);
    }
};

typedef std::vector<std::pair<std::string, std::string>> Entries;

Entries entriesOf(Properties record) {
    Entries entries;
    for (auto it = record.begin(); it != record.end(); ++it) entries.emplace_back(it->first, it->second.toString());
    return entries;
}

Properties recordOf(const Entries& entries) {
    Properties record;
    for (const auto& entry : entries) record.setProperty(entry.first, MasterItem(entry.second));
    return record;
}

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

// Every kept report comes back with exactly the keys and values the numbering gave it, whether it
// is read as a copy or through the list itself, before and after the list was handed out.
TEST_F(GarnoxCheckLog, KeptReportsComeBackWithTheirKeysAndValuesInOrder) {
    addWorkArea();
    startLogging();
    const std::string withNul("a\0b", 3);
    const struct {
        const char* name;
        Entries in;
        Entries kept;
    } cases[] = {
        {"keys before and after the numbering ones",
         {{"ASCII", "x"}, {"CheckType", "2"}, {"ObjectID", "12"}, {"メッセージ", "必須項目です。"}, {"要素内容", "値"}},
         {{"ASCII", "x"}, {"CheckType", "2"}, {"NO", "1"}, {"ObjectID", "12"}, {"メッセージ", "必須項目です。"},
          {"済", "0"}, {"要素内容", "値"}}},
        {"numbering keys the record had are replaced",
         {{"CheckType", "2"}, {"NO", "99"}, {"済", "1"}},
         {{"CheckType", "2"}, {"NO", "2"}, {"済", "0"}}},
        {"medium 0 is dropped, another kept",
         {{"CheckType", "1"}, {"メディア番号", "00"}},
         {{"CheckType", "1"}, {"NO", "1"}, {"済", "0"}}},
        {"medium kept", {{"CheckType", "1"}, {"メディア番号", "2"}},
         {{"CheckType", "1"}, {"NO", "2"}, {"メディア番号", "2"}, {"済", "0"}}},
        {"unnumbered record as it came", {{"CheckType", "7"}, {"メディア番号", "0"}, {"NO", "5"}},
         {{"CheckType", "7"}, {"NO", "5"}, {"メディア番号", "0"}}},
        {"long, empty and binary values",
         {{"CheckType", "3"}, {"a", std::string(300, 'v')}, {"b", std::string()}, {"c", withNul},
          {std::string(200, 'k'), std::string(70000, 'w')}},
         {{"CheckType", "3"}, {"NO", "1"}, {"a", std::string(300, 'v')}, {"b", std::string()}, {"c", withNul},
          {std::string(200, 'k'), std::string(70000, 'w')}, {"済", "0"}}},
        {"no keys but its number", {{"CheckType", "0"}}, {{"CheckType", "0"}, {"NO", "1"}, {"済", "0"}}},
    };
    for (const auto& c : cases) reportRecord(recordOf(c.in));
    // more distinct keys than the list keeps once
    Entries manyKeys{{"CheckType", "9"}};
    for (int i = 0; i < 300; ++i) manyKeys.emplace_back("key" + std::to_string(1000 + i), std::to_string(i));
    reportRecord(recordOf(manyKeys));
    // many small ones fill more than one block
    for (int i = 0; i < 3000; ++i) report("0");

    const std::vector<Properties> copy = checkList()->copyErrList();
    ASSERT_EQ(copy.size(), 8u + 3000u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(entriesOf(copy[i]), cases[i].kept) << cases[i].name;
    EXPECT_EQ(entriesOf(copy[7]), manyKeys);
    EXPECT_EQ(entriesOf(copy.back()), (Entries{{"CheckType", "0"}, {"NO", "3001"}, {"済", "0"}}));

    CheckLogAppender::ErrList& list = checkList()->getErrList();
    ASSERT_EQ(list.size(), copy.size());
    for (size_t i = 0; i < list.size(); ++i) ASSERT_EQ(entriesOf(*list[i]), entriesOf(copy[i])) << "report " << i;
    // a value taken from the handed-out list stays where it is while more reports come in
    MasterItem& first = list[0]->getProperty("ObjectID");
    for (int i = 0; i < 100; ++i) report("2");
    EXPECT_EQ(first.toString(), "12");
    ASSERT_EQ(list.size(), copy.size() + 100);
    EXPECT_EQ(list.back()->getProperty("NO").toString(), "102");
    EXPECT_EQ(checkList()->copyErrList().size(), list.size());
}

// Loaded reports come first, the ones reported after them follow, in every view of the list.
TEST_F(GarnoxCheckLog, ReportsAfterAReplacedListFollowIt) {
    addWorkArea();
    startLogging();
    report("1");
    checkList()->replaceErrList({new Properties(recordOf({{"NO", "7"}})), new Properties(recordOf({{"NO", "8"}}))});
    report("1");
    report("7");
    const std::vector<Properties> copy = checkList()->copyErrList();
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(entriesOf(copy[0]), (Entries{{"NO", "7"}}));
    EXPECT_EQ(entriesOf(copy[1]), (Entries{{"NO", "8"}}));
    EXPECT_EQ(entriesOf(copy[2]), (Entries{{"CheckType", "1"}, {"NO", "2"}, {"済", "0"}}));
    EXPECT_EQ(entriesOf(copy[3]), (Entries{{"CheckType", "7"}}));
    CheckLogAppender::ErrList& list = checkList()->getErrList();
    ASSERT_EQ(list.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(entriesOf(*list[i]), entriesOf(copy[i])) << "report " << i;
    checkList()->replaceErrList({});
    EXPECT_TRUE(checkList()->copyErrList().empty());
}

// A counter is read as strtoul reads it, whatever the settings file left in it.
TEST_F(GarnoxCheckLog, CountersAreReadAsNumbersWhateverTheirText) {
    TestWorkArea* area = addWorkArea();
    startLogging();
    const struct {
        const char* counter;
        const char* next;
    } cases[] = {{"", "1"}, {"41", "42"}, {"0041", "42"}, {"12abc", "13"}, {" 7", "8"}, {"abc", "1"},
                 {"4294967296", "4294967297"}};
    for (const auto& c : cases) {
        area->settings.setProperty("XML構成", MasterItem(c.counter));
        report("1");
        EXPECT_EQ(area->settings.getProperty("XML構成").toString(), c.next) << "counter \"" << c.counter << "\"";
    }
}

// A large list is read a part at a time in the order a copy gives, whether its reports are
// packed, handed out as records, or both; a visitor that stops ends the reading there.
TEST_F(GarnoxCheckLog, APartAtATimeReadingGivesEveryReportOnceInOrder) {
    addWorkArea();
    startLogging();
    CheckLogAppender* list = checkList();
    ASSERT_NE(list, nullptr);
    const auto readInParts = [&](size_t partSize, std::vector<Entries>& read) {
        return list->visitErrList(
            [&](std::vector<Properties>& part) {
                EXPECT_LE(part.size(), partSize);
                for (Properties& record : part) read.push_back(entriesOf(record));
                return true;
            },
            partSize);
    };
    const auto copied = [&] {
        std::vector<Entries> all;
        for (const Properties& record : list->copyErrList()) all.push_back(entriesOf(record));
        return all;
    };
    // long values, so that the packed reports fill more than one block
    const std::string text(300, 'x');
    for (int i = 0; i < 3000; ++i) reportRecord(recordOf({{"CheckType", std::to_string(i % 4)}, {"値", text + std::to_string(i)}}));
    for (size_t partSize : {size_t(1), size_t(7), size_t(512), size_t(5000)}) {
        std::vector<Entries> read;
        EXPECT_TRUE(readInParts(partSize, read)) << partSize;
        EXPECT_EQ(read, copied()) << "packed, parts of " << partSize;
    }
    // handed out: the reports are records now, and later ones follow them
    ASSERT_EQ(list->getErrList().size(), 3000u);
    for (int i = 0; i < 10; ++i) report("1");
    std::vector<Entries> read;
    EXPECT_TRUE(readInParts(64, read));
    EXPECT_EQ(read.size(), 3010u);
    EXPECT_EQ(read, copied());

    size_t parts = 0;
    EXPECT_FALSE(list->visitErrList([&](std::vector<Properties>&) { return ++parts < 2; }, 100));
    EXPECT_EQ(parts, 2u);
}
