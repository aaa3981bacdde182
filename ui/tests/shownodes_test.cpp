// The shown elements of ordering-document XML data: which elements a person fills in, in
// document order, with their texts, positions and the values below one occurrence of a group.
#include "support/XmlEditing.h"

#include <tarrow/XmlInputDXDOperator.h>

#include <garnox/SchemaMasterOperator.h>

using namespace tarrow_test;

namespace {

using Pairs = std::list<std::pair<std::string, std::string>>;

class ShownNodes : public XmlEditingFixture {
protected:
    void SetUp() override {
        XmlEditingFixture::SetUp();
        SchemaMasterOperator op(schema.get(), false);
        ASSERT_TRUE(op.initData());
        std::vector<MasterData> records;
        op.getSection(1, records);
        for (const MasterData& record : records)
            map[record.getParam(SchemaMasterOperator::SCM_NAME).toString()] = record;
        // a name the section does not list
        map.erase("キーワード");
        ASSERT_TRUE(indexData->setData("工事名称", std::string("石狩川護岸工事")));
        ASSERT_FALSE(indexData->createCompositeElement("施工箇所", -1).isNull());
        ASSERT_TRUE(indexData->setData("施工箇所", 0, "測点", std::list<std::string>{"No.1", "No.2"}));
        ASSERT_TRUE(indexData->setData("施工箇所", 1, "住所", std::string("札幌市")));
    }
    SectionMap map;
};

TEST_F(ShownNodes, TheFilterDecidesForEachElementByItself) {
    XmlInputDXDOperator shown(indexData, &map);
    Pairs out{{"前から", "ある"}};
    EXPECT_EQ(shown.getNodeValues(out), 11);
    // groups and the root hold no data, yet their members show; the field never edited does
    // not, the base item does whatever its form; an empty element has an empty text
    EXPECT_EQ(out, (Pairs{{"前から", "ある"},
                          {"工事名称", "石狩川護岸工事"},
                          {"発注年度", "0000"},
                          {"工種", ""},
                          {"住所", ""},
                          {"測点", "No.1"},
                          {"測点", "No.2"},
                          {"住所", "札幌市"},
                          {"測点", ""},
                          {"基準", ""},
                          {"工期開始日", "0000-00-00"}}));
    EXPECT_EQ(shown.getShowNodeCount(), 10);
    // the unknown name was entered with an empty record
    ASSERT_EQ(map.count("キーワード"), 1u);
    EXPECT_TRUE(map["キーワード"].isNull());

    DXDOperator nothing(indexData);
    EXPECT_EQ(nothing.getShowNodeCount(), 0);
}

TEST_F(ShownNodes, PositionsAndValuesBelowAGroupOccurrence) {
    XmlInputDXDOperator shown(indexData, &map);
    Pairs listed;
    shown.getNodeValues(listed);
    std::vector<std::pair<std::string, std::string>> rows(listed.begin(), listed.end());
    struct Index {
        const char* name;
        const char* parent;
        unsigned int parentIndex;
        unsigned int expected;
    } indexes[] = {
        {"工事名称", "", 0, 0},          {"住所", "", 0, 3},
        {"住所", "施工箇所", 1, 6},      {"測点", "施工箇所", 1, 7},
        {"住所", "施工箇所", 2, 0xFFFF}, {"住所", "無い親", 0, 0xFFFF},
        {"キーワード", "", 0, 0xFFFF},   {"備考", "", 0, 0xFFFF},
    };
    for (const Index& c : indexes) {
        const unsigned int at = shown.getShowNodeIndex(c.name, c.parent, c.parentIndex);
        EXPECT_EQ(at, c.expected) << c.name << " " << c.parent << c.parentIndex;
        if (at != 0xFFFF) {
            EXPECT_EQ(rows.at(at).first, c.name) << "the same element in the list";
        }
    }
    struct Value {
        const char* name;
        int occurrence;
        const char* parent;
        unsigned int parentIndex;
        const char* expected;
    } values[] = {
        {"測点", 1, "施工箇所", 0, "No.2"}, {"測点", 0, "施工箇所", 0, "No.1"},
        {"測点", 2, "施工箇所", 0, ""},     {"住所", 0, "施工箇所", 1, "札幌市"},
        {"測点", 0, "施工箇所", 9, ""},     {"工事名称", 0, "工事", 0, "石狩川護岸工事"},
        {"工事名称", 0, "", 0, ""},
    };
    for (const Value& c : values)
        EXPECT_EQ(shown.getNodeValue(c.name, c.occurrence, c.parent, c.parentIndex), c.expected)
            << c.name << " " << c.occurrence << " " << c.parent << c.parentIndex;
}

}  // namespace
