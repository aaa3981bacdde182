#include "MasterFixture.h"

#include <brume/BrumeException.h>
#include <brume/MasterDataEx.h>

#include <memory>
#include <string>
#include <vector>

using namespace master_test;

namespace {

const char* const kRecordMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<マスタ>
  <example><項目><A/><B/><C/></項目></example>
  <項目>
    <A>a</A>
    <B 種="1">b1</B>
    <B>b2</B>
    <C>c</C>
  </項目>
  <項目>
    <P 種="x" 色="">一</P>
    <P 種="y">二</P>
    <P 種="x"/>
    <P>三</P>
  </項目>
</マスタ>
)";

class MasterDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        master = std::make_unique<IMaster>(MASTER_TYPE{4003, kMasterNo});
        ASSERT_TRUE(master->load(writeMaster(kRecordMaster), true));
        op = std::make_unique<ItemOperator>(master.get(), true);
        ASSERT_TRUE(op->initData());
    }

    // A handle on record i that reads and writes the element alone, without the cached list.
    MasterData bare(unsigned int i) { return MasterData(true, ElementOf(op->indexOf(i)).element(), nullptr); }

    std::vector<std::pair<std::string, std::string>> children(unsigned int i) {
        return childElements(ElementOf(op->indexOf(i)).element());
    }

    std::unique_ptr<IMaster> master;
    std::unique_ptr<ItemOperator> op;
};

typedef std::vector<std::pair<std::string, std::string>> Pairs;

}  // namespace

TEST_F(MasterDataTest, ListReadsAppendWithoutClearing) {
    for (MasterData record : {op->indexOf(1), bare(1)}) {
        std::list<MasterItem> values;
        EXPECT_EQ(record.getParam("B", values).toString(), "b1");
        EXPECT_EQ(record.getParam("B", values).toString(), "b1");
        ASSERT_EQ(values.size(), 4u);
        EXPECT_EQ(values.back().toString(), "b2");
        EXPECT_EQ(record.getParam("Z", values).toString(), "");
        EXPECT_EQ(values.size(), 4u);
    }
}

TEST_F(MasterDataTest, SetParamThroughTheCacheChangesTheFirstOnlyAndBareChangesAll) {
    MasterData cached = op->indexOf(1);
    EXPECT_TRUE(cached.setParam("B", MasterItem("新")));
    EXPECT_EQ(children(1), (Pairs{{"A", "a"}, {"B", "新"}, {"B", "b2"}, {"C", "c"}}));
    EXPECT_TRUE(cacheMatchesElement(cached));
    // No parameter of that name: nothing changes and the caller is told so.
    EXPECT_FALSE(cached.setParam("Z", MasterItem("z")));
    EXPECT_EQ(cached.getParam("Z").toString(), "");

    MasterData raw = bare(1);
    EXPECT_TRUE(raw.setParam("B", MasterItem("全")));
    EXPECT_EQ(children(1), (Pairs{{"A", "a"}, {"B", "全"}, {"B", "全"}, {"C", "c"}}));
    EXPECT_FALSE(raw.setParam("Z", MasterItem("z")));
}

TEST_F(MasterDataTest, AppendParamGoesAfterTheFirstRunOfItsName) {
    MasterData record = op->indexOf(1);
    EXPECT_EQ(record.appendParam("B", MasterItem("b3")).toString(), "b3");
    EXPECT_EQ(record.appendParam("D", MasterItem("d")).toString(), "d");
    EXPECT_EQ(record.appendParam("A", MasterItem("a2"), "種", MasterItem("k")).toString(), "a2");
    EXPECT_EQ(children(1), (Pairs{{"A", "a"}, {"A", "a2"}, {"B", "b1"}, {"B", "b2"}, {"B", "b3"}, {"C", "c"}, {"D", "d"}}));
    EXPECT_TRUE(cacheMatchesElement(record));
    std::list<MasterItem> kinds;
    EXPECT_EQ(record.getParamAttribute("A", "種", kinds).toString(), "");
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds.back().toString(), "k");
}

