// Start-up of product 4003 on the master shipped in the application folder, driven through the
// framework library's Initialize export as the shell drives it. A start-up registers the product's
// managers and opens the process's system log for good, so it runs in a process of its own.
#include <brume/CoreMain.h>
#include <brume/MasterCopy.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/LoggingManager.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <win32/fileapi.h>
#include <win32/module.h>

#include <testkit/testkit.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

const unsigned int kProduct = 4003;
const char kChildMark[] = "ROROZ_GARNOX_STARTUP_CHILD";

TEST(GarnoxStartup, CopiesRefreshesAndStartsOnTheShippedMaster) {
    // The child starts with per-user data of its own: no master of the product copied in yet.
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedData = saved ? saved : "";
    setenv("XDG_DATA_HOME", rz::test::makeTempDir("data").c_str(), 1);
    setenv(kChildMark, "1", 1);
    const int status = rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=GarnoxStartupChild.*"});
    unsetenv(kChildMark);
    if (saved) {
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(status, 0);
}

// Runs in the process that the test above starts.
TEST(GarnoxStartupChild, CopiesRefreshesAndStartsOnTheShippedMaster) {
    if (!std::getenv(kChildMark)) GTEST_SKIP() << "started by GarnoxStartup";
    const std::string shipped = CoreMain::getApplicationPath() + "/Master/4003";
    const std::string perUser = CoreMain::getDefaultMasterPath(kProduct);
    ASSERT_TRUE(rz::fileExists(shipped + "/MASTERVERSION.TXT")) << shipped;
    ASSERT_FALSE(rz::pathExists(perUser));

    // First start: the shipped master is copied in as it stands.
    MasterCopy copier(kProduct);
    ASSERT_TRUE(copier.copyMaster());
    for (const char* file : {"MASTERVERSION.TXT", "ROROZ.XML", "CONF/RegKey.ini"}) {
        EXPECT_EQ(rz::test::readFile(perUser + "/" + file), rz::test::readFile(shipped + "/" + file)) << file;
    }

    // An older per-user master is replaced when the shell starts the product.
    rz::test::writeFile(perUser + "/MASTERVERSION.TXT", "1\r\n");
    rz::test::writeFile(perUser + "/Stale.xml", "<old/>");
    typedef void (*Initialize)(unsigned int);
    Initialize initialize =
        reinterpret_cast<Initialize>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandle("Garnox.dll"), MAKEINTRESOURCE(2))));
    ASSERT_NE(initialize, nullptr);
    initialize(kProduct);
    EXPECT_EQ(rz::test::readFile(perUser + "/MASTERVERSION.TXT"), rz::test::readFile(shipped + "/MASTERVERSION.TXT"));
    EXPECT_FALSE(rz::pathExists(perUser + "/Stale.xml"));

    // Every manager that the configuration names is registered for the product.
    CoreMain* core = CoreMain::getInstance();
    EXPECT_EQ(core->getActiveProductID(), kProduct);
    std::unique_ptr<XmlDOMDocument> config(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(config->load(perUser + "/ROROZ.XML", false));
    const Xcs270XmlNodeList managers = config->getDocument().getElementsByTagName("manager");
    ASSERT_GT(managers.getLength(), 0);
    for (int i = 0; i < managers.getLength(); ++i) {
        const unsigned int id = static_cast<unsigned int>(std::atoi(managers.item(i).getAttribute("id").c_str()));
        EXPECT_NE(core->getManager(MANAGER_TYPE{kProduct, id}), nullptr) << "manager " << id;
    }
    EXPECT_NE(dynamic_cast<LoggingManager*>(core->getManager(MANAGER_TYPE{kProduct, 9})), nullptr);
    // The common masters (settings, load map, work definition, messages) are with manager 3.
    auto* common = dynamic_cast<CommonMasterManager*>(core->getManager(MANAGER_TYPE{kProduct, 3}));
    ASSERT_NE(common, nullptr);
    for (unsigned int master : {1u, 3u, 4u, 7u}) {
        EXPECT_NE(common->getMaster(MASTER_TYPE{kProduct, master}), nullptr) << "master " << master;
    }
    EXPECT_NE(rz::test::readFile(perUser + "/Roroz.log").find("Logging Started"), std::string::npos);
    EXPECT_EQ(core->getProductName(kProduct), std::string("Rillow 電子納品 発注者版")) << "RegKey.ini in CP932";

    const unsigned int registered = core->getManagerSize();
    initialize(kProduct);
    EXPECT_EQ(core->getManagerSize(), registered) << "a second start of the active product does nothing";
}

}  // namespace
