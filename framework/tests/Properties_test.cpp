#include <garnox/Properties.h>
#include <testkit/testkit.h>

#include <vector>

TEST(Properties, GetPropertyCreatesMissingKeyButPresenceTestDoesNot) {
    Properties props;
    EXPECT_FALSE(props.isExistPropety("鍵"));
    EXPECT_FALSE(props.isExistPropety("鍵"));
    EXPECT_EQ(props.getProperty("鍵").toString(), "");
    EXPECT_TRUE(props.isExistPropety("鍵"));

    EXPECT_FALSE(props.getBoolProperty("flag"));
    EXPECT_TRUE(props.isExistPropety("flag"));

    props["値"] = MasterItem("abc");
    EXPECT_EQ(props.getProperty("値").toString(), "abc");

    // findProperty reads without creating: null for a missing key, the stored value otherwise
    EXPECT_EQ(props.findProperty("無い"), nullptr);
    EXPECT_FALSE(props.isExistPropety("無い"));
    ASSERT_NE(props.findProperty("値"), nullptr);
    EXPECT_EQ(props.findProperty("値")->toString(), "abc");
    EXPECT_EQ(props.findProperty("鍵")->toString(), "");
}

TEST(Properties, BoolValues) {
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {{"1", true}, {"-1", true}, {"12x", true}, {"0", false},
                          {"", false}, {"true", false}, {"x1", false}};
    for (const Case& c : cases) {
        Properties props;
        props.setProperty("k", MasterItem(c.text));
        EXPECT_EQ(props.getBoolProperty("k"), c.expected) << "text: " << c.text;
    }
}

TEST(Properties, SetReplacesAndRemoveIsQuietForMissingKeys) {
    Properties props("名前");
    props.setProperty("k", MasterItem("first"));
    props.setProperty("k", MasterItem("second"));
    int count = 0;
    for (auto it = props.begin(); it != props.end(); ++it) ++count;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(props.getProperty("k").toString(), "second");
    props.removeProperty("absent");
    props.removeProperty("k");
    EXPECT_FALSE(props.isExistPropety("k"));
    EXPECT_EQ(props.begin(), props.end());
}

TEST(Properties, IteratesInByteOrderOfKeys) {
    Properties props;
    // Inserted out of order: a CP932 key (lead byte >= 0x81) sorts after every ASCII key,
    // upper case before lower case, and a key before the longer keys that start with it.
    for (const char* key : {"ファイル内容", "abc", "ab", "B", "XML構成", "a", "ファイル構成"}) {
        props.setProperty(key, MasterItem(key));
    }
    std::vector<std::string> keys;
    for (auto it = props.begin(); it != props.end(); ++it) {
        EXPECT_EQ(it->second.toString(), it->first);
        keys.push_back(it->first);
    }
    // "構" is 0x8D 0x5C and "内" 0x93 0xE0 in CP932 (the other way round in Unicode order).
    const std::vector<std::string> expected = {"B", "XML構成", "a", "ab", "abc", "ファイル構成", "ファイル内容"};
    EXPECT_EQ(keys, expected);
}

TEST(Properties, CopiesAreIndependent) {
    Properties original("orig");
    original.setProperty("k", MasterItem("v"));
    Properties copy(original);
    copy.setProperty("k", MasterItem("changed"));
    copy.setProperty("new", MasterItem("x"));
    EXPECT_EQ(original.getProperty("k").toString(), "v");
    EXPECT_FALSE(original.isExistPropety("new"));

    Properties assigned;
    assigned = original;
    assigned.getProperty("k") = MasterItem("again");
    EXPECT_EQ(original.getProperty("k").toString(), "v");
    EXPECT_EQ(assigned.getProperty("k").toString(), "again");
}
