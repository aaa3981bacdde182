#include "MasterFixture.h"

#include <brume/BrumeException.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace master_test;

namespace {

class MasterOperatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = writeMaster(kItemsMaster);
        master = std::make_unique<IMaster>(MASTER_TYPE{4003, kMasterNo});
        ASSERT_TRUE(master->load(path, true));
    }

    std::string name(IMasterOperator& op, unsigned int i) { return op.indexOf(i).getParam("名前").toString(); }

    // The saved file, loaded afresh, holds records of these names in this order.
    void expectSavedNames(const std::vector<std::string>& expected) {
        IMaster reloaded(MASTER_TYPE{4003, kMasterNo});
        ASSERT_TRUE(reloaded.load(path, true));
        ItemOperator reader(&reloaded, false);
        ASSERT_TRUE(reader.initData());
        ASSERT_EQ(reader.getCount(), expected.size());
        for (unsigned int i = 1; i <= reader.getCount(); ++i) EXPECT_EQ(name(reader, i), expected[i - 1]) << i;
    }

    std::string path;
    std::unique_ptr<IMaster> master;
};

const char* const kTemplateOnly = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<マスタ>
  <example>
    <項目><名前>雛形</名前><値>0</値></項目>
  </example>
</マスタ>
)";

}  // namespace

TEST_F(MasterOperatorTest, ConstructionRefusals) {
    IMaster notLoaded(MASTER_TYPE{4003, kMasterNo});
    EXPECT_THROW(ItemOperator(nullptr, false), BrumeException);
    EXPECT_THROW(ItemOperator(&notLoaded, false), BrumeException);
    EXPECT_THROW(ItemOperator(master.get(), false, kMasterNo + 1), BrumeException);

    auto editor = std::make_unique<ItemOperator>(master.get(), true);
    EXPECT_THROW(ItemOperator(master.get(), true), BrumeException);
    ItemOperator reader(master.get(), false);
    EXPECT_TRUE(reader.initData());
    editor.reset();
    ItemOperator nextEditor(master.get(), true);
    EXPECT_TRUE(nextEditor.isEditable());
}

TEST_F(MasterOperatorTest, RecordsAreNumberedFromOneAfterTheTemplate) {
    ItemOperator op(master.get(), false);
    EXPECT_THROW(op.getCount(), BrumeException);
    EXPECT_THROW(op.indexOf(1), BrumeException);
    ASSERT_TRUE(op.initData());
    ASSERT_EQ(op.getCount(), 3u);
    EXPECT_THROW(op.indexOf(0), BrumeException);
    EXPECT_THROW(op.indexOf(4), BrumeException);
    EXPECT_EQ(name(op, 1), "一");
    EXPECT_EQ(name(op, 3), "三");
    EXPECT_FALSE(op.indexOf(1).isEditable());
    EXPECT_FALSE(op.indexOf(1).isNull());
    for (unsigned int i = 1; i <= 3; ++i) EXPECT_TRUE(cacheMatchesElement(op.indexOf(i))) << "record " << i;

    MasterData second = op.indexOf(2);
    EXPECT_EQ(second.getParam("別名").toString(), "");
    EXPECT_EQ(second.getParam("無い").toString(), "");
    EXPECT_EQ(op.dataPosUp(second), 0u);
    EXPECT_EQ(op.dataPosDown(second), 0u);
    EXPECT_EQ(op.getMasterPath(), path);
}

