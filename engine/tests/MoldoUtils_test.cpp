// The engine's log records (image-read and check, with the system-log line of each), the tree
// dumps, the navigation from a rule's structure master into a small tree, and the values of
// common master 9, on the mini guideline's product.
#include "CaptureAppender.h"
#include "MiniGuideline.h"

#include <moldo/MoldoUtils.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/debug.h>
#include <win32/path.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

Properties* record(std::initializer_list<std::pair<const char*, std::string>> values) {
    auto* properties = new Properties();
    for (const auto& value : values) properties->setProperty(value.first, MasterItem(value.second));
    return properties;
}

class TestRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

class MoldoUtilsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        logging->setAppender(LoggingManager::IMAGEREAD_LOG, new CaptureAppender(imageRead, false));
        // A check list of our own, to read back what it kept.
        logging->removeCategory(LoggingManager::CHECK_LOG);
        checkList = new CheckLogAppender(LoggingManager::CHECK_LOG);
        logging->setAppender(LoggingManager::CHECK_LOG, checkList);
    }

    // Managers 15 to 18 of the ordering documents, the Dm work area set up.
    void addDmManagers() {
        dmHierarchy = add(new DmHierarchyManager(MANAGER_TYPE{product, 15}));
        dmObjects = add(new DmObjectManager(MANAGER_TYPE{product, 16}));
        dmWorkArea = add(new DmWorkAreaManager(MANAGER_TYPE{product, 17}));
        dmLogging = add(new DmLoggingManager(MANAGER_TYPE{product, 18}));
        dmWorkArea->initialize();
        dmLogging->initialize();
        dmWorkArea->initWorkArea(new Properties());
    }

    // An object of the kind under `parent` (the root when null) in the tree of `objects`.
    TreeNode* node(ObjectManager* objectManager, HierarchyManager* tree, unsigned int kind, const std::string& name,
                   unsigned int id, TreeNode* parent) {
        IRoroz* object = objectManager->create(ROROZ_TYPE{product, kind, 0}, id);
        object->setName(name);
        return tree->appendChild(object, parent);
    }

    std::vector<Properties> checkRecords() { return checkList->copyErrList(); }

    std::vector<CapturedEvent> imageRead;
    CheckLogAppender* checkList = nullptr;
    DmHierarchyManager* dmHierarchy = nullptr;
    DmObjectManager* dmObjects = nullptr;
    DmWorkAreaManager* dmWorkArea = nullptr;
    DmLoggingManager* dmLogging = nullptr;
};

}  // namespace

TEST_F(MoldoUtilsTest, TheLogNameChoosesTheRecordAndEveryRecordHasItsSystemLine) {
    setUpWorkArea();
    struct Case {
        const char* logName;
        size_t imageRecords;
        size_t checkRecords;
    };
    const Case cases[] = {{"system", 0, 0}, {"", 0, 0}, {"IMAGEREAD", 0, 0}, {"imageread", 1, 0}, {"check", 0, 1}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string message = "記録その" + std::to_string(++n);
        const size_t images = imageRead.size();
        const size_t checks = checkRecords().size();
        Properties* given = record({{"ファイル名", "A.XML"}});
        MoldoUtils::generalLog(c.logName, message, PRIORITY_INFO, given);
        // An image-read record stays its caller's; the check list and the unknown names take theirs.
        if (c.imageRecords != 0) delete given;
        EXPECT_EQ(imageRead.size() - images, c.imageRecords) << c.logName;
        EXPECT_EQ(checkRecords().size() - checks, c.checkRecords) << c.logName;
        EXPECT_EQ(logLinesWith(message).size(), c.imageRecords + c.checkRecords) << c.logName;
    }
    MoldoUtils::errLog("check", "誤りの記録", record({}));
    MoldoUtils::normalLog("check", "通常の記録", record({}));
    MoldoUtils::errLog("imageread", "読込の誤り", nullptr);
    EXPECT_EQ(logLinesWith("誤りの記録"), (std::vector<std::string>{"エラー,誤りの記録"}));
    EXPECT_EQ(logLinesWith("通常の記録"), (std::vector<std::string>{"情報,通常の記録"}));
    ASSERT_FALSE(imageRead.empty());
    EXPECT_EQ(imageRead.back().priority, PRIORITY_ERROR);
    EXPECT_FALSE(imageRead.back().hadRecord);
    EXPECT_EQ(imageRead.back().category, "imageread");
    EXPECT_EQ(logLinesWith("読込の誤り"), (std::vector<std::string>{"エラー,読込の誤り"}));
}

