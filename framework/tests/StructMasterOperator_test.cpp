/*
 * Tests StructMasterOperator, whose records each describe a kind of object identified by its
 * RorozID. The fixture loads nine records and calls initData, without which lookups throw. Lookups
 * by id answer from the first matching record, and two list queries collect records by the leading
 * digit of the id or by section. The last two tests use a writing operator, to import records into
 * another master and to change records under a reader that has already answered.
 */
#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Two records of RorozID 12 (the first answers); records with an empty and a non-numeric
// RorozID, found as 0, come before the one whose RorozID is "0".
const char* const kStructMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<StructMaster>
  <example>
    <roroz_object><rorozID/><typename/><roletype/><createtype/><parentID/><regulation/><説明/><relateID/><schemaID/><schemaVersion/><schemaSectionID/><registMax/></roroz_object>
  </example>
  <roroz_object><rorozID insertBefore="1205">1</rorozID><typename>媒体</typename><roletype>16</roletype><createtype>2</createtype><parentID>0</parentID><説明>納品媒体</説明><relateID max="3">12</relateID><relateID>1999</relateID><schemaID>4</schemaID><schemaVersion>4.0</schemaVersion><schemaSectionID>0</schemaSectionID><registMax>1</registMax></roroz_object>
  <roroz_object><rorozID>12</rorozID><typename>図面フォルダ</typename><roletype>384</roletype><parentID>1</parentID><regulation>DRAWING</regulation><schemaSectionID>2</schemaSectionID><registMax>999</registMax></roroz_object>
  <roroz_object><rorozID>1205</rorozID><typename>図面ファイル</typename><roletype>3</roletype><parentID>12</parentID><schemaSectionID>2</schemaSectionID></roroz_object>
  <roroz_object><rorozID>12</rorozID><typename>二番目の12</typename><roletype>1</roletype><schemaSectionID>2</schemaSectionID><registMax>5</registMax></roroz_object>
  <roroz_object><rorozID>1999</rorozID><typename>最後の1</typename></roroz_object>
  <roroz_object><rorozID>2100</rorozID><typename>写真</typename><roletype>36</roletype><schemaSectionID>3</schemaSectionID></roroz_object>
  <roroz_object><rorozID></rorozID><typename>空</typename><schemaSectionID>9</schemaSectionID></roroz_object>
  <roroz_object><rorozID>abc</rorozID><typename>文字</typename><schemaSectionID>9</schemaSectionID></roroz_object>
  <roroz_object><rorozID>0</rorozID><typename>ゼロ</typename><schemaSectionID>9</schemaSectionID></roroz_object>
</StructMaster>
)";

// The record inside example is a template and does not count, so this master loads properly but
// holds no records. That serves both as the empty case and as an import target.
const char* const kTemplateOnly = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<StructMaster><example><roroz_object><rorozID/><typename/><roletype/></roroz_object></example></StructMaster>
)";

// The caller must keep the returned master for as long as an operator works on it, since operators
// receive only a plain pointer.
std::unique_ptr<IMaster> loadMaster(const char* content) {
    const std::string path = rz::test::makeTempDir("struct") + "/STRUCTMST.XML";
    rz::test::writeFile(path, content);
    auto master = std::make_unique<IMaster>(MASTER_TYPE{4003, MASTER_STRUCT});
    EXPECT_TRUE(master->load(path, true));
    return master;
}

std::vector<std::string> namesOf(const std::vector<MasterData>& records) {
    std::vector<std::string> names;
    for (const MasterData& r : records) names.push_back(r.getParam(StructMasterOperator::DRT_NAME).toString());
    return names;
}

// Each test loads its own master, so a test that edits or removes records does not affect another.
class StructMasterOperatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        master = loadMaster(kStructMaster);
        op = std::make_unique<StructMasterOperator>(master.get(), false);
        ASSERT_TRUE(op->initData());
    }

    // Declared before the operator so that it is destroyed after it; the operator refers to this
    // object.
    std::unique_ptr<IMaster> master;
    std::unique_ptr<StructMasterOperator> op;
};

}  // namespace

