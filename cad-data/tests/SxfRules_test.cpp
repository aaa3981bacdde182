#include "LimitGuard.h"
#include "ZamberTestKit.h"

#include <zamber/CSxfCheck.h>

#include <functional>
#include <string>

TEST(ZamberSxfRules, LayerNameGrammar) {
    CStringArray objects, types, noObjects;
    objects.Add("BMK");
    objects.Add("STR");
    types.Add("1");
    types.Add("1");
    CStringArray forbidden;
    forbidden.Add("8140-81FF");
    struct Case {
        const char* name;
        std::function<void(CSxfCheck::CheckLayerName&)> setUp;
        std::string layer;
        int lists;  // 0 none, 1 names and types, 2 an empty name list, 3 names without types
        bool wellFormed;
    } cases[] = {
        {"three fields", {}, "S-BMK-WAL", 0, true},
        {"two fields", {}, "C-STR", 0, true},
        {"digits", {}, "M-A1-B2C3", 0, true},
        {"underscores", {}, "S_BMK_WAL", 0, true},
        {"both separators", {}, "S-BMK_WAL", 0, true},
        {"one field", {}, "S", 0, false},
        {"four fields", {}, "S-BMK-WAL-X1", 0, false},
        {"leading letter", {}, "X-BMK-WAL", 0, false},
        {"lower case", {}, "s-BMK-WAL", 0, false},
        {"field 2 too long", {}, "S-BMKX-WAL", 0, false},
        {"field 3 too long", {}, "S-BMK-WALLS", 0, false},
        {"field 1 too long", {}, "SD-BMK", 0, false},
        {"trailing hyphen", {}, "S-BMK-", 0, false},
        {"trailing underscore", {}, "S-BMK_", 0, false},
        {"a space", {}, "S-B K-WAL", 0, false},
        {"an empty field is dropped", {}, "S--BMK", 0, true},
        {"a leading separator is dropped", {}, "-S-BMK", 0, true},
        {"two trailing hyphens", {}, "S-BMK--", 0, false},
        {"257 bytes", {}, "S-BMK-" + std::string(251, 'A'), 0, false},
        {"subject M off", [](CSxfCheck::CheckLayerName& g) { g.m_Subject[3] = false; }, "M-BMK", 0, false},
        {"subject M off, S still on", [](CSxfCheck::CheckLayerName& g) { g.m_Subject[3] = false; }, "S-BMK", 0, true},
        {"hyphen off: one field", [](CSxfCheck::CheckLayerName& g) { g.m_Hyphen = 0; }, "S-BMK", 0, false},
        {"hyphen off, underscore", [](CSxfCheck::CheckLayerName& g) { g.m_Hyphen = 0; }, "S_BMK", 0, true},
        {"user field", [](CSxfCheck::CheckLayerName& g) { g.m_FieldCount = 4; g.m_UserField = true; }, "S-BMK-WAL-abc1", 0,
         true},
        {"user field split in five", [](CSxfCheck::CheckLayerName& g) { g.m_FieldCount = 4; g.m_UserField = true; },
         "S-BMK-WAL-ab_c", 0, false},
        {"user field with a double-byte character",
         [&](CSxfCheck::CheckLayerName& g) {
             g.m_FieldCount = 4;
             g.m_UserField = true;
             g.m_NoUseRanges = &forbidden;
         },
         "S-BMK-WAL-壁", 0, true},
        {"user field with a forbidden character",
         [&](CSxfCheck::CheckLayerName& g) {
             g.m_FieldCount = 4;
             g.m_UserField = true;
             g.m_NoUseRanges = &forbidden;
         },
         "S-BMK-WAL-\x81\x42", 0, false},
        {"half-width katakana in the user field", [](CSxfCheck::CheckLayerName& g) { g.m_FieldCount = 4; g.m_UserField = true; },
         "S-BMK-WAL-ｱ", 0, false},
        {"no user field: lower case", [](CSxfCheck::CheckLayerName& g) { g.m_FieldCount = 4; }, "S-BMK-WAL-abc1", 0, false},
        {"a listed object", {}, "S-STR-WAL", 1, true},
        {"an unlisted object", {}, "S-XYZ-WAL", 1, false},
        {"an empty object list", {}, "S-STR-WAL", 2, false},
        {"names without types", {}, "S-XYZ-WAL", 3, true},
    };
    for (const Case& c : cases) {
        CSxfCheck::CheckLayerName grammar;
        if (c.setUp) c.setUp(grammar);
        const CStringArray* names = c.lists == 1 || c.lists == 3 ? &objects : c.lists == 2 ? &noObjects : nullptr;
        const CStringArray* kinds = c.lists == 1 || c.lists == 2 ? &types : nullptr;
        EXPECT_EQ(grammar.DoCheck(c.layer.c_str(), names, kinds), c.wellFormed) << c.name;
    }
    CSxfCheck::CheckLayerName grammar;
    EXPECT_TRUE(grammar.IsValidNumhars());
    grammar.m_FieldCount = 4;
    EXPECT_TRUE(grammar.IsValidNumhars());
    grammar.m_TotalLength = 255;
    EXPECT_FALSE(grammar.IsValidNumhars());
}

TEST(ZamberSxfRules, ColourRule) {
    CSxfCheck sxf;
    EXPECT_EQ(sxf.m_CheckFlag.m_Color, 1);
    EXPECT_FALSE(sxf.m_CheckColor.DoCheck(0x0000FF));  // an empty list matches nothing
    sxf.m_CheckColor.AddColor(1, 0x0000FF, "赤");
    EXPECT_EQ(sxf.m_CheckColor.m_Count, 1);
    EXPECT_TRUE(sxf.m_CheckColor.DoCheck(250));
    EXPECT_FALSE(sxf.m_CheckColor.DoCheck(249));
    EXPECT_TRUE(sxf.m_CheckColor.DoCheck(255 | (5 << 8) | (5 << 16)));
    {
        zt::LimitGuard rgb(SetLimitRGB, 0.0);
        EXPECT_FALSE(sxf.m_CheckColor.DoCheck(254));
    }
    CSxfCheck copy(sxf);
    EXPECT_TRUE(copy.m_CheckColor.DoCheck(255));
    sxf.m_CheckColor.RemoveColor(0);
    EXPECT_EQ(sxf.m_CheckColor.m_Count, 0);
    EXPECT_EQ(sxf.m_CheckColor.m_Names.GetSize(), 0);
    EXPECT_TRUE(copy.m_CheckColor.DoCheck(255));  // the copy has lists of its own
    copy.m_CheckColor.AddColor(0, 0xFF0000, "青");
    EXPECT_FALSE(copy.m_CheckColor.DoCheck(0xFF0000));  // a colour switched off never matches
}
