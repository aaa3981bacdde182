// The library's export for the core, and the start-up of product 4003 on the shipped master,
// which loads the library after the engine.
#include <sentrel/SentrelExtension.h>

#include <brume/CoreMain.h>
#include <brume/MasterCopy.h>

#include <win32/module.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

typedef IExtension* (*GetExtensionFunc)();

TEST(SentrelEntry, GetExtensionHandsOutOneExtensionThatLoads) {
    HMODULE module = GetModuleHandle("Sentrel.dll");
    ASSERT_NE(module, nullptr);
    auto get = reinterpret_cast<GetExtensionFunc>(reinterpret_cast<void*>(GetProcAddress(module, "getExtension")));
    ASSERT_NE(get, nullptr);
    IExtension* extension = get();
    ASSERT_NE(dynamic_cast<SentrelExtension*>(extension), nullptr);
    EXPECT_EQ(get(), extension);
    EXPECT_EQ(SentrelExtension::getInstance(), extension);
    EXPECT_EQ(extension->getName(), "Tarrow Module");
    EXPECT_EQ(extension->getComment(), "Tarrow Module");
    EXPECT_EQ(extension->getVersion(), 1000000u);
    EXPECT_EQ(extension->getModuleHandle(), module);
    EXPECT_TRUE(extension->load(4712));
    EXPECT_EQ(extension->getProductID(), 4712u);
    SentrelExtension copy(*SentrelExtension::getInstance());
    EXPECT_EQ(copy.getProductID(), 4712u);
    EXPECT_TRUE(copy.load(99));
    copy = *SentrelExtension::getInstance();
    EXPECT_EQ(copy.getProductID(), 4712u);
}

// The unload's release deletes the instance and clears the pointer, so that nothing reaches the
// deleted object through it; a later ask makes a fresh one.
TEST(SentrelEntry, TheReleaseLeavesNoPointerToTheDeletedInstance) {
    ASSERT_TRUE(SentrelExtension::getInstance()->load(4711));
    SentrelExtension::releaseInstance();
    EXPECT_EQ(SentrelExtension::m_pInstance, nullptr);
    SentrelExtension::releaseInstance();  // none to release: nothing happens
    EXPECT_EQ(SentrelExtension::getInstance()->getProductID(), 0u);
}

// Loading the library traces it, freeing it traces it again, whether or not its extension was
// asked for.
TEST(SentrelEntry, LoadingAndFreeingTraceInAProcessOfItsOwn) {
    setenv("ROROZ_DEBUG", "1", 1);
    for (const char* ask : {"", "ask"}) {
        std::string output;
        const int status = rz::test::runProcess({SENTREL_LOAD_PROBE, SENTREL_LIBRARY, ask}, output);
        EXPECT_EQ(status, 0) << output;
        const size_t initializing = output.find("Sentrel.DLL Initializing!\n");
        const size_t loaded = output.find("loaded\n");
        const size_t terminating = output.find("Sentrel.DLL Terminating!\n");
        ASSERT_NE(initializing, std::string::npos) << output;
        ASSERT_NE(terminating, std::string::npos) << output;
        EXPECT_LT(initializing, loaded) << output;
        EXPECT_LT(loaded, terminating) << output;
    }
    unsetenv("ROROZ_DEBUG");
}

const char kStartupMark[] = "ROROZ_SENTREL_STARTUP_CHILD";

// A start-up registers the product's extensions for good, so it runs in a process of its own.
TEST(SentrelEntry, TheShippedMasterLoadsSentrel) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedData = saved ? saved : "";
    setenv("XDG_DATA_HOME", rz::test::makeTempDir("data").c_str(), 1);
    setenv(kStartupMark, "1", 1);
    const int status = rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=SentrelEntryChild.*"});
    unsetenv(kStartupMark);
    if (saved) {
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(status, 0);
}

TEST(SentrelEntryChild, TheShippedMasterLoadsSentrel) {
    if (!std::getenv(kStartupMark)) GTEST_SKIP() << "started by SentrelEntry";
    const unsigned int product = 4003;
    ASSERT_TRUE(MasterCopy(product).copyMaster());
    typedef void (*Initialize)(unsigned int);
    auto initialize = reinterpret_cast<Initialize>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandle("Garnox.dll"), MAKEINTRESOURCE(2))));
    ASSERT_NE(initialize, nullptr);
    initialize(product);
    EXPECT_NE(GetModuleHandle("Moldo.dll"), nullptr);
    EXPECT_EQ(SentrelExtension::getInstance()->getProductID(), product) << "the core started the extension";
}

}  // namespace
