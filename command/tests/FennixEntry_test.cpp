#include <fennix/ChangeManager.h>
#include <fennix/CommandManager.h>
#include <fennix/ControllerManager.h>
#include <fennix/FennixExtension.h>

#include <brume/RorozManager.h>

#include <win32/module.h>

#include <testkit/testkit.h>

#include <memory>

namespace {

typedef RorozManager* (*CreateManagerFunc)(MANAGER_TYPE type);

TEST(FennixEntry, CreateManagerAnswersTheCommandAndChangeManagersOnly) {
    HMODULE fennix = GetModuleHandle("Fennix.dll");
    ASSERT_NE(fennix, nullptr);
    auto create = reinterpret_cast<CreateManagerFunc>(reinterpret_cast<void*>(GetProcAddress(fennix, "createManager")));
    ASSERT_NE(create, nullptr);

    std::unique_ptr<RorozManager> command(create(MANAGER_TYPE{4003, 102}));
    ASSERT_NE(dynamic_cast<CommandManager*>(command.get()), nullptr);
    EXPECT_EQ(command->getType().productID, 4003u);
    EXPECT_EQ(command->getType().managerID, 102u);
    std::unique_ptr<RorozManager> change(create(MANAGER_TYPE{4003, 103}));
    EXPECT_NE(dynamic_cast<ChangeManager*>(change.get()), nullptr);
    for (unsigned int number : {0u, 11u, 101u, 105u, 106u}) {
        EXPECT_EQ(create(MANAGER_TYPE{4003, number}), nullptr) << number;
    }
}

}  // namespace

namespace {

TEST(FennixEntry, CreateManagerMakesTheControllerManagerAndGetExtensionOneObject) {
    HMODULE fennix = GetModuleHandle("Fennix.dll");
    ASSERT_NE(fennix, nullptr);
    auto create = reinterpret_cast<CreateManagerFunc>(reinterpret_cast<void*>(GetProcAddress(fennix, "createManager")));
    std::unique_ptr<RorozManager> controllers(create(MANAGER_TYPE{4003, 104}));
    auto* manager = dynamic_cast<ControllerManager*>(controllers.get());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getType().managerID, 104u);
    EXPECT_EQ(manager->m_hWnd, nullptr) << "no window before the core initialises it";

    typedef IExtension* (*GetExtensionFunc)();
    auto get = reinterpret_cast<GetExtensionFunc>(reinterpret_cast<void*>(GetProcAddress(fennix, "getExtension")));
    ASSERT_NE(get, nullptr);
    IExtension* extension = get();
    ASSERT_NE(dynamic_cast<FennixExtension*>(extension), nullptr);
    EXPECT_EQ(get(), extension);
    EXPECT_EQ(extension->getName(), "Framework Module");
    EXPECT_EQ(extension->getComment(), "Framework Module");
    EXPECT_EQ(extension->getVersion(), 1000000u);
    EXPECT_EQ(extension->getModuleHandle(), fennix);
    EXPECT_TRUE(extension->load(4003));
    EXPECT_EQ(extension->getProductID(), 4003u);
}

TEST(FennixEntry, RuntestAnswersTheCoresSelfTest) {
    typedef int (*RunTest)();
    auto own = reinterpret_cast<RunTest>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandle("Fennix.dll"), MAKEINTRESOURCE(1))));
    auto core = reinterpret_cast<RunTest>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandle("Brume.dll"), MAKEINTRESOURCE(1))));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(own(), core());
}

}  // namespace