TEST_F(MoldoUtilsTest, CheckRecordsLearnTheirQuilletObjectByIdThenByFileName) {
    setUpWorkArea();
    workArea->getProperties().setProperty("QuilletDataCheck", MasterItem(std::string("1")));
    auto entry = [](const char* path, unsigned int id, unsigned int quillet) {
        auto* object = new WorkAreaManager::WorkAreaObject();
        object->path = path;
        object->objectID = id;
        object->quilletObjectID = quillet;
        object->mediaNo = 1;
        object->kind = 3;
        return object;
    };
    workArea->appendObject(entry("/W/DISK1/DATA/DATA0001.CSV", 12, 900));
    workArea->appendObject(entry("/W/DISK1/DATA/KNOWN.CSV", 30, 901));

    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> keys;
        const char* quillet;  // null: none
    };
    const Case cases[] = {
        {"by object id", {{"ObjectID", "12"}, {"ファイル名", "KNOWN.CSV"}}, "900"},
        {"by file name", {{"ObjectID", "13"}, {"ファイル名", "KNOWN.CSV"}}, "901"},
        {"neither", {{"ObjectID", "13"}, {"ファイル名", "OTHER.CSV"}}, nullptr},
        {"kept when the id gives none", {{"ObjectID", "13"}, {"QuilletObjectID", "77"}, {"ファイル名", "KNOWN.CSV"}}, "77"},
        {"replaced by the id's", {{"ObjectID", "12"}, {"QuilletObjectID", "77"}}, "900"},
        {"id that is no number", {{"ObjectID", "abc"}, {"ファイル名", "KNOWN.CSV"}}, "901"},
        {"no keys", {}, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        auto* properties = new Properties();
        for (const auto& key : c.keys) properties->setProperty(key.first, MasterItem(key.second));
        const std::string message = "検査その" + std::to_string(++n);
        MoldoUtils::CH_Log(message, PRIORITY_ERROR, properties);
        const std::vector<Properties> records = checkRecords();
        ASSERT_FALSE(records.empty()) << c.name;
        Properties last = records.back();
        const std::vector<std::string> lines = logLinesWith(message);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        if (c.quillet) {
            EXPECT_EQ(last.getProperty("QuilletObjectID").toString(), c.quillet) << c.name;
            EXPECT_NE(lines[0].find(std::string(",[QuilletObjectID]") + c.quillet), std::string::npos) << lines[0];
        } else {
            EXPECT_FALSE(last.isExistPropety("QuilletObjectID")) << c.name;
            EXPECT_EQ(lines[0].find("QuilletObjectID"), std::string::npos) << lines[0];
        }
    }
    // No record at all counts as an empty one.
    const size_t before = checkRecords().size();
    MoldoUtils::CH_Log("記録なし", PRIORITY_ERROR, nullptr);
    EXPECT_EQ(checkRecords().size(), before + 1);
    EXPECT_EQ(logLinesWith("記録なし"), (std::vector<std::string>{"エラー,記録なし"}));
}

