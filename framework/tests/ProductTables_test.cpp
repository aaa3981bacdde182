// Extension, index-selection, inspection-element and keep-common masters.
#include "ProductMasterFixture.h"

#include <garnox/ExtMasterOperator.h>
#include <garnox/GarnoxException.h>
#include <garnox/IndexSelectMasterOperator.h>
#include <garnox/InspectElementMasterOperator.h>
#include <garnox/KeepCommonMasterOperator.h>

#include <brume/BrumeException.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

using garnox_test::loadMaster;
using garnox_test::texts;

namespace {

// Kind 10 twice (narrowed by 条件1), 20 without extensions, 30 with a non-numeric id (reads 0).
const char* const kExtMaster = R"(<extmaster>
  <example><object><rorozID/><ext note=""/></object></example>
  <object><rorozID>10</rorozID><条件1>図面</条件1><ext note="CAD">P21</ext><ext note="">SFC</ext></object>
  <object><rorozID>10</rorozID><条件1>写真</条件1><ext>JPG</ext></object>
  <object><rorozID>20</rorozID></object>
  <object><rorozID>x30</rorozID><ext>PDF</ext></object>
</extmaster>)";

}  // namespace

TEST(GarnoxExtMaster, ExtensionsByKindAndCondition) {
    auto master = loadMaster(115, kExtMaster);
    ExtMasterOperator op(master.get(), false);
    ASSERT_TRUE(op.initData());

    std::list<MasterItem> ids{MasterItem("old")};
    EXPECT_EQ(op.getRorozIDList(ids), 5u);
    EXPECT_EQ(texts(ids), (std::vector<std::string>{"old", "10", "10", "20", "x30"}));

    using Conditions = std::list<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        unsigned int id;
        Conditions conditions;
        unsigned int answer;
        std::vector<std::string> list;
    };
    const Case cases[] = {
        {"no condition: the first record", 10, {}, 2, {"P21", "SFC"}},
        {"only the second record carries it", 10, {{"条件1", "写真"}}, 1, {"JPG"}},
        {"other pairs are ignored", 10, {{"条件2", "x"}, {"条件1", "図面"}}, 2, {"P21", "SFC"}},
        {"compared exactly", 10, {{"条件1", "写真 "}}, 0, {}},
        {"kind without extensions", 20, {}, 0, {}},
        {"no record", 99, {}, 0, {}},
    };
    for (const Case& c : cases) {
        std::list<MasterItem> exts;
        EXPECT_EQ(op.getConditionExtList(c.id, exts, c.conditions), c.answer) << c.name;
        EXPECT_EQ(texts(exts), c.list) << c.name;
    }

    std::list<MasterItem> exts{MasterItem("X")};
    EXPECT_EQ(op.getExtList(10, exts), 3u);
    EXPECT_EQ(op.getExtList(99, exts), 3u);
    EXPECT_EQ(texts(exts), (std::vector<std::string>{"X", "P21", "SFC"}));

    EXPECT_TRUE(op.isExistExt(10));
    EXPECT_FALSE(op.isExistExt(20));
    EXPECT_FALSE(op.isExistExt(99));
    EXPECT_TRUE(op.isExistExt(0));

    const struct {
        unsigned int id;
        const char* ext;
        bool accepted;
    } accepts[] = {{10, "p21", true}, {10, "SFC", true}, {10, "JPG", false}, {10, "P2", false},
                   {20, "anything", true}, {99, "P21", false}, {0, "pdf", true}};
    for (const auto& a : accepts) EXPECT_EQ(op.existExt(a.id, a.ext), a.accepted) << a.id << " " << a.ext;

    // writes need an editable operator
    EXPECT_THROW(op.appendExt(10, "DWG", ""), BrumeException);
    EXPECT_THROW(op.removeExt(10, "P21"), BrumeException);
}

