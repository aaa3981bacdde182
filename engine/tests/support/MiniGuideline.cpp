#include "MiniGuideline.h"

#include "MediaWriter.h"

#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cstdlib>
#include <filesystem>

namespace moldo_test {

const char* const kSpecClass = "業務/試験/小型";
const char* const kSpecKey = "MINI-T01";
const char* const kRuleID = "1";
const char* const kIndexControl = "INDEX_T.XML";
const char* const kSubControl = "SUB_T.XML";
const char* const kForeignControl = "ALIEN_T.XML";
const char* const kBrokenControl = "BROKEN_T.XML";
const char* const kAbsentControl = "ABSENT_T.XML";
const char* const kNoRuleControl = "NORULE_T.XML";
const char* const kOutsideClass = "基準外/基準外/基準外";
const char* const kDefault = "default";
const char* const kIndexSchemaFile = "MINI/SCHEMA_T.XML";
const char* const kSubMissingCheckFile = "MINI/SUB/CHECK_S.XML";

namespace {

namespace fs = std::filesystem;

std::string fixtureFolder(const char* part) { return std::string(MOLDO_TEST_FIXTURES_DIR) + "/mini-guideline/" + part; }

// Every file of the source folder, converted to CP932, at the same relative path under `target`.
void writeConverted(const std::string& source, const std::string& target) {
    MediaWriter writer(target);
    ASSERT_TRUE(writer.tree(source)) << writer.error();
}

}  // namespace

void writeMaster(const std::string& masterFolder) {
    writeConverted(fixtureFolder("master"), masterFolder);
    // The default pack's masters as the product ships them (already CP932).
    const std::string shipped = std::string(MOLDO_SHIPPED_MASTER_DIR) + "/VELDER";
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        const std::string path = rz::join(masterFolder, "VELDER/" + entry.path().filename().string());
        ASSERT_TRUE(rz::createFolderTree(rz::parentPath(path))) << path;
        rz::test::writeFile(path, rz::test::readFile(entry.path().string()));
    }
}

void writeMedium(const std::string& folder) {
    writeConverted(fixtureFolder("medium"), folder);
    // The medium carries the guideline's published DTD.
    MediaWriter writer(folder);
    ASSERT_TRUE(writer.bytes("INDEX_T.DTD", rz::test::sjis(rz::test::readFile(fixtureFolder("master/MINI/INDEX_T.DTD")))))
        << writer.error();
}

void writeMediumOf(const std::string& folder, unsigned int number, unsigned int total) {
    writeMedium(folder);
    const std::string path = rz::join(folder, "INDEX_T.XML");
    std::string text = rz::test::readFile(path);
    const std::pair<std::string, unsigned int> fields[] = {{"メディア番号", number}, {"メディア総枚数", total}};
    for (const auto& field : fields) {
        const std::string open = "<" + field.first + ">";
        const size_t at = text.find(open);
        ASSERT_NE(at, std::string::npos) << "the fixture's index file names its medium";
        const size_t end = text.find("</" + field.first + ">", at);
        text.replace(at + open.size(), end - at - open.size(), std::to_string(field.second));
    }
    MediaWriter writer(folder);
    ASSERT_TRUE(writer.bytes("INDEX_T.XML", text)) << writer.error();
}

CommonMasterManager* newCommonMasterManager(unsigned int product, const std::string& masterFolder) {
    auto* manager = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
    manager->setMasterType(MASTER_LOADMAP, rz::join(masterFolder, "CONF/LOADMAP.XML"));
    manager->setMasterType(MASTER_WORKDEF, rz::join(masterFolder, "WORKDEF.XML"));
    manager->setMasterType(7, rz::join(masterFolder, "CONF/ERRMSG.XML"));
    manager->setMasterType(9, rz::join(masterFolder, "CONF/COMMONDATA.XML"));
    return manager;
}

SPEC_INFO specInfo(const std::string& controlName) {
    SPEC_INFO info;
    info.fileName = controlName;
    info.specClass = kSpecClass;
    info.specKey = kSpecKey;
    info.controlName = controlName;
    info.ruleID = kRuleID;
    return info;
}

void EngineFixture::SetUp() {
    const char* app = std::getenv("ROROZ_APP_DIR");
    m_hadApp = app != nullptr;
    if (app) m_savedApp = app;
    // the application folder beside the test program, which holds the packs it loads
    const std::string program = rz::test::selfExe();
    setenv("ROROZ_APP_DIR", (program.substr(0, program.rfind('/')) + "/app").c_str(), 1);

    ManagerRegistryFixture::SetUp();
    writeMaster(masterFolder);

    logging = add(new LoggingManager(MANAGER_TYPE{product, MANAGER_LOGGING}));
    hierarchy = add(new HierarchyManager(MANAGER_TYPE{product, MANAGER_HIERARCHY}));
    objects = add(new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT}));
    workArea = add(new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA}));
    commonMasters = add(newCommonMasterManager(product, masterFolder));
    rules = add(new RulesFactoryImpl(MANAGER_TYPE{product, MANAGER_RULES_FACTORY}));
    schemas = add(new SchemaMasterManagerImpl(MANAGER_TYPE{product, MANAGER_SCHEMA_MASTER}));
    logging->initialize();
    workArea->initialize();
}

void EngineFixture::TearDown() {
    CoreMain::getInstance()->setActiveProductID(product);
    if (rules) {
        rules->reInitializeDm();
        rules->reInitialize();
    }
    ManagerRegistryFixture::TearDown();
    if (m_hadApp) {
        setenv("ROROZ_APP_DIR", m_savedApp.c_str(), 1);
    } else {
        unsetenv("ROROZ_APP_DIR");
    }
}

std::string EngineFixture::setUpWorkArea() {
    const std::string work = rz::test::makeTempDir("work");
    EXPECT_TRUE(rz::createFolderTree(work + "/WORK"));
    workArea->initWorkArea(new Properties());
    workArea->getProperties().setProperty("WorkPath", MasterItem(work));
    return work;
}

}  // namespace moldo_test