TEST_F(MoldoUtilsTest, OrderingDocumentRecordsGoToTheirOwnLogWithoutQuilletObject) {
    setUpWorkArea();
    workArea->getProperties().setProperty("QuilletDataCheck", MasterItem(std::string("1")));
    auto* object = new WorkAreaManager::WorkAreaObject();
    object->path = "/W/DISK1/A.XML";
    object->objectID = 12;
    object->quilletObjectID = 900;
    workArea->appendObject(object);
    addDmManagers();
    std::vector<CapturedEvent> dmImages;
    std::vector<CapturedEvent> dmChecks;
    dmLogging->setAppender(DmLoggingManager::IMAGEREAD_LOG, new CaptureAppender(dmImages, false));
    // The Dm check list's place is taken by a capture that keeps what it is handed.
    dmLogging->removeCategory(DmLoggingManager::CHECK_LOG);
    dmLogging->setAppender(DmLoggingManager::CHECK_LOG, new CaptureAppender(dmChecks, true));

    const size_t checks = checkRecords().size();
    MoldoUtils::dmgeneralLog("check", "発注図書の検査", PRIORITY_ERROR, record({{"ObjectID", "12"}, {"ファイル名", "A.XML"}}));
    MoldoUtils::dmnormalLog("imageread", "発注図書の読込", nullptr);
    MoldoUtils::dmerrLog("system", "書かれない", nullptr);
    MoldoUtils::DM_CH_Log("記録なしの発注図書", PRIORITY_ERROR, nullptr);
    ASSERT_EQ(dmChecks.size(), 2u);
    EXPECT_EQ(dmChecks[0].record.count("QuilletObjectID"), 0u);
    EXPECT_EQ(dmChecks[0].record["ObjectID"], "12");
    ASSERT_EQ(dmImages.size(), 1u);
    EXPECT_EQ(dmImages[0].priority, PRIORITY_INFO);
    EXPECT_EQ(checkRecords().size(), checks) << "nothing on the delivered data's check list";
    EXPECT_EQ(imageRead.size(), 0u);
    EXPECT_EQ(logLinesWith("発注図書の検査").size(), 1u);
    EXPECT_EQ(logLinesWith("発注図書の読込"), (std::vector<std::string>{"情報,発注図書の読込"}));
    EXPECT_TRUE(logLinesWith("書かれない").empty());
}

// The system log and the check log see each record once, under their own category, with the
// same message and priority; only the check log takes the record over.
TEST_F(MoldoUtilsTest, CheckRecordsReachBothLogsUnderTheirOwnCategories) {
    setUpWorkArea();
    std::vector<CapturedEvent> system;
    std::vector<CapturedEvent> checks;
    auto* systemCapture = new CaptureAppender(system, false);
    logging->setAppender(LoggingManager::SYSTEM_LOG, systemCapture);
    logging->removeCategory(LoggingManager::CHECK_LOG);
    logging->setAppender(LoggingManager::CHECK_LOG, new CaptureAppender(checks, true));
    MoldoUtils::CH_Log("二つの記録", PRIORITY_ERROR, record({{"ファイル名", "A.XML"}}));
    MoldoUtils::CH_Log("記録なしの検査", PRIORITY_INFO, nullptr);
    ASSERT_EQ(system.size(), 2u);
    ASSERT_EQ(checks.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(system[i].category, "system");
        EXPECT_EQ(checks[i].category, "check");
        EXPECT_EQ(system[i].message, checks[i].message);
        EXPECT_EQ(system[i].priority, checks[i].priority);
        EXPECT_TRUE(checks[i].hadRecord) << "the check log is always handed a record";
    }
    EXPECT_EQ(checks[0].message, "二つの記録");
    EXPECT_EQ(checks[0].priority, PRIORITY_ERROR);
    EXPECT_EQ(checks[0].record["ファイル名"], "A.XML");
    EXPECT_EQ(system[0].record["ファイル名"], "A.XML");
    EXPECT_EQ(checks[1].priority, PRIORITY_INFO);
    // The managers' last lines come after `system` is gone.
    logging->getCategory(LoggingManager::SYSTEM_LOG)->removeAppender(systemCapture);
    logging->removeCategory(LoggingManager::CHECK_LOG);
}

TEST_F(MoldoUtilsTest, MissingManagersThrowBeforeAnythingIsWritten) {
    auto* properties = record({{"ObjectID", "12"}});
    CoreMain::getInstance()->appendManager(workArea->getType(), nullptr);
    EXPECT_THROW(MoldoUtils::CH_Log("作業領域なし", PRIORITY_ERROR, properties), BrumeException);
    CoreMain::getInstance()->appendManager(workArea->getType(), workArea);
    delete properties;
    EXPECT_TRUE(logLinesWith("作業領域なし").empty());
    EXPECT_THROW(MoldoUtils::DM_IM_Log("発注図書の管理なし", PRIORITY_INFO, nullptr), BrumeException);
    CoreMain::getInstance()->appendManager(logging->getType(), nullptr);
    EXPECT_THROW(MoldoUtils::IM_Log("記録管理なし", PRIORITY_INFO, nullptr), BrumeException);
    EXPECT_THROW(MoldoUtils::CH_Log("記録管理なし", PRIORITY_ERROR, nullptr), BrumeException);
    CoreMain::getInstance()->appendManager(logging->getType(), logging);
    CoreMain::getInstance()->appendManager(hierarchy->getType(), nullptr);
    EXPECT_THROW(MoldoUtils::traceNode(), BrumeException);
    CoreMain::getInstance()->appendManager(hierarchy->getType(), hierarchy);
}

