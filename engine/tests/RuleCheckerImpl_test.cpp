// The check driver: the mini guideline's medium checked record by record by the driver that the
// test pack's rule hands out; the work area's switches; the last and disk-last registers fed by
// the pack's own checkers; the "value|path" texts cut while the checkers run and put back on
// every way out; and the failures that stop a run.
#include "CheckerFixture.h"

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleCheckerImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <axiomet/IDataDiskLastChecker.h>
#include <axiomet/IDataLastChecker.h>
#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/module.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// The process-wide registers, as the reading operator sees them.
struct Registers : IRuleChecker {
    static LASTCHECKER_MAP* last() { return m_pLastCheckerList; }
};

int packCheckersAlive() {
    typedef int (*Counter)();
    HMODULE module = GetModuleHandle("MoldoTestPack.dll");
    auto counter = module ? reinterpret_cast<Counter>(reinterpret_cast<void*>(GetProcAddress(module, "packCheckersAlive"))) : nullptr;
    return counter ? counter() : -1;
}

// A checker that throws, in place of the fixed-value checker.
class ThrowingChecker : public IDataChecker {
public:
    explicit ThrowingChecker(IRule* rule) : IDataChecker(rule, new CheckErrReporterImpl) {}
    bool check(IRoroz*) const override { throw std::runtime_error("checker failed"); }
};

// The engine's driver with a look at the management file while its checkers run.
class WatchingDriver : public RuleCheckerImpl {
public:
    WatchingDriver(IRule* rule, XmlDOMDocument* document) : RuleCheckerImpl(rule), m_document(document) {}
    using RuleCheckerImpl::getFilePath;
    using RuleCheckerImpl::isCheckTarget;
    using RuleCheckerImpl::isDiskLastChecker;

    std::vector<std::string> seen;
    bool throwing = false;

protected:
    bool checkNormal(IRoroz* target) override {
        seen = texts(m_document);
        return RuleCheckerImpl::checkNormal(target);
    }
    IDataChecker* createCommonDataChecker(uint32_t checkID) override {
        if (throwing && checkID == 5) return new ThrowingChecker(getIRule());
        return RuleCheckerImpl::createCommonDataChecker(checkID);
    }

public:
    // The texts of every データファイル名 and データ名称 element, in document order.
    static std::vector<std::string> texts(XmlDOMDocument* document) {
        std::vector<std::string> out;
        if (document == nullptr) return out;
        for (const char* name : {"データファイル名", "データ名称"}) {
            const Xcs270XmlNodeList list = document->getDocument().getDocumentElement().getElementsByTagName(name);
            for (int i = 0; i < list.getLength(); ++i) {
                const Xcs270XmlNode first = list.item(i).getFirstChild();
                out.push_back(first.isNull() ? std::string() : first.getValue());
            }
        }
        return out;
    }

private:
    XmlDOMDocument* m_document;
};

class MoldoRuleChecker : public CheckerFixture {
protected:
    void TearDown() override {
        IRuleChecker::deleteList();
        IRuleChecker::deleteDiskLastCheckerList();
        CheckerFixture::TearDown();
    }

    void enable(std::initializer_list<unsigned int> ids) {
        for (unsigned int id : ids) workArea->getProperties().setProperty(formatString("CheckID:%u", id), MasterItem(std::string("1")));
    }

    // The fixture medium, or a copy with some texts replaced, read into objects.
    void readMedium(const std::vector<std::pair<std::string, std::string>>& replaced = {}) {
        const std::string folder = rz::test::makeTempDir("medium");
        writeMedium(folder);
        const std::string path = rz::join(folder, "INDEX_T.XML");
        std::string text = rz::test::readFile(path);
        for (const auto& pair : replaced) text = replaceAll(text, pair.first, pair.second);
        rz::test::writeFile(path, text);
        workArea->getProperties().setProperty("ImagePath", MasterItem(folder));
        ASSERT_TRUE(builder->readManagementFile(indexRule, path));
    }

    // The pack's driver run on the object.
    bool check(IRule* rule, IRoroz* object) {
        std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_RULE_CHECKER));
        auto* driver = dynamic_cast<RuleCheckerImpl*>(role.get());
        EXPECT_NE(driver, nullptr);
        if (driver == nullptr) return false;
        driver->setIRoroz(object);
        return driver->action();
    }

    std::string saved(const std::string& name) {
        const std::string path = rz::join(work, name);
        EXPECT_TRUE(builder->document()->save(path, false));
        return rz::test::readFile(path);
    }
};

