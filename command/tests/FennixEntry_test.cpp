#include <fennix/ChangeManager.h>
#include <fennix/CommandManager.h>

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
    for (unsigned int number : {0u, 11u, 101u, 105u}) {
        EXPECT_EQ(create(MANAGER_TYPE{4003, number}), nullptr) << number;
    }
}

}  // namespace