TEST_F(MoldoUtilsTest, NavigationFromTheStructureMasterIntoTheTree) {
    SPEC_INFO indexInfo = specInfo(kIndexControl);
    SPEC_INFO subInfo = specInfo(kSubControl);
    IRule* index = rules->loadRule(kSpecClass, &indexInfo);
    IRule* sub = rules->loadRule(kSpecClass, &subInfo);
    ASSERT_NE(index, nullptr);
    ASSERT_NE(sub, nullptr);

    // Nothing of the guideline in the tree yet.
    TreeNode* root = node(objects, hierarchy, 1, "媒体", 1, nullptr);
    EXPECT_EQ(MoldoUtils::getRuleXmlFile(index), nullptr);
    EXPECT_EQ(MoldoUtils::getRuleRootNode(index), nullptr);
    EXPECT_EQ(MoldoUtils::getRootFolderInCtrlFile(index), nullptr);

    TreeNode* data = node(objects, hierarchy, kDataFolder, "DATA", 3, root);
    EXPECT_EQ(MoldoUtils::getRuleRootNode(index), data) << "the regulation folder";
    TreeNode* file = node(objects, hierarchy, kIndexFile, "INDEX_T.XML", 4, root);
    EXPECT_EQ(MoldoUtils::getRuleXmlFile(index), file->getReference());
    EXPECT_EQ(MoldoUtils::getRuleRootNode(index), file) << "the management file comes first in the master";
    EXPECT_EQ(MoldoUtils::getRootFolderInCtrlFile(index), nullptr) << "no object of kind 1201";
    TreeNode* top = node(objects, hierarchy, kRootFolder, "小型試験", 5, root);
    EXPECT_EQ(MoldoUtils::getRootFolderInCtrlFile(index), top);

    // The sub guideline's regulation folder is not in the tree; its management file is.
    EXPECT_EQ(MoldoUtils::getRuleRootNode(sub), nullptr);
    TreeNode* subFile = node(objects, hierarchy, kSubFile, "SUB_T.XML", 6, data);
    EXPECT_EQ(MoldoUtils::getRuleRootNode(sub), subFile);

    // The first management-file kind decides, and its parent must be a kind of the master.
    TestRule edge;
    auto* structure = new IMaster(MASTER_TYPE{product, MASTER_STRUCT});
    ASSERT_TRUE(structure->load(rz::join(masterFolder, "MINI/EDGE/STRUCT_E.XML"), true));
    edge.setMaster(102, structure);
    TreeNode* second = node(objects, hierarchy, kEdgeSecondFile, "SECOND_T.XML", 7, root);
    node(objects, hierarchy, kEdgeFolder, "EDGE", 8, root);
    EXPECT_EQ(MoldoUtils::getRuleXmlFile(&edge), nullptr);
    EXPECT_EQ(MoldoUtils::getRootFolderInCtrlFile(&edge), nullptr);
    EXPECT_EQ(MoldoUtils::getRuleRootNode(&edge), second);

    // A rule without a structure master finds nothing, silently.
    TestRule bare;
    EXPECT_EQ(MoldoUtils::getRuleXmlFile(&bare), nullptr);
    EXPECT_EQ(MoldoUtils::getRuleRootNode(nullptr), nullptr);
    EXPECT_EQ(MoldoUtils::getRootFolderInCtrlFile(&bare), nullptr);
}

TEST_F(MoldoUtilsTest, TheOrderingDocumentTreeIsSearchedByTheDmTwins) {
    addDmManagers();
    SPEC_INFO info = specInfo(kIndexControl);
    IRule* index = rules->loadRule(kSpecClass, &info);
    ASSERT_NE(index, nullptr);
    TreeNode* dmRoot = node(dmObjects, dmHierarchy, kRootFolder, "小型試験", 21, nullptr);
    TreeNode* dmFile = node(dmObjects, dmHierarchy, kIndexFile, "INDEX_T.XML", 22, dmRoot);
    EXPECT_EQ(MoldoUtils::getDmRuleXmlFile(index), dmFile->getReference());
    EXPECT_EQ(MoldoUtils::getDmRuleRootNode(index), dmFile);
    EXPECT_EQ(MoldoUtils::getDmRootFolderInCtrlFile(index), dmRoot);
    EXPECT_EQ(MoldoUtils::getRuleXmlFile(index), nullptr) << "the delivered data's tree is empty";
}