typedef std::vector<std::string> Line;

Line lineOf(CapturedEvent& event) {
    return {event.record["ファイル名"], event.record["CheckType"], event.record["項目名"], event.record["要素内容"],
            event.record["評価"], event.record["メッセージ"]};
}

}  // namespace

TEST_F(MoldoRuleChecker, TheMediumIsCheckedObjectByObjectInQueueOrder) {
    readMedium();
    enable({0, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 101, 102, 130});
    std::vector<IRoroz*> targets{builder->managementFile()};
    targets.insert(targets.end(), builder->records().begin(), builder->records().end());
    ASSERT_EQ(targets.size(), 3u);
    for (IRoroz* target : targets) EXPECT_TRUE(check(indexRule, target));

    std::vector<Line> lines;
    for (CapturedEvent& event : takeReports()) lines.push_back(lineOf(event));
    const std::vector<Line> expected{
        {"INDEX_T.XML", "2", "件名", "小型試験業務ｱ", Evaluation::Error, "入力形式「全角文字」で記入してください。"},
        {"INDEX_T.XML", "2", "件名", "小型試験業務ｱ", Evaluation::Error, "使用できない文字が含まれています。\"ｱ\""},
        {"INDEX_T.XML", "2", "作成日", "2024-02-30", Evaluation::Error, "存在しない日付です。"},
        {"INDEX_T.XML", "2", "発注年度", "202", Evaluation::Error, "4 桁の整数で記入してください。"},
        {"INDEX_T.XML", "2", "発注者", "未登録局", Evaluation::Error, "発注者一覧 に定められた値ではありません。"},
        {"INDEX_T.XML", "2", "整理番号", "007", Evaluation::Error, "先頭に 0 を付けないでください。"},
        {"INDEX_T.XML", "2", "件数", "120", Evaluation::Error, "上限値 100 を超えています。"},
        {"INDEX_T.XML", "2", "着手日", "2024-06-01", Evaluation::Error, "完了日 より小さい値でなければなりません。（着手日）"},
        {"INDEX_T.XML", "2", "北緯", "473030", Evaluation::Error, "度の値が範囲外です。"},
        {"INDEX_T.XML", "2", "担当者", "", Evaluation::Error, "担当者 と 連絡先 は組にして記入してください。"},
        {"INDEX_T.XML", "2", "", "", Evaluation::Error, "スタイルシートのファイルが媒体にありません。"},
        {"INDEX_T.XML", "2", "基準点情報", "", Evaluation::Error, "基準点情報が記入されていません。"},
        {"INDEX_T.XML", "2", "件数", "500", Evaluation::Error, "上限値 100 を超えています。"},
        {"データ情報", "2", "データ名称", "", Evaluation::Error, "必須項目が記入されていません。"},
        {"データ情報", "2", "図面ファイル名", "D0PF001ZZ.P21", Evaluation::Error, "データ長（12 バイト）を超えています。"},
        {"データ情報", "2", "データファイル名", "DATA00A2.CSV", Evaluation::Error, "命名規則の可変部分と合いません。"},
        {"データ情報", "2", "データ区分", "調査", Evaluation::Error, "定められた値ではありません。"},
        {"データ情報", "2", "", "", Evaluation::Error, "場所情報のデータが未記入です。"},
        {"データ情報", "2", "図面ファイル名", "X0PL001Z.P21", Evaluation::Warning, "図面の命名規則と合いません。"},
        {"データ情報", "2", "図面ファイル名", "D0PF001ZZ.P21", Evaluation::Error, "図面ファイル名が 8.3 形式ではありません。"},
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(MoldoRuleChecker, ChecksRunOnlyWhereTheWorkAreaSwitchesThemOn) {
    readMedium();
    IRoroz* second = builder->records().at(1);
    EXPECT_TRUE(check(indexRule, second));
    EXPECT_TRUE(takeFindings().empty());
    EXPECT_TRUE(workArea->getProperties().isExistPropety("CheckID:0"));
    EXPECT_TRUE(workArea->getProperties().isExistPropety("CheckID:5"));

    enable({5});
    workArea->getProperties().setProperty("CheckID:0", MasterItem(std::string("0")));
    EXPECT_TRUE(check(indexRule, second));
    EXPECT_EQ(takeFindings(), (std::vector<Finding>{{"データ区分", "調査", Evaluation::Error, "定められた値ではありません。"}}));

    // Without a work area nothing is switched on; without a work-area manager the standard
    // checker's step fails, and with it the run.
    workArea->initWorkArea(nullptr);
    EXPECT_TRUE(check(indexRule, second));
    EXPECT_TRUE(takeFindings().empty());
    CoreMain::getInstance()->appendManager(workArea->getType(), nullptr);
    EXPECT_FALSE(check(indexRule, second));
    CoreMain::getInstance()->appendManager(workArea->getType(), workArea);
}

TEST_F(MoldoRuleChecker, WithoutACheckMasterTheRunWarnsAndSucceeds) {
    readMedium();
    enable({0, 3, 4, 5});
    SPEC_INFO info = specInfo(kSubControl);
    IRule* sub = rules->loadRule(kSpecClass, &info);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(check(sub, builder->records().at(1)));
    EXPECT_TRUE(takeReports().empty());
    EXPECT_EQ(logLinesWith("チェックマスタが存在しません。"),
              (std::vector<std::string>{"警告,チェックマスタが存在しません。[KEY]MINI-T01_SUB_T.XML_1"}));
    // A driver without a target runs nothing.
    std::unique_ptr<IRuleOperator> driver(indexRule->getOperator(OPERATOR_RULE_CHECKER));
    EXPECT_FALSE(dynamic_cast<RuleCheckerImpl&>(*driver).action());
}

TEST_F(MoldoRuleChecker, LastCheckersCollectTargetsAndDiskLastCheckersTakeOneEach) {
    readMedium();
    IRuleChecker::createList();
    IRuleChecker::createDiskLastCheckerList();
    enable({120, 500, 1120, 1121, 1500});
    IRoroz* first = builder->records().at(0);
    IRoroz* second = builder->records().at(1);
    IRoroz* outside = builder->makeRecord(kDataFile, "<r/>");
    for (IRoroz* target : {first, second, outside}) EXPECT_TRUE(check(indexRule, target));

    ASSERT_EQ(Registers::last()->size(), 1u);
    const auto& entry = *Registers::last()->begin();
    EXPECT_EQ(entry.first, IRuleChecker::LASTCHECKER_KEY("MINI-T01_INDEX_T.XML_1", 120));
    EXPECT_EQ(entry.second->getCheckID(), 120);
    EXPECT_EQ(entry.second->getTargetCount(), 3u);

    // 1120 admits the kinds it lists; 1121 has no parameters and admits every kind.
    std::vector<std::pair<int, IRoroz*>> diskLast;
    for (IDataDiskLastChecker* checker : *IRuleChecker::m_pDiskLastCheckerList) {
        diskLast.emplace_back(checker->getCheckID(), checker->getTarget());
    }
    EXPECT_EQ(diskLast, (std::vector<std::pair<int, IRoroz*>>{{1120, first}, {1121, first}, {1120, second}, {1121, second}, {1121, outside}}));
    std::vector<std::string> unknown;
    for (int i = 0; i < 3; ++i) {
        unknown.push_back("エラー,不明なデータチェッカーが呼ばれました。(0x1F4)");
        unknown.push_back("エラー,不明なデータチェッカーが呼ばれました。(0x5DC)");
    }
    EXPECT_EQ(logLinesWith("不明なデータチェッカー"), unknown);
    EXPECT_EQ(packCheckersAlive(), 6);

    // Disposed of as the reading does; without registers a new last checker is not kept.
    for (IDataDiskLastChecker* checker : *IRuleChecker::m_pDiskLastCheckerList) delete checker;
    for (auto& kept : *Registers::last()) delete kept.second;
    IRuleChecker::deleteList();
    IRuleChecker::deleteDiskLastCheckerList();
    EXPECT_EQ(packCheckersAlive(), 0);
    EXPECT_TRUE(check(indexRule, first));
    EXPECT_EQ(packCheckersAlive(), 0);
}

TEST_F(MoldoRuleChecker, TheEnginesLastCheckersRunWhenTheReadingEnds) {
    readMedium();
    IRuleChecker::createList();
    IRuleChecker::createDiskLastCheckerList();
    enable({1, 2, 11, 106, 107, 108, 1008});
    std::vector<IRoroz*> targets{builder->managementFile()};
    targets.insert(targets.end(), builder->records().begin(), builder->records().end());
    for (IRoroz* target : targets) EXPECT_TRUE(check(indexRule, target));
    EXPECT_TRUE(takeReports().empty());
    // The files of the medium are no PDF targets: no disk-last checker waits.
    EXPECT_TRUE(IRuleChecker::m_pDiskLastCheckerList->empty());

    std::vector<int> ids;
    for (auto& entry : *Registers::last()) {
        ids.push_back(entry.second->getCheckID());
        EXPECT_EQ(entry.second->getTargetCount(), 3u);
        EXPECT_TRUE(entry.second->action());
        delete entry.second;
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 11, 106, 107, 108}));
    std::vector<Line> lines;
    for (CapturedEvent& event : takeReports()) lines.push_back(lineOf(event));
    EXPECT_EQ(lines, (std::vector<Line>{
                         {"INDEX_T.XML", "2", "データ名称", "", Evaluation::Error, "通し番号 1 がありません。"},
                         {"データ情報", "0", "", "", Evaluation::Error, "データファイル名 に記入されたフォルダ DATA0001.CSV が媒体にありません。"},
                         {"データ情報", "0", "", "", Evaluation::Error, "データファイル名 に記入されたフォルダ DATA00A2.CSV が媒体にありません。"},
                         {"INDEX_T.XML", "2", "件数", "120", Evaluation::Error, "担当者 の数と記入されたファイル数が合いません。"},
                     }));
    Registers::last()->clear();
}