TEST_F(MasterDataTest, RemoveParam) {
    MasterData record = op->indexOf(1);
    EXPECT_FALSE(record.removeParam("B", MasterItem("")));
    EXPECT_FALSE(record.removeParam("B", MasterItem("none")));
    EXPECT_TRUE(record.removeParam("B", MasterItem("b2")));
    EXPECT_EQ(children(1), (Pairs{{"A", "a"}, {"B", "b1"}, {"C", "c"}}));
    EXPECT_TRUE(cacheMatchesElement(record));

    // An empty parameter is never removed by value, not even by the empty value.
    MasterData second = op->indexOf(2);
    EXPECT_FALSE(second.removeParam("P", MasterItem("")));
    EXPECT_EQ(children(2).size(), 4u);

    // Removing by name takes every parameter of it, the first child included.
    EXPECT_TRUE(record.removeParam("A"));
    EXPECT_TRUE(record.removeParam("B"));
    EXPECT_FALSE(record.removeParam("B"));
    EXPECT_EQ(children(1), (Pairs{{"C", "c"}}));
    EXPECT_TRUE(cacheMatchesElement(record));

    MasterData raw = bare(2);
    EXPECT_TRUE(raw.removeParam("P"));
    EXPECT_TRUE(children(2).empty());
    EXPECT_FALSE(raw.removeParam("P"));
}

TEST_F(MasterDataTest, AttributeReads) {
    MasterData record = op->indexOf(2);
    std::list<MasterItem> values;
    EXPECT_EQ(record.getParam("P", "種", "x", values).toString(), "一");
    EXPECT_EQ(values.size(), 2u);  // "一" and the empty one
    values.clear();
    EXPECT_EQ(record.getParam("P", "種", "", values).toString(), "三");
    EXPECT_EQ(values.size(), 1u);

    EXPECT_EQ(record.getParamAttribute("P", "種").toString(), "x");
    EXPECT_EQ(record.getParamAttribute("Q", "種").toString(), "");
    std::list<MasterItem> kinds;
    record.getParamAttribute("P", "種", kinds);
    std::vector<std::string> texts;
    for (const MasterItem& k : kinds) texts.push_back(k.toString());
    EXPECT_EQ(texts, (std::vector<std::string>{"x", "y", "x", ""}));

    std::list<std::string> names = {"色", "種"};
    std::list<MasterData::MASTER_INFO> infos(3);
    ASSERT_TRUE(record.getAttrParam("P", names, infos));
    ASSERT_EQ(infos.size(), 3u);  // the parameter without text is skipped
    auto it = infos.begin();
    EXPECT_EQ(it->value.toString(), "一");
    EXPECT_EQ(it->attributes, (std::list<std::pair<std::string, std::string>>{{"種", "x"}}));
    ++it;
    EXPECT_EQ(it->value.toString(), "二");
    ++it;
    EXPECT_EQ(it->value.toString(), "三");
    EXPECT_TRUE(it->attributes.empty());
    EXPECT_FALSE(record.getAttrParam("Q", names, infos));
    EXPECT_TRUE(infos.empty());
}

TEST_F(MasterDataTest, SetParamWithAttribute) {
    MasterData record = op->indexOf(2);
    // The first empty parameter takes the value and the attribute; the cache reads it at once.
    EXPECT_TRUE(record.setParam("P", MasterItem("四"), "印", MasterItem("1")));
    EXPECT_EQ(children(2), (Pairs{{"P", "一"}, {"P", "二"}, {"P", "四"}, {"P", "三"}}));
    EXPECT_TRUE(cacheMatchesElement(record));
    // A parameter holding the value gets the attribute anew.
    EXPECT_TRUE(record.setParam("P", MasterItem("二"), "種", MasterItem("z")));
    std::list<MasterItem> kinds;
    record.getParamAttribute("P", "種", kinds);
    EXPECT_EQ((++kinds.begin())->toString(), "z");
    // Otherwise a new parameter is added and the answer is false.
    EXPECT_FALSE(record.setParam("P", MasterItem("五"), "種", MasterItem("w")));
    EXPECT_EQ(children(2).size(), 5u);
    EXPECT_EQ(children(2).back(), (std::pair<std::string, std::string>{"P", "五"}));
    EXPECT_TRUE(cacheMatchesElement(record));
}

TEST_F(MasterDataTest, EqualityComparesContentNotIdentityOrAttributes) {
    MasterData made;
    ASSERT_TRUE(made.create(op.get()));
    made.setParam("A", MasterItem("a"));
    made.setParam("B", MasterItem("b1"));
    made.appendParam("B", MasterItem("b2"));
    made.setParam("C", MasterItem("c"));
    EXPECT_TRUE(made == op->indexOf(1));
    EXPECT_FALSE(made == op->indexOf(2));
    made.setParam("C", MasterItem("c "));
    EXPECT_FALSE(made == op->indexOf(1));
    EXPECT_TRUE(MasterData() == MasterData());
    EXPECT_FALSE(MasterData() == op->indexOf(1));
}

