// Manager 3: masters registered by number, loaded once on first request, unloaded on demand.
#include <garnox/CommonMasterManager.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>

#include <testkit/testkit.h>

#include <garnox/RorozNumbers.h>

namespace {

TEST(GarnoxCommonMasterManager, LoadsARegisteredMasterOnceAndForgetsItWhenUnloaded) {
    const std::string dir = rz::test::makeTempDir("masters");
    rz::test::writeFile(dir + "/ERRMSG.XML", "<?xml version=\"1.0\"?>\n<master><masteritem/></master>\n");
    rz::test::writeFile(dir + "/BROKEN.XML", "<master>");
    CommonMasterManager manager(MANAGER_TYPE{7401, 3});
    EXPECT_TRUE(manager.setMasterType(7, dir + "/ERRMSG.XML"));
    EXPECT_TRUE(manager.setMasterType(7, dir + "/BROKEN.XML"));  // never reached
    EXPECT_TRUE(manager.setMasterType(8, dir + "/BROKEN.XML"));

    IMaster* master = manager.getMaster(MASTER_TYPE{7401, MASTER_CHECK_MESSAGE});
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->getPath(), dir + "/ERRMSG.XML");
    EXPECT_EQ(manager.getMaster(MASTER_TYPE{7401, MASTER_CHECK_MESSAGE}), master);
    EXPECT_EQ(manager.getMaster(MASTER_TYPE{7401, MASTER_GUIDANCE}), nullptr);
    EXPECT_EQ(manager.getMaster(MASTER_TYPE{7401, MASTER_CAD_COMMON}), nullptr);
    EXPECT_THROW(manager.getMaster(MASTER_TYPE{7402, MASTER_CHECK_MESSAGE}), BrumeException);
    EXPECT_THROW(manager.unloadMaster(MASTER_TYPE{7402, MASTER_CHECK_MESSAGE}), BrumeException);

    // a master handed over replaces the loaded one, which stays alive for its holders
    auto* own = new IMaster(MASTER_TYPE{7401, MASTER_CHECK_MESSAGE});
    EXPECT_TRUE(manager.setMasterType(7, own));
    EXPECT_EQ(manager.getMaster(MASTER_TYPE{7401, MASTER_CHECK_MESSAGE}), own);
    EXPECT_EQ(master->getPath(), dir + "/ERRMSG.XML");

    // unloading drops the first registration: the second one of the number is found now
    EXPECT_TRUE(manager.unloadMaster(MASTER_TYPE{7401, MASTER_CHECK_MESSAGE}));
    EXPECT_EQ(manager.getMaster(MASTER_TYPE{7401, MASTER_CHECK_MESSAGE}), nullptr);
    EXPECT_TRUE(manager.unloadMaster(MASTER_TYPE{7401, MASTER_CHECK_MESSAGE}));
    EXPECT_EQ(manager.getMaster(MASTER_TYPE{7401, MASTER_CHECK_MESSAGE}), nullptr);
    EXPECT_TRUE(manager.unload());
}

}  // namespace
