/*
 * Tests SpecdefMasterOperator, which reads one guideline master, directly on a loaded IMaster. The
 * fixture writes the XML to a temporary folder, loads it as master number 5, builds a reading
 * operator on it and calls initData before the queries run. The queries go through the spec
 * records for controls, keys and files, and through spec_info and spec_common for names, dates and
 * common files. Much of what is checked is which record wins when several match, and whether an
 * output list is extended or replaced.
 */
#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <garnox/SpecdefMasterOperator.h>
#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// One guideline family: a control under two keys (and once more in other letter case), a second
// control, names and dates per key, common master files (literals are CP932 at run time).
const char* const kSpecdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省">
  <example>
    <spec><key/><control_name/><control_subname rule_id=""/><rule_dll rule_id=""/><path id="" rule_id=""/></spec>
  </example>
  <specs>
    <spec>
      <key>KEY-2004</key><control_name>INDEX_C.XML</control_name>
      <control_subname rule_id="1">INDEX_D.XML</control_subname>
      <control_subname rule_id="2">INDEX_E.XML</control_subname>
      <control_subname rule_id="1">後の別名</control_subname>
      <rule_dll rule_id="1">RuleA.dll</rule_dll>
      <rule_dll rule_id="2">RuleB.dll</rule_dll>
      <rule_dll rule_id="1">RuleA2.dll</rule_dll>
      <path id="101" rule_id="1">SCHEMA\表示\SCHEMAMST.XML</path>
      <path>NOIDS.XML</path>
      <path id="103" rule_id="2"/>
    </spec>
    <spec><key>key-2004</key><control_name>index_c.xml</control_name><rule_dll rule_id="9">Later.dll</rule_dll></spec>
    <spec>
      <key>KEY-2010</key><control_name>INDEX_C.XML</control_name>
      <rule_dll rule_id="0">RuleAll.dll</rule_dll><path id="201" rule_id="0">M2010.XML</path>
    </spec>
    <spec><key>KEY-2010</key><control_name>DRAWING.XML</control_name><rule_dll rule_id="3">Draw.dll</rule_dll></spec>
  </specs>
  <spec_info key="key-2004"><name></name><date>2004/06</date><main_control_name>INDEX_C.XML</main_control_name></spec_info>
  <spec_info key="KEY-2004"><name>要領2004</name></spec_info>
  <spec_info key="KEY-2010"><name>要領2010</name><date>2010/04</date></spec_info>
  <spec_common><path id="1">COMMON\A.XML</path><path id="2"/><path id="3">COMMON\B.XML</path></spec_common>
</specdef>
)";

// Gives each test its own freshly loaded master and a reader on it, so nothing carries over from
// one test to the next.
class SpecdefMasterOperatorTest : public ::testing::Test {
protected:
    // The master number is a parameter so that a test can load the same content under a number the
    // operator refuses. EXPECT is used because the ASSERT macros return without a value and cannot
    // stand in a function that returns one.
    std::unique_ptr<IMaster> loadMaster(const std::string& content, unsigned int masterNo = 5) {
        const std::string path = rz::test::makeTempDir("specdef") + "/SPECDEF.XML";
        rz::test::writeFile(path, content);
        auto master = std::make_unique<IMaster>(MASTER_TYPE{0, masterNo});
        EXPECT_TRUE(master->load(path, true));
        return master;
    }

    void SetUp() override {
        master = loadMaster(kSpecdef);
        op = std::make_unique<SpecdefMasterOperator>(master.get(), false);
        // A fatal failure here keeps the test body from running, so the tests can rely on
        // collected records.
        ASSERT_TRUE(op->initData());
    }

    // The operator is given a plain pointer to the master. Members are destroyed in reverse order,
    // so the operator goes first; swapping these two lines would leave it with a dangling pointer
    // during its destruction.
    std::unique_ptr<IMaster> master;
    std::unique_ptr<SpecdefMasterOperator> op;
};

std::vector<std::pair<unsigned int, std::string>> ids(const std::vector<IdData>& list) {
    std::vector<std::pair<unsigned int, std::string>> out;
    for (const IdData& d : list) out.emplace_back(d.m_id, d.m_file);
    return out;
}

// Puts each entry into one text as id:ruleId:file, for example 101:1:SCHEMA/表示/SCHEMAMST.XML, so
// that a single comparison covers all three fields and the order.
std::vector<std::string> files(const std::vector<MasterInfoData>& list) {
    std::vector<std::string> out;
    for (const MasterInfoData& d : list) out.push_back(std::to_string(d.m_id) + ":" + std::to_string(d.m_ruleId) + ":" + d.m_file);
    return out;
}

}  // namespace

