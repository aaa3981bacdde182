#include "CheckerFixture.h"

#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/IMaster.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/RorozNumbers.h>

namespace moldo_test {

std::string messageOf(const std::string& category, const std::string& number,
                      const std::vector<CheckMessage::Value>& values) {
    const std::string text = CheckMessage::find(category, number).text;
    switch (values.size()) {
        case 0: return text;
        case 1: return CheckMessage::format(text, {values[0]});
        case 2: return CheckMessage::format(text, {values[0], values[1]});
        default: return CheckMessage::format(text, {values[0], values[1], values[2]});
    }
}

void CheckerFixture::SetUp() {
    EngineFixture::SetUp();
    CheckMessage::clearCache();
    work = setUpWorkArea();
    logging->removeCategory(LoggingManager::CHECK_LOG);
    logging->setAppender(LoggingManager::CHECK_LOG, new CaptureAppender(reports, true));
    SPEC_INFO info = specInfo(kIndexControl);
    indexRule = dynamic_cast<RuleImpl*>(rules->loadRule(kSpecClass, &info));
    ASSERT_NE(indexRule, nullptr);
    builder = std::make_unique<RecordBuilder>(product, *objects, *hierarchy);
}

void CheckerFixture::TearDown() {
    builder.reset();
    EngineFixture::TearDown();
}

void CheckerFixture::useUnreadableMessageMaster() {
    const std::string path = rz::join(masterFolder, "CONF/EMPTY.XML");
    rz::test::writeFile(path, "<?xml version=\"1.0\"?><ErrMsgMaster><items/></ErrMsgMaster>");
    auto* empty = new IMaster(MASTER_TYPE{product, MASTER_CHECK_MESSAGE});
    ASSERT_TRUE(empty->load(path, true));
    commonMasters->setMasterType(7, empty);
}

IRoroz* CheckerFixture::dataRecord(const std::string& elements) {
    return builder->makeRecord(kDataRecord, "<データ情報>" + elements + "</データ情報>", 0, 2);
}

std::vector<Finding> CheckerFixture::takeFindings() {
    std::vector<Finding> findings;
    for (CapturedEvent& event : reports) {
        if (event.record["CheckType"] != "2") continue;
        findings.push_back(Finding{event.record["項目名"], event.record["要素内容"], event.record["評価"],
                                   event.record["メッセージ"]});
    }
    reports.clear();
    return findings;
}

std::vector<CapturedEvent> CheckerFixture::takeReports() {
    std::vector<CapturedEvent> taken;
    taken.swap(reports);
    return taken;
}

}  // namespace moldo_test