TEST_F(MoldoRuleChecker, UnknownIdsAreLoggedInHexadecimal) {
    readMedium();
    IRuleChecker::createList();
    IRuleChecker::createDiskLastCheckerList();
    enable({500, 1500});
    EXPECT_TRUE(check(indexRule, builder->records().at(0)));
    EXPECT_EQ(logLinesWith("不明なデータチェッカー"),
              (std::vector<std::string>{"エラー,不明なデータチェッカーが呼ばれました。(0x1F4)",
                                        "エラー,不明なデータチェッカーが呼ばれました。(0x5DC)"}));
    EXPECT_TRUE(Registers::last()->empty());
    EXPECT_TRUE(IRuleChecker::m_pDiskLastCheckerList->empty());
    WatchingDriver driver(indexRule, nullptr);
    EXPECT_FALSE(driver.isDiskLastChecker(1000));
    EXPECT_TRUE(driver.isDiskLastChecker(1001));
    EXPECT_TRUE(driver.isDiskLastChecker(2000));
    EXPECT_FALSE(driver.isDiskLastChecker(2001));
    EXPECT_TRUE(driver.isCheckTarget(1204, {}));
    EXPECT_TRUE(driver.isCheckTarget(1204, {"9", " 1204"}));
    EXPECT_FALSE(driver.isCheckTarget(1204, {"12040", "x"}));
}