TEST_F(StructMasterOperatorTest, LookupsAnswerFromTheFirstRecordOfAKind) {
    EXPECT_EQ(op->getName(12), "図面フォルダ");
    EXPECT_EQ(op->getRoleType(12), 384u);
    EXPECT_EQ(op->getRoleType(1), 16u);
    EXPECT_EQ(op->getCreateType(1), 2u);
    EXPECT_EQ(op->getParentID(1205), 12u);
    EXPECT_EQ(op->getRegulationName(12), "DRAWING");
    EXPECT_EQ(op->getComment(1), "納品媒体");
    // Record 1 has two relateID elements, 12 and 1999, and the first one answers.
    EXPECT_EQ(op->getRelateID(1), 12u);
    EXPECT_EQ(op->getSchemaType(1), 4u);
    EXPECT_EQ(op->getSchemaVersion(1), "4.0");
    EXPECT_EQ(op->getSchemaSectionID(1205), 2u);
    EXPECT_EQ(op->getFileRegistMax(12), 999u);
    // The record of 1205 has no registMax, which reads as 0. For an id without any record the same
    // call throws instead, as the next test shows.
    EXPECT_EQ(op->getFileRegistMax(1205), 0u);
    // The value is an attribute of the rorozID element, not an element of its own, and a record
    // without it gives 0.
    EXPECT_EQ(op->getInsertBeforeID(1), 1205u);
    EXPECT_EQ(op->getInsertBeforeID(12), 0u);
    EXPECT_EQ(op->getRorozType(1205).getParam(StructMasterOperator::DRT_NAME).toString(), "図面ファイル");
    EXPECT_EQ(op->getDataByID(12).getParam(StructMasterOperator::DRT_NAME).toString(), "図面フォルダ");
    // An empty or non-numeric RorozID reads as 0.
    EXPECT_EQ(op->getName(0), "空");

    // 384 is 256 + 128, so the bit for 128 is set.
    EXPECT_TRUE(op->existRoleType(12, 128));
    EXPECT_FALSE(op->existRoleType(12, 1));  // only the second record of 12 has bit 1
    // A mask of 0 has no bit to find and gives false, even for an existing kind.
    EXPECT_FALSE(op->existRoleType(12, 0));
    // All bits are asked for, so the false result can only come from the missing record.
    EXPECT_FALSE(op->existRoleType(77, 0xFFFFFFFFu));
}

TEST_F(StructMasterOperatorTest, UnknownKindGivesNeutralValuesOrThrows) {
    EXPECT_EQ(op->getName(77), "");
    EXPECT_EQ(op->getRoleType(77), 0u);
    EXPECT_EQ(op->getCreateType(77), 0u);
    EXPECT_EQ(op->getParentID(77), 0u);
    EXPECT_EQ(op->getRegulationName(77), "");
    EXPECT_EQ(op->getComment(77), "");
    EXPECT_EQ(op->getRelateID(77), 0u);
    EXPECT_EQ(op->getSchemaType(77), 0u);
    EXPECT_EQ(op->getSchemaVersion(77), "");
    EXPECT_EQ(op->getInsertBeforeID(77), 0u);
    EXPECT_TRUE(op->getRorozType(77).isNull());
    EXPECT_TRUE(op->getDataByID(77).isNull());
    // These two are the exceptions among the lookups: a return value of 0 would look like a real
    // section or limit, and the unknown kind is reported by an exception.
    EXPECT_THROW(op->getSchemaSectionID(77), BrumeException);
    EXPECT_THROW(op->getFileRegistMax(77), BrumeException);

    auto empty = loadMaster(kTemplateOnly);
    StructMasterOperator none(empty.get(), false);
    // Having no records is no error for initData. The lookups then behave as for an unknown id,
    // including the two that throw.
    ASSERT_TRUE(none.initData());
    EXPECT_EQ(none.getName(1), "");
    EXPECT_EQ(none.getRoleType(0), 0u);
    EXPECT_TRUE(none.getRorozType(0).isNull());
    std::vector<MasterData> out;
    EXPECT_EQ(none.getCategory(1, out), 0u);
    EXPECT_THROW(none.getSchemaSectionID(0), BrumeException);
    EXPECT_THROW(none.getFileRegistMax(0), BrumeException);

    // A second reader on the same master is allowed, but it has to collect the records itself; the
    // initData call of the fixture's operator does not count for it.
    StructMasterOperator notCollected(master.get(), false);
    EXPECT_THROW(notCollected.getName(1), BrumeException);
}

TEST_F(StructMasterOperatorTest, CategoryAndSectionLists) {
    // The first digit of the id decides: 1205 has the leading digit 1 and so selects 1, 12, 1205,
    // the second 12 and 1999, in document order. For 0 only the record with the text "0" fits,
    // although the empty id and "abc" are also found as 0 in lookups by id.
    const struct {
        unsigned int id;
        std::vector<std::string> expected;
    } categories[] = {
        {1205, {"媒体", "図面フォルダ", "図面ファイル", "二番目の12", "最後の1"}},
        {2, {"写真"}},
        {0, {"ゼロ"}},  // an empty RorozID has no first digit
        {7, {}},
    };
    for (const auto& c : categories) {
        std::vector<MasterData> out(1);  // the list is appended to
        EXPECT_EQ(op->getCategory(c.id, out), c.expected.size()) << c.id;
        // One blank record was in the list beforehand, so it must be one longer than the returned
        // count, which covers only the added records. The blank one is removed before the names
        // are compared.
        ASSERT_EQ(out.size(), c.expected.size() + 1) << c.id;
        out.erase(out.begin());
        EXPECT_EQ(namesOf(out), c.expected) << c.id;
    }

    std::vector<MasterData> out;
    // Fills the list so that the next call has something to empty.
    op->getCategory(2, out);
    EXPECT_EQ(op->getRorozIDbySectionType(2, out), 3u);  // emptied first
    EXPECT_EQ(namesOf(out), (std::vector<std::string>{"図面フォルダ", "図面ファイル", "二番目の12"}));
    // The three records with section 9 are those whose ids are empty, non-numeric and "0"; the id
    // plays no part in this selection.
    EXPECT_EQ(op->getRorozIDbySectionType(9, out), 3u);
    EXPECT_EQ(op->getRorozIDbySectionType(8, out), 0u);
    EXPECT_TRUE(out.empty());
}

