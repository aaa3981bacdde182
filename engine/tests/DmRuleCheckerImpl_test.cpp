// The ordering documents' check driver (role 19): the order in which it builds and runs the
// checkers of a check master, the ids for which it builds none, a second run that reports each
// finding once, and the rule without a check master or with one that cannot be read.
#include "DmCheckerFixture.h"

#include <moldo/DmCommonXmlDataChecker.h>
#include <moldo/DmRuleCheckerImpl.h>
#include <moldo/RuleImpl.h>

#include <axiomet/CheckErrReporter.h>
#include <axiomet/IDataLastChecker.h>
#include <brume/IMaster.h>
#include <garnox/CheckerParam.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/OperatorRole.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <tholm/DmRorozXmlData.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// Reports "検査 <id>" once per run, as a file-contents finding.
template <class Base>
class RecordingChecker : public Base {
public:
    RecordingChecker(IRule* rule, uint32_t id) : Base(rule, new DmCheckErrReporterImpl), m_id(id) {}
    bool check(IRoroz* object) const override {
        this->m_pReporter->createReport_FileContents(object, Evaluation::Error, "検査 " + std::to_string(m_id));
        return true;
    }

private:
    uint32_t m_id;
};

class RecordingLastChecker : public RecordingChecker<IDataLastChecker> {
public:
    using RecordingChecker<IDataLastChecker>::RecordingChecker;
    bool action() const override { return check(m_targetList.empty() ? nullptr : m_targetList.front()); }
};

// The driver with recording checkers in place of the ids of its table, noting what it was asked.
class RecordingDriver : public DmRuleCheckerImpl {
public:
    using DmRuleCheckerImpl::DmRuleCheckerImpl;
    using DmRuleCheckerImpl::isCheckTarget;
    using DmRuleCheckerImpl::isSchemaExist;

    std::vector<uint32_t> askedCommon;
    std::vector<uint32_t> askedLast;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override {
        askedCommon.push_back(checkID);
        static const std::set<uint32_t> table{3, 4, 5, 6, 7, 8, 9, 12, 101, 102};
        if (table.count(checkID) == 0) return DmRuleCheckerImpl::createCommonDataChecker(checkID);
        return new RecordingChecker<IDataChecker>(getIRule(), checkID);
    }
    IDataLastChecker* createLastChecker(uint32_t checkID) override {
        askedLast.push_back(checkID);
        if (checkID != 11) return DmRuleCheckerImpl::createLastChecker(checkID);
        return new RecordingLastChecker(getIRule(), checkID);
    }
};

// The driver's own table, open to the tests.
struct Factory : DmRuleCheckerImpl {
    using DmRuleCheckerImpl::DmRuleCheckerImpl;
    using DmRuleCheckerImpl::createCommonDataChecker;
    using DmRuleCheckerImpl::createCommonStandardCheker;
    using DmRuleCheckerImpl::createLastChecker;
};

class MoldoDmRuleChecker : public DmCheckerFixture {
protected:
    void SetUp() override {
        DmCheckerFixture::SetUp();
        if (HasFatalFailure()) return;
        // The ordering documents' check master of the test: ids 0, 11, 7, 3 in that order, and
        // ids that have no checker here.
        auto* checks = new IMaster(MASTER_TYPE{product, MASTER_DATACHECK});
        ASSERT_TRUE(checks->load(rz::join(masterFolder, "MINI/DM/CHECK_D.XML"), true));
        indexRule->setMaster(MASTER_DATACHECK, checks);
        // A data file whose name is missing, found by the standard checker.
        file = dmFile(kDataFile, rz::join(image, "DATA/DATAX001.TXT"));
        ASSERT_NE(file, nullptr);
        auto& data = dynamic_cast<DmRorozXmlData&>(file->getRole(ROLE_XMLDATA));
        data.setData("データ名称", "");
        data.setData("データファイル名", "DATAX001.TXT");
    }

    // The messages of the findings, in report order.
    std::vector<std::string> messages() {
        std::vector<std::string> found;
        for (CapturedEvent& event : takeReports()) found.push_back(event.record["メッセージ"]);
        return found;
    }

    IRoroz* file = nullptr;
};

}  // namespace

