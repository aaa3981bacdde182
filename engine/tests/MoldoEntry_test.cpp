// The library's exports as the core calls them, its load and unload in a process of its own, and
// the start-up of product 4003 on the shipped master, which names the engine's managers.
#include <moldo/DmSchemaMasterManagerImpl.h>
#include <moldo/FileConvertManager.h>
#include <moldo/MoldoExtension.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <brume/CoreMain.h>
#include <brume/MasterCopy.h>
#include <brume/RorozManager.h>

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

// Runs this program again with only the tests of `suite`, in a process of its own with per-user
// data of its own; `mark` tells the child side that it was started so.
int runChild(const char* suite, const char* mark) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedData = saved ? saved : "";
    setenv("XDG_DATA_HOME", rz::test::makeTempDir("data").c_str(), 1);
    setenv(mark, "1", 1);
    const int status = rz::test::runProcess({rz::test::selfExe(), std::string("--gtest_filter=") + suite + ".*"});
    unsetenv(mark);
    if (saved) {
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    return status;
}

TEST(MoldoEntry, CreateManagerMakesTheSchemaMasterManagersTheRulesFactoryAndTheConversionClientOnly) {
    auto create = exportOf<CreateManagerFunc>("Moldo.dll", "createManager");
    ASSERT_NE(create, nullptr);
    const unsigned int product = 4711;
    std::unique_ptr<RorozManager> schemas(create(MANAGER_TYPE{product, 4}));
    std::unique_ptr<RorozManager> rules(create(MANAGER_TYPE{product, 21}));
    std::unique_ptr<RorozManager> convert(create(MANAGER_TYPE{product, 31}));
    std::unique_ptr<RorozManager> dmSchemas(create(MANAGER_TYPE{product, 19}));
    ASSERT_NE(dynamic_cast<DmSchemaMasterManagerImpl*>(dmSchemas.get()), nullptr);
    EXPECT_EQ(dmSchemas->getType().managerID, 19u);
    ASSERT_NE(dynamic_cast<FileConvertManager*>(convert.get()), nullptr);
    EXPECT_EQ(convert->getType().managerID, 31u);
    ASSERT_NE(dynamic_cast<SchemaMasterManagerImpl*>(schemas.get()), nullptr);
    ASSERT_NE(dynamic_cast<RulesFactoryImpl*>(rules.get()), nullptr);
    EXPECT_EQ(schemas->getType().productID, product);
    EXPECT_EQ(schemas->getType().managerID, 4u);
    EXPECT_EQ(rules->getType().productID, product);
    EXPECT_EQ(rules->getType().managerID, 21u);
    for (unsigned int number : {0u, 5u, 22u, 30u, 32u}) {
        EXPECT_EQ(create(MANAGER_TYPE{product, number}), nullptr) << number;
    }
}

TEST(MoldoEntry, GetExtensionHandsOutOneExtensionThatLoads) {
    auto get = exportOf<GetExtensionFunc>("Moldo.dll", "getExtension");
    ASSERT_NE(get, nullptr);
    IExtension* extension = get();
    ASSERT_NE(dynamic_cast<MoldoExtension*>(extension), nullptr);
    EXPECT_EQ(get(), extension);
    EXPECT_EQ(MoldoExtension::getInstance(), extension);
    EXPECT_EQ(extension->getName(), "Moldo Module");
    EXPECT_EQ(extension->getComment(), "Moldo Module");
    EXPECT_EQ(extension->getVersion(), 1000000u);
    EXPECT_EQ(extension->getModuleHandle(), GetModuleHandle("Moldo.dll"));
    EXPECT_TRUE(extension->load(4712));
    EXPECT_EQ(extension->getProductID(), 4712u);
    const MoldoExtension copy(*MoldoExtension::getInstance());
    EXPECT_EQ(copy.getProductID(), 4712u);
}

TEST(MoldoEntry, RuntestIsOrdinalOneAndAnswersTheXmlWrappersSelfTest) {
    auto own = exportOf<RunTestFunc>("Moldo.dll", MAKEINTRESOURCE(1));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own, exportOf<RunTestFunc>("Moldo.dll", "runtest"));
    EXPECT_EQ(own(), 1);
}

// Loading the library traces it and starts the XSLT processor; freeing it traces it again.
TEST(MoldoEntry, LoadingTracesAndStartsTheXsltProcessorInAProcessOfItsOwn) {
    setenv("ROROZ_DEBUG", "1", 1);
    std::string output;
    const int status = rz::test::runProcess({MOLDO_LOAD_PROBE, MOLDO_LIBRARY}, output);
    unsetenv("ROROZ_DEBUG");
    EXPECT_EQ(status, 0) << output;
    const size_t initializing = output.find("Moldo.DLL Initializing!\n");
    const size_t transformed = output.find("transformed [first]\n");
    const size_t terminating = output.find("Moldo.DLL Terminating!\n");
    const size_t freed = output.find("freed\n");
    ASSERT_NE(initializing, std::string::npos) << output;
    ASSERT_NE(transformed, std::string::npos) << output;
    ASSERT_NE(terminating, std::string::npos) << output;
    ASSERT_NE(freed, std::string::npos) << output;
    EXPECT_LT(initializing, transformed);
    // Unloaded with its last FreeLibrary, or at the process's end when a library that it brought
    // in can never be unloaded and has bound to it.
    EXPECT_LT(transformed, terminating);
    EXPECT_EQ(output.find("Moldo.DLL Initializing!", initializing + 1), std::string::npos) << output;
}

const char kStartupMark[] = "ROROZ_MOLDO_STARTUP_CHILD";

// The shell's start of product 4003: the shipped configuration loads the rule base and the engine
// and registers managers 4, 19, 21 and 31. A start-up registers the product's managers for good, so it
// runs in a process of its own.
TEST(MoldoEntry, TheShippedMasterStartsTheEngineManagers) { EXPECT_EQ(runChild("MoldoEntryChild", kStartupMark), 0); }

TEST(MoldoEntryChild, TheShippedMasterStartsTheEngineManagers) {
    if (!std::getenv(kStartupMark)) GTEST_SKIP() << "started by MoldoEntry";
    const unsigned int product = 4003;
    ASSERT_TRUE(MasterCopy(product).copyMaster());
    typedef void (*Initialize)(unsigned int);
    auto initialize = exportOf<Initialize>("Garnox.dll", MAKEINTRESOURCE(2));
    ASSERT_NE(initialize, nullptr);
    initialize(product);

    CoreMain* core = CoreMain::getInstance();
    EXPECT_NE(dynamic_cast<SchemaMasterManagerImpl*>(core->getManager(MANAGER_TYPE{product, 4})), nullptr);
    EXPECT_NE(dynamic_cast<RulesFactoryImpl*>(core->getManager(MANAGER_TYPE{product, 21})), nullptr);
    EXPECT_NE(dynamic_cast<FileConvertManager*>(core->getManager(MANAGER_TYPE{product, 31})), nullptr);
    EXPECT_NE(dynamic_cast<DmSchemaMasterManagerImpl*>(core->getManager(MANAGER_TYPE{product, 19})), nullptr);
    EXPECT_NE(GetModuleHandle("Axiomet.dll"), nullptr);
    EXPECT_EQ(MoldoExtension::getInstance()->getProductID(), product) << "the core started the extension";
}

}  // namespace
