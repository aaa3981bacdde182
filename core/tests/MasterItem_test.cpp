#include <brume/MasterItem.h>
#include <testkit/testkit.h>

#include <utility>

TEST(MasterItem, NumbersAndTruthFromText) {
    struct Case {
        const char* text;
        unsigned int number;
        bool truth;
    };
    const Case cases[] = {
        {"1", 1u, true},       {"-1", 4294967295u, true}, {"12abc", 12u, true}, {" 7", 7u, true},
        {"0", 0u, false},      {"", 0u, false},           {"abc", 0u, false},   {"true", 0u, false},
        {"99999999999", 2147483647u, true},
        // plain digits up to nine, and the first lengths past them
        {"007", 7u, true},     {"123456789", 123456789u, true}, {"1234567890", 1234567890u, true},
        {"2147483648", 2147483647u, true}, {"12 ", 12u, true}, {"1-2", 1u, true},
    };
    for (const Case& c : cases) {
        MasterItem item(c.text);
        EXPECT_EQ(item.toUInt(), c.number) << "text: " << c.text;
        EXPECT_EQ(static_cast<unsigned int>(item), c.number) << "text: " << c.text;
        EXPECT_EQ(item.toBool(), c.truth) << "text: " << c.text;
        EXPECT_TRUE(item == c.number) << "text: " << c.text;
    }
}

TEST(MasterItem, UnsignedValuesAreWrittenAsSigned32BitText) {
    EXPECT_EQ(MasterItem(4294967295u).toString(), "-1");
    EXPECT_EQ(MasterItem(4294967295u).toUInt(), 4294967295u);
    EXPECT_EQ(MasterItem(2147483648u).toString(), "-2147483648");
    EXPECT_EQ(MasterItem(2147483648u).toUInt(), 2147483648u);
    EXPECT_EQ(MasterItem(42u).toString(), "42");
}

TEST(MasterItem, TextsCompareByteForByte) {
    const char* none = nullptr;
    EXPECT_EQ(MasterItem(none).toString(), "");
    MasterItem item(std::string("値 "));
    EXPECT_TRUE(item == std::string("値 "));
    EXPECT_FALSE(item == std::string("値"));
    MasterItem copy;
    copy = item;
    EXPECT_EQ(static_cast<std::string>(copy), "値 ");
}

TEST(MasterItem, MovesAndCopiesCarryTheText) {
    MasterItem source("値");
    MasterItem copy(source);
    EXPECT_EQ(source.toString(), "値");
    MasterItem moved(std::move(source));
    EXPECT_EQ(moved.toString(), "値");
    MasterItem target("old");
    target = std::move(moved);
    EXPECT_EQ(target.toString(), "値");
    target = copy;
    EXPECT_EQ(target.toString(), "値");
    EXPECT_EQ(copy.toString(), "値");
}