TEST_F(MoldoUtilsTest, NamedValuesOfCommonMasterNine) {
    EXPECT_EQ(MoldoUtils::getDmCommonData("mediamax"), "9");
    EXPECT_EQ(MoldoUtils::getDmCommonData("helperfilepath"), "dennodata.xml");
    EXPECT_EQ(MoldoUtils::getDmCommonData("conditioned"), "") << "a record with a condition";
    EXPECT_EQ(MoldoUtils::getDmCommonData("none"), "");

    EXPECT_TRUE(MoldoUtils::setStockFilePath("helperfilepath", "first.xml"));
    EXPECT_TRUE(MoldoUtils::setStockFilePath("helperfilepath", "second.xml"));
    EXPECT_EQ(MoldoUtils::getDmCommonData("helperfilepath"), "second.xml");
    EXPECT_TRUE(MoldoUtils::setStockFilePath("newvalue", "新しい値"));
    EXPECT_EQ(MoldoUtils::getDmCommonData("newvalue"), "新しい値");
    EXPECT_NE(rz::test::readFile(rz::join(masterFolder, "CONF/COMMONDATA.XML")).find("dennodata.xml"), std::string::npos)
        << "the master file is not written";

    CoreMain::getInstance()->appendManager(commonMasters->getType(), nullptr);
    EXPECT_THROW(MoldoUtils::getDmCommonData("mediamax"), BrumeException);
    EXPECT_THROW(MoldoUtils::setStockFilePath("mediamax", "1"), BrumeException);
    CoreMain::getInstance()->appendManager(commonMasters->getType(), commonMasters);
}

namespace {
const char kTraceMark[] = "ROROZ_MOLDO_TRACE_CHILD";
}

// The dumps go to the debug sink, which a child process started with ROROZ_DEBUG writes to its
// standard error.
TEST(MoldoUtilsTrace, TreesAreDumpedNodeByNode) {
    setenv("ROROZ_DEBUG", "1", 1);
    setenv(kTraceMark, "1", 1);
    std::string output;
    const int status = rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=MoldoUtilsTestChild.*"}, output);
    unsetenv(kTraceMark);
    unsetenv("ROROZ_DEBUG");
    ASSERT_EQ(status, 0) << output;
    const std::string header = "=============================TreeNode=============================\n";
    const std::string expected =
        header + "TreeNode [Parent]:,[Child]:ROOT(1201,5),[Previous]:,[Next]:\n" + header +
        "TreeNode [Parent]:,[Child]:ROOT(1201,5),[Previous]:,[Next]:\n" +
        "TreeNode [Parent]:ROOT(1201,5),[Child]:INDEX_T.XML(1202,6),[Previous]:,[Next]:DATA(1203,7)\n" +
        "TreeNode [Parent]:ROOT(1201,5),[Child]:DATA(1203,7),[Previous]:INDEX_T.XML(1202,6),[Next]:\n" +
        "TreeNode [Parent]:DATA(1203,7),[Child]:DATA0001.CSV(1205,8),[Previous]:,[Next]:\n" + header + "end\n";
    const size_t start = output.find(header);
    ASSERT_NE(start, std::string::npos) << output;
    EXPECT_EQ(output.substr(start, expected.size()), expected) << output;
}

class MoldoUtilsTestChild : public MoldoUtilsTest {};

TEST_F(MoldoUtilsTestChild, TreesAreDumpedNodeByNode) {
    if (!std::getenv(kTraceMark)) GTEST_SKIP() << "started by MoldoUtilsTrace";
    TreeNode* root = node(objects, hierarchy, kRootFolder, "ROOT", 5, nullptr);
    MoldoUtils::traceNode();
    node(objects, hierarchy, kIndexFile, "INDEX_T.XML", 6, root);
    TreeNode* data = node(objects, hierarchy, kDataFolder, "DATA", 7, root);
    node(objects, hierarchy, kDataFile, "DATA0001.CSV", 8, data);
    MoldoUtils::traceNode();
    addDmManagers();
    MoldoUtils::DmtraceNode();
    OutputDebugString("end\n");
}