TEST_F(SpecdefMasterOperatorTest, ControlListsKeepEachSpellingOnceAndPairSubNamesByRuleId) {
    // The list starts with a name that the master also contains. It is kept in place and not added
    // again, while INDEX_C.XML and index_c.xml both enter because names are compared here by exact
    // spelling.
    std::vector<std::string> controls{"DRAWING.XML"};
    EXPECT_TRUE(op->getControlList(controls));
    EXPECT_EQ(controls, (std::vector<std::string>{"DRAWING.XML", "INDEX_C.XML", "index_c.xml"}));
    EXPECT_TRUE(op->getControlList(controls));
    EXPECT_EQ(controls.size(), 3u) << "a second call adds nothing";

    // This form lists the controls in the order of the records, so DRAWING.XML comes last.
    SpecdefMasterOperator::CONTROL_LIST list;
    EXPECT_TRUE(op->getControlListEx(list));
    ASSERT_EQ(list.size(), 3u);
    auto first = list.begin();
    EXPECT_EQ(first->first, "INDEX_C.XML");
    // Two sub-names with rule id 1 give two pairs that both carry the first one's text.
    EXPECT_EQ(first->second, (SpecdefMasterOperator::SUBNAME_LIST{
                                 {"1", "INDEX_D.XML"}, {"2", "INDEX_E.XML"}, {"1", "INDEX_D.XML"}}));
    EXPECT_EQ((++first)->first, "index_c.xml");
    // The two spellings are separate entries, and the sub-names of the first are not passed on to
    // the second.
    EXPECT_TRUE(first->second.empty());
    EXPECT_EQ((++first)->first, "DRAWING.XML");
}

TEST_F(SpecdefMasterOperatorTest, DateListMatchesControlAndKeysWithoutRegardToCase) {
    std::vector<DateKey> dates;
    EXPECT_TRUE(op->getDateList("Index_C.xml", dates));
    // Three records match the control, under KEY-2004, key-2004 and KEY-2010. The first two keys
    // differ only in case and count as one, which leaves two entries.
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_EQ(dates[0].m_key, "KEY-2004") << "the spelling met first is listed";
    // The date stands in the spec_info written as key-2004, so the link from a record's key to its
    // date ignores case as well.
    EXPECT_EQ(dates[0].m_date, "2004/06");
    EXPECT_EQ(dates[1].m_key, "KEY-2010");
    EXPECT_EQ(dates[1].m_date, "2010/04");

    EXPECT_TRUE(op->getDateList("INDEX_C.XML", dates));
    EXPECT_EQ(dates.size(), 2u) << "keys already held are skipped";

    std::vector<DateKey> none;
    // A control that is not found gives true with nothing added; false is returned here for the
    // null name.
    EXPECT_TRUE(op->getDateList("INDEX_C", none)) << "a prefix is no match";
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(op->getDateList(nullptr, none));
}

TEST_F(SpecdefMasterOperatorTest, RuleAndMasterFilesComeFromTheFirstMatchingRecord) {
    // The entry already in the list must stay in front, since results are appended.
    std::vector<IdData> rules{IdData(7, "before.dll")};
    EXPECT_TRUE(op->getRuleFiles("key-2004", "index_c.xml", rules));
    // The third record spells key and control exactly as asked, but the first one also matches
    // without case and wins, so Later.dll does not appear. As with sub-names, the second file of
    // rule 1 comes back with the text of the first, RuleA.dll instead of RuleA2.dll.
    EXPECT_EQ(ids(rules), (std::vector<std::pair<unsigned int, std::string>>{
                              {7, "before.dll"}, {1, "RuleA.dll"}, {2, "RuleB.dll"}, {1, "RuleA.dll"}}));

    std::vector<MasterInfoData> masters;
    EXPECT_TRUE(op->getMasterFiles("KEY-2004", "INDEX_C.XML", masters));
    // Separators written on Windows come back as '/'; a path without text is left out.
    EXPECT_EQ(files(masters), (std::vector<std::string>{"101:1:SCHEMA/表示/SCHEMAMST.XML", "0:0:NOIDS.XML"}));
    // Two entries are held and KEY-2010 adds one, which makes three.
    EXPECT_TRUE(op->getMasterFiles("KEY-2010", "INDEX_C.XML", masters));
    EXPECT_EQ(masters.size(), 3u) << "appends";

    struct Case {
        const char* name;
        const char* key;
        const char* control;
    };
    // Key and control must match within one record: KEY-2004 and DRAWING.XML both occur, but never
    // together. Null arguments count as a miss and do not throw.
    const Case misses[] = {
        {"key of another control", "KEY-2004", "DRAWING.XML"},
        {"unknown control", "KEY-2010", "NONE.XML"},
        {"null key", nullptr, "INDEX_C.XML"},
        {"null control", "KEY-2010", nullptr},
    };
    for (const Case& c : misses) {
        std::vector<IdData> r;
        std::vector<MasterInfoData> m;
        EXPECT_FALSE(op->getRuleFiles(c.key, c.control, r)) << c.name;
        EXPECT_FALSE(op->getMasterFiles(c.key, c.control, m)) << c.name;
        EXPECT_TRUE(r.empty() && m.empty()) << c.name;
    }
}