TEST_F(MasterOperatorTest, MasterWithoutExampleParentHasNoRecords) {
    IMaster bare(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(bare.load(
        writeMaster(
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<マスタ><項目><名前>a</名前></項目><項目/></マスタ>"),
        true));
    ItemOperator op(&bare, true);
    EXPECT_FALSE(op.initData());
    EXPECT_THROW(op.getCount(), BrumeException);
    EXPECT_THROW(op.appendData(), BrumeException);
    EXPECT_FALSE(bare.isData());
}

TEST_F(MasterOperatorTest, FirstRecordOfATemplateOnlyMasterGoesBesideTheExample) {
    const std::string file = writeMaster(kTemplateOnly);
    IMaster empty(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(empty.load(file, true));
    {
        ItemOperator op(&empty, true);
        ASSERT_TRUE(op.initData());
        EXPECT_EQ(op.getCount(), 0u);
        MasterData added = op.appendData();
        EXPECT_EQ(op.getCount(), 1u);
        EXPECT_EQ(ElementOf(added).element().getParentNode().getValue(), "マスタ");
        EXPECT_TRUE(added.isEditable());
        EXPECT_EQ(added.getParam("名前").toString(), "");
        EXPECT_TRUE(added.setParam("名前", MasterItem("新規")));
        EXPECT_EQ(op.indexOf(1).getParam("名前").toString(), "新規");
        EXPECT_TRUE(empty.save());
    }
    IMaster reloaded(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(reloaded.load(file, true));
    ItemOperator op(&reloaded, false);
    ASSERT_TRUE(op.initData());
    ASSERT_EQ(op.getCount(), 1u);
    EXPECT_EQ(name(op, 1), "新規");
    EXPECT_EQ(op.indexOf(1).getParam("値").toString(), "");
}

TEST_F(MasterOperatorTest, CreatedRecordAppendedToEmptyMasterKeepsItsOwnList) {
    IMaster empty(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(empty.load(writeMaster(kTemplateOnly), true));
    ItemOperator op(&empty, true);
    ASSERT_TRUE(op.initData());
    MasterData made;
    ASSERT_TRUE(made.create(&op));
    EXPECT_TRUE(made.isNull());
    made.setParam("名前", MasterItem("作成"));
    MasterData placed = op.appendData(made);
    EXPECT_FALSE(made.isNull());
    ASSERT_EQ(op.getCount(), 1u);
    // The handle made by create and the record in the master share one cached list.
    made.setParam("値", MasterItem("9"));
    EXPECT_EQ(op.indexOf(1).getParam("値").toString(), "9");
    EXPECT_EQ(name(op, 1), "作成");
    EXPECT_TRUE(cacheMatchesElement(op.indexOf(1)));

    ItemOperator reader(&empty, false);
    MasterData refused;
    EXPECT_FALSE(refused.create(&reader));
    EXPECT_FALSE(refused.create(nullptr));
}

TEST_F(MasterOperatorTest, AppendingAnExistingRecordMovesItToTheEnd) {
    ItemOperator op(master.get(), true);
    ASSERT_TRUE(op.initData());
    MasterData second = op.indexOf(2);
    op.appendData(second);
    ASSERT_EQ(op.getCount(), 3u);
    EXPECT_EQ(name(op, 1), "一");
    EXPECT_EQ(name(op, 2), "三");
    EXPECT_EQ(name(op, 3), "二");
    for (unsigned int i = 1; i <= 3; ++i) EXPECT_TRUE(cacheMatchesElement(op.indexOf(i))) << "record " << i;
}

TEST_F(MasterOperatorTest, InsertBeforeAndAfterKeepBothListsInStep) {
    ItemOperator op(master.get(), true);
    ASSERT_TRUE(op.initData());
    MasterData before;
    ASSERT_TRUE(before.create(&op));
    before.setParam("名前", MasterItem("前"));
    MasterData ref = op.indexOf(2);
    op.insertBeforeData(before, ref);
    MasterData after;
    ASSERT_TRUE(after.create(&op));
    after.setParam("名前", MasterItem("後"));
    MasterData last = op.indexOf(4);
    op.insertAfterData(after, last);

    const std::vector<std::string> expected = {"一", "前", "二", "三", "後"};
    ASSERT_EQ(op.getCount(), expected.size());
    for (unsigned int i = 1; i <= expected.size(); ++i) {
        EXPECT_EQ(name(op, i), expected[i - 1]) << "record " << i;
        EXPECT_TRUE(cacheMatchesElement(op.indexOf(i))) << "record " << i;
    }

    // Moving a record that is already in the master keeps one entry for it.
    MasterData third = op.indexOf(3);
    MasterData first = op.indexOf(1);
    op.insertBeforeData(third, first);
    const std::vector<std::string> moved = {"二", "一", "前", "三", "後"};
    ASSERT_EQ(op.getCount(), moved.size());
    for (unsigned int i = 1; i <= moved.size(); ++i) EXPECT_EQ(name(op, i), moved[i - 1]) << "record " << i;

    MasterData stranger;
    ASSERT_TRUE(stranger.create(&op));
    stranger.setParam("名前", MasterItem("どれでもない"));
    MasterData other;
    ASSERT_TRUE(other.create(&op));
    EXPECT_THROW(op.insertBeforeData(other, stranger), BrumeException);
    EXPECT_EQ(op.getCount(), moved.size());
}

TEST_F(MasterOperatorTest, IndexByDataFindsTheFirstRecordWithEqualContent) {
    ItemOperator op(master.get(), true);
    ASSERT_TRUE(op.initData());
    MasterData copyOfFirst;
    ASSERT_TRUE(copyOfFirst.create(&op));
    EXPECT_EQ(op.getIndexByData(copyOfFirst), 0u);
    // Same parameters and texts as record 1, in another element with other layout.
    MasterData dup = op.appendData();
    dup.setParam("名前", MasterItem("一"));
    dup.setParam("値", MasterItem("1"));
    dup.removeParam("別名");
    dup.appendParam("別名", MasterItem("甲"));
    dup.appendParam("別名", MasterItem("乙"));
    EXPECT_TRUE(dup == op.indexOf(1));
    EXPECT_EQ(op.getIndexByData(dup), 1u);
    EXPECT_EQ(op.getIndexByData(op.indexOf(3)), 3u);
}

TEST_F(MasterOperatorTest, RemoveData) {
    {
        ItemOperator reader(master.get(), false);
        ASSERT_TRUE(reader.initData());
        EXPECT_THROW(reader.removeData(1), BrumeException);
        EXPECT_EQ(reader.getCount(), 3u);
    }
    ItemOperator op(master.get(), true);
    EXPECT_THROW(op.removeData(1), BrumeException);
    ASSERT_TRUE(op.initData());
    EXPECT_THROW(op.removeData(0), BrumeException);
    EXPECT_FALSE(op.removeData(4));
    EXPECT_EQ(op.getCount(), 3u);
    EXPECT_TRUE(op.removeData(2));
    ASSERT_EQ(op.getCount(), 2u);
    EXPECT_EQ(name(op, 2), "三");
    EXPECT_TRUE(op.removeData(1));
    EXPECT_TRUE(op.removeData(1));
    EXPECT_EQ(op.getCount(), 0u);
    EXPECT_FALSE(master->isData());
}

TEST_F(MasterOperatorTest, ReadOnlyOperatorRefusesWritesAndLeavesTheFileAlone) {
    const std::string before = rz::test::readFile(path);
    ItemOperator op(master.get(), false);
    ASSERT_TRUE(op.initData());
    MasterData record = op.indexOf(1);
    EXPECT_THROW(record.setParam("名前", MasterItem("x")), BrumeException);
    EXPECT_THROW(record.setParam("別名", MasterItem("x"), "区分", MasterItem("z")), BrumeException);
    EXPECT_THROW(record.appendParam("名前", MasterItem("x")), BrumeException);
    EXPECT_THROW(record.removeParam("名前"), BrumeException);
    EXPECT_THROW(record.removeParam("名前", MasterItem("一")), BrumeException);
    EXPECT_THROW(op.appendData(), BrumeException);
    EXPECT_THROW(op.appendData(record), BrumeException);
    MasterData ref = op.indexOf(2);
    EXPECT_THROW(op.insertAfterData(record, ref), BrumeException);
    EXPECT_EQ(name(op, 1), "一");
    EXPECT_EQ(op.getCount(), 3u);
    EXPECT_EQ(rz::test::readFile(path), before);
}

TEST_F(MasterOperatorTest, ImportedRecordFromAnotherMaster) {
    IMaster source(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(source.load(writeMaster(kItemsMaster, "other.xml"), true));
    ItemOperator from(&source, false);
    ASSERT_TRUE(from.initData());

    ItemOperator op(master.get(), true);
    ASSERT_TRUE(op.initData());
    MasterData foreign = from.indexOf(3);
    // An element of another document is refused as it stands.
    EXPECT_THROW(op.appendData(foreign), BrumeException);
    MasterData imported = op.importData(foreign);
    EXPECT_TRUE(imported.isNull());
    EXPECT_FALSE(imported.isEditable());
    MasterData first = op.indexOf(1);
    op.insertAfterData(imported, first);
    ASSERT_EQ(op.getCount(), 4u);
    EXPECT_EQ(name(op, 2), "三");
    EXPECT_TRUE(cacheMatchesElement(op.indexOf(2)));
    EXPECT_EQ(name(from, 3), "三");
    EXPECT_EQ(from.getCount(), 3u);
}

TEST_F(MasterOperatorTest, ReloadCollectsTheRecordsOfTheNewFile) {
    ItemOperator op(master.get(), false);
    ASSERT_TRUE(op.initData());
    ASSERT_EQ(op.getCount(), 3u);
    ASSERT_TRUE(master->load(writeMaster(kTemplateOnly), true));
    EXPECT_EQ(op.getCount(), 0u);
    ASSERT_TRUE(master->load(path, true));
    EXPECT_EQ(op.getCount(), 3u);
    EXPECT_EQ(name(op, 3), "三");
}

TEST_F(MasterOperatorTest, EditedMasterSavesAndReloadsWithTheSameRecords) {
    std::vector<std::vector<std::pair<std::string, std::string>>> edited;
    {
        ItemOperator op(master.get(), true);
        ASSERT_TRUE(op.initData());
        MasterData first = op.indexOf(1);
        first.setParam("値", MasterItem(4294967295u));
        first.appendParam("別名", MasterItem("丙"));
        MasterData second = op.indexOf(2);
        second.setParam("別名", MasterItem("ソ"), "区分", MasterItem("表"));  // a value with a 0x5C second byte
        MasterData added = op.appendData();
        added.setParam("名前", MasterItem("四"));
        added.setParam("値", MasterItem("4"));
        MasterData inserted;
        ASSERT_TRUE(inserted.create(&op));
        inserted.setParam("名前", MasterItem("零"));
        MasterData ref = op.indexOf(1);
        op.insertBeforeData(inserted, ref);
        ASSERT_TRUE(op.removeData(4));  // "三"
        for (unsigned int i = 1; i <= op.getCount(); ++i) EXPECT_TRUE(cacheMatchesElement(op.indexOf(i))) << i;
        edited = snapshot(op);
        ASSERT_TRUE(master->save());
    }
    const std::string saved = rz::test::readFile(path);
    EXPECT_NE(saved.find("<名前>零</名前>"), std::string::npos);

    IMaster reloaded(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(reloaded.load(path, true));
    ItemOperator op(&reloaded, true);
    ASSERT_TRUE(op.initData());
    EXPECT_EQ(snapshot(op), edited);
    for (unsigned int i = 1; i <= op.getCount(); ++i) EXPECT_TRUE(cacheMatchesElement(op.indexOf(i))) << i;
    std::vector<std::string> names;
    for (unsigned int i = 1; i <= op.getCount(); ++i) names.push_back(name(op, i));
    EXPECT_EQ(names, (std::vector<std::string>{"零", "一", "二", "四"}));
    EXPECT_EQ(op.indexOf(2).getParam("値").toUInt(), 4294967295u);
    std::list<MasterItem> aliases;
    op.indexOf(2).getParam("別名", aliases);
    ASSERT_EQ(aliases.size(), 3u);
    EXPECT_EQ(aliases.back().toString(), "丙");
    EXPECT_EQ(op.indexOf(3).getParamAttribute("別名", "区分").toString(), "表");

    // Saving what was loaded changes no byte.
    ASSERT_TRUE(reloaded.save());
    EXPECT_EQ(rz::test::readFile(path), saved);
}

// A reader that has walked its records keeps the elements it found; another operator editing
// the master (moving, inserting, removing) and a reload must still give it the records in order.
TEST_F(MasterOperatorTest, ReaderFollowsEditsMadeThroughAnotherOperator) {
    auto names = [this](IMasterOperator& op) {
        std::vector<std::string> found;
        for (unsigned int i = 1; i <= op.getCount(); ++i) found.push_back(name(op, i));
        return found;
    };
    auto reader = std::make_unique<ItemOperator>(master.get(), false);
    ASSERT_TRUE(reader->initData());
    EXPECT_EQ(names(*reader), (std::vector<std::string>{"一", "二", "三"}));
    {
        ItemOperator editor(master.get(), true);
        ASSERT_TRUE(editor.initData());
        MasterData first = editor.indexOf(1);
        editor.appendData(first);
        EXPECT_EQ(names(*reader), (std::vector<std::string>{"二", "三", "一"}));
        MasterData made;
        ASSERT_TRUE(made.create(&editor));
        made.setParam("名前", MasterItem("新"));
        MasterData ref = editor.indexOf(2);
        editor.insertBeforeData(made, ref);
        EXPECT_EQ(names(*reader), (std::vector<std::string>{"二", "新", "三", "一"}));
        ASSERT_TRUE(editor.removeData(1));
        EXPECT_EQ(names(*reader), (std::vector<std::string>{"新", "三", "一"}));
        for (unsigned int i = 1; i <= 3; ++i) EXPECT_TRUE(cacheMatchesElement(reader->indexOf(i))) << "record " << i;
        // the last record replaced by a new one (whose record may take the freed one's address)
        ASSERT_TRUE(editor.removeData(3));
        editor.appendData().setParam("名前", MasterItem("末"));
        EXPECT_EQ(names(*reader), (std::vector<std::string>{"新", "三", "末"}));
    }
    ASSERT_TRUE(master->load(writeMaster(kTemplateOnly), true));
    EXPECT_EQ(reader->getCount(), 0u);
    ASSERT_TRUE(master->load(path, true));
    EXPECT_EQ(names(*reader), (std::vector<std::string>{"一", "二", "三"}));
}

// Records appended one after another, with reads, a move and an insertion between them, stay in
// the order of the document: the operator, another reader and the saved file agree.
TEST_F(MasterOperatorTest, ManyAppendsKeepTheDocumentsOrder) {
    std::vector<std::string> expected = {"一", "二", "三"};
    {
        ItemOperator editor(master.get(), true);
        ASSERT_TRUE(editor.initData());
        for (int i = 0; i < 40; ++i) {
            const std::string added = "追加" + std::to_string(i);
            editor.appendData().setParam("名前", MasterItem(added));
            expected.push_back(added);
            if (i % 7 == 3) {
                EXPECT_EQ(name(editor, editor.getCount()), added);
            }
            if (i == 20) {
                MasterData first = editor.indexOf(1);
                editor.appendData(first);
                expected.push_back(expected.front());
                expected.erase(expected.begin());
            }
            if (i == 30) {
                MasterData made;
                ASSERT_TRUE(made.create(&editor));
                made.setParam("名前", MasterItem("挿入"));
                MasterData ref = editor.indexOf(2);
                editor.insertBeforeData(made, ref);
                expected.insert(expected.begin() + 1, "挿入");
            }
        }
        ASSERT_EQ(editor.getCount(), expected.size());
        for (unsigned int i = 1; i <= editor.getCount(); ++i) {
            EXPECT_EQ(name(editor, i), expected[i - 1]) << i;
            EXPECT_TRUE(cacheMatchesElement(editor.indexOf(i))) << i;
        }
        ASSERT_TRUE(master->save());
    }
    expectSavedNames(expected);
}

// Removals and moves of records at the front, in the middle and at the end, between appends of
// new and made records: each step leaves the operator, its elements and the saved file in the
// order of a plain list that went through the same steps.
TEST_F(MasterOperatorTest, RemovalsAndMovesAmongManyRecordsKeepTheOrder) {
    enum Step { APPEND, MADE, REMOVE, MOVE };
    struct Case {
        Step step;
        unsigned int at;  // the record removed or moved (from one), unused for appends
    };
    const Case steps[] = {{APPEND, 0}, {APPEND, 0}, {REMOVE, 1}, {MOVE, 2},   {APPEND, 0}, {REMOVE, 4},
                          {MADE, 0},   {MOVE, 1},   {MOVE, 5},   {REMOVE, 3}, {APPEND, 0}, {MADE, 0},
                          {REMOVE, 7}, {MOVE, 6},   {REMOVE, 1}, {APPEND, 0}};
    std::vector<std::string> expected = {"一", "二", "三"};
    {
        ItemOperator editor(master.get(), true);
        ASSERT_TRUE(editor.initData());
        for (int round = 0; round < 3; ++round) {
            for (size_t k = 0; k < sizeof(steps) / sizeof(steps[0]); ++k) {
                const Case& c = steps[k];
                const std::string label = std::to_string(round) + "-" + std::to_string(k);
                if (c.step == APPEND) {
                    editor.appendData().setParam("名前", MasterItem(label));
                    expected.push_back(label);
                } else if (c.step == MADE) {
                    MasterData made;
                    ASSERT_TRUE(made.create(&editor));
                    made.setParam("名前", MasterItem(label));
                    editor.appendData(made);
                    expected.push_back(label);
                } else if (c.at <= expected.size()) {
                    if (c.step == REMOVE) {
                        ASSERT_TRUE(editor.removeData(c.at)) << label;
                    } else {
                        MasterData moved = editor.indexOf(c.at);
                        editor.appendData(moved);
                        expected.push_back(expected[c.at - 1]);
                    }
                    expected.erase(expected.begin() + (c.at - 1));
                }
                ASSERT_EQ(editor.getCount(), expected.size()) << label;
                for (unsigned int i = 1; i <= editor.getCount(); ++i) {
                    ASSERT_EQ(name(editor, i), expected[i - 1]) << label << " record " << i;
                    ASSERT_TRUE(cacheMatchesElement(editor.indexOf(i))) << label << " record " << i;
                }
            }
        }
        ASSERT_TRUE(master->save());
    }
    expectSavedNames(expected);
}

namespace {

// What the public reads of a handle tell of every record, in order: the texts of each parameter,
// the attributes of the repeated one, the values chosen by attribute, the first attribute of each
// name, the record that getIndexByData finds for it.
std::vector<std::string> readsOf(IMasterOperator& op) {
    std::vector<std::string> lines;
    for (unsigned int i = 1; i <= op.getCount(); ++i) {
        const MasterData record = op.indexOf(i);
        std::string line = std::to_string(i) + ":";
        for (const char* param : {"名前", "値", "別名"}) {
            std::list<MasterItem> values;
            record.getParam(param, values);
            for (const MasterItem& value : values) line += " " + std::string(param) + "=" + value.toString();
        }
        std::list<std::string> names = {"区分", "順"};
        std::list<MasterData::MASTER_INFO> infos;
        record.getAttrParam("別名", names, infos);
        for (const auto& info : infos) {
            line += " [" + info.value.toString();
            for (const auto& attribute : info.attributes) line += " " + attribute.first + "=" + attribute.second;
            line += "]";
        }
        std::list<MasterItem> chosen;
        line += " x=" + record.getParam("別名", "区分", "x", chosen).toString();
        line += " none=" + record.getParam("別名", "区分", "", chosen).toString();
        std::list<MasterItem> kinds;
        line += " kind=" + record.getParamAttribute("別名", "区分").toString();
        record.getParamAttribute("別名", "順", kinds);
        for (const MasterItem& kind : kinds) line += "," + kind.toString();
        line += " found=" + std::to_string(op.getIndexByData(record)) + (record.isNull() ? " null" : "");
        lines.push_back(line);
    }
    return lines;
}

// One series of edits through the public operations, on the records as they stand.
void editSeries(ItemOperator& op) {
    MasterData fourth = op.appendData();
    fourth.setParam("名前", MasterItem("四"));
    fourth.setParam("値", MasterItem("4"));
    EXPECT_TRUE(fourth.setParam("別名", MasterItem("丙"), "区分", MasterItem("z")));
    MasterData fifth = op.appendData();
    fifth.setParam("名前", MasterItem("五"));
    EXPECT_TRUE(fifth.setParam("別名", MasterItem("戊"), "区分", MasterItem("x")));
    fifth.appendParam("別名", MasterItem("丁"), "順", MasterItem("2"));
    EXPECT_FALSE(fifth.setParam("別名", MasterItem("己"), "区分", MasterItem("x")));
    EXPECT_TRUE(fifth.setParam("別名", MasterItem("丁"), "区分", MasterItem("y")));
    fifth.appendParam("値", MasterItem("5"));
    MasterData first = op.indexOf(1);
    op.appendData(first);
    MasterData appended = op.indexOf(3);  // 四, appended before
    op.appendData(appended);
    MasterData made;
    ASSERT_TRUE(made.create(&op));
    made.setParam("名前", MasterItem("作"));
    MasterData second = op.indexOf(2);
    op.insertBeforeData(made, second);
    MasterData last = op.indexOf(op.getCount());
    MasterData top = op.indexOf(1);
    op.insertAfterData(last, top);
    MasterData sixth = op.appendData();
    sixth.setParam("名前", MasterItem("六"));
    MasterData moved = op.indexOf(op.getCount());
    MasterData place = op.indexOf(3);
    op.insertBeforeData(moved, place);
    MasterData again = op.indexOf(4);
    again.removeParam("別名", MasterItem("丁"));
    again.removeParam("値");
    EXPECT_TRUE(op.removeData(op.getCount()));
    EXPECT_TRUE(op.removeData(2));
    EXPECT_FALSE(op.removeData(op.getCount() + 1));
}

// The reads after the same edits, of the master that keeps its appends in its document (expected)
// and of one that keeps them plain (got); `plainAfter` goes on in the plain master's editor.
void readsAfterEdits(IMaster& documentMaster, IMaster& plainMaster, const std::function<void(ItemOperator&)>& edits,
                     const std::function<void(ItemOperator&)>& plainAfter, std::vector<std::string>& expected,
                     std::vector<std::string>& got) {
    {
        ItemOperator editor(&documentMaster, true);
        ASSERT_TRUE(editor.initData());
        edits(editor);
        expected = readsOf(editor);
    }
    ItemOperator editor(&plainMaster, true);
    ASSERT_TRUE(editor.initData());
    edits(editor);
    got = readsOf(editor);
    plainAfter(editor);
}

}  // namespace

// A master that keeps its appends plain answers every read as one that puts them in its document,
// through the same edits (appends, moves of plain and document records, inserts, removals,
// parameters with attributes), for the editor and for an operator opened afterwards; it refuses
// to save, since its document does not hold the plain records.
TEST_F(MasterOperatorTest, PlainAppendsReadAsRecordsOfTheDocument) {
    IMaster plainMaster(MASTER_TYPE{4003, kMasterNo});
    plainMaster.setPlainAppends(true);
    ASSERT_TRUE(plainMaster.load(path, true));
    std::vector<std::string> expected, got;
    readsAfterEdits(*master, plainMaster, editSeries, [](ItemOperator& editor) {
        MasterData fresh = editor.appendData();
        EXPECT_FALSE(fresh.isNull());
        EXPECT_EQ(fresh.getParamAttribute("別名", "区分").toString(), "t");
        EXPECT_TRUE(editor.removeData(editor.getCount()));
    }, expected, got);
    EXPECT_EQ(got, expected);
    ASSERT_GE(expected.size(), 5u);
    ItemOperator reader(&plainMaster, false);
    ASSERT_TRUE(reader.initData());
    EXPECT_EQ(readsOf(reader), expected);

    const std::string before = rz::test::readFile(path);
    EXPECT_FALSE(plainMaster.save());
    EXPECT_EQ(rz::test::readFile(path), before);
    // a reload starts from the file again, and appends stay plain
    ASSERT_TRUE(plainMaster.load(path, true));
    ItemOperator reloaded(&plainMaster, true);
    ASSERT_TRUE(reloaded.initData());
    EXPECT_EQ(reloaded.getCount(), 3u);
    reloaded.appendData().setParam("名前", MasterItem("七"));
    EXPECT_FALSE(plainMaster.save());
}

// Hundreds of records appended, filled, thinned and moved through the same calls read the same in
// a plain master as in one that keeps them in its document, in the same order; what a record is
// given stays its own: a record appended afterwards starts from the template as it was.
TEST_F(MasterOperatorTest, ManyPlainAppendsReadAsManyAppendsToTheDocument) {
    const auto series = [](ItemOperator& op) {
        for (unsigned int n = 0; n < 300; ++n) {
            MasterData added = op.appendData();
            added.setParam("名前", MasterItem(std::to_string(n)));
            if (n % 3 == 0) {
                added.setParam("別名", MasterItem("a" + std::to_string(n)), "区分", MasterItem(std::to_string(n % 5)));
            }
            if (n % 11 == 0) added.appendParam("値", MasterItem(std::to_string(n)));
        }
        for (unsigned int i = op.getCount(); i >= 1; --i) {
            if (i % 7 == 0) {
                EXPECT_TRUE(op.removeData(i)) << i;
            }
        }
        MasterData tenth = op.indexOf(10);
        op.appendData(tenth);
    };
    IMaster plainMaster(MASTER_TYPE{4003, kMasterNo});
    plainMaster.setPlainAppends(true);
    ASSERT_TRUE(plainMaster.load(path, true));
    std::vector<std::string> expected, got;
    readsAfterEdits(*master, plainMaster, series, [](ItemOperator& editor) {
        MasterData fresh = editor.appendData();
        EXPECT_EQ(fresh.getParam("名前").toString(), "");
        EXPECT_EQ(fresh.getParamAttribute("別名", "区分").toString(), "t");
        std::list<MasterItem> values;
        fresh.getParam("値", values);
        EXPECT_EQ(values.size(), 1u);
    }, expected, got);
    ASSERT_EQ(expected.size(), 303u - 303u / 7u);
    EXPECT_EQ(got, expected);
}

// A plain record copied into a master that keeps its appends in its document has no element to
// give: the import is refused; into another plain master it comes as a plain record.
TEST_F(MasterOperatorTest, PlainRecordsImportOnlyIntoPlainMasters) {
    IMaster source(MASTER_TYPE{4003, kMasterNo});
    source.setPlainAppends(true);
    ASSERT_TRUE(source.load(path, false));
    IMaster target(MASTER_TYPE{4003, kMasterNo});
    target.setPlainAppends(true);
    ASSERT_TRUE(target.load(path, false));
    ItemOperator from(&source, true);
    ASSERT_TRUE(from.initData());
    MasterData added = from.appendData();
    added.setParam("名前", MasterItem("写"));
    added.setParam("別名", MasterItem("複"), "区分", MasterItem("c"));
    ItemOperator plainInto(&target, true);
    ASSERT_TRUE(plainInto.initData());
    MasterData imported = plainInto.importData(added);
    plainInto.appendData(imported);
    ASSERT_EQ(plainInto.getCount(), 4u);
    EXPECT_EQ(plainInto.indexOf(4).getParam("名前").toString(), "写");
    std::list<MasterItem> values;
    EXPECT_EQ(plainInto.indexOf(4).getParam("別名", "区分", "c", values).toString(), "複");
    ItemOperator documentInto(master.get(), true);
    ASSERT_TRUE(documentInto.initData());
    EXPECT_THROW(documentInto.importData(added), BrumeException);
    // a plain record of another master is none of this one's to move
    EXPECT_THROW(plainInto.appendData(added), BrumeException);
}

// A master loaded plain keeps its records to itself: the same edits read as they do on a master
// of its own, a second plain load of the unchanged file starts again from the document as it was
// read (no edit reached it), and a changed file is read again.
TEST_F(MasterOperatorTest, APlainLoadStartsAgainFromTheFileAsItIs) {
    std::vector<std::string> expected;
    {
        ItemOperator editor(master.get(), true);
        ASSERT_TRUE(editor.initData());
        editSeries(editor);
        expected = readsOf(editor);
    }
    IMaster unloaded(MASTER_TYPE{4003, kMasterNo});
    ASSERT_TRUE(unloaded.load(path, false));
    std::vector<std::string> first;
    {
        ItemOperator reader(&unloaded, false);
        ASSERT_TRUE(reader.initData());
        first = readsOf(reader);
    }
    IMaster plainMaster(MASTER_TYPE{4003, kMasterNo});
    EXPECT_FALSE(plainMaster.loadPlain(path + ".none"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(plainMaster.loadPlain(path));
        EXPECT_TRUE(plainMaster.hasPlainAppends());
        EXPECT_TRUE(plainMaster.getPath().empty());
        ItemOperator editor(&plainMaster, true);
        ASSERT_TRUE(editor.initData());
        EXPECT_EQ(readsOf(editor), first);
        editSeries(editor);
        EXPECT_EQ(readsOf(editor), expected);
    }
    const std::string text = rz::test::readFile(path);
    const size_t at = text.find("<名前>三</名前>");
    ASSERT_NE(at, std::string::npos);
    rz::test::writeFile(
        path, text.substr(0, at) + "<名前>参</名前>" + text.substr(at + std::string("<名前>三</名前>").size()));
    ASSERT_TRUE(plainMaster.loadPlain(path));
    ItemOperator reader(&plainMaster, false);
    ASSERT_TRUE(reader.initData());
    EXPECT_EQ(name(reader, 3), "参");
}

namespace {

// A master whose document can be told apart from another's.
class DocumentProbe : public IMaster {
public:
    DocumentProbe() : IMaster(MASTER_TYPE{4003, kMasterNo}) {}
    const XmlDOMDocument* document() { return &getMasterDocument(); }
};

}  // namespace

// Masters loaded plain from one unchanged file on one thread (a builder's working copy is a new
// master at every build) share the document read first, and each keeps its records to itself; a
// changed file, a master of another thread and an ordinary load each read the file themselves.
TEST_F(MasterOperatorTest, PlainLoadsOfOneUnchangedFileShareTheDocumentReadFirst) {
    std::vector<std::string> first;
    DocumentProbe one;
    ASSERT_TRUE(one.loadPlain(path));
    {
        ItemOperator reader(&one, false);
        ASSERT_TRUE(reader.initData());
        first = readsOf(reader);
    }
    {
        ItemOperator editor(&one, true);
        ASSERT_TRUE(editor.initData());
        editSeries(editor);
    }
    DocumentProbe two;
    ASSERT_TRUE(two.loadPlain(path));
    EXPECT_EQ(two.document(), one.document());
    {
        // the edits of the first are its own
        ItemOperator reader(&two, false);
        ASSERT_TRUE(reader.initData());
        EXPECT_EQ(readsOf(reader), first);
    }
    DocumentProbe ordinary;
    ASSERT_TRUE(ordinary.load(path, false));
    EXPECT_NE(ordinary.document(), one.document());

    const XmlDOMDocument* elsewhere = nullptr;
    std::thread([&] {
        DocumentProbe other;
        if (other.loadPlain(path)) elsewhere = other.document();
    }).join();
    EXPECT_NE(elsewhere, nullptr);
    EXPECT_NE(elsewhere, one.document());

    const std::string text = rz::test::readFile(path);
    const size_t at = text.find("<名前>三</名前>");
    ASSERT_NE(at, std::string::npos);
    rz::test::writeFile(
        path, text.substr(0, at) + "<名前>参</名前>" + text.substr(at + std::string("<名前>三</名前>").size()));
    DocumentProbe three;
    ASSERT_TRUE(three.loadPlain(path));
    EXPECT_NE(three.document(), one.document());
    ItemOperator reader(&three, false);
    ASSERT_TRUE(reader.initData());
    EXPECT_EQ(name(reader, 3), "参");
    // the master read before the change still holds its own document
    ItemOperator before(&two, false);
    ASSERT_TRUE(before.initData());
    EXPECT_EQ(name(before, 3), "三");
}

// Readers of one master on several threads: the first to open collects the records, and each
// reads every record by number while the others do.
TEST(MasterOperatorThreads, ReadersOnSeveralThreadsSeeEveryRecordOnce) {
    std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<マスタ><example><項目><名前/></項目></example>";
    const unsigned int kRecords = 400;
    for (unsigned int i = 1; i <= kRecords; ++i) text += "<項目><名前>" + std::to_string(i) + "</名前></項目>";
    text += "</マスタ>\n";
    const std::string path = writeMaster(text);
    for (int round = 0; round < 10; ++round) {
        IMaster master(MASTER_TYPE{4003, kMasterNo});
        ASSERT_TRUE(master.load(path, true));
        std::vector<unsigned int> wrong(6, 0);
        std::vector<std::thread> threads;
        for (size_t t = 0; t < wrong.size(); ++t) {
            threads.emplace_back([&, t] {
                ItemOperator reader(&master, false);
                if (!reader.initData() || reader.getCount() != kRecords) {
                    wrong[t] = kRecords;
                    return;
                }
                for (unsigned int i = 1; i <= kRecords; ++i) {
                    if (reader.indexOf(i).getParam("名前").toString() != std::to_string(i)) ++wrong[t];
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(wrong, std::vector<unsigned int>(wrong.size(), 0)) << round;
    }
}
