// The check report record that every finding becomes, operation by operation, with and without
// an object and a medium role; and its system-log line when the check list cannot keep it.
#include "CaptureAppender.h"
#include "MiniGuideline.h"

#include <moldo/CheckErrReporterImpl.h>

#include <garnox/CheckLogAppender.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozMedia.h>

#include <map>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

typedef std::map<std::string, std::string> Record;

class MoldoCheckErrReporter : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The check list's place is taken by a capture that keeps what the reporter handed over.
        logging->removeCategory(LoggingManager::CHECK_LOG);
        logging->setAppender(LoggingManager::CHECK_LOG, new CaptureAppender(reports, true));
        plain = objects->create(ROROZ_TYPE{product, kDataFile, 1}, 12);
        plain->setName("DATA0001.CSV");
        onMedium = objects->create(ROROZ_TYPE{product, kIndexFile, 16}, 7);
        onMedium->setName("INDEX_T.XML");
        static_cast<RorozMedia&>(onMedium->getRole(16)).setMediaNum(2);
    }

    std::vector<CapturedEvent> reports;
    IRoroz* plain = nullptr;
    IRoroz* onMedium = nullptr;
};

}  // namespace

TEST_F(MoldoCheckErrReporter, EachOperationMakesItsRecord) {
    enum Operation { FILE_COMPOSITION, XML_COMPOSITION, FILE_CONTENTS, XML_CONTENTS };
    struct Case {
        const char* name;
        Operation operation;
        IRoroz* object;
        int checkType;
        Record keys;  // besides "CheckType"
    };
    const Record file{{"ファイル名", "DATA0001.CSV"}, {"ObjectID", "12"}};
    const Record medium{{"ファイル名", "INDEX_T.XML"}, {"ObjectID", "7"}, {"メディア番号", "2"}};
    auto with = [](Record keys, const Record& more) {
        keys.insert(more.begin(), more.end());
        return keys;
    };
    const Record texts{{"評価", Evaluation::Error}, {"メッセージ", "文言"}};
    const Record item{{"項目名", "件名"}, {"要素内容", "値"}};
    const Case cases[] = {
        {"file composition, no object", FILE_COMPOSITION, nullptr, 0, texts},
        {"file composition, medium role unused", FILE_COMPOSITION, onMedium, 0,
         with(texts, {{"ファイル名", "INDEX_T.XML"}, {"ObjectID", "7"}})},
        {"XML composition", XML_COMPOSITION, plain, 1, with(texts, file)},
        {"XML composition on a medium", XML_COMPOSITION, onMedium, 1, with(texts, medium)},
        {"file contents", FILE_CONTENTS, onMedium, 3, with(texts, medium)},
        {"file contents, no object", FILE_CONTENTS, nullptr, 3, texts},
        {"XML contents, no object", XML_CONTENTS, nullptr, 2, with(texts, item)},
        {"XML contents", XML_CONTENTS, plain, 2, with(with(texts, item), file)},
        {"XML contents on a medium", XML_CONTENTS, onMedium, 2, with(with(texts, item), medium)},
    };
    CheckErrReporterImpl reporter;
    for (const Case& c : cases) {
        reports.clear();
        bool done = false;
        switch (c.operation) {
            case FILE_COMPOSITION: done = reporter.createReport_FileComposition(c.object, Evaluation::Error, "文言"); break;
            case XML_COMPOSITION: done = reporter.createReport_XMLComposition(c.object, Evaluation::Error, "文言"); break;
            case FILE_CONTENTS: done = reporter.createReport_FileContents(c.object, Evaluation::Error, "文言"); break;
            case XML_CONTENTS: done = reporter.createReport_XMLContents(c.object, Evaluation::Error, "件名", "値", "文言"); break;
        }
        EXPECT_TRUE(done) << c.name;
        ASSERT_EQ(reports.size(), 1u) << c.name;
        const CapturedEvent& report = reports.front();
        EXPECT_EQ(report.message, "データチェック結果") << c.name;
        EXPECT_EQ(report.priority, PRIORITY_ERROR) << c.name;
        Record keys = report.record;
        ASSERT_EQ(keys.count("CheckType"), 1u) << c.name;
        EXPECT_EQ(std::stoi(keys["CheckType"]), c.checkType) << c.name;
        keys.erase("CheckType");
        EXPECT_EQ(keys, c.keys) << c.name;
    }
    // Equal findings are two records.
    reports.clear();
    reporter.createReport_XMLContents(plain, Evaluation::Warning, "件名", "", "");
    reporter.createReport_XMLContents(plain, Evaluation::Warning, "件名", "", "");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].record["要素内容"], "");
    EXPECT_EQ(reports[1].record["評価"], Evaluation::Warning);
}

TEST_F(MoldoCheckErrReporter, TheSystemLineIsWrittenEvenWhenTheCheckListDropsTheRecord) {
    // The real check list, without a work area to number its records.
    logging->removeCategory(LoggingManager::CHECK_LOG);
    auto* list = new CheckLogAppender(LoggingManager::CHECK_LOG);
    logging->setAppender(LoggingManager::CHECK_LOG, list);
    CheckErrReporterImpl reporter;
    EXPECT_TRUE(reporter.createReport_FileContents(plain, Evaluation::Error, "壊れています"));
    EXPECT_TRUE(list->copyErrList().empty());
    const std::vector<std::string> lines = logLinesWith("データチェック結果");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[メッセージ]壊れています"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("[ObjectID]12"), std::string::npos) << lines[0];

    // Without a logging manager nothing is written and nothing leaks.
    CoreMain::getInstance()->appendManager(logging->getType(), nullptr);
    EXPECT_FALSE(reporter.createReport_XMLComposition(plain, Evaluation::Error, "記録されない"));
    CoreMain::getInstance()->appendManager(logging->getType(), logging);
    EXPECT_TRUE(logLinesWith("記録されない").empty());
}