TEST_F(SpecdefMasterOperatorTest, SpecInfoPassesOverEmptyItemsAndMatchesKeysWithoutCase) {
    // The start value makes it visible whether a query has written to the text.
    std::string out = "unchanged";
    EXPECT_TRUE(op->getSpecName("KEY-2004", out));
    EXPECT_EQ(out, "要領2004") << "the first spec_info's empty name is passed over";
    // The main control name stands only in the first spec_info of this key and the usable name
    // only in the second, so each item is searched for on its own.
    EXPECT_TRUE(op->getMainControlName("Key-2004", out));
    EXPECT_EQ(out, "INDEX_C.XML");
    EXPECT_TRUE(op->getSpecName("key-2010", out));
    EXPECT_EQ(out, "要領2010");

    out = "unchanged";
    // KEY-2010 has a spec_info but no main control name in it. That, an unknown key and a null key
    // all return false and leave the text alone.
    EXPECT_FALSE(op->getMainControlName("KEY-2010", out));
    EXPECT_FALSE(op->getSpecName("KEY-1999", out));
    EXPECT_FALSE(op->getSpecName(nullptr, out));
    EXPECT_EQ(out, "unchanged");
}

TEST_F(SpecdefMasterOperatorTest, MinistryAndCommonMasterFiles) {
    std::string ministry;
    EXPECT_TRUE(op->getMinistryName(ministry));
    EXPECT_EQ(ministry, "国土交通省");

    // Unlike the per-control file queries, this one replaces the list, so the old entry must
    // vanish. Path 2 has no text and is not counted, and the missing rule ids read as 0.
    std::vector<MasterInfoData> common{MasterInfoData(9, "old", 9)};
    EXPECT_EQ(op->getSpecCommonMasterFiles(common), 2u);
    EXPECT_EQ(files(common), (std::vector<std::string>{"1:0:COMMON/A.XML", "3:0:COMMON/B.XML"}));
}

TEST_F(SpecdefMasterOperatorTest, MasterWithoutSpecRecordsRefusesRecordQueries) {
    auto bare = loadMaster(R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef><spec_info key="K"><name>名</name></spec_info></specdef>
)");
    SpecdefMasterOperator empty(bare.get(), false);
    // A false result does not make the operator unusable. It only means that the queries which go
    // through spec records will throw.
    EXPECT_FALSE(empty.initData());
    std::vector<std::string> controls;
    EXPECT_THROW(empty.getControlList(controls), BrumeException);
    std::vector<DateKey> dates;
    EXPECT_THROW(empty.getDateList("X", dates), BrumeException);
    // The null check comes before the check for records, so this returns false where a real name
    // throws.
    EXPECT_FALSE(empty.getDateList(nullptr, dates));
    std::vector<IdData> rules;
    EXPECT_THROW(empty.getRuleFiles("K", "X", rules), BrumeException);

    // What does not read records still answers.
    std::string text;
    // A missing ministry attribute is no failure: the result is true with an empty text.
    EXPECT_TRUE(empty.getMinistryName(text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(empty.getSpecName("k", text));
    EXPECT_EQ(text, "名");
    std::vector<MasterInfoData> common;
    EXPECT_EQ(empty.getSpecCommonMasterFiles(common), 0u);
}

TEST_F(SpecdefMasterOperatorTest, OnlyMasterFiveIsAccepted) {
    // The content is the same valid master, so the refusal depends on the master number alone.
    auto other = loadMaster(kSpecdef, 4);
    EXPECT_THROW(SpecdefMasterOperator(other.get(), false), BrumeException);
    EXPECT_THROW(SpecdefMasterOperator(nullptr, false), BrumeException);
    // The writer has to stay alive for the next line, because its existence is what makes a second
    // one fail. The reader from the fixture is open at the same time and does not stand in its
    // way.
    SpecdefMasterOperator writer(master.get(), true);
    EXPECT_THROW(SpecdefMasterOperator(master.get(), true), BrumeException) << "one writer at a time";
}