TEST_F(MoldoDmRuleChecker, RunsTheStandardCheckerFirstThenTheIdsInAscendingOrderEachOnce) {
    // What the standard checker finds on its own.
    std::vector<Finding> standard;
    runDmChecker<DmCommonXmlDataChecker>(file, {{}}, standard);
    ASSERT_FALSE(standard.empty());
    std::vector<std::string> expected;
    for (const Finding& finding : standard) expected.push_back(finding.message);
    for (const char* recorded : {"検査 3", "検査 7", "検査 11"}) expected.push_back(recorded);

    RecordingDriver driver(indexRule);
    driver.setIRoroz(file);
    ASSERT_TRUE(driver.action());
    EXPECT_EQ(messages(), expected);
    // Every id but 0 is asked for a checker in ascending order; ids without one but 3 and 7 are
    // asked for a last checker, except the disk-last id 1500.
    EXPECT_EQ(driver.askedCommon, (std::vector<uint32_t>{1, 2, 3, 7, 11, 13, 14, 106, 107, 108, 1500}));
    EXPECT_EQ(driver.askedLast, (std::vector<uint32_t>{1, 2, 11, 13, 14, 106, 107, 108}));

    // A second run reports each finding once more, not twice.
    ASSERT_TRUE(driver.action());
    EXPECT_EQ(messages(), expected);
    // Running what is queued again needs no new checkers.
    ASSERT_TRUE(driver.action(file));
    EXPECT_EQ(messages(), expected);
}

TEST_F(MoldoDmRuleChecker, RunsItsOwnCheckersInOrderOnOneObjectEachFindingOnce) {
    // A data file with a missing name (standard), a kind out of range (7) and an extension that
    // its kind does not allow (11); its file name breaks the naming rule of 3.
    dynamic_cast<DmRorozXmlData&>(file->getRole(ROLE_XMLDATA)).setData("データ区分", "150");
    // What each checker of the master's ids finds on its own, in the driver's order.
    Factory factory(indexRule);
    std::vector<std::string> expected;
    auto alone = [&](IDataChecker* made, uint32_t id) {
        std::unique_ptr<IDataChecker> checker(made);
        if (!checker) return;
        auto* checks = new IMaster(MASTER_TYPE{product, MASTER_DATACHECK});
        ASSERT_TRUE(checks->load(rz::join(masterFolder, "MINI/DM/CHECK_D.XML"), true));
        std::unique_ptr<IMaster> held(checks);
        DataCheckMasterOperator master(checks);
        ASSERT_TRUE(master.initData());
        auto* param = new CheckerParam;
        master.getCheckParam(param, id);
        checker->setParam(param);
        if (auto* last = dynamic_cast<IDataLastChecker*>(checker.get())) last->appentTarget(file);
        checker->check(file);
        for (const std::string& message : messages()) expected.push_back(message);
    };
    alone(factory.createCommonStandardCheker(), 0);
    alone(factory.createCommonDataChecker(3), 3);
    alone(factory.createCommonDataChecker(7), 7);
    alone(factory.createLastChecker(11), 11);
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(expected[expected.size() - 3], messageOf("命名チェック", "4"));
    EXPECT_EQ(expected[expected.size() - 2], messageOf("数値範囲チェック", "1", {"100"}));
    EXPECT_EQ(expected.back(), messageOf("整合チェック", "1", {"DATA", "TXT"}));

    std::unique_ptr<IRuleOperator> made(indexRule->getOperator(OPERATOR_DM_RULE_CHECKER));
    auto& driver = dynamic_cast<DmRuleCheckerImpl&>(*made);
    driver.setIRoroz(file);
    ASSERT_TRUE(driver.action());
    EXPECT_EQ(messages(), expected);
    ASSERT_TRUE(driver.action());
    EXPECT_EQ(messages(), expected);
}

TEST_F(MoldoDmRuleChecker, IdsWithoutAnOrderingDocumentsCheckerGiveNoFinding) {
    // Only the standard checker and the table's checkers report; 1, 2, 13, 14, 106-108 and
    // 1500 give nothing, and no unknown-checker line is logged.
    std::vector<Finding> standard;
    runDmChecker<DmCommonXmlDataChecker>(file, {{}}, standard);
    std::unique_ptr<IRuleOperator> made(indexRule->getOperator(OPERATOR_DM_RULE_CHECKER));
    auto* driver = dynamic_cast<DmRuleCheckerImpl*>(made.get());
    ASSERT_NE(driver, nullptr);
    driver->setIRoroz(file);
    ASSERT_TRUE(driver->action());
    for (const std::string& message : messages()) {
        EXPECT_EQ(message.find("検査 "), std::string::npos) << message;
    }
    EXPECT_TRUE(logLinesWith("不明なデータチェッカー").empty());
    // The drafting-standard check has no checker in this class.
    EXPECT_FALSE(driver->actionCad());
}