TEST_F(MasterDataTest, HandleStates) {
    MasterData none;
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.isEditable());
    EXPECT_EQ(none.getParam("A").toString(), "");
    EXPECT_FALSE(none.setParam("A", MasterItem("x")));

    MasterDataEx ex;
    EXPECT_TRUE(ex.isNull());
    ex.appendParam("B", MasterItem("1"));
    ex.appendParam("A", MasterItem("2"));
    ex.appendParam("B", MasterItem("3"));
    std::list<MasterItem> values;
    ex.getParam("B", values);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_TRUE(ex.setParam("A", MasterItem("4")));
    EXPECT_FALSE(ex.setParam("Z", MasterItem("4")));
    MasterDataEx copy(ex);
    EXPECT_TRUE(copy == ex);
    copy.removeParam("B", MasterItem("3"));
    EXPECT_FALSE(copy == ex);
    EXPECT_FALSE(ex.isNull());

    MasterDataEx fromTemplate;
    ASSERT_TRUE(fromTemplate.create(op.get()));
    EXPECT_FALSE(fromTemplate.isNull());
    EXPECT_EQ(fromTemplate.getParam("A").toString(), "");
    ItemOperator reader(master.get(), false);
    MasterDataEx refused;
    EXPECT_FALSE(refused.create(&reader));
}

// A place learnt on records of one layout, asked of records laid out otherwise, reads and writes
// each record's own first value of the name: not the pair at the remembered position when that
// pair is another name, a later pair of the same name, or past the end.
TEST_F(MasterDataTest, AParamPlaceReadsEachRecordsOwnLayout) {
    IMaster plainMaster(MASTER_TYPE{4003, kMasterNo});
    plainMaster.setPlainAppends(true);
    ASSERT_TRUE(plainMaster.load(writeMaster(kRecordMaster, "plain.xml"), true));
    ItemOperator editor(&plainMaster, true);
    ASSERT_TRUE(editor.initData());
    MasterData shaped = editor.appendData();  // the example's layout: A B C
    MasterData longer = editor.appendData();  // A A B C
    longer.appendParam("A", MasterItem("a2"));
    MasterData shorter = editor.appendData();  // C
    shorter.removeParam("A");
    shorter.removeParam("B");
    for (MasterData* record : {&shaped, &longer, &shorter}) record->setParam("C", MasterItem("c"));
    longer.setParam("B", MasterItem("lb"));
    shaped.setParam("B", MasterItem("sb"));
    MasterData document = editor.indexOf(1);  // A B B C, "b1" first

    const MasterParamPlace b("B");
    const MasterParamPlace c("C");
    struct Read {
        MasterData* record;
        const MasterParamPlace* place;
        const char* expected;
    };
    const Read reads[] = {
        {&longer, &b, "lb"},   {&document, &b, "b1"}, {&longer, &b, "lb"},  {&shaped, &b, "sb"},
        {&document, &c, "c"},  {&shaped, &c, "c"},    {&shorter, &b, ""},   {&shorter, &c, "c"},
        {&document, &b, "b1"}, {&longer, &c, "c"},    {&document, &c, "c"},
    };
    for (size_t i = 0; i < sizeof reads / sizeof reads[0]; ++i) {
        EXPECT_EQ(MasterDataEx::paramAt(*reads[i].record, *reads[i].place).toString(), reads[i].expected) << i;
    }

    // all the values of the name, each record's own
    const MasterParamPlace a("A");
    const struct {
        MasterData* record;
        const MasterParamPlace* place;
        std::vector<std::string> expected;
    } lists[] = {
        {&longer, &a, {"", "a2"}}, {&document, &b, {"b1", "b2"}}, {&shaped, &b, {"sb"}},
        {&shorter, &a, {}},        {&document, &a, {"a"}},        {&longer, &b, {"lb"}},
    };
    for (const auto& read : lists) {
        std::list<MasterItem> got{MasterItem("before")};
        const std::string first = MasterDataEx::paramsAt(*read.record, *read.place, got).toString();
        std::vector<std::string> texts;
        for (const MasterItem& item : got) texts.push_back(item.toString());
        std::vector<std::string> expected{"before"};
        expected.insert(expected.end(), read.expected.begin(), read.expected.end());
        EXPECT_EQ(texts, expected) << read.place->name();
        EXPECT_EQ(first, read.expected.empty() ? std::string() : read.expected.front());
        // the same values handed over one by one
        std::vector<std::string> visited;
        MasterDataEx::forEachParamAt(*read.record, *read.place, [&](const std::string& text) { visited.push_back(text); });
        EXPECT_EQ(visited, read.expected) << read.place->name();
    }
    // a number read in place reads as the item's does, each record's own
    longer.setParam("C", MasterItem("12abc"));
    for (MasterData* record : {&shaped, &longer, &shorter, &document}) {
        for (const MasterParamPlace* place : {&a, &b, &c}) {
            EXPECT_EQ(MasterDataEx::uintAt(*record, *place), MasterDataEx::paramAt(*record, *place).toUInt());
        }
    }
    EXPECT_EQ(MasterDataEx::uintAt(longer, c), 12u);

    // writes land on the record's own first pair; a record without the name is left as it was
    EXPECT_TRUE(MasterDataEx::setParamAt(longer, b, "新"));
    EXPECT_TRUE(MasterDataEx::setParamAt(shaped, b, "新2"));
    EXPECT_FALSE(MasterDataEx::setParamAt(shorter, b, "無"));
    std::list<MasterItem> values;
    longer.getParam("A", values);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(longer.getParam("B").toString(), "新");
    EXPECT_EQ(shaped.getParam("B").toString(), "新2");
    EXPECT_EQ(shaped.getParam("A").toString(), "");
    EXPECT_EQ(shorter.getParam("B").toString(), "");
    EXPECT_EQ(shorter.getParam("C").toString(), "c");

    // a record of the document keeps its element in step; a handle without the list reads it
    MasterData cached = op->indexOf(1);
    EXPECT_TRUE(MasterDataEx::setParamAt(cached, b, "文"));
    EXPECT_EQ(children(1), (Pairs{{"A", "a"}, {"B", "文"}, {"B", "b2"}, {"C", "c"}}));
    EXPECT_TRUE(cacheMatchesElement(cached));
    EXPECT_EQ(MasterDataEx::paramAt(bare(1), b).toString(), "文");
    EXPECT_EQ(MasterDataEx::paramAt(bare(2), b).toString(), "");
    // a handle that may not write refuses, as setParam does
    ItemOperator reader(master.get(), false);
    ASSERT_TRUE(reader.initData());
    MasterData readOnly = reader.indexOf(1);
    EXPECT_THROW(MasterDataEx::setParamAt(readOnly, b, "x"), BrumeException);
}

