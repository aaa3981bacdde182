// The check master (parameters per check ID), the check list master (switches) and the CAD
// settings master's targets.
#include "ProductMasterFixture.h"

#include <garnox/CADSettingMasterOperator.h>
#include <garnox/CheckListMasterOperator.h>
#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/DataCheckMasterOperator.h>

#include <brume/BrumeException.h>

#include <string>
#include <vector>

using garnox_test::loadMaster;

namespace {

// The first "checkdata" is the template and has no CheckID; the record "abc" reads as ID 0 too
// and is dropped, as is the second record of ID 3.
const char* const kCheckMaster = R"(<checkmaster>
  <example><checkdata><checkitem><項目/></checkitem></checkdata></example>
  <checkdata CheckID="12"><checkitem><範囲>1-9</範囲></checkitem></checkdata>
  <checkdata CheckID="3">
    <checkitem><名前>A</名前><名前>B</名前><空/></checkitem>
    <other><名前>ignored</名前></other>
    <!-- a comment is no group -->
    <CHECKITEM><桁>4</桁></CHECKITEM>
  </checkdata>
  <checkdata CheckID="7x"><checkitem><n>seven</n></checkitem></checkdata>
  <checkdata CheckID="3"><checkitem><名前>second record</名前></checkitem></checkdata>
  <checkdata CheckID="abc"><checkitem><n>dropped</n></checkitem></checkdata>
</checkmaster>)";

// "group:item=value;..." per group, for comparing whole parameter sets.
std::string describe(const CheckerParam& param) {
    // Each group gets its brackets even when it has no items, so an empty group shows up as "[]"
    // and cannot pass unnoticed.
    std::string out;
    for (uint32_t g = 0; g < param.getCount(); ++g) {
        out += "[";
        const CheckerItems* items = param.indexOf(g);
        for (uint32_t i = 0; i < items->getCount(); ++i) {
            out += items->indexOf(i)->getElement() + "=" + items->indexOf(i)->getValue() + ";";
        }
        out += "]";
    }
    return out;
}

}  // namespace

TEST(GarnoxDataCheckMaster, ParametersPerCheckID) {
    auto master = loadMaster(103, kCheckMaster);
    DataCheckMasterOperator op(master.get());
    EXPECT_FALSE(op.isEditable());
    ASSERT_TRUE(op.initData());

    // The 99 must survive, since the IDs are added to the vector. They come in ascending order
    // although the master lists 12 first, and "7x" is read as 7.
    std::vector<uint32_t> ids{99};
    op.getCheckIDList(&ids);
    EXPECT_EQ(ids, (std::vector<uint32_t>{99, 0, 3, 7, 12}));

    struct Case {
        uint32_t id;
        bool found;
        std::string params;
    };
    // Each child element of a record makes a group, but only a checkitem, in upper or lower case,
    // fills it. ID 3 thus has three groups, with an empty one for "other". An item without text,
    // such as 空, is kept with an empty value.
    const Case cases[] = {
        {0, true, "[項目=;]"},
        {3, true, "[名前=A;名前=B;空=;][][桁=4;]"},
        {7, true, "[n=seven;]"},
        {12, true, "[範囲=1-9;]"},
        {4, false, ""},
    };
    for (const Case& c : cases) {
        // A new set for each case, because getCheckParam adds groups to what is already there. For
        // the unknown ID 4 it must stay empty.
        CheckerParam param;
        EXPECT_EQ(op.getCheckParam(&param, c.id), c.found) << c.id;
        EXPECT_EQ(describe(param), c.params) << c.id;
    }

    // twice into one set gives the groups twice; the copies are the caller's own
    CheckerParam param;
    ASSERT_TRUE(op.getCheckParam(&param, 12));
    ASSERT_TRUE(op.getCheckParam(&param, 12));
    EXPECT_EQ(describe(param), "[範囲=1-9;][範囲=1-9;]");
    param.clear();
    ASSERT_TRUE(op.getCheckParam(&param, 3));
    // Items may share a name within a group, and getValues gives all of them: A and B.
    EXPECT_EQ(param.indexOf(0)->getValues("名前").size(), 2u);
    EXPECT_FALSE(op.getCheckParam(nullptr, 3));
}

