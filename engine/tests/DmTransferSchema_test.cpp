/*
 * Loads a small schema master, reads it through an operator taken from a cache, then loads a
 * second document into the same master and reads again. Both texts go through a temporary file,
 * because the master loads from a path. The load must come before the cache is asked, and the
 * cache is asked once more after the second load.
 */
#include "../dm/src/DmTransferSchema.h"

#include <moldo/MasterOperatorCache.h>

#include <brume/IMaster.h>
#include <brume/MASTER_TYPE.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const unsigned int kSchemaMasterNo = 101;

// データ名称 stands here twice with different parent, type and count, so the values 1, 1 and データ情報 can
// come only from the earlier record, not from 2, 2 and 別.
const char kSchema[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><親項目名/><データ型/><出現回数/></項目></example>
  <項目><項目名>データ情報</項目名><親項目名>minidata</親項目名><データ型>0</データ型><出現回数>3</出現回数></項目>
  <項目><項目名>データ名称</項目名><親項目名>データ情報</親項目名><データ型>1</データ型><出現回数>1</出現回数></項目>
  <項目><項目名>データ名称</項目名><親項目名>別</親項目名><データ型>2</データ型><出現回数>2</出現回数></項目>
</SCHEMAMST>
)";

// Drops データ情報 and gives データ名称 another parent and count, so an answer left over from the first
// document would show.
const char kChanged[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><親項目名/><データ型/><出現回数/></項目></example>
  <項目><項目名>データ名称</項目名><親項目名>基礎情報</親項目名><データ型>1</データ型><出現回数>2</出現回数></項目>
</SCHEMAMST>
)";

std::string write(const char* text) {
    const std::string path = rz::test::makeTempDir("transfer") + "/SCHEMA.XML";
    rz::test::writeFile(path, text);
    return path;
}

}  // namespace

// What a name says comes from its first record and is kept for the reading; a master that loads
// another document is read afresh through the same cached operator.
TEST(DmTransferSchema, AnswersFromTheFirstRecordOfANameAndFollowsAReload) {
    IMaster master(MASTER_TYPE{4003, kSchemaMasterNo});
    ASSERT_TRUE(master.load(write(kSchema), true));
    moldo::MasterOperatorCache cache;
    DmTransferSchema* schema = cache.get<DmTransferSchema>(&master);
    ASSERT_NE(schema, nullptr);

    const DmTransferSchema::Item& group = schema->item("データ情報");
    EXPECT_TRUE(group.known);
    EXPECT_EQ(group.dataType, 0);
    EXPECT_EQ(group.appearance, 3);
    EXPECT_EQ(group.parent, "minidata");
    const DmTransferSchema::Item& name = schema->item("データ名称");
    EXPECT_TRUE(name.known);
    EXPECT_EQ(name.dataType, 1);
    EXPECT_EQ(name.appearance, 1);
    EXPECT_EQ(name.parent, "データ情報");
    EXPECT_FALSE(schema->item("無い項目").known);

    ASSERT_TRUE(master.load(write(kChanged), true));
    ASSERT_EQ(cache.get<DmTransferSchema>(&master), schema);
    EXPECT_FALSE(schema->item("データ情報").known);
    // Looked up again after the reload instead of reusing the earlier result; the count must go
    // from 1 to 2.
    const DmTransferSchema::Item& moved = schema->item("データ名称");
    EXPECT_EQ(moved.appearance, 2);
    EXPECT_EQ(moved.parent, "基礎情報");
}