TEST_F(MoldoRuleChecker, ValuePathTextsAreCutWhileTheCheckersRun) {
    readMedium({{"DATA0001.CSV", "abc|def"}, {"DATA00A2.CSV", "abc|"}, {"測定結果一覧", "x|y"}});
    XmlDOMDocument* document = builder->document();
    const std::vector<std::string> before = WatchingDriver::texts(document);
    EXPECT_EQ(before, (std::vector<std::string>{"abc|def", "abc|", "x|y", ""}));

    WatchingDriver driver(indexRule, document);
    driver.setIRoroz(builder->managementFile());
    EXPECT_TRUE(driver.action());
    // Only the special item (データファイル名) is cut; the kept part comes back upper-cased and an
    // empty one does not come back.
    EXPECT_EQ(driver.seen, (std::vector<std::string>{"abc", "abc", "x|y", ""}));
    EXPECT_EQ(WatchingDriver::texts(document), (std::vector<std::string>{"abc|DEF", "abc", "x|y", ""}));

    // A record is no management file, and kind 9015 is never cut.
    WatchingDriver forRecord(indexRule, document);
    forRecord.setIRoroz(builder->records().at(0));
    EXPECT_TRUE(forRecord.action());
    EXPECT_EQ(forRecord.seen, WatchingDriver::texts(document));
    WatchingDriver uncut(indexRule, document);
    uncut.setIRoroz(builder->makeRecord(9015, "<r/>", ROLE_CONTROLFILE));
    EXPECT_TRUE(uncut.action());
    EXPECT_EQ(uncut.seen, WatchingDriver::texts(document));
}