TEST(GarnoxDataCheckMaster, RefusalsAndEmptyMasters) {
    // The content is the same as in the test above; only the number given to loadMaster differs,
    // so the refusal depends on the kind of master and not on its records.
    auto other = loadMaster(111, kCheckMaster);
    EXPECT_THROW(DataCheckMasterOperator{other.get()}, BrumeException);
    EXPECT_THROW(DataCheckMasterOperator{nullptr}, BrumeException);

    auto none = loadMaster(103, "<checkmaster><example/></checkmaster>");
    DataCheckMasterOperator empty(none.get());
    // A master without records makes initData answer false instead of throwing, and the queries
    // can still be called. Even ID 0 is unknown here, because the example holds no checkdata to
    // supply it.
    EXPECT_FALSE(empty.initData());
    std::vector<uint32_t> ids;
    empty.getCheckIDList(&ids);
    EXPECT_TRUE(ids.empty());
    CheckerParam param;
    EXPECT_FALSE(empty.getCheckParam(&param, 0));
}

TEST(GarnoxCheckListMaster, SwitchesByCheckID) {
    auto master = loadMaster(111, R"(<checklist>
  <example><checkitem><checkid/><対象/><データ/><表示/><説明/><realID/></checkitem></example>
  <checkitem><checkid>1</checkid><データ>1</データ><表示>one</表示></checkitem>
  <checkitem><checkid>2</checkid><データ>2</データ></checkitem>
  <checkitem><checkid>3</checkid><データ>3</データ></checkitem>
  <checkitem><checkid>4</checkid><データ>0</データ></checkitem>
  <checkitem><checkid>05</checkid><データ>01</データ></checkitem>
  <checkitem><checkid>1</checkid><データ>0</データ><表示>later</表示></checkitem>
  <checkitem><checkid>x</checkid><データ>1</データ></checkitem>
</checklist>)");
    CheckListMasterOperator op(master.get(), false);
    ASSERT_TRUE(op.initData());

    // データ is read as a number and is on for 1 and 3 but off for 0 and 2, so "01" is on too. IDs
    // are numbers as well: "05" is found as 5 and "x" as 0. ID 1 has two records and the first
    // decides, otherwise its later 0 would turn it off. An ID without a record, such as 9, is off.
    const struct {
        unsigned int id;
        bool on;
    } cases[] = {{1, true}, {2, false}, {3, true}, {4, false}, {5, true}, {0, true}, {9, false}};
    for (const auto& c : cases) EXPECT_EQ(op.isCheck(c.id), c.on) << c.id;

    EXPECT_EQ(op.getDataByCheckID(1).getParam(CheckListMasterOperator::CHL_DISP).toString(), "one");
    // An unknown ID gives a null record, not an exception.
    EXPECT_TRUE(op.getDataByCheckID(9).isNull());

    // another editor is refused while one holds the lock
    CheckListMasterOperator editor(master.get(), true);
    // The read-only operator above is still alive and did not keep the first editor from starting;
    // only a second editor is refused.
    EXPECT_THROW(CheckListMasterOperator(master.get(), true), BrumeException);
}

TEST(GarnoxCADSettingMaster, TargetsSelectRecords) {
    auto master = loadMaster(20, R"(<cadsetting>
  <example><masteritem><対象/><条件/><データ/></masteritem></example>
  <masteritem><対象>責任主体</対象><データ>発注者</データ></masteritem>
  <masteritem><対象>対象工種</対象><条件>道路</条件><データ>101</データ></masteritem>
  <masteritem><対象>責任主体</対象><データ>受注者</データ></masteritem>
</cadsetting>)");
    CADSettingMasterOperator op(master.get(), false);
    ASSERT_TRUE(op.initData());
    std::vector<MasterData> records;
    // Both calls add to the same vector, yet each returns only the number it found: 2 and then 1,
    // for three records in all. The 責任主体 records have no 条件 and are found with an empty condition.
    EXPECT_EQ(op.getData(records, CADSettingMasterOperator::CAD_RESP_SUBJECT, ""), 2u);
    EXPECT_EQ(op.getData(records, CADSettingMasterOperator::CAD_SEL_DRAWING_KIND, "道路"), 1u);
    std::vector<std::string> data;
    for (const MasterData& r : records) data.push_back(r.getParam(CommonMasterOperator::DRT_DATA).toString());
    EXPECT_EQ(data, (std::vector<std::string>{"発注者", "受注者", "101"}));
}