TEST(GarnoxExtMaster, EditingExtensions) {
    auto master = loadMaster(115, kExtMaster);
    ExtMasterOperator op(master.get(), true);
    ASSERT_TRUE(op.initData());
    EXPECT_TRUE(op.appendExt(10, "DWG", "新規"));
    EXPECT_TRUE(op.appendExt(10, "P21", "変更"));
    EXPECT_FALSE(op.appendExt(99, "DWG", ""));
    EXPECT_TRUE(op.removeExt(10, "SFC"));
    EXPECT_FALSE(op.removeExt(10, "SFC"));
    EXPECT_FALSE(op.removeExt(99, "P21"));

    std::list<MasterItem> exts;
    op.getExtList(10, exts);
    EXPECT_EQ(texts(exts), (std::vector<std::string>{"P21", "DWG"}));
    std::list<MasterItem> notes;
    op.indexOf(1).getParamAttribute(ExtMasterOperator::EXT_DATA, ExtMasterOperator::EXT_NOTE, notes);
    EXPECT_EQ(texts(notes), (std::vector<std::string>{"変更", "新規"}));
}

TEST(GarnoxIndexSelectMaster, DataForATargetAndTwoConditions) {
    auto master = loadMaster(30, R"(<indexselect>
  <example><masteritem><対象/><条件/><条件/><データ/></masteritem></example>
  <masteritem><対象>工事</対象><条件>A</条件><条件>1</条件><データ>INDEX_C.XML</データ></masteritem>
  <masteritem><対象>工事</対象><条件>A</条件><データ>one condition</データ></masteritem>
  <masteritem><対象>工事</対象><条件>A</条件><条件>2</条件><データ>second</データ></masteritem>
  <masteritem><対象>設計</対象><条件>A</条件><条件>1</条件><データ>INDEX_D.XML</データ></masteritem>
  <masteritem><対象>工事</対象><条件>A</条件><条件>2</条件><データ>later</データ></masteritem>
</indexselect>)");
    IndexSelectMasterOperator op(master.get(), false);
    ASSERT_TRUE(op.initData());
    const struct {
        const char *target, *c1, *c2, *data;
    } cases[] = {
        {"工事", "A", "1", "INDEX_C.XML"}, {"工事", "A", "2", "second"}, {"設計", "A", "1", "INDEX_D.XML"},
        {"工事", "A", "3", ""},           {"工事", "A", "", ""},        {"工事", "a", "1", ""},
        {"工事 ", "A", "1", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(op.getSpecSelection(c.target, c.c1, c.c2), c.data) << c.target << "/" << c.c1 << "/" << c.c2;
    }
    EXPECT_EQ(IndexSelectMasterOperator::INS_INDEX_D, "INDEX_D.XML");
    EXPECT_EQ(IndexSelectMasterOperator::INS_INDEX_C, "INDEX_C.XML");
}

TEST(GarnoxInspectElementMaster, LookupsAndRemovingEverything) {
    const char* const xml = R"(<inspect>
  <example><elementdata><項目名/><セクション/><表示フラグ/><ソート/></elementdata></example>
  <elementdata><項目名>工事名称</項目名><セクション>1</セクション><ソート>1</ソート></elementdata>
  <elementdata><項目名>発注者</項目名><セクション>2</セクション></elementdata>
  <elementdata><項目名>工事名称</項目名><セクション>01</セクション><ソート>2</ソート></elementdata>
</inspect>)";
    auto master = loadMaster(118, xml);
    {
        InspectElementMasterOperator reader(master.get(), false);
        ASSERT_TRUE(reader.initData());
        EXPECT_EQ(reader.getElement("工事名称").getParam(InspectElementMasterOperator::IEM_SORT).toString(), "1");
        EXPECT_TRUE(reader.getElement("工事").isNull());
        std::vector<MasterData> records(1);
        EXPECT_EQ(reader.getSection(1, records), 3u);
        EXPECT_EQ(records[2].getParam(InspectElementMasterOperator::IEM_SORT).toString(), "2");
        EXPECT_EQ(reader.getSection(9, records), 3u);
        EXPECT_THROW(reader.removeAll(), BrumeException);
    }
    InspectElementMasterOperator op(master.get(), true);
    ASSERT_TRUE(op.initData());
    EXPECT_TRUE(op.removeAll());
    EXPECT_EQ(op.getCount(), 0u);
    // the template stays, so records can be added again
    EXPECT_FALSE(op.appendData().isNull());
    EXPECT_EQ(op.getCount(), 1u);
}