TEST_F(MoldoRuleChecker, TextsOfThreeOrOnePartStayAsTheyAre) {
    readMedium({{"DATA0001.CSV", "a|b|c"}, {"DATA00A2.CSV", "plain"}});
    WatchingDriver driver(indexRule, builder->document());
    driver.setIRoroz(builder->managementFile());
    EXPECT_TRUE(driver.action());
    EXPECT_EQ(driver.seen, (std::vector<std::string>{"a|b|c", "plain", "測定結果一覧", ""}));
}

TEST_F(MoldoRuleChecker, TheManagementFileIsSavedUnchangedAfterARunAndAfterAThrowingChecker) {
    readMedium({{"DATA0001.CSV", "DATA0001.CSV|ORG/DATA0001.CSV"}, {"DATA00A2.CSV", "DATA0002.CSV|表\\ORG"}});
    enable({0, 3, 4, 5, 102});
    const std::string before = saved("BEFORE.XML");
    EXPECT_TRUE(check(indexRule, builder->managementFile()));
    EXPECT_EQ(saved("AFTER.XML"), before);

    WatchingDriver driver(indexRule, builder->document());
    driver.throwing = true;
    driver.setIRoroz(builder->managementFile());
    EXPECT_THROW(driver.action(), std::runtime_error);
    EXPECT_EQ(driver.seen[0], "DATA0001.CSV");
    EXPECT_EQ(saved("THROWN.XML"), before);
}

TEST_F(MoldoRuleChecker, UnreadableMastersStopTheRunBeforeAnyChecker) {
    readMedium();
    enable({0, 5});
    const std::string broken = rz::join(work, "BROKEN.XML");
    rz::test::writeFile(broken, "<?xml version=\"1.0\"?><checkmaster><nothing/></checkmaster>");
    struct Case {
        const char* name;
        unsigned int master;
        bool forManagementFileOnly;
    };
    const Case cases[] = {{"check master", 103, false}, {"schema master", 101, true}, {"structure master", 102, true}};
    for (const Case& c : cases) {
        SPEC_INFO info = specInfo(kIndexControl);
        rules->reInitialize();
        RuleImpl* rule = dynamic_cast<RuleImpl*>(rules->loadRule(kSpecClass, &info));
        ASSERT_NE(rule, nullptr);
        IMaster* unreadable = c.master == 101 ? new SchemaMaster(MASTER_TYPE{product, MASTER_SCHEMA}) : new IMaster(MASTER_TYPE{product, c.master});
        ASSERT_TRUE(unreadable->load(broken, true));
        rule->setMaster(c.master, unreadable);
        EXPECT_FALSE(check(rule, builder->managementFile())) << c.name;
        EXPECT_EQ(check(rule, builder->records().at(1)), c.forManagementFileOnly) << c.name;
        const std::vector<Finding> findings = takeFindings();
        EXPECT_EQ(findings.empty(), !c.forManagementFileOnly) << c.name;
    }
}

TEST_F(MoldoRuleChecker, FilePathsComeFromTheWorkArea) {
    workArea->getProperties().setProperty("MediaNum", MasterItem(std::string("1")));
    auto* entry = new WorkAreaManager::WorkAreaObject();
    entry->path = work + "/WORK/DISK1/DATA/DATA0001.CSV";
    entry->mediaNo = 1;
    entry->kind = 3;
    workArea->appendObject(entry);
    WatchingDriver driver(indexRule, nullptr);
    EXPECT_EQ(driver.getFilePath("data0001.csv", "DISK1/DATA"), entry->path);
    EXPECT_EQ(driver.getFilePath("OTHER.CSV", "DISK1/DATA"), "");
    CoreMain::getInstance()->appendManager(workArea->getType(), nullptr);
    EXPECT_THROW(driver.getFilePath("DATA0001.CSV", "DISK1/DATA"), BrumeException);
    CoreMain::getInstance()->appendManager(workArea->getType(), workArea);
}
