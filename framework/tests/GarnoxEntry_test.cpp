// The framework library's exports: found by ordinal as the shell and the core look them up, the
// manager factory's numbers, and the command target and storage data handed through to the core.
#include <brume/CoreMain.h>
#include <brume/RorozManager.h>
#include <garnox/LoggingManager.h>
#include <win32/module.h>

#include <testkit/testkit.h>

#include <memory>

namespace {

HMODULE garnox() {
    HMODULE module = GetModuleHandle("Garnox.dll");
    EXPECT_NE(module, nullptr);
    return module;
}

template <typename F>
F exportAt(WORD ordinal) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(garnox(), MAKEINTRESOURCE(ordinal))));
}

typedef RorozManager* (*CreateManager)(MANAGER_TYPE);

TEST(GarnoxExports, OrdinalsNameTheEntryPoints) {
    const struct {
        WORD ordinal;
        const char* name;
    } cases[] = {{1, "runtest"}, {2, "Initialize"}, {3, "createManager"}, {4, "GetCommandTarget"}, {5, "SetHokan"}};
    for (const auto& c : cases) {
        FARPROC byOrdinal = GetProcAddress(garnox(), MAKEINTRESOURCE(c.ordinal));
        ASSERT_NE(byOrdinal, nullptr) << c.name;
        EXPECT_EQ(byOrdinal, GetProcAddress(garnox(), c.name)) << c.name;
    }
    EXPECT_EQ(GetProcAddress(garnox(), MAKEINTRESOURCE(6)), nullptr);
    typedef int (*RunTest)();
    EXPECT_EQ(exportAt<RunTest>(1)(), 1) << "the XML wrapper's self test";
}

TEST(GarnoxExports, CreateManagerAnswersOnlyItsManagers) {
    CreateManager create = exportAt<CreateManager>(3);
    ASSERT_NE(create, nullptr);
    for (uint32_t none : {0u, 4u, 6u, 8u, 13u, 104u}) {
        std::unique_ptr<RorozManager> manager(create(MANAGER_TYPE{4003, none}));
        EXPECT_EQ(manager, nullptr) << "manager " << none;
    }
    std::unique_ptr<RorozManager> logging(create(MANAGER_TYPE{4003, 9}));
    ASSERT_NE(dynamic_cast<LoggingManager*>(logging.get()), nullptr);
    EXPECT_EQ(logging->getType(), (MANAGER_TYPE{4003, 9}));
}

TEST(GarnoxExports, CommandTargetAndStorageDataReachTheCore) {
    typedef HWND (*GetTarget)(unsigned int);
    typedef void (*SetHokan)(unsigned int, unsigned int, const char*, const char*);
    const unsigned product = 7901;
    EXPECT_EQ(exportAt<GetTarget>(4)(product), nullptr) << "no target before start-up";

    exportAt<SetHokan>(5)(product, 2, "user", "secret");
    exportAt<SetHokan>(5)(product, 1, "other", "other");
    CoreMain* core = CoreMain::getInstance();
    EXPECT_EQ(core->getAppType(product), 2u);
    EXPECT_EQ(core->getHokanUser(product), "user");
    EXPECT_EQ(core->getHokanPass(product), "secret");
}

}  // namespace
