// The item lists of the inspection-document dialog: moving, showing and selecting items by name,
// and the lists read from an inspection-element master, section by section.
#include "TarrowFixture.h"
#include <garnox/RorozNumbers.h>
#include "support/OneRule.h"

#include <tarrow/IDList.h>
#include <tarrow/InspectItemDataList.h>
#include <tarrow/InspectItemDataListMap.h>

#include <brume/IMaster.h>
#include <win32/path.h>

using namespace tarrow_test;

namespace {

// "name:show" of every item, in order.
std::string shown(const InspectItemDataList& list) {
    std::string text;
    for (const auto& item : list.items()) {
        if (!text.empty()) text += " ";
        text += item->getText() + ":" + std::to_string(item->getShow());
    }
    return text;
}

TEST(InspectItems, ChangesByName) {
    struct Case {
        const char* name;
        std::function<void(InspectItemDataList&)> change;
        const char* expected;
    } cases[] = {
        {"up from the middle", [](InspectItemDataList& l) { l.moveUp("b"); }, "B:1 A:0 C:2 D:0"},
        {"up from the top wraps", [](InspectItemDataList& l) { l.moveUp("A"); }, "B:1 C:2 D:0 A:0"},
        {"down from the middle", [](InspectItemDataList& l) { l.moveDown("B"); }, "A:0 C:2 B:1 D:0"},
        {"down from the bottom wraps", [](InspectItemDataList& l) { l.moveDown("D"); }, "D:0 A:0 B:1 C:2"},
        {"all shown but the fixed", [](InspectItemDataList& l) { l.selectAll(); }, "A:1 B:1 C:2 D:1"},
        {"one shown", [](InspectItemDataList& l) { l.setShow("d", 1); }, "A:0 B:1 C:2 D:1"},
        {"unknown names change nothing",
         [](InspectItemDataList& l) {
             l.moveUp("X");
             l.moveDown("X");
             l.setShow("X", 1);
         },
         "A:0 B:1 C:2 D:0"},
    };
    for (const Case& c : cases) {
        InspectItemDataList list;
        list.append(0, "A");
        list.append(1, "B");
        list.append(2, "C");
        list.append(0, "D");
        c.change(list);
        EXPECT_EQ(shown(list), c.expected) << c.name;
        EXPECT_EQ(list.getCount(), 4u) << c.name;
    }
    InspectItemDataList one;
    one.append(1, "only");
    one.moveUp("only");
    one.moveDown("ONLY");
    EXPECT_EQ(shown(one), "only:1");
    EXPECT_EQ(one.find("x"), nullptr);
}

class InspectItemMasters : public TarrowFixture {
protected:
    IMaster* master(const char* name, const std::string& records) {
        const std::string folder = rz::test::makeTempDir("elements");
        const std::string path = rz::join(folder, name);
        rz::test::writeFile(path,
                            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<inspect>\r\n"
                            "<example><elementdata><項目名/><セクション/><表示フラグ/><ソート/></elementdata></example>\r\n" +
                                records + "</inspect>\r\n");
        auto* made = new IMaster(MASTER_TYPE{product, MASTER_INSPECT_ELEMENT});
        EXPECT_TRUE(made->load(path, true));
        return made;
    }
    static std::string record(const char* name, const char* section, const char* show) {
        return std::string("<elementdata><項目名>") + name + "</項目名><セクション>" + section + "</セクション><表示フラグ>" +
               show + "</表示フラグ><ソート>0</ソート></elementdata>\r\n";
    }
};

TEST_F(InspectItemMasters, SectionsInAscendingOrderWithTheirItemsInMasterOrder) {
    OneRule rule;
    rule.masters[118] = master("A.XML", record("x", "7", "1") + record("ignored", "0", "1") + record("y", "3", "2") +
                                            record("z", "7", "0") + record("no number", "abc", "1"));
    InspectItemDataListMap map;
    IDList ids;
    ASSERT_TRUE(map.load(&rule, ids));
    ASSERT_EQ(ids.pairs().size(), 2u);
    EXPECT_EQ(ids.pairs().front(), std::make_pair(static_cast<IRule*>(&rule), 3u));
    EXPECT_EQ(ids.pairs().back().second, 7u);
    EXPECT_TRUE(ids.contains(&rule));
    ASSERT_NE(map.get(7), nullptr);
    EXPECT_EQ(shown(*map.get(7)), "x:1 z:0");
    EXPECT_EQ(shown(*map.get(3)), "y:2");
    EXPECT_EQ(map.get(0), nullptr);

    // a second rule of the same sections keeps the lists already held
    OneRule other;
    other.masters[118] = master("B.XML", record("w", "7", "1"));
    ASSERT_TRUE(map.load(&other, ids));
    EXPECT_EQ(shown(*map.get(7)), "x:1 z:0");
    EXPECT_EQ(ids.pairs().size(), 3u);
    EXPECT_TRUE(map.remove(7));
    EXPECT_FALSE(map.contains(7));
}

TEST_F(InspectItemMasters, AMasterThatCannotBeReadLeavesEverythingAsItWas) {
    OneRule without;
    InspectItemDataListMap map;
    IDList ids;
    EXPECT_FALSE(map.load(&without, ids));
    EXPECT_TRUE(ids.pairs().empty());
    EXPECT_FALSE(ids.contains(&without));
}

}  // namespace
