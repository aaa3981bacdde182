// The management-item grid's display rule on a schema master of one record per case: an item is
// listed when its data type is not 0, it is not a reference item of kind 2, its attribute is not
// 1, and it is a reference item of kind 1 or its input form is not 2; an absent element reads 0.
// A cell clear that does not say which cell is refused.
#include <tarrow/Command.h>
#include <tarrow/SchemaMstObserver.h>

#include <brume/MasterData.h>
#include <fennix/CommandParameter.h>
#include <fennix/FennixException.h>
#include <fennix/TParameter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Case {
    const char* name;
    const char* elements;  // データ型, 基準項目, 属性, 入力方式 as the record carries them
    bool shown;
};

const Case kCases[] = {
    {"plain", "<データ型>1</データ型><基準項目>0</基準項目><属性>0</属性><入力方式>0</入力方式>", true},
    {"only a data type", "<データ型>1</データ型>", true},
    {"any other data type", "<データ型>2</データ型><基準項目>3</基準項目><属性>2</属性><入力方式>1</入力方式>", true},
    {"decimal text with a leading zero", "<データ型>01</データ型><属性>00</属性>", true},
    {"reference item 1 with input form 2", "<データ型>1</データ型><基準項目>1</基準項目><入力方式>2</入力方式>", true},
    {"no data type", "<基準項目>1</基準項目>", false},
    {"data type 0", "<データ型>0</データ型><基準項目>1</基準項目>", false},
    {"reference item 2", "<データ型>1</データ型><基準項目>2</基準項目>", false},
    {"attribute 1", "<データ型>1</データ型><基準項目>1</基準項目><属性>1</属性>", false},
    {"input form 2", "<データ型>1</データ型><基準項目>0</基準項目><入力方式>2</入力方式>", false},
    {"input form 2 without a reference item", "<データ型>1</データ型><入力方式>2</入力方式>", false},
};

TEST(SchemaMstDisplayRule, EachRecordOfTheTableIsShownOrPassedOver) {
    std::string items;
    for (const Case& c : kCases) {
        items += std::string("<項目><項目名>") + c.name + "</項目名>" + c.elements + "</項目>\n";
    }
    const std::string path = rz::test::makeTempDir("displayrule") + "/SCHEMAMST.XML";
    rz::test::writeFile(path, std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<SCHEMAMST>\n"
                                          "<example><項目><項目名/><データ型/><基準項目/><属性/><入力方式/></項目>"
                                          "</example>\n<items>\n") +
                                  items + "</items>\n</SCHEMAMST>\n");
    SchemaMaster master(MASTER_TYPE{4003, MASTER_SCHEMA});
    ASSERT_TRUE(master.load(path, true));
    SchemaMasterOperator schema(&master, false);
    ASSERT_TRUE(schema.initData());

    SchemaMstObserver observer;
    std::map<std::string, bool> seen;
    for (MasterData record = schema.getFirstElement(); !record.isNull(); record = schema.getAfterElement(record)) {
        seen[record.getParam(SchemaMasterOperator::SCM_NAME).toString()] = observer.isDisplayItem(record);
    }
    ASSERT_EQ(seen.size(), sizeof kCases / sizeof kCases[0]);
    for (const Case& c : kCases) {
        ASSERT_EQ(seen.count(c.name), 1u) << c.name;
        EXPECT_EQ(seen[c.name], c.shown) << c.name;
    }
}

TEST(SchemaMstDisplayRule, ACellClearWithoutItsRowOrColumnIsRefused) {
    SchemaMstObserver observer;
    for (const char* given : {"", "SchemaROW", "SchemaCOL"}) {
        CommandParameter clear(COMMAND_TYPE{4003, Command::SchemaCellCleared, 0});
        if (*given != '\0') clear.setParameter(given, new TParameter<long>(1));
        EXPECT_THROW(observer.update(&clear), FennixException) << (*given != '\0' ? given : "neither");
    }
    // both given, no dialog: nothing to clear
    CommandParameter clear(COMMAND_TYPE{4003, Command::SchemaCellCleared, 0});
    clear.setParameter("SchemaROW", new TParameter<long>(1));
    clear.setParameter("SchemaCOL", new TParameter<long>(4));
    EXPECT_FALSE(observer.update(&clear));
}

}  // namespace
