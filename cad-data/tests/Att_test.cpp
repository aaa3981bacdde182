#include "LimitGuard.h"
#include "ZamberTestKit.h"

#include <zamber/CZamberAttColor.h>
#include <zamber/CZamberAttFont.h>
#include <zamber/CZamberAttLayer.h>
#include <zamber/CZamberAttLineType.h>
#include <zamber/CZamberAttLineWidth.h>
#include <zamber/CZamberAttStringSize.h>

#include <functional>
#include <memory>

TEST(ZamberAtt, ConstructorDefaults) {
    CZamberAttColor color;
    EXPECT_EQ(color.GetName(), "  7 (白)");
    EXPECT_EQ(color.GetColorR() + color.GetColorG() + color.GetColorB(), 3 * 255);
    CZamberAttLineType type;
    EXPECT_EQ(type.GetName() + type.GetOriName() + type.GetSXFName(), "実線実線実線");
    CZamberAttLineWidth width;
    EXPECT_EQ(width.GetName(), "0.1300000");  // the constructor's name is replaced by the width's
    EXPECT_EQ(CZamberAttLineWidth("any", 0.5).GetName(), "0.5000000");
    CZamberAttStringSize size;
    EXPECT_EQ(size.GetName(), "2.5000000");
    CZamberAttFont font;
    EXPECT_EQ(font.GetName(), "ＭＳ ゴシック");
    EXPECT_EQ(font.GetDspName(), "");
    CZamberAttLayer layer;
    EXPECT_EQ(layer.GetName(), "noname");
    EXPECT_EQ(layer.GetnStart(), "-1");
    EXPECT_EQ(layer.GetnEnd(), "Z");
    EXPECT_EQ(layer.GetAttColor(), nullptr);
    EXPECT_FALSE(layer.IsJyogaiType() || layer.IsSizeType() || layer.IsFreeAttColor() || layer.IsFreeAttLineType());
    EXPECT_TRUE(CZamberAttColor("任意").IsFree());
    EXPECT_EQ(color.GetKind(), static_cast<uint32_t>(ZAMBER_ATT_COLOR));
    EXPECT_EQ(layer.GetKind(), static_cast<uint32_t>(ZAMBER_ATT_LAYER));
}