TEST_F(StructMasterOperatorTest, ImportCopiesRecordsOfAnotherMaster) {
    auto target = loadMaster(kTemplateOnly);
    StructMasterOperator reader(target.get(), false);
    ASSERT_TRUE(reader.initData());
    MasterData photo = op->getRorozType(2100);
    // Importing changes the target, which an operator opened for reading refuses.
    EXPECT_THROW(reader.importType(photo), BrumeException);

    {
        StructMasterOperator writer(target.get(), true);
        ASSERT_TRUE(writer.initData());
        EXPECT_TRUE(writer.importType(photo));
        MasterData drawing = op->getRorozType(1205);
        // The position must be a record of the target master. Importing the drawing in front of it
        // puts kind 1205 before 2100, although it was imported later.
        MasterData before = writer.getRorozType(2100);
        EXPECT_TRUE(writer.importType(drawing, before));
        EXPECT_EQ(writer.getCount(), 2u);

        MasterData medium = op->getRorozType(1);
        // This record belongs to the source master and so marks no place in the target. The call
        // throws and adds nothing: the count read back from the file below is still 2.
        MasterData stranger = op->getRorozType(12);
        EXPECT_THROW(writer.importType(medium, stranger), BrumeException);
    }
    // The writer's scope has ended by now. Saving is a separate step on the master, and reading
    // the file into a new IMaster shows that the imported records reached the disk and not just
    // memory.
    ASSERT_TRUE(target->save());

    IMaster reread(MASTER_TYPE{4003, MASTER_STRUCT});
    ASSERT_TRUE(reread.load(target->getPath(), true));
    StructMasterOperator check(&reread, false);
    ASSERT_TRUE(check.initData());
    ASSERT_EQ(check.getCount(), 2u);
    // Positions start at 1, so this is the record that was inserted in front.
    EXPECT_EQ(check.indexOf(1).getParam(StructMasterOperator::DRT_NAME).toString(), "図面ファイル");
    EXPECT_EQ(check.getName(2100), "写真");
    EXPECT_EQ(check.getRoleType(2100), 36u);
    // The source master is unchanged.
    EXPECT_EQ(op->getCount(), 9u);
}

// A reader's lookups follow the records as another operator of the master changes them after
// the reader has answered once.
TEST_F(StructMasterOperatorTest, LookupsFollowRecordsChangedSince) {
    // The reader has to answer before anything changes, so that whatever it remembers from the
    // first lookups would be out of date afterwards.
    EXPECT_EQ(op->getName(12), "図面フォルダ");
    EXPECT_EQ(op->getName(1999), "最後の1");
    StructMasterOperator writer(master.get(), true);
    ASSERT_TRUE(writer.initData());

    // Position 2 is the first record of 12. Once its id becomes 13, the other record of 12 is the
    // first match and takes over.
    MasterData folder = writer.indexOf(2);
    ASSERT_TRUE(folder.setParam(StructMasterOperator::DRT_DENNOID, MasterItem(std::string("13"))));
    EXPECT_EQ(op->getName(12), "二番目の12");
    EXPECT_EQ(op->getName(13), "図面フォルダ");

    // Removing the first record moves the later ones up by one place. Kinds 1999 and 1205 must
    // still be found, so a remembered position may not be used as it was.
    ASSERT_TRUE(writer.removeData(1));
    EXPECT_EQ(op->getName(1), "");
    EXPECT_EQ(op->getName(1999), "最後の1");
    EXPECT_EQ(op->getParentID(1205), 12u);

    // The new record gets its id and name only after it has been appended, so the reader must
    // notice changes to fields as well as a change in the number of records.
    MasterData added = writer.appendData();
    ASSERT_TRUE(added.setParam(StructMasterOperator::DRT_DENNOID, MasterItem(std::string("77"))));
    ASSERT_TRUE(added.setParam(StructMasterOperator::DRT_NAME, MasterItem(std::string("新しい種類"))));
    EXPECT_EQ(op->getName(77), "新しい種類");
    EXPECT_EQ(op->getName(2100), "写真");
}