TEST_F(MoldoDmRuleChecker, WithoutACheckMasterWarnsOnceAndSucceeds) {
    indexRule->setMaster(MASTER_DATACHECK, nullptr);
    RecordingDriver driver(indexRule);
    driver.setIRoroz(file);
    EXPECT_TRUE(driver.action());
    EXPECT_TRUE(takeReports().empty());
    EXPECT_TRUE(driver.askedCommon.empty());
    EXPECT_EQ(logLinesWith("チェックマスタが存在しません。"),
              (std::vector<std::string>{"警告,チェックマスタが存在しません。[KEY]MINI-T01_INDEX_T.XML_1"}));
    EXPECT_TRUE(driver.actionCad());
    EXPECT_EQ(logLinesWith("チェックマスタが存在しません。").size(), 2u);
}

TEST_F(MoldoDmRuleChecker, AnUnreadableCheckMasterFailsTheRun) {
    // A master that was never loaded has no records to read.
    indexRule->setMaster(MASTER_DATACHECK, new IMaster(MASTER_TYPE{product, MASTER_DATACHECK}));
    RecordingDriver driver(indexRule);
    driver.setIRoroz(file);
    EXPECT_FALSE(driver.action());
    EXPECT_FALSE(driver.actionCad());
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(MoldoDmRuleChecker, TargetsAndSchemaParts) {
    RecordingDriver driver(indexRule);
    EXPECT_TRUE(driver.isCheckTarget(5, {}));
    EXPECT_TRUE(driver.isCheckTarget(5, {"3", "05"}));
    EXPECT_FALSE(driver.isCheckTarget(5, {"3", "x"}));
    // INDEX_T.XML names its DTD (under the medium folder) and its management file.
    EXPECT_TRUE(driver.isSchemaExist());
    EXPECT_TRUE(logLinesWith("変数に値がありません。").empty());
    // A DTD without a parent kind.
    const std::string path = rz::join(work, "STRUCT_D.XML");
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><StructMaster>"
                              "<example><roroz_object><rorozID/><typename/><roletype/><parentID/><regulation/></roroz_object></example>"
                              "<roroz_object><rorozID>1202</rorozID><typename>INDEX_T.XML</typename><roletype>37</roletype>"
                              "<parentID>0</parentID><regulation>INDEX_T.XML</regulation></roroz_object>"
                              "<roroz_object><rorozID>1206</rorozID><typename>INDEX_T.DTD</typename><roletype>9</roletype>"
                              "<parentID>0</parentID><regulation>INDEX_T.DTD</regulation></roroz_object></StructMaster>");
    auto* structure = new IMaster(MASTER_TYPE{product, MASTER_STRUCT});
    ASSERT_TRUE(structure->load(path, true));
    indexRule->setMaster(MASTER_STRUCT, structure);
    EXPECT_FALSE(driver.isSchemaExist());
    EXPECT_EQ(logLinesWith("変数に値がありません。").size(), 1u);
}

TEST_F(MoldoDmRuleChecker, EveryRecordCheckerOfTheTableThroughTheDriver) {
    // A check master with one row for each of the ids 3, 4, 9, 12, 101 and 102: each checker
    // finds one thing on the data file, in ascending order of id after the standard checker.
    auto* checks = new IMaster(MASTER_TYPE{product, MASTER_DATACHECK});
    ASSERT_TRUE(checks->load(rz::join(masterFolder, "MINI/DM/CHECK_DR.XML"), true));
    indexRule->setMaster(MASTER_DATACHECK, checks);
    auto& data = dynamic_cast<DmRorozXmlData&>(file->getRole(ROLE_XMLDATA));
    data.setData("データ名称", "ab");
    data.setData("データ区分", "1396000");
    data.setData("図面ファイル名", "d0PL001Z.P21");
    std::vector<Finding> standard;
    runDmChecker<DmCommonXmlDataChecker>(file, {{}}, standard);
    std::vector<std::string> expected;
    for (const Finding& finding : standard) expected.push_back(finding.message);
    expected.push_back(messageOf("命名チェック", "4"));
    expected.push_back(messageOf("書式チェック", "12"));
    expected.push_back("場所情報のデータが未記入です。");
    expected.push_back(messageOf("緯度経度チェック", "2"));
    expected.push_back(messageOf("CAD場所情報チェック", "1"));
    expected.push_back(messageOf("CAD図面チェック", "1"));

    std::unique_ptr<IRuleOperator> made(indexRule->getOperator(OPERATOR_DM_RULE_CHECKER));
    auto* driver = dynamic_cast<DmRuleCheckerImpl*>(made.get());
    ASSERT_NE(driver, nullptr);
    driver->setIRoroz(file);
    ASSERT_TRUE(driver->action());
    EXPECT_EQ(messages(), expected);
}
