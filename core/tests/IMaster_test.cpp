#include "MasterFixture.h"

#include <brume/BrumeException.h>

#include <win32/fileapi.h>

using namespace master_test;

TEST(IMaster, LoadKeepsPathOnlyWhenAsked) {
    const std::string path = writeMaster(kItemsMaster);
    IMaster kept(MASTER_TYPE{4003, kMasterNo});
    EXPECT_FALSE(kept.isLoad());
    ASSERT_TRUE(kept.load(path, true));
    EXPECT_TRUE(kept.isLoad());
    EXPECT_EQ(kept.getPath(), path);
    EXPECT_EQ(kept.getType(), (MASTER_TYPE{4003, kMasterNo}));

    IMaster unkept(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(unkept.load(path, false));
    EXPECT_TRUE(unkept.getPath().empty());
    EXPECT_FALSE(unkept.save());
    EXPECT_FALSE(IMaster(MASTER_TYPE{4003, kMasterNo}).save());
}

TEST(IMaster, MalformedFileIsRefusedWithTheParsersFirstMessage) {
    const std::string good = writeMaster(kItemsMaster);
    const std::string bad = writeMaster("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<マスタ><example></マスタ>\n");
    const std::string badBytes = rz::test::readFile(bad);

    IMaster master(MASTER_TYPE{4003, kMasterNo});
    EXPECT_FALSE(master.load(bad, true));
    EXPECT_FALSE(master.isLoad());
    EXPECT_FALSE(master.getLoadError().message.empty());
    EXPECT_EQ(master.getLoadError().line, 2);
    EXPECT_THROW(ItemOperator(&master, false), BrumeException);

    // A failed reload leaves nothing of the former document: not loaded, no operator.
    ASSERT_TRUE(master.load(good, true));
    EXPECT_TRUE(master.getLoadError().message.empty());
    EXPECT_FALSE(master.load(bad, true));
    EXPECT_FALSE(master.isLoad());
    EXPECT_TRUE(master.getPath().empty());
    EXPECT_FALSE(master.save());
    EXPECT_THROW(ItemOperator(&master, false), BrumeException);
    EXPECT_EQ(rz::test::readFile(bad), badBytes);

    EXPECT_FALSE(master.load(good + ".missing", true));
}

TEST(IMaster, OneLockHolderAtATime) {
    IMaster master(MASTER_TYPE{4003, kMasterNo});
    auto* first = reinterpret_cast<IMasterOperator*>(0x10);
    auto* second = reinterpret_cast<IMasterOperator*>(0x20);
    EXPECT_TRUE(master.getLock(first));
    EXPECT_TRUE(master.getLock(first));
    EXPECT_FALSE(master.getLock(second));
    EXPECT_FALSE(master.unLock(second));
    EXPECT_TRUE(master.unLock(first));
    EXPECT_FALSE(master.unLock(first));
    EXPECT_TRUE(master.getLock(second));
}

TEST(IMaster, SaveClearsTheReadOnlyMarkAndWritesTheDocument) {
    const std::string path = writeMaster(kItemsMaster);
    IMaster master(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(master.load(path, true));
    {
        ItemOperator op(&master, true);
        ASSERT_TRUE(op.initData());
        MasterData first = op.indexOf(1);
        first.setParam("値", MasterItem("10"));
    }
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(master.save());
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);

    IMaster again(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(again.load(path, true));
    ItemOperator op(&again, false);
    ASSERT_TRUE(op.initData());
    EXPECT_EQ(op.indexOf(1).getParam("値").toString(), "10");
}

TEST(IMaster, CopiesShareTheDocumentRecordsAndLockWithoutDoubleDeletes) {
    const std::string path = writeMaster(kItemsMaster);
    auto* original = new IMaster(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(original->load(path, true));
    IMaster copy(*original);
    {
        ItemOperator editor(original, true);
        ASSERT_TRUE(editor.initData());
        EXPECT_THROW(ItemOperator(&copy, true), BrumeException);
        editor.indexOf(2).setParam("名前", MasterItem("に"));
    }
    delete original;

    EXPECT_TRUE(copy.isLoad());
    EXPECT_TRUE(copy.isData());
    ItemOperator reader(&copy, false);
    ASSERT_TRUE(reader.initData());
    ASSERT_EQ(reader.getCount(), 3u);
    EXPECT_EQ(reader.indexOf(2).getParam("名前").toString(), "に");

    // Any other kind: assignment takes the copy's. lint-ids: specified data
    IMaster assigned(MASTER_TYPE{1, 1});

    assigned = copy;
    EXPECT_EQ(assigned.getType(), (MASTER_TYPE{4003, kMasterNo}));
    EXPECT_EQ(assigned.getPath(), path);
}
