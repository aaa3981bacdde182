/*
 * Checks the library through its exported functions, as a host that looks them up by name would
 * use it. The library must already be loaded in the test process, since the tests ask for its
 * handle without loading it. They cover the single extension object, the refusal to make managers
 * and the forwarding of runtest.
 */
#include <axiomet/AxiometExtension.h>
#include <brume/MANAGER_TYPE.h>
#include <brume/RorozManager.h>
#include <testkit/testkit.h>
#include <win32/module.h>

namespace {

template <class F>
F exportOf(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Takes no reference, so there is nothing to free afterwards.
HMODULE axiomet() { return GetModuleHandle("Axiomet.dll"); }

TEST(AxiometExports, GetExtensionAnswersOneExtensionObject) {
    typedef IExtension* (*GetExtension)();
    ASSERT_NE(axiomet(), nullptr);
    GetExtension getExtension = exportOf<GetExtension>(axiomet(), "getExtension");
    ASSERT_NE(getExtension, nullptr);
    IExtension* extension = getExtension();
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(getExtension(), extension);
    // The cast also shows that type information works across the library boundary.
    EXPECT_NE(dynamic_cast<AxiometExtension*>(extension), nullptr);

    EXPECT_EQ(extension->getName(), "Axiomet Module");
    EXPECT_EQ(extension->getComment(), "Axiomet Module");
    EXPECT_EQ(extension->getVersion(), 1000000u);
    EXPECT_EQ(extension->getModuleHandle(), axiomet());
    EXPECT_TRUE(extension->load(4003));
    // The product number passed to load() is the one kept.
    EXPECT_EQ(extension->getProductID(), 4003u);
}

TEST(AxiometExports, CreateManagerMakesNoManager) {
    typedef RorozManager* (*CreateManager)(MANAGER_TYPE);
    CreateManager createManager = exportOf<CreateManager>(axiomet(), "createManager");
    ASSERT_NE(createManager, nullptr);
    // Several ids are tried for one product, and 0 as well.
    for (uint32_t id : {1u, 4u, 21u, 31u, 0u}) EXPECT_EQ(createManager(MANAGER_TYPE{4003, id}), nullptr) << id;
}

TEST(AxiometExports, RuntestForwardsToTheXmlWrapper) {
    typedef int (*RunTest)();
    RunTest runtest = exportOf<RunTest>(axiomet(), "runtest");
    ASSERT_NE(runtest, nullptr);
    HMODULE wrapper = LoadLibrary("Quenta.dll");
    ASSERT_NE(wrapper, nullptr);
    // Looked up by ordinal 1 instead of by name.
    RunTest wrapperTest = exportOf<RunTest>(wrapper, MAKEINTRESOURCE(1));
    ASSERT_NE(wrapperTest, nullptr);
    EXPECT_EQ(runtest(), wrapperTest());
    // Gives back the reference taken by LoadLibrary above, after the last call into the wrapper.
    FreeLibrary(wrapper);
}

}  // namespace
