// The schema operators that a reading keeps open for its whole run of records: what they keep
// and that a reload of their master is followed.

#include <moldo/DmTransferSchema.h>
#include <moldo/MasterOperatorCache.h>
#include <moldo/SchemaSections.h>

#include <brume/IMaster.h>
#include <brume/MASTER_TYPE.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const unsigned int kSchemaMasterNo = 101;

const char kSchema[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><親項目名/><データ型/><出現回数/></項目></example>
  <項目><項目名>データ情報</項目名><親項目名>minidata</親項目名><データ型>0</データ型><出現回数>3</出現回数></項目>
  <項目><項目名>データ名称</項目名><親項目名>データ情報</親項目名><データ型>1</データ型><出現回数>1</出現回数></項目>
  <項目><項目名>データ名称</項目名><親項目名>別</親項目名><データ型>2</データ型><出現回数>2</出現回数></項目>
</SCHEMAMST>
)";

const char kChanged[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><親項目名/><データ型/><出現回数/></項目></example>
  <項目><項目名>データ名称</項目名><親項目名>基礎情報</親項目名><データ型>1</データ型><出現回数>2</出現回数></項目>
</SCHEMAMST>
)";

const char kSectionSchema[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><セクション/><スペシャル/></項目></example>
  <項目><項目名>件名</項目名><セクション>1</セクション><スペシャル>0</スペシャル></項目>
  <項目><項目名>データファイル名</項目名><セクション>2</セクション><スペシャル>1</スペシャル><スペシャル>11</スペシャル></項目>
  <項目><項目名>図面ファイル名</項目名><セクション>2</セクション><スペシャル>1</スペシャル></項目>
</SCHEMAMST>
)";

const char kSectionsChanged[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><セクション/><スペシャル/></項目></example>
  <項目><項目名>保存先</項目名><セクション>2</セクション><スペシャル>11</スペシャル></項目>
</SCHEMAMST>
)";

std::string write(const char* text) {
    const std::string path = rz::test::makeTempDir("readingschema") + "/SCHEMA.XML";
    rz::test::writeFile(path, text);
    return path;
}

std::vector<std::string> names(const std::vector<moldo::SchemaSections::Record>& records) {
    std::vector<std::string> out;
    for (const auto& record : records) out.push_back(record.name);
    return out;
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
    const DmTransferSchema::Item& moved = schema->item("データ名称");
    EXPECT_EQ(moved.appearance, 2);
    EXPECT_EQ(moved.parent, "基礎情報");
}

// A section's records in order (section 0: all of them) with every special number they carry;
// a master that loads another document is read afresh through the same cached operator.
TEST(SchemaSections, KeepsEachSectionAndFollowsAReload) {
    IMaster master(MASTER_TYPE{4003, kSchemaMasterNo});
    ASSERT_TRUE(master.load(write(kSectionSchema), true));
    moldo::MasterOperatorCache cache;
    moldo::SchemaSections* schema = cache.get<moldo::SchemaSections>(&master);
    ASSERT_NE(schema, nullptr);

    const auto& files = schema->section(2);
    EXPECT_EQ(names(files), (std::vector<std::string>{"データファイル名", "図面ファイル名"}));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(files[0].hasSpecial(1));
    EXPECT_TRUE(files[0].hasSpecial(11));
    EXPECT_FALSE(files[1].hasSpecial(11));
    EXPECT_EQ(names(schema->section(0)), (std::vector<std::string>{"件名", "データファイル名", "図面ファイル名"}));
    EXPECT_TRUE(schema->section(7).empty());

    ASSERT_TRUE(master.load(write(kSectionsChanged), true));
    ASSERT_EQ(cache.get<moldo::SchemaSections>(&master), schema);
    const auto& changed = schema->section(2);
    EXPECT_EQ(names(changed), (std::vector<std::string>{"保存先"}));
    EXPECT_TRUE(changed[0].hasSpecial(11));
}
