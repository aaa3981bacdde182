/*
 * Loads a small schema document into a master, asks an operator obtained through the cache for its
 * sections, then loads a second document into the same master and asks again. The cache must hand
 * back the same operator, and that operator must answer from the new document. The operator is
 * fetched again after the reload, before its sections are read.
 */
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

// The 項目 inside example must not count as a record: section 0 is expected to hold three names, not
// four. データファイル名 carries two special numbers, 1 and 11, so a reader that keeps only one of them
// fails.
const char kSchema[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><セクション/><スペシャル/></項目></example>
  <項目><項目名>件名</項目名><セクション>1</セクション><スペシャル>0</スペシャル></項目>
  <項目><項目名>データファイル名</項目名><セクション>2</セクション><スペシャル>1</スペシャル><スペシャル>11</スペシャル></項目>
  <項目><項目名>図面ファイル名</項目名><セクション>2</セクション><スペシャル>1</スペシャル></項目>
</SCHEMAMST>
)";

const char kChanged[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><セクション/><スペシャル/></項目></example>
  <項目><項目名>保存先</項目名><セクション>2</セクション><スペシャル>11</スペシャル></項目>
</SCHEMAMST>
)";

std::string write(const char* text) {
    const std::string path = rz::test::makeTempDir("sections") + "/SCHEMA.XML";
    rz::test::writeFile(path, text);
    return path;
}

std::vector<std::string> names(const std::vector<moldo::SchemaSections::Record>& records) {
    std::vector<std::string> out;
    for (const auto& record : records) out.push_back(record.name);
    return out;
}

}  // namespace

// A section's records in order (section 0: all of them) with every special number they carry;
// a master that loads another document is read afresh through the same cached operator.
TEST(SchemaSections, KeepsEachSectionAndFollowsAReload) {
    IMaster master(MASTER_TYPE{4003, kSchemaMasterNo});
    ASSERT_TRUE(master.load(write(kSchema), true));
    moldo::MasterOperatorCache cache;
    moldo::SchemaSections* schema = cache.get<moldo::SchemaSections>(&master);
    ASSERT_NE(schema, nullptr);

    const auto& files = schema->section(2);
    EXPECT_EQ(names(files), (std::vector<std::string>{"データファイル名", "図面ファイル名"}));
    // Stops the test on a wrong count, since the lines below index into files.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(files[0].hasSpecial(1));
    EXPECT_TRUE(files[0].hasSpecial(11));
    EXPECT_FALSE(files[1].hasSpecial(11));
    EXPECT_EQ(names(schema->section(0)), (std::vector<std::string>{"件名", "データファイル名", "図面ファイル名"}));
    EXPECT_TRUE(schema->section(7).empty());

    ASSERT_TRUE(master.load(write(kChanged), true));
    ASSERT_EQ(cache.get<moldo::SchemaSections>(&master), schema);
    // Asked for again, because files was bound before the reload.
    const auto& changed = schema->section(2);
    EXPECT_EQ(names(changed), (std::vector<std::string>{"保存先"}));
    EXPECT_TRUE(changed[0].hasSpecial(11));
}
