#include <moldo/MasterOperatorCache.h>

#include <brume/IMaster.h>
#include <brume/IMasterOperator.h>
#include <brume/MASTER_TYPE.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const unsigned int kMasterNo = 1;

const char kItems[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<マスタ>
  <example><項目><名前>雛形</名前></項目></example>
  <項目><名前>一</名前></項目>
  <項目><名前>二</名前></項目>
</マスタ>
)";

const char kOther[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<マスタ>
  <example><項目><名前>雛形</名前></項目></example>
  <項目><名前>甲</名前></項目>
</マスタ>
)";

class Items : public IMasterOperator {
public:
    Items(IMaster* master, bool editable) : IMasterOperator(master, kMasterNo, editable) { setTargetName("項目"); }
};

class OtherItems : public Items {
public:
    using Items::Items;
};

std::string write(const char* text) {
    const std::string path = rz::test::makeTempDir("opcache") + "/master.xml";
    rz::test::writeFile(path, text);
    return path;
}

std::string first(IMasterOperator* op) { return op->indexOf(1).getParam("名前").toString(); }

}  // namespace

// One operator per master and class for the whole reading; a reloaded master is read afresh
// through the same operator; a master that cannot be opened gives null and is asked again.
TEST(MasterOperatorCache, OpensEachMasterOnceAndFollowsItsReload) {
    IMaster master(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(master.load(write(kItems), true));
    moldo::MasterOperatorCache cache;
    Items* items = cache.get<Items>(&master);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(cache.get<Items>(&master), items);
    EXPECT_NE(static_cast<IMasterOperator*>(cache.get<OtherItems>(&master)), static_cast<IMasterOperator*>(items));
    EXPECT_EQ(first(items), "一");
    EXPECT_EQ(items->getCount(), 2u);

    ASSERT_TRUE(master.load(write(kOther), true));
    EXPECT_EQ(cache.get<Items>(&master), items);
    EXPECT_EQ(items->getCount(), 1u);
    EXPECT_EQ(first(items), "甲");

    EXPECT_EQ(cache.get<Items>(nullptr), nullptr);
    IMaster unloaded(MASTER_TYPE{4003, kMasterNo});
    EXPECT_EQ(cache.get<Items>(&unloaded), nullptr);
    ASSERT_TRUE(unloaded.load(write(kItems), true));
    ASSERT_NE(cache.get<Items>(&unloaded), nullptr);
    EXPECT_EQ(first(cache.get<Items>(&unloaded)), "一");

    cache.clear();
    Items* again = cache.get<Items>(&master);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(first(again), "甲");
}

// Without a cache the holder opens and owns its own operator.
TEST(MasterOperatorCache, RefWithoutCacheOwnsItsOperator) {
    IMaster master(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(master.load(write(kItems), true));
    moldo::MasterOperatorRef<Items> own(nullptr, &master);
    ASSERT_TRUE(own);
    EXPECT_EQ(first(own.get()), "一");
    moldo::MasterOperatorCache cache;
    moldo::MasterOperatorRef<Items> shared(&cache, &master);
    EXPECT_EQ(shared.get(), cache.get<Items>(&master));
    EXPECT_FALSE(moldo::MasterOperatorRef<Items>(nullptr, nullptr));
}
