#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records, numbered from 1: 1 top-level of section 1; 2 specials 3, 5, 7; 4 specials 3, 3;
// 5 and 7 have the same content; 6 has no section; section 3 holds only a top-level record.
const char* const kSchemaMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <NAME>INDEX_D.DTD</NAME>
  <example>
    <項目><項目名/><親項目名/><最上位/><セクション/><スペシャル/></項目>
  </example>
  <items>
    <項目><項目名>業務管理ファイル</項目名><最上位>1</最上位><セクション>1</セクション></項目>
    <項目><項目名>基礎情報</項目名><セクション>1</セクション><スペシャル>3</スペシャル><スペシャル>5</スペシャル><スペシャル>7</スペシャル></項目>
    <項目><項目名>西側境界座標経度</項目名><セクション>2</セクション><スペシャル>29</スペシャル></項目>
    <項目><項目名>重複</項目名><セクション>2</セクション><スペシャル>3</スペシャル><スペシャル>3</スペシャル></項目>
    <項目><項目名>東側境界座標経度</項目名><セクション>2</セクション><スペシャル>30</スペシャル></項目>
    <項目><項目名>節なし</項目名><スペシャル>29</スペシャル></項目>
    <項目><項目名>東側境界座標経度</項目名><セクション>2</セクション><スペシャル>30</スペシャル></項目>
    <項目><項目名>最上位だけ</項目名><最上位>1</最上位><セクション>3</セクション></項目>
    <項目><項目名>Index</項目名><セクション>1</セクション></項目>
  </items>
</SCHEMAMST>
)";

const char* const kTemplateOnly = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST><example><項目><項目名/><セクション/></項目></example></SCHEMAMST>
)";

const char* const kNoExample = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST><項目><項目名>A</項目名></項目></SCHEMAMST>
)";

std::string nameOf(const MasterData& record) {
    return record.isNull() ? std::string("(null)") : record.getParam(SchemaMasterOperator::SCM_NAME).toString();
}

std::vector<std::string> namesOf(const std::vector<MasterData>& records) {
    std::vector<std::string> names;
    for (const MasterData& r : records) names.push_back(nameOf(r));
    return names;
}

std::unique_ptr<SchemaMaster> loadMaster(const std::string& content, unsigned int number = 101) {
    const std::string path = rz::test::makeTempDir("schema") + "/SCHEMAMST.XML";
    rz::test::writeFile(path, content);
    auto master = std::make_unique<SchemaMaster>(MASTER_TYPE{4003, number});
    EXPECT_TRUE(master->load(path, true));
    return master;
}

// Opens the protected editing operations.
class EditingOperator : public SchemaMasterOperator {
public:
    using SchemaMasterOperator::SchemaMasterOperator;
    using SchemaMasterOperator::appendElement;
    using SchemaMasterOperator::insertAfterElement;
    using SchemaMasterOperator::insertBeforeElement;
};

class SchemaMasterOperatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        master = loadMaster(kSchemaMaster);
        op = std::make_unique<SchemaMasterOperator>(master.get(), false);
        ASSERT_TRUE(op->initData());
        ASSERT_EQ(op->getCount(), 9u);
    }

    std::unique_ptr<SchemaMaster> master;
    std::unique_ptr<SchemaMasterOperator> op;
};

}  // namespace

TEST_F(SchemaMasterOperatorTest, CoveringAListOfSpecialsCountsEveryMatch) {
    const char* const none = "(null)";
    const struct {
        const char* name;
        bool bySection;
        unsigned int section;
        std::vector<unsigned int> specials;
        std::string expected;
    } cases[] = {
        {"3 and 5 within 3, 5, 7", false, 0, {3, 5}, "基礎情報"},
        {"one 3 within 3, 5, 7", false, 0, {3}, "基礎情報"},
        {"special of a later record", false, 0, {29}, "西側境界座標経度"},
        {"nobody carries 99", false, 0, {99}, none},
        {"3 twice covers 3 and 5", true, 2, {3, 5}, "重複"},
        {"3 twice does not cover 3 alone", true, 2, {3}, none},
        {"29 in section 2", true, 2, {29}, "西側境界座標経度"},
        {"a record without section is section 0", true, 0, {29}, "節なし"},
        {"no record of section 1 carries 29", true, 1, {29}, none},
    };
    for (const auto& c : cases) {
        if (!c.bySection) {
            EXPECT_EQ(nameOf(op->getSpecialElement(c.specials)), c.expected) << c.name;
            continue;
        }
        EXPECT_EQ(nameOf(op->getElement(c.section, c.specials)), c.expected) << c.name;
        EXPECT_EQ(op->getElementName(c.section, c.specials), c.expected == none ? "" : c.expected) << c.name;
    }
}

