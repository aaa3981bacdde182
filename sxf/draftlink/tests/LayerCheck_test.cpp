#include "LayerCheck.h"

#include <testkit/testkit.h>

#include <string>
#include <vector>

namespace {

using draftlink::LayerTemplateEntry;
using Strings = std::vector<std::string>;

Strings expand(const LayerTemplateEntry& entry) {
    Strings names, comments;
    size_t added = draftlink::ExpandTemplateEntry(entry, names, comments);
    EXPECT_EQ(added, names.size());
    EXPECT_EQ(comments, Strings(names.size(), entry.comment));
    return names;
}

TEST(LayerCheck, TemplateEntriesEndingInNExpandToRuns) {
    struct Case {
        const char* name;
        LayerTemplateEntry entry;
        Strings names;
    };
    const Case cases[] = {
        {"plain name", {"D-STR-LINE", "c", "1", "3"}, {"D-STR-LINE"}},
        {"numbers", {"S-BMK-n", "c", "1", "3"}, {"S-BMK-1", "S-BMK-2", "S-BMK-3"}},
        {"the run stops at 9", {"An", "c", "7", "12"}, {"A7", "A8", "A9"}},
        {"numbers then letters", {"An", "c", "8", "C"}, {"A8", "A9", "AA", "AB", "AC"}},
        {"letters", {"An", "c", "A", "C"}, {"AA", "AB", "AC"}},
        {"00 is not numeric", {"An", "c", "00", "5"},
         {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}},
        {"-1 starts at 1", {"An", "c", "-1", "3"}, {"A1", "A2", "A3"}},
        {"-1 to Z", {"An", "c", "-1", "B"}, {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "AA", "AB"}},
        {"start above end", {"An", "c", "5", "3"}, {}},
        {"zero", {"An", "c", "0", "0"}, {"A0"}},
        {"a double-byte character whose second byte is n is no template", {"レイヤハ", "c", "1", "3"}, {"レイヤハ"}},
        {"just n", {"n", "c", "1", "2"}, {"1", "2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(expand(c.entry), c.names) << c.name;
}

TEST(LayerCheck, KeysAndTemplateNames) {
    struct Case {
        const char* layer;
        int mode;
        const char* key;
    };
    const Case keys[] = {
        {"D-STR-LINE-01", 1, "D-STR-LINE"}, {"D-STR-LINE-01", 0, "D-STR-LINE-01"}, {"D-STR-LINE-", 1, "D-STR-LINE-"},
        {"D-STR-LINE", 1, "D-STR-LINE"},     {"A-B-C-D-E", 1, "A-B-C-D-E"},
    };
    for (const Case& c : keys) EXPECT_EQ(draftlink::LayerKey(c.layer, c.mode), c.key) << c.layer << " " << c.mode;

    for (const char* key : {"M-TTL", "C-TTL", "D-TTL", "S-TTL"}) EXPECT_TRUE(draftlink::MatchesTemplate(key, "$-TTL"));
    EXPECT_FALSE(draftlink::MatchesTemplate("X-TTL", "$-TTL"));
    EXPECT_FALSE(draftlink::MatchesTemplate("$-TTL", "S-TTL"));
    EXPECT_FALSE(draftlink::MatchesTemplate("s-ttl", "S-TTL"));
    EXPECT_TRUE(draftlink::MatchesTemplate("表層", "表層"));
}

TEST(LayerCheck, MatchLayersTakesTheFirstAllowedName) {
    const Strings layers = {"S-TTL", "D-STR-LINE-01", "x-ttl", "D-BMK-2"};
    const Strings allowed = {"$-TTL", "D-STR-LINE", "D-BMK-2", "S-TTL"};
    const Strings comments = {"title", "line", "mark", "second"};
    struct Case {
        int mode;
        Strings comments;
        std::vector<bool> flags;
        int32_t unmatched;
    };
    const Case cases[] = {
        {0, {"title", "", "", "mark"}, {true, false, false, true}, 2},
        {1, {"title", "line", "", "mark"}, {true, true, false, true}, 1},
    };
    for (const Case& c : cases) {
        Strings got = {"kept"};
        std::vector<bool> flags = {false};
        EXPECT_EQ(draftlink::MatchLayers(layers, allowed, comments, c.mode, got, flags), c.unmatched);
        Strings expected = {"kept"};
        expected.insert(expected.end(), c.comments.begin(), c.comments.end());
        std::vector<bool> expectedFlags = {false};
        expectedFlags.insert(expectedFlags.end(), c.flags.begin(), c.flags.end());
        EXPECT_EQ(got, expected) << c.mode;
        EXPECT_EQ(flags, expectedFlags) << c.mode;
    }
    Strings got;
    std::vector<bool> flags;
    EXPECT_EQ(draftlink::MatchLayers(layers, {}, {}, 0, got, flags), 4);
    EXPECT_EQ(got, Strings(4));
}

}  // namespace
