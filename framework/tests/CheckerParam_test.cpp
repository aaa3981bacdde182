// Check parameters (groups of name-value items, deep copies) and the progress counter.
#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/ProgressCounter.h>

#include <testkit/testkit.h>

#include <list>
#include <memory>
#include <string>

namespace {

// Returns a raw pointer from new, so each caller must pass it on at once: the tests give it to a
// unique_ptr or to append(). Items keep the order of the braces, which makes their position there
// the index the tests use.
CheckerItems* group(std::initializer_list<std::pair<const char*, const char*>> items) {
    auto* g = new CheckerItems();
    for (const auto& item : items) g->append(new CheckerItem(item.first, item.second));
    return g;
}

}  // namespace

TEST(GarnoxCheckerParam, ValuesAreFoundByNameWithoutRegardToCase) {
    std::unique_ptr<CheckerItems> items(group({{"Name", "first"}, {"NAME", "second"}, {"名前", "三"}, {"Empty", ""}}));
    EXPECT_EQ(items->getCount(), 4u);
    EXPECT_EQ(items->getValue("name"), "first");
    // Names that differ only in case stay separate items. getValue() returns the first match,
    // getValues() every match in the order of insertion.
    EXPECT_EQ(items->getValues("nAmE"), (std::list<std::string>{"first", "second"}));
    EXPECT_EQ(items->getValue("名前"), "三");
    // not found, or only a prefix: empty, never an error
    EXPECT_EQ(items->getValue("Nam"), "");
    EXPECT_TRUE(items->getValues("missing").empty());
    EXPECT_EQ(items->indexOf(3)->getElement(), "Empty");
    // Valid indexes run from 0 to getCount() - 1. With four items, 3 is the last one and 4 gives
    // null.
    EXPECT_EQ(items->indexOf(4), nullptr);
}

TEST(GarnoxCheckerParam, CopyIsDeepAndAppends) {
    auto source = std::make_unique<CheckerParam>();
    source->append(group({{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    source->append(group({{"d", "4"}, {"e", "5"}, {"f", "6"}}));

    CheckerParam target;
    target.append(group({{"own", "0"}}));
    // The result is the number of groups added, not the new total: two join the target's own
    // group, which makes three.
    EXPECT_EQ(target.copy(*source), 2u);
    ASSERT_EQ(target.getCount(), 3u);
    EXPECT_EQ(target.indexOf(0)->getValue("own"), "0");
    for (uint32_t i = 0; i < 2; ++i) {
        CheckerItems* copied = target.indexOf(i + 1);
        CheckerItems* original = source->indexOf(i);
        // Identity is tested apart from content, because a group or item shared with the source
        // would pass every comparison of names and values.
        ASSERT_NE(copied, original);
        ASSERT_EQ(copied->getCount(), 3u);
        for (uint32_t k = 0; k < 3; ++k) {
            EXPECT_NE(copied->indexOf(k), original->indexOf(k));
            EXPECT_EQ(copied->indexOf(k)->getElement(), original->indexOf(k)->getElement());
            EXPECT_EQ(copied->indexOf(k)->getValue(), original->indexOf(k)->getValue());
        }
    }
    // the copy outlives its source, and copying into itself doubles once
    source.reset();
    EXPECT_EQ(target.indexOf(2)->getValue("F"), "6");
    // Only the groups present at the start are copied, so three become six and the call ends.
    // Index 5 is then the copy of index 2, the group with "e".
    EXPECT_EQ(target.copy(target), 3u);
    EXPECT_EQ(target.getCount(), 6u);
    EXPECT_EQ(target.indexOf(5)->getValue("e"), "5");
    EXPECT_EQ(target.indexOf(6), nullptr);
    target.clear();
    EXPECT_EQ(target.getCount(), 0u);
}

TEST(GarnoxProgressCounter, OnlyTheMaximumBoundsTheMoves) {
    ProgressCounter counter;
    int32_t low = -1, high = -1;
    counter.getRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    EXPECT_EQ(counter.getPos(), 0);
    for (int i = 0; i < 150; ++i) counter.step();
    EXPECT_EQ(counter.getPos(), 100);

    struct Case {
        const char* name;
        int32_t min, max, start;
        void (*move)(ProgressCounter&);
        int32_t expected;
    };
    // Worked values: 90 + 30 = 120 is cut to 100, while 15 - 10 = 5 stands although the minimum is
    // 10. -2147483647 - 10 does not fit into int32_t and ends at INT32_MIN.
    const Case cases[] = {
        {"setPos below the minimum", 10, 100, 50, [](ProgressCounter& c) { c.setPos(-5); }, -5},
        {"setPos above the maximum is ignored", 10, 100, 50, [](ProgressCounter& c) { c.setPos(101); }, 50},
        {"offsetPos stops at the maximum", 0, 100, 90, [](ProgressCounter& c) { c.offsetPos(30); }, 100},
        {"offsetPos may go below the minimum", 10, 100, 15, [](ProgressCounter& c) { c.offsetPos(-10); }, 5},
        {"offsetPos does not wrap", 0, 100, -2147483647, [](ProgressCounter& c) { c.offsetPos(-10); }, INT32_MIN},
        {"setRange(max) lowers the position", 0, 100, 80, [](ProgressCounter& c) { c.setRange(50); }, 50},
        {"setRange(min, max) raises the position", 0, 100, 10, [](ProgressCounter& c) { c.setRange(60, 90); }, 60},
        {"setRange(min, max) keeps a position inside", 0, 100, 70, [](ProgressCounter& c) { c.setRange(60, 90); }, 70},
    };
    for (const Case& c : cases) {
        ProgressCounter counter(c.min, c.max);
        // The start goes through setPos(), so it must not exceed the case's maximum, or it would
        // be ignored.
        counter.setPos(c.start);
        c.move(counter);
        EXPECT_EQ(counter.getPos(), c.expected) << c.name;
    }
}