TEST(ZamberAtt, EqualityRules) {
    auto layerWith = [](const char* name, const char* comment) { return std::make_shared<CZamberAttLayer>(name, comment); };
    auto named = [](std::shared_ptr<CZamberAtt> att, const char* name) {
        att->SetName(name);
        return att;
    };
    struct Case {
        const char* name;
        std::shared_ptr<CZamberAtt> a, b;
        bool equal, unequal;
    } cases[] = {
        {"colours alike", std::make_shared<CZamberAttColor>("赤", 255, 0, 0), std::make_shared<CZamberAttColor>("赤", 255, 0, 0),
         true, false},
        {"colours differing in name only: neither", std::make_shared<CZamberAttColor>("赤", 255, 0, 0),
         std::make_shared<CZamberAttColor>("  1 (赤)", 255, 0, 0), false, false},
        {"colours differing in a component", std::make_shared<CZamberAttColor>("赤", 255, 0, 0),
         std::make_shared<CZamberAttColor>("赤", 255, 0, 1), false, true},
        {"line types by original and SXF name", std::make_shared<CZamberAttLineType>("A", "破線", "dashed"),
         std::make_shared<CZamberAttLineType>("B", "破線", "dashed"), true, false},
        {"line types differing in SXF name", std::make_shared<CZamberAttLineType>("A", "破線", "dashed"),
         std::make_shared<CZamberAttLineType>("A", "破線", "dotted"), false, true},
        {"widths within the tolerance", std::make_shared<CZamberAttLineWidth>("", 0.13),
         std::make_shared<CZamberAttLineWidth>("", 0.1300000000001), true, false},
        {"widths apart", std::make_shared<CZamberAttLineWidth>("", 0.13), std::make_shared<CZamberAttLineWidth>("", 0.1301),
         false, true},
        {"sizes within the tolerance", std::make_shared<CZamberAttStringSize>("", 2.5),
         std::make_shared<CZamberAttStringSize>("", 2.5000000001), true, false},
        {"sizes apart", std::make_shared<CZamberAttStringSize>("", 2.5), std::make_shared<CZamberAttStringSize>("", 3.5),
         false, true},
        {"fonts by name", std::make_shared<CZamberAttFont>("ＭＳ 明朝", "a"), std::make_shared<CZamberAttFont>("ＭＳ 明朝", "b"),
         true, false},
        {"layers by name", layerWith("D-BGD", "one"), layerWith("D-BGD", "two"), true, false},
        {"layers by name, case counts", layerWith("D-BGD", ""), layerWith("d-bgd", ""), false, true},
        {"different kinds", std::make_shared<CZamberAttFont>("X"), std::make_shared<CZamberAttLayer>("X"), false, true},
        {"the other side's tab counts as a space", named(std::make_shared<CZamberAttFont>(), "A B"),
         named(std::make_shared<CZamberAttFont>(), "A\tB"), true, false},
        {"this side's tab does not", named(std::make_shared<CZamberAttFont>(), "A\tB"),
         named(std::make_shared<CZamberAttFont>(), "A B"), false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(*c.a == *c.b, c.equal) << c.name;
        EXPECT_EQ(*c.a != *c.b, c.unequal) << c.name;
    }
}

TEST(ZamberAtt, AssignmentTurnsTabsIntoSpaces) {
    CZamberAttFont source("ＭＳ\tゴシック", "表示");
    source.SetId(3);
    CZamberAttFont target;
    target = source;
    EXPECT_EQ(target.GetName(), "ＭＳ ゴシック");
    EXPECT_EQ(target.GetDspName(), "表示");
    EXPECT_EQ(target.GetId(), 3u);
    std::unique_ptr<CZamberObject> copy(source.Copy());
    EXPECT_EQ(static_cast<CZamberAttFont*>(copy.get())->GetName(), "ＭＳ ゴシック");
    source.SetName("a\tb");
    EXPECT_EQ(source.GetName(), "a\tb");
}

TEST(ZamberAtt, SizeNamesFollowTheirLimits) {
    struct Case {
        const char* name;
        double limit;
        double width;
        const char* widthName;
        double height;
        const char* heightName;
    } cases[] = {
        {"default", -1, 0.13, "0.1300000", 2.5, "2.5000000"},
        {"0.01 gives two decimals", 0.01, 0.13, "0.13", 2.5, "2.50"},
        {"1e-05 gives five", 1e-05, 0.25, "0.25000", 3.5, "3.50000"},
        {"0 gives seven", 0, 0.13, "0.1300000", 2.5, "2.5000000"},
        {"10 gives one", 10, 0.13, "0.1", 2.5, "3.0"},  // the height is named with 0.045 times the limit added
        {"5 gives none", 5, 0.7, "1", 2.5, "3"},
    };
    for (const Case& c : cases) {
        zt::LimitGuard width(SetLimitLineWidth, c.limit);
        zt::LimitGuard height(SetLimitStringSize, c.limit);
        EXPECT_EQ(CZamberAttLineWidth("", c.width).GetName(), c.widthName) << c.name;
        EXPECT_EQ(CZamberAttStringSize("", c.height).GetName(), c.heightName) << c.name;
    }
}

TEST(ZamberAtt, RecordsWritten) {
    CZamberAttColor color("  1 (赤)", 255, 0, 0);
    color.SetId(2);
    CZamberAttLineType type("点線", "点線", "dotted");
    CZamberAttLineWidth width("", 0.35);
    width.SetId(1);
    CZamberAttFont font("ＭＳ 明朝", "");
    CZamberAttStringSize size("", 5);
    CZamberAttLayer plain("D-STRn", "構造物");
    CZamberAttLayer ranged("D-BMKn", "基準", &color, &type, &width);
    ranged.SetnStart("1");
    ranged.SetnEnd("3");
    ranged.SetSize(true);
    struct Case {
        const char* name;
        const CZamberObject& att;
        std::string bytes;
    } cases[] = {
        {"colour", color, zt::lines({"10|2", "11|  1 (赤)", "12|255", "13|0", "14|0", "99|"})},
        {"line type", type, zt::lines({"10|0", "11|点線", "12|点線", "13|dotted", "99|"})},
        {"line width", width, zt::lines({"10|1", "11|0.3500000", "12|3.50000000000000e-001", "99|"})},
        {"font", font, zt::lines({"10|0", "11|ＭＳ 明朝", "12|", "99|"})},
        {"string size", size, zt::lines({"10|0", "11|5.0000000", "12|5.00000000000000e+000", "99|"})},
        {"layer without references or range", plain,
         zt::lines({"10|0", "11|D-STRn", "12|構造物", "13|unknown", "14|unknown", "15|unknown", "24|0", "25|0", "99|"})},
        {"layer with references and range", ranged,
         zt::lines({"10|0", "11|D-BMKn", "12|基準", "13|2", "14|0", "15|1", "22|1", "23|3", "24|0", "25|1", "99|"})},
    };
    for (const Case& c : cases) EXPECT_EQ(zt::saved(c.att), c.bytes) << c.name;
}

TEST(ZamberAtt, RecordLinesRead) {
    CZamberAttColor color;
    CString items[2];
    auto line = [&](CZamberAtt& att, const char* code, const char* value) {
        items[0] = code;
        items[1] = value;
        return att.Load(items, 2);
    };
    EXPECT_TRUE(line(color, "12", "-1"));  // a byte keeps the low 8 bits
    EXPECT_TRUE(line(color, "13", "256"));
    EXPECT_TRUE(line(color, "14", "x"));  // no number reads as 0
    EXPECT_TRUE(line(color, "77", "ignored"));
    EXPECT_EQ(color.GetColorR(), 255);
    EXPECT_EQ(color.GetColorG(), 0);
    EXPECT_EQ(color.GetColorB(), 0);

    CZamberAttFont font;
    EXPECT_TRUE(line(font, "10", "5"));
    EXPECT_TRUE(line(font, "12", "表示名"));
    EXPECT_FALSE(line(font, "13", "x"));
    EXPECT_FALSE(line(font, "000", "TABLE_FONT"));
    EXPECT_EQ(font.GetDspName(), "表示名");

    CZamberAttLineWidth width;
    EXPECT_TRUE(line(width, "11", "name"));
    EXPECT_TRUE(line(width, "12", "2.5e-1"));  // the width renames the attribute
    EXPECT_EQ(width.GetName(), "0.2500000");
    EXPECT_EQ(width.GetWidth(), 0.25);
}

TEST(ZamberAtt, LayerHoldsItsOwnCopies) {
    CZamberAttColor red("赤", 255, 0, 0);
    CZamberAttLayer layer("D-BGD", "", &red);
    red.SetColor(0, 0, 255);
    ASSERT_NE(layer.GetAttColor(), nullptr);
    EXPECT_NE(layer.GetAttColor(), &red);
    EXPECT_EQ(layer.GetAttColor()->GetColorR(), 255);

    CZamberAttLayer other;
    other = layer;
    ASSERT_NE(other.GetAttColor(), nullptr);
    EXPECT_NE(other.GetAttColor(), layer.GetAttColor());
    layer.SetAttColor(nullptr);
    EXPECT_EQ(layer.GetAttColor(), nullptr);
    EXPECT_EQ(other.GetAttColor()->GetName(), "赤");
    other.SetAttColor(other.GetAttColor());  // its own copy given back
    EXPECT_EQ(other.GetAttColor()->GetName(), "赤");
}
