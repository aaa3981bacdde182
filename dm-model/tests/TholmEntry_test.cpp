// The library's exports as the core calls them, and the start-up of product 4003 on the shipped
// master, which names this library and its managers.
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>
#include <tholm/TholmExtension.h>

#include <brume/CoreMain.h>
#include <brume/MasterCopy.h>
#include <brume/RorozManager.h>

#include <win32/fileapi.h>
#include <win32/module.h>

#include <testkit/testkit.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

typedef RorozManager* (*CreateManagerFunc)(MANAGER_TYPE type);
typedef IExtension* (*GetExtensionFunc)();
typedef int (*RunTestFunc)();

template <class F>
F exportOf(const char* library, const char* name) {
    HMODULE module = GetModuleHandle(library);
    return module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

TEST(TholmEntry, CreateManagerMakesTheFourDmManagersOnly) {
    auto create = exportOf<CreateManagerFunc>("Tholm.dll", "createManager");
    ASSERT_NE(create, nullptr);
    const unsigned int product = 4711;
    for (unsigned int number : {15u, 16u, 17u, 18u}) {
        std::unique_ptr<RorozManager> manager(create(MANAGER_TYPE{product, number}));
        ASSERT_NE(manager, nullptr) << number;
        EXPECT_EQ(manager->getType().productID, product) << number;
        EXPECT_EQ(manager->getType().managerID, number) << number;
        bool rightClass = false;
        switch (number) {
            case 15: rightClass = dynamic_cast<DmHierarchyManager*>(manager.get()) != nullptr; break;
            case 16: rightClass = dynamic_cast<DmObjectManager*>(manager.get()) != nullptr; break;
            case 17: rightClass = dynamic_cast<DmWorkAreaManager*>(manager.get()) != nullptr; break;
            case 18: rightClass = dynamic_cast<DmLoggingManager*>(manager.get()) != nullptr; break;
        }
        EXPECT_TRUE(rightClass) << number;
    }
    for (unsigned int number : {0u, 1u, 9u, 14u, 19u, 21u}) {
        EXPECT_EQ(create(MANAGER_TYPE{product, number}), nullptr) << number;
    }
}

TEST(TholmEntry, GetExtensionHandsOutOneExtensionThatLoads) {
    auto get = exportOf<GetExtensionFunc>("Tholm.dll", "getExtension");
    ASSERT_NE(get, nullptr);
    IExtension* extension = get();
    ASSERT_NE(dynamic_cast<TholmExtension*>(extension), nullptr);
    EXPECT_EQ(get(), extension);
    EXPECT_EQ(TholmExtension::getInstance(), extension);
    EXPECT_EQ(extension->getName(), "Tholm Module");
    EXPECT_EQ(extension->getComment(), "Tholm Module");
    EXPECT_EQ(extension->getVersion(), 1000000u);
    EXPECT_EQ(extension->getModuleHandle(), GetModuleHandle("Tholm.dll"));
    EXPECT_TRUE(extension->load(4712));
    EXPECT_EQ(extension->getProductID(), 4712u);
}

TEST(TholmEntry, RuntestIsOrdinalOneAndAnswersTheXmlWrappersSelfTest) {
    auto own = exportOf<RunTestFunc>("Tholm.dll", MAKEINTRESOURCE(1));
    ASSERT_NE(own, nullptr);
    HMODULE wrapper = LoadLibrary("Quenta.dll");
    ASSERT_NE(wrapper, nullptr);
    auto selfTest = reinterpret_cast<RunTestFunc>(reinterpret_cast<void*>(GetProcAddress(wrapper, MAKEINTRESOURCE(1))));
    ASSERT_NE(selfTest, nullptr);
    EXPECT_EQ(own(), selfTest());
    EXPECT_EQ(own(), 1);
    FreeLibrary(wrapper);
}

const char kChildMark[] = "ROROZ_THOLM_STARTUP_CHILD";

// The shell's start of product 4003: the shipped configuration loads this library and registers
// managers 15 to 18, and both logging managers write one Roroz.log (started once). A start-up
// registers the product's managers and opens the process's system log for good, so it runs in a
// process of its own, with per-user data of its own.
TEST(TholmEntry, TheShippedMasterStartsTheDmManagersOnOneSystemLog) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedData = saved ? saved : "";
    setenv("XDG_DATA_HOME", rz::test::makeTempDir("data").c_str(), 1);
    setenv(kChildMark, "1", 1);
    const int status = rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=TholmEntryChild.*"});
    unsetenv(kChildMark);
    if (saved) {
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(status, 0);
}

// Runs in the process that the test above starts.
TEST(TholmEntryChild, TheShippedMasterStartsTheDmManagersOnOneSystemLog) {
    if (!std::getenv(kChildMark)) GTEST_SKIP() << "started by TholmEntry";
    const unsigned int product = 4003;
    ASSERT_TRUE(MasterCopy(product).copyMaster());
    typedef void (*Initialize)(unsigned int);
    auto initialize = exportOf<Initialize>("Garnox.dll", MAKEINTRESOURCE(2));
    ASSERT_NE(initialize, nullptr);
    initialize(product);

    CoreMain* core = CoreMain::getInstance();
    EXPECT_NE(dynamic_cast<DmHierarchyManager*>(core->getManager(MANAGER_TYPE{product, 15})), nullptr);
    EXPECT_NE(dynamic_cast<DmObjectManager*>(core->getManager(MANAGER_TYPE{product, 16})), nullptr);
    EXPECT_NE(dynamic_cast<DmWorkAreaManager*>(core->getManager(MANAGER_TYPE{product, 17})), nullptr);
    EXPECT_NE(dynamic_cast<DmLoggingManager*>(core->getManager(MANAGER_TYPE{product, 18})), nullptr);

    const std::string master = CoreMain::getDefaultMasterPath(product);
    const std::string log = rz::test::readFile(master + "/Roroz.log");
    size_t starts = 0;
    for (size_t at = log.find("Logging Started"); at != std::string::npos; at = log.find("Logging Started", at + 1)) {
        ++starts;
    }
    EXPECT_EQ(starts, 2u) << "manager 9 and manager 18 both write to the one log";
    EXPECT_FALSE(rz::pathExists(master + "/Roroz1.log")) << "the log is started once per process";
}

}  // namespace