TEST(GarnoxKeepCommonMaster, RowsOfATarget) {
    auto master = loadMaster(15, R"(<keepcommon>
  <example><keepitem><対象/><表示項目名/></keepitem></example>
  <keepitem><対象>Media</対象><表示項目名>工事名</表示項目名><XML設計初期値取得項目名>業務名称</XML設計初期値取得項目名>
    <XML工事初期値取得項目名>工事名称</XML工事初期値取得項目名><初期値データ>-</初期値データ><XML保存項目名>name</XML保存項目名>
    <保存>1</保存><セルタイプ>2</セルタイプ><セル幅>120</セル幅><入力フィルター>*</入力フィルター><必須チェック>1</必須チェック>
    <設計入力可>0</設計入力可><工事入力可>1</工事入力可>
    <設計コンボデータ>a</設計コンボデータ><設計コンボデータ>b</設計コンボデータ><設計コンボデータ>c</設計コンボデータ>
    <工事コンボデータ>x</工事コンボデータ></keepitem>
  <keepitem><対象>Other</対象><表示項目名>備考</表示項目名></keepitem>
  <keepitem><対象>MEDIA</対象><表示項目名>発注者</表示項目名></keepitem>
</keepcommon>)");
    KeepCommonMasterOperator op(master.get(), false);
    std::vector<KEEP_INFO> rows;
    EXPECT_THROW(op.getKeepInfo(rows, ""), BrumeException);
    ASSERT_TRUE(op.initData());

    const struct {
        const char* target;
        std::vector<std::string> names;
    } cases[] = {
        {"", {"工事名", "備考", "発注者"}},
        {"media", {"工事名", "発注者"}},
        {"Medi", {}},
        {"他", {}},
    };
    for (const auto& c : cases) {
        std::vector<KEEP_INFO> found;
        EXPECT_EQ(op.getKeepInfo(found, c.target), c.names.size()) << c.target;
        std::vector<std::string> names;
        for (const KEEP_INFO& row : found) names.push_back(row.dispName);
        EXPECT_EQ(names, c.names) << c.target;
    }

    EXPECT_EQ(op.getKeepInfo(rows, "Media"), 2u);
    const KEEP_INFO& full = rows[0];
    const std::vector<std::string> fields{full.target,      full.dispName,    full.xmlDesignInitGetName,
                                          full.xmlConstInitGetName, full.initData, full.xmlSaveName,
                                          full.save,        full.cellType,    full.cellWidth,
                                          full.inputFilter, full.requiredCheck, full.designInput,
                                          full.constInput};
    EXPECT_EQ(fields, (std::vector<std::string>{"Media", "工事名", "業務名称", "工事名称", "-", "name", "1", "2", "120",
                                                "*", "1", "0", "1"}));
    EXPECT_EQ(texts(full.designCombo), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(texts(full.constCombo), (std::vector<std::string>{"x"}));
    EXPECT_TRUE(rows[1].designCombo.empty());
    EXPECT_EQ(rows[1].cellWidth, "");

    KEEP_INFO copy(full);
    copy = rows[1];
    EXPECT_EQ(copy.dispName, "発注者");
    EXPECT_TRUE(copy.constCombo.empty());

    // a second call appends behind
    EXPECT_EQ(op.getKeepInfo(rows, "Media"), 4u);
    EXPECT_THROW(KeepCommonMasterOperator(loadMaster(16, "<k><example/></k>").get(), false), BrumeException);
}