TEST_F(SchemaMasterOperatorTest, SingleSpecialBySectionAndByName) {
    EXPECT_EQ(nameOf(op->getSpecialElement(29u)), "西側境界座標経度");
    EXPECT_EQ(nameOf(op->getSpecialElement(31u)), "(null)");

    const struct {
        unsigned int section;
        unsigned int special;
        const char* expected;
    } cases[] = {
        {2, 29, "西側境界座標経度"}, {0, 29, "節なし"}, {1, 29, ""}, {2, 30, "東側境界座標経度"}, {1, 7, "基礎情報"}, {2, 31, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(op->getElementName(c.section, c.special), std::string(c.expected)) << c.section << "/" << c.special;
    }

    EXPECT_EQ(nameOf(op->getElement(std::string("Index"))), "Index");
    EXPECT_TRUE(op->getElement(std::string("index")).isNull());
    EXPECT_TRUE(op->getElement(std::string("")).isNull());

    MasterData basic = op->getElement(std::string("基礎情報"));
    EXPECT_TRUE(op->isIncludeSpecial(basic, 7));
    EXPECT_FALSE(op->isIncludeSpecial(basic, 29));
}

TEST_F(SchemaMasterOperatorTest, EmptyListOfSpecialsIsRefused) {
    const std::vector<unsigned int> none;
    EXPECT_THROW(op->getSpecialElement(none), BrumeException);
    EXPECT_THROW(op->getElement(2, none), BrumeException);
    EXPECT_THROW(op->getElementName(2, none), BrumeException);
}

TEST_F(SchemaMasterOperatorTest, SectionsAppendAndFileCreateTagsTakeOnePerSection) {
    std::vector<MasterData> out;
    EXPECT_EQ(op->getSection(2, out), 4u);
    EXPECT_EQ(namesOf(out), (std::vector<std::string>{"西側境界座標経度", "重複", "東側境界座標経度", "東側境界座標経度"}));
    out.clear();
    EXPECT_EQ(op->getSection(0, out), 9u);
    EXPECT_EQ(op->getSection(0, out), 18u);

    // Stale entries go; section 3 holds only a top-level record and gives none.
    EXPECT_EQ(op->getFileCreateTagList(out), 3u);
    EXPECT_EQ(namesOf(out), (std::vector<std::string>{"基礎情報", "西側境界座標経度", "節なし"}));
}

TEST_F(SchemaMasterOperatorTest, NeighboursAndSiblingsWorkFromTheFirstEqualRecord) {
    MasterData first = op->getFirstElement();
    MasterData last = op->getEndElement();
    EXPECT_EQ(nameOf(first), "業務管理ファイル");
    EXPECT_EQ(nameOf(last), "Index");
    EXPECT_TRUE(op->getBeforeElement(first).isNull());
    EXPECT_TRUE(op->getAfterElement(last).isNull());
    EXPECT_EQ(nameOf(op->getAfterElement(first)), "基礎情報");
    EXPECT_EQ(nameOf(op->getBeforeElement(last)), "最上位だけ");

    // Record 7 has the content of record 5: every query starts from record 5.
    MasterData seventh = op->indexOf(7);
    EXPECT_EQ(nameOf(op->getAfterElement(seventh)), "節なし");
    EXPECT_EQ(nameOf(op->getBeforeElement(seventh)), "重複");
    EXPECT_EQ(nameOf(op->getBeforeSiblingElement(seventh)), "重複");
    MasterData after = op->getAfterSiblingElement(seventh);
    EXPECT_EQ(op->getIndexByData(after), 5u);
    EXPECT_EQ(after.getParam(SchemaMasterOperator::SCM_SECTION).toUInt(), 2u);

    MasterData basic = op->indexOf(2);
    EXPECT_EQ(nameOf(op->getBeforeSiblingElement(basic)), "業務管理ファイル");
    EXPECT_EQ(nameOf(op->getAfterSiblingElement(basic)), "Index");
    EXPECT_TRUE(op->getBeforeSiblingElement(first).isNull());
    MasterData noSection = op->indexOf(6);
    EXPECT_TRUE(op->getAfterSiblingElement(noSection).isNull());

    // A record of another master that matches nothing here.
    auto other = loadMaster(kTemplateOnly);
    EditingOperator editor(other.get(), true);
    ASSERT_TRUE(editor.initData());
    MasterData stranger;
    ASSERT_TRUE(stranger.create(&editor));
    stranger.setParam(SchemaMasterOperator::SCM_NAME, std::string("よそ者"));
    EXPECT_TRUE(op->getBeforeElement(stranger).isNull());
    EXPECT_TRUE(op->getAfterElement(stranger).isNull());
    EXPECT_TRUE(op->getBeforeSiblingElement(stranger).isNull());
}

TEST_F(SchemaMasterOperatorTest, TemplateIsReadOnly) {
    MasterData example = op->getExampleElement();
    ASSERT_FALSE(example.isNull());
    EXPECT_EQ(example.getParam(SchemaMasterOperator::SCM_NAME).toString(), "");
    EXPECT_FALSE(example.isEditable());
    EXPECT_THROW(example.setParam(SchemaMasterOperator::SCM_NAME, std::string("x")), BrumeException);
    EXPECT_EQ(op->getCount(), 9u);
}

TEST(SchemaMasterOperatorRecords, QueriesNeedCollectedRecords) {
    auto master = loadMaster(kSchemaMaster);
    SchemaMasterOperator notCollected(master.get(), false);
    MasterData record;
    EXPECT_THROW(notCollected.getFirstElement(), BrumeException);
    EXPECT_THROW(notCollected.getBeforeElement(record), BrumeException);
    EXPECT_THROW(notCollected.getElement(std::string("Index")), BrumeException);
    EXPECT_THROW(notCollected.getExampleElement(), BrumeException);
    EXPECT_FALSE(notCollected.isIncludeSpecial(record, 3));

    auto broken = loadMaster(kNoExample);
    SchemaMasterOperator noTemplate(broken.get(), false);
    EXPECT_FALSE(noTemplate.initData());
    std::vector<MasterData> out;
    EXPECT_THROW(noTemplate.getSection(0, out), BrumeException);
    EXPECT_THROW(noTemplate.getSpecialElement(29u), BrumeException);

    auto empty = loadMaster(kTemplateOnly);
    SchemaMasterOperator none(empty.get(), false);
    ASSERT_TRUE(none.initData());
    EXPECT_TRUE(none.getFirstElement().isNull());
    EXPECT_TRUE(none.getEndElement().isNull());
    EXPECT_EQ(none.getFileCreateTagList(out), 0u);
    EXPECT_FALSE(none.getExampleElement().isNull());
}

TEST(SchemaMasterOperatorRecords, ConstructionNeedsALoadedSchemaMasterAndTheLock) {
    SchemaMaster notLoaded(MASTER_TYPE{4003, MASTER_SCHEMA});
    EXPECT_THROW(SchemaMasterOperator(&notLoaded, false), BrumeException);
    EXPECT_THROW(SchemaMasterOperator(nullptr, false), BrumeException);
    auto structure = loadMaster(kSchemaMaster, 102);
    EXPECT_THROW(SchemaMasterOperator(structure.get(), false), BrumeException);

    auto master = loadMaster(kSchemaMaster);
    SchemaMasterOperator writer(master.get(), true);
    EXPECT_THROW(SchemaMasterOperator(master.get(), true), BrumeException);
    SchemaMasterOperator reader(master.get(), false);
    EXPECT_TRUE(reader.initData());
}

TEST(SchemaMasterOperatorRecords, EditingAddsRecordsAndPassesRefusalsOn) {
    auto master = loadMaster(kSchemaMaster);
    EditingOperator editor(master.get(), true);
    ASSERT_TRUE(editor.initData());

    MasterData added;
    ASSERT_TRUE(added.create(&editor));
    added.setParam(SchemaMasterOperator::SCM_NAME, std::string("追加"));
    added.setParam(SchemaMasterOperator::SCM_SECTION, std::string("4"));
    EXPECT_TRUE(editor.appendElement(added));
    EXPECT_EQ(nameOf(editor.getEndElement()), "追加");

    MasterData front;
    ASSERT_TRUE(front.create(&editor));
    front.setParam(SchemaMasterOperator::SCM_NAME, std::string("先頭"));
    MasterData first = editor.getFirstElement();
    EXPECT_TRUE(editor.insertBeforeElement(front, first));
    EXPECT_EQ(nameOf(editor.getFirstElement()), "先頭");

    MasterData middle;
    ASSERT_TRUE(middle.create(&editor));
    middle.setParam(SchemaMasterOperator::SCM_NAME, std::string("中"));
    MasterData index = editor.getElement(std::string("Index"));
    EXPECT_TRUE(editor.insertAfterElement(middle, index));
    EXPECT_EQ(nameOf(editor.getAfterElement(editor.getElement(std::string("Index")))), "中");
    EXPECT_EQ(editor.getCount(), 12u);

    // A reference that is no record of the master.
    MasterData loose;
    ASSERT_TRUE(loose.create(&editor));
    MasterData reference;
    ASSERT_TRUE(reference.create(&editor));
    reference.setParam(SchemaMasterOperator::SCM_NAME, std::string("どこにもない"));
    EXPECT_THROW(editor.insertBeforeElement(loose, reference), BrumeException);

    ASSERT_TRUE(master->save());
    auto reloaded = std::make_unique<SchemaMaster>(MASTER_TYPE{4003, MASTER_SCHEMA});
    ASSERT_TRUE(reloaded->load(master->getPath(), true));
    SchemaMasterOperator reader(reloaded.get(), false);
    ASSERT_TRUE(reader.initData());
    EXPECT_EQ(reader.getCount(), 12u);
    EXPECT_EQ(nameOf(reader.getFirstElement()), "先頭");
    EXPECT_EQ(nameOf(reader.getEndElement()), "追加");

    // A read-only operator refuses to edit.
    EditingOperator readOnly(reloaded.get(), false);
    ASSERT_TRUE(readOnly.initData());
    MasterData copy = readOnly.getFirstElement();
    EXPECT_THROW(readOnly.appendElement(copy), BrumeException);
}

namespace {

TEST(SchemaMasterOperatorRecords, AnItemRepeatsWhenItsOccurrenceIsStarOrPlus) {
    const std::string master = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST><example><項目><項目名/><出現回数/></項目></example>
<項目><項目名>once</項目名><出現回数>0</出現回数></項目>
<項目><項目名>optional</項目名><出現回数>1</出現回数></項目>
<項目><項目名>any</項目名><出現回数>2</出現回数></項目>
<項目><項目名>some</項目名><出現回数>3</出現回数></項目>
<項目><項目名>unset</項目名></項目>
<項目><項目名>beyond</項目名><出現回数>4</出現回数></項目>
</SCHEMAMST>
)";
    auto loaded = loadMaster(master);
    SchemaMasterOperator schema(loaded.get(), false);
    ASSERT_TRUE(schema.initData());
    const struct {
        const char* name;
        bool repeats;
    } cases[] = {{"once", false}, {"optional", false}, {"any", true}, {"some", true}, {"unset", false}, {"beyond", false}};
    for (const auto& c : cases) {
        const MasterData record = schema.getElement(c.name);
        ASSERT_FALSE(record.isNull()) << c.name;
        EXPECT_EQ(SchemaMasterOperator::isRepeatElement(record), c.repeats) << c.name;
    }
    EXPECT_FALSE(SchemaMasterOperator::isRepeatElement(MasterData())) << "no record";
}

}  // namespace
