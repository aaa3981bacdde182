// The layer entry points, loaded by path and called by ordinal, over layer templates written as
// CAD check documents.
#include "DraftlinkFixtures.h"

#include <testkit/testkit.h>
#include <win32/module.h>

#include <string>
#include <vector>

namespace {

using fixture::Sfc;
using Strings = std::vector<std::string>;

typedef int (*GetBaseLayer)(std::string, int32_t*, Strings*, Strings*);
typedef int (*ChkLayer)(std::string, int32_t*, int32_t*, Strings, Strings*, Strings*, std::vector<bool>*);
typedef int (*ChkLayerEx)(std::string, int32_t*, int32_t*, Strings, Strings*, Strings*, std::vector<bool>*, int32_t);
typedef int (*ChkSxfLayer)(std::string, std::string*, std::string*, bool*, int32_t*, Strings*, std::vector<bool>*,
                           std::vector<int>*, Strings*, Strings*, Strings, int32_t*, Strings, Strings*, Strings*,
                           int32_t*, int32_t*, Strings, Strings*, Strings*, std::vector<bool>*, int32_t);

struct Entry {
    std::string name, comment, start, end;  // start and end empty: no run lines
};

// A layer template: the header section and a layer table, lines ending with CR LF.
std::string layerTemplate(const std::vector<Entry>& entries) {
    std::string t = "000\tINFORMATION\r\n999\tINFORMATION\r\n000\tTABLE_LAYER\r\n";
    int id = 1;
    for (const Entry& e : entries) {
        t += "10\t" + std::to_string(id++) + "\r\n11\t" + e.name + "\r\n12\t" + e.comment + "\r\n";
        if (!e.start.empty()) t += "21\t" + e.start + "\r\n23\t" + e.end + "\r\n";
        t += "99\t\r\n";
    }
    return t + "999\tTABLE_LAYER\r\n";
}

class LayerExports : public fixture::LoadedDraftlink {
protected:
    void SetUp() override {
        LoadedDraftlink::SetUp();
        standard_ = write("standard.txt", layerTemplate({{"$-TTL", "図面名", "", ""},
                                                         {"S-BMK-n", "測点", "1", "3"},
                                                         {"D-STR-LINE", "構造線", "", ""}}));
        other_ = write("other.txt", layerTemplate({{"S-TTL", "second", "", ""}, {"表層", "表", "", ""}}));
    }
    // The same layers in both forms.
    std::vector<std::string> drawings() {
        Sfc d;
        d.layer("S-TTL").layer("D-STR-LINE-01").layer("X-TTL").layer("S-BMK-2").layer("s-ttl").layer("表層");
        d.text("①").sheet("平面図", 4, 0, 0, 0);
        fixture::P21 p;
        for (const char* name : {"S-TTL", "D-STR-LINE-01", "X-TTL", "S-BMK-2", "s-ttl", "\\X2\\88685C64\\X0\\"})
            p.layer(name, {p.line()});
        p.sheet("A4_vertical", "plan", 210, 297, {});
        return {write("plan.sfc", d.str()), write("plan.p21", p.str())};
    }