// Records made from one template share a place's position without a look; a record whose list
// gains or loses a pair after the place learnt that position is read by its own layout again.
TEST_F(MasterDataTest, AParamPlaceFollowsARecordThatChangesAfterItWasLearnt) {
    IMaster plainMaster(MASTER_TYPE{4003, kMasterNo});
    plainMaster.setPlainAppends(true);
    ASSERT_TRUE(plainMaster.load(writeMaster(kRecordMaster, "plain.xml"), true));
    ItemOperator editor(&plainMaster, true);
    ASSERT_TRUE(editor.initData());
    const MasterParamPlace b("B");
    const MasterParamPlace c("C");
    std::vector<MasterData> made;
    for (const char* text : {"1", "2", "3", "4"}) {
        made.push_back(editor.appendData());
        ASSERT_TRUE(MasterDataEx::setParamAt(made.back(), c, text));
        ASSERT_TRUE(MasterDataEx::setParamAt(made.back(), b, std::string("b") + text));
    }
    made[1].appendParam("B", MasterItem("late"));  // A B B C: C moves on
    made[2].removeParam("A");                      // B C: both move back
    made[3].removeParam("B");                      // A C
    const struct {
        size_t record;
        const MasterParamPlace* place;
        const char* expected;
    } reads[] = {
        {0, &c, "1"}, {1, &c, "2"}, {0, &c, "1"}, {2, &c, "3"}, {2, &b, "b3"},
        {0, &b, "b1"}, {3, &b, ""}, {3, &c, "4"}, {1, &b, "b2"}, {0, &c, "1"},
    };
    for (const auto& read : reads) {
        EXPECT_EQ(MasterDataEx::paramAt(made[read.record], *read.place).toString(), read.expected)
            << read.record << " " << read.place->name();
    }
    // a record moved to the end keeps its pairs, and is read by them
    MasterData moved = editor.appendData(made[1]);
    EXPECT_EQ(MasterDataEx::paramAt(moved, c).toString(), "2");
    MasterData fresh = editor.appendData();
    EXPECT_TRUE(MasterDataEx::setParamAt(fresh, c, "5"));
    EXPECT_EQ(fresh.getParam("C").toString(), "5");
    EXPECT_EQ(MasterDataEx::paramAt(made[0], c).toString(), "1");
}
