// The ordering documents' check report: the record of each operation in the Dm check log (not
// the delivered data's), with and without an object and a medium role; and a record that no log
// can keep, freed once, the operation answering false.
#include "DmCheckerFixture.h"

#include <moldo/DmCheckErrReporterImpl.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <tholm/DmCheckLogAppender.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <map>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

typedef std::map<std::string, std::string> Record;

class MoldoDmCheckErrReporter : public DmCheckerFixture {
protected:
    void SetUp() override {
        DmCheckerFixture::SetUp();
        if (HasFatalFailure()) return;
        // The delivered data's check log sees nothing of these reports.
        logging->removeCategory(LoggingManager::CHECK_LOG);
        logging->setAppender(LoggingManager::CHECK_LOG, new CaptureAppender(delivered, true));
        plain = dmFile(kDataFile, rz::join(image, "DATA/DATA0001.CSV"));
        onMedium = dmObject(kIndexFile, {}, 0, "INDEX_T.XML");
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(onMedium, nullptr);
        setMedium(onMedium, 2);
    }

    Record expected(IRoroz* object, bool medium) const {
        Record keys{{"評価", Evaluation::Error}, {"メッセージ", "文言"}};
        if (object == nullptr) return keys;
        keys["ファイル名"] = object->getName();
        keys["ObjectID"] = std::to_string(object->getID());
        if (medium) keys["メディア番号"] = "2";
        return keys;
    }

    std::vector<CapturedEvent> delivered;
    IRoroz* plain = nullptr;
    IRoroz* onMedium = nullptr;
};

}  // namespace

TEST_F(MoldoDmCheckErrReporter, EachOperationMakesItsRecordInTheDmCheckLog) {
    enum Operation { FILE_COMPOSITION, XML_COMPOSITION, FILE_CONTENTS, XML_CONTENTS };
    struct Case {
        const char* name;
        Operation operation;
        IRoroz* object;
        const char* checkType;
        bool medium;  // "メディア番号" expected
    };
    const Case cases[] = {
        {"file composition, no object", FILE_COMPOSITION, nullptr, "0", false},
        {"file composition leaves the medium out", FILE_COMPOSITION, onMedium, "0", false},
        {"XML composition", XML_COMPOSITION, plain, "1", false},
        {"XML composition on a medium", XML_COMPOSITION, onMedium, "1", true},
        {"file contents, no object", FILE_CONTENTS, nullptr, "3", false},
        {"file contents on a medium", FILE_CONTENTS, onMedium, "3", true},
        {"XML contents, no object", XML_CONTENTS, nullptr, "2", false},
        {"XML contents", XML_CONTENTS, plain, "2", false},
        {"XML contents on a medium", XML_CONTENTS, onMedium, "2", true},
    };
    DmCheckErrReporterImpl reporter;
    for (const Case& c : cases) {
        bool done = false;
        switch (c.operation) {
            case FILE_COMPOSITION: done = reporter.createReport_FileComposition(c.object, Evaluation::Error, "文言"); break;
            case XML_COMPOSITION: done = reporter.createReport_XMLComposition(c.object, Evaluation::Error, "文言"); break;
            case FILE_CONTENTS: done = reporter.createReport_FileContents(c.object, Evaluation::Error, "文言"); break;
            case XML_CONTENTS: done = reporter.createReport_XMLContents(c.object, Evaluation::Error, "件名", "", "文言"); break;
        }
        EXPECT_TRUE(done) << c.name;
        const std::vector<CapturedEvent> taken = takeReports();
        ASSERT_EQ(taken.size(), 1u) << c.name;
        EXPECT_EQ(taken[0].category, DmLoggingManager::CHECK_LOG) << c.name;
        EXPECT_EQ(taken[0].message, "データチェック結果") << c.name;
        EXPECT_EQ(taken[0].priority, PRIORITY_ERROR) << c.name;
        Record keys = taken[0].record;
        EXPECT_EQ(keys["CheckType"], c.checkType) << c.name;
        keys.erase("CheckType");
        Record want = expected(c.object, c.medium);
        if (c.operation == XML_CONTENTS) {
            want["項目名"] = "件名";
            want["要素内容"] = "";
        }
        EXPECT_EQ(keys, want) << c.name;
    }
    EXPECT_TRUE(delivered.empty());
}

TEST_F(MoldoDmCheckErrReporter, ARecordNoLogCanKeepIsFreedAndAnsweredFalse) {
    DmCheckErrReporterImpl reporter;
    // The real Dm check list, without a Dm work area to number its records in.
    dmLogging->removeCategory(DmLoggingManager::CHECK_LOG);
    dmLogging->setAppender(DmLoggingManager::CHECK_LOG, new DmCheckLogAppender(DmLoggingManager::CHECK_LOG));
    ASSERT_TRUE(dmWorkArea->initWorkArea(nullptr));
    EXPECT_FALSE(reporter.createReport_XMLContents(plain, Evaluation::Error, "件名", "値", "番号なし"));

    // Without the Dm logging manager nothing reaches a log.
    CoreMain::getInstance()->appendManager(dmLogging->getType(), nullptr);
    EXPECT_FALSE(reporter.createReport_FileComposition(plain, Evaluation::Error, "記録されない"));
    CoreMain::getInstance()->appendManager(dmLogging->getType(), dmLogging);
    EXPECT_TRUE(logLinesWith("記録されない").empty());
    EXPECT_TRUE(delivered.empty());
}