    std::string standard_, other_;
};

TEST_F(LayerExports, GetBaseLayerAppendsTheNamesATemplateAllows) {
    GetBaseLayer getBaseLayer = ordinal<GetBaseLayer>(3);
    int32_t count = 5;
    Strings names = {"kept"}, comments = {"kept"};
    ASSERT_EQ(getBaseLayer(standard_, &count, &names, &comments), 0);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(names, (Strings{"kept", "$-TTL", "S-BMK-1", "S-BMK-2", "S-BMK-3", "D-STR-LINE"}));
    EXPECT_EQ(comments, (Strings{"kept", "図面名", "測点", "測点", "測点", "構造線"}));

    // A name ending in n without a run of its own runs from 1 to Z.
    std::string open = write("open.txt", layerTemplate({{"D-STRn", "x", "", ""}}));
    Strings all, allComments;
    count = 0;
    ASSERT_EQ(getBaseLayer(open, &count, &all, &allComments), 0);
    EXPECT_EQ(count, 35);
    EXPECT_EQ(all.front(), "D-STR1");
    EXPECT_EQ(all.back(), "D-STRZ");

    count = 5;
    EXPECT_EQ(getBaseLayer(folder_ + "/missing.txt", &count, &names, &comments), 5);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(names.size(), 6u);
}

TEST_F(LayerExports, ChkLayerMatchesTheDrawingsLayers) {
    struct Case {
        const char* name;
        int ordinal;  // 4 CHKLAYER, 9 CHKLAYER_EX
        int32_t mode;
        Strings templates;
        Strings comments;
        std::vector<bool> matched;
        int32_t unmatched;
    };
    const std::string missing = folder_ + "/missing.txt";
    const Case cases[] = {
        {"name mode 0", 4, 0, {standard_, other_},
         {"図面名", "", "", "測点", "", "表"}, {true, false, false, true, false, true}, 3},
        {"name mode 1 cuts the last part", 9, 1, {standard_, other_},
         {"図面名", "構造線", "", "測点", "", "表"}, {true, true, false, true, false, true}, 2},
        {"the first template's comment wins", 9, 0, {other_, standard_},
         {"second", "", "", "測点", "", "表"}, {true, false, false, true, false, true}, 3},
        {"no template", 9, 0, {}, Strings(6), std::vector<bool>(6, false), 6},
        {"a template that cannot be read adds nothing", 9, 0, {missing, other_},
         {"second", "", "", "", "", "表"}, {true, false, false, false, false, true}, 4},
    };
    for (const std::string& drawing : drawings()) {
        for (const Case& c : cases) {
            int32_t layers = -1, unmatched = -1;
            Strings names = {"old"}, comments = {"kept"};
            std::vector<bool> matched = {false};
            int result = c.ordinal == 4
                             ? ordinal<ChkLayer>(4)(drawing, &layers, &unmatched, c.templates, &names, &comments, &matched)
                             : ordinal<ChkLayerEx>(9)(drawing, &layers, &unmatched, c.templates, &names, &comments,
                                                      &matched, c.mode);
            ASSERT_EQ(result, 0) << c.name << " " << drawing;
            EXPECT_EQ(layers, 6) << c.name;
            EXPECT_EQ(names, (Strings{"S-TTL", "D-STR-LINE-01", "X-TTL", "S-BMK-2", "s-ttl", "表層"})) << c.name;
            Strings expected = {"kept"};
            expected.insert(expected.end(), c.comments.begin(), c.comments.end());
            EXPECT_EQ(comments, expected) << c.name;
            std::vector<bool> expectedFlags = {false};
            expectedFlags.insert(expectedFlags.end(), c.matched.begin(), c.matched.end());
            EXPECT_EQ(matched, expectedFlags) << c.name;
            EXPECT_EQ(unmatched, c.unmatched) << c.name;
        }
    }
    int32_t layers = 0, unmatched = 0;
    Strings names, comments;
    std::vector<bool> matched;
    EXPECT_EQ(ordinal<ChkLayer>(4)(folder_ + "/plan.dwg", &layers, &unmatched, {}, &names, &comments, &matched), 2);
}

TEST_F(LayerExports, ChkSxfLayerFillsEverythingAndChecksLayers) {
    struct Case {
        const char* name;
        Strings sheetSizes, codeRanges;
        bool safDamaged;
        int32_t notListed;
        Strings texts;
        bool loaded;
    };
    const Case cases[] = {
        {"built-in tables", {}, {}, false, 0, {"①"}, true},
        {"caller's tables", {"B4 257 364", ""}, {"", "0x31-0x39"}, false, 1, {"S-BMK-2"}, true},
        {"empty rows only keep the built-in tables", {"", ""}, {""}, false, 0, {"①"}, true},
        {"damaged attribute file", {}, {}, true, 0, {"①"}, false},
    };
    for (const Case& c : cases) {
        Sfc d;
        d.version = "SCADEC_API_Ver3.30$$3.0";
        d.layer("S-TTL").layer("表層").line().figure("$$ATRF$$10").text("①").text("S-BMK-2").sheet("s", 4, 0, 0, 0);
        std::string plan = write("plan.sfc", d.str());
        write("plan.SAF", c.safDamaged ? "<SxfAttributeXML" : fixture::saf("3.0", {"10"}, "i.tif", "1", "2"));
        std::string version, saf;
        bool loaded = !c.loaded;
        int32_t rasters = -1, notListed = -1, layers = -1, unmatched = -1;
        Strings names, summary, attributes, texts, characters, layerNames, comments;
        std::vector<bool> exists, matched;
        std::vector<int> kinds;
        ASSERT_EQ(ordinal<ChkSxfLayer>(10)(plan, &version, &saf, &loaded, &rasters, &names, &exists, &kinds, &summary,
                                           &attributes, c.sheetSizes, &notListed, c.codeRanges, &texts, &characters,
                                           &layers, &unmatched, {standard_}, &layerNames, &comments, &matched, 0),
                  0)
            << c.name;
        EXPECT_EQ(loaded, c.loaded) << c.name;
        EXPECT_EQ(saf, folder_ + "/plan.SAF") << c.name;
        EXPECT_EQ(rasters, c.loaded ? 1 : 0) << c.name;
        EXPECT_EQ(summary.size(), 18u) << c.name;
        EXPECT_EQ(attributes.size(), 13u) << c.name;
        EXPECT_EQ(notListed, c.notListed) << c.name;
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(layers, 2) << c.name;
        EXPECT_EQ(unmatched, 1) << c.name;
        EXPECT_EQ(comments, (Strings{"図面名", ""})) << c.name;
    }
    std::string version, saf;
    bool loaded = false;
    int32_t n = 0;
    Strings s;
    std::vector<bool> b;
    std::vector<int> k;
    EXPECT_EQ(ordinal<ChkSxfLayer>(10)(folder_ + "/plan.txt", &version, &saf, &loaded, &n, &s, &b, &k, &s, &s, {}, &n,
                                       {}, &s, &s, &n, &n, {}, &s, &s, &b, 0),
              2);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(ordinal<ChkSxfLayer>(10)(write("bad.sfc", "ISO-10303-21;\r\n"), &version, &saf, &loaded, &n, &s, &b, &k,
                                       &s, &s, {}, &n, {}, &s, &s, &n, &n, {}, &s, &s, &b, 0),
              5);
    EXPECT_TRUE(loaded);
}

}  // namespace
