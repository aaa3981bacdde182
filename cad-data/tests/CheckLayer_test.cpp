#include "CheckKit.h"

#include <zamber/CZamberResultItemDependLayer.h>

#include <functional>
#include <string>

namespace {

struct LayerDrawing : zt::Drawing {
    CZamberCheckItemLayer* item;
    LayerDrawing() {
        quiet();
        item = check.GetCheckLayer();
        item->SetCheckName(true);
        item->SetCheckOrderLayer(false);
        item->SetCheckUserLayerFlg(false);
    }
};

}  // namespace

TEST(ZamberCheckLayer, NamesAgainstTemplates) {
    struct Case {
        const char* name;
        std::function<void(LayerDrawing&)> setUp;
        const char* layer;
        bool permitted;
    } cases[] = {
        {"$- with S", [](LayerDrawing& d) { d.templates({zt::templateLayer("$-STR")}); }, "S-STR", true},
        {"$- with C off",
         [](LayerDrawing& d) {
             d.check.SetSubject(2, false);
             d.templates({zt::templateLayer("$-STR")});
         },
         "C-STR", false},
        {"$_ template", [](LayerDrawing& d) { d.templates({zt::templateLayer("$_STR")}); }, "M_STR", true},
        {"a plain template of a letter switched off",
         [](LayerDrawing& d) {
             d.check.SetSubject(1, false);
             d.templates({zt::templateLayer("D-STR")});
         },
         "D-STR", false},
        {"n with 1..3", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-BMKn", "1", "3")}); }, "D-BMK3", true},
        {"n with 1..3, 4", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-BMKn", "1", "3")}); }, "D-BMK4", false},
        {"n with 1..12 stops at 9", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-BMKn", "1", "12")}); }, "D-BMK10",
         false},
        {"n with 1..C, a digit", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-BMKn", "1", "C")}); }, "D-BMK9", true},
        {"n with 1..C, a letter", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-BMKn", "1", "C")}); }, "D-BMKC", true},
        {"n with 1..C, D", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-BMKn", "1", "C")}); }, "D-BMKD", false},
        {"n starting at -1", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-BMKn", "-1", "3")}); }, "D-BMK0", false},
        {"n starting at 00", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-BMKn", "00", "Z")}); }, "D-BMK0", true},
        {"n with start above end", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-BMKn", "5", "3")}); }, "D-BMK4",
         false},
        {"user layer cut",
         [](LayerDrawing& d) {
             d.item->SetCheckUserLayerFlg(true);
             d.templates({zt::templateLayer("D-STR-TXT")});
         },
         "D-STR-TXT-MY", true},
        {"user layer flag off", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-STR-TXT")}); }, "D-STR-TXT-MY", false},
        {"a trailing hyphen is not cut",
         [](LayerDrawing& d) {
             d.item->SetCheckUserLayerFlg(true);
             d.templates({zt::templateLayer("D-STR-TXT")});
         },
         "D-STR-TXT-", false},
        {"an ordering layer", [](LayerDrawing& d) { d.item->SetCheckOrderLayer(true); }, "C-ORD", true},
        {"a new layer name", [](LayerDrawing& d) { d.check.GetSinkiLayerName()->Add("X-NEW"); }, "X-NEW", true},
        {"no templates", {}, "D-STR", false},
        {"a second template document", [](LayerDrawing& d) {
             d.templates({zt::templateLayer("S-ABC")}, "one.txt");
             d.templates({zt::templateLayer("D-STR")}, "two.txt");
         },
         "D-STR", true},
        {"a name of 257 bytes", [](LayerDrawing& d) { d.templates({zt::templateLayer("D-STR")}); },
         nullptr, false},
    };
    std::string longName = "D-" + std::string(255, 'A');
    for (const Case& c : cases) {
        LayerDrawing d;
        if (c.setUp) c.setUp(d);
        CZamberElement* e = d.element(1, d.layer(c.layer ? c.layer : longName.c_str()));
        EXPECT_EQ(d.item->Check(e), c.permitted) << c.name;
        EXPECT_EQ(d.result().GetResultLayer(1)->GetCount(), c.permitted ? 0 : 1) << c.name;
    }
}

TEST(ZamberCheckLayer, DependentAttributes) {
    LayerDrawing d;
    CZamberAttColor white("白", 255, 255, 255);
    CZamberAttLineType solid("実線", "実線", "continuous");
    d.templates({zt::templateLayer("D-STR", "-1", "Z", &white, &solid), zt::templateLayer("D-BGD", "-1", "Z", &white)});
    CZamberAttLayer* str = d.layer("D-STR");
    CZamberAttColor* red = d.color("赤", 255, 0, 0);
    CZamberAttColor* whiteToo = d.color("しろ", 255, 255, 255);  // another name, the same components
    CZamberAttLineType* dashed = d.lineType("破線", "dashed");
    CZamberAttLineType* continuous = d.lineType("実線", "continuous");

    EXPECT_TRUE(d.item->Check(d.element(0, str, whiteToo, continuous)));  // names are not compared
    EXPECT_FALSE(d.item->Check(d.element(0, str, red, dashed)));
    auto* group = dynamic_cast<CZamberResultItemDependLayer*>(d.result().GetResultDependLayer(0)->GetHead());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetMessage(), "D-STR");
    EXPECT_EQ(zt::messages(group->GetTable()),
              (zt::Messages{"線種[破線]は基準に適合していません。基準上の線種は[実線]です。",
                            "色[赤(R=255,G=0,B=0)]は基準に適合していません。基準上の色は[白(R=255,G=255,B=255)]です。"}));

    // A text without its size flag has no line type checked; its colour still is.
    CZamberElementStrings text;
    text.SetPage(2);
    text.SetAttLayer(str);
    text.SetAttLineType(dashed);
    text.SetAttColor(whiteToo);
    EXPECT_TRUE(d.item->Check(d.add(text)));
    // A reference that does not use the SXF layer passes without any test.
    CZamberElementRefer refer;
    refer.SetPage(2);
    refer.SetSXF_IsUsedLayer(false);
    refer.SetAttLayer(d.layer("NOT-A-TEMPLATE"));
    EXPECT_TRUE(d.item->Check(d.add(refer)));
    // A missing attribute never equals the prescribed one.
    EXPECT_FALSE(d.item->Check(d.element(2, str)));

    // A hatch part of another colour is named in a finding filed under the hatch's page.
    CZamberElementHatch hatch;
    hatch.SetPage(3);
    hatch.SetAttLayer(str);
    hatch.SetAttColor(whiteToo);
    hatch.SetAttLineType(continuous);
    CZamberElementNormal inner;
    inner.SetAttLayer(str);
    inner.SetAttColor(red);
    inner.SetAttLineType(continuous);
    hatch.GetTable(ZAMBER_HATCH_INFRAMES)->Add(&inner, &d.doc);
    auto* stored = d.add(hatch);
    EXPECT_FALSE(d.item->Check(stored));
    auto* hatchGroup = dynamic_cast<CZamberResultItemDependLayer*>(d.result().GetResultDependLayer(3)->GetHead());
    ASSERT_NE(hatchGroup, nullptr);
    ASSERT_EQ(hatchGroup->GetTable()->GetCount(), 1);
    EXPECT_EQ(zt::elementsOf(hatchGroup->GetTable()->GetHead()),
              (std::vector<const CZamberObject*>{stored->GetTable(ZAMBER_HATCH_INFRAMES)->GetHead()}));
}

TEST(ZamberCheckLayer, TheLayerMatchedLastDecides) {
    CZamberAttColor white("白", 255, 255, 255), red("赤", 255, 0, 0);
    for (bool redLast : {true, false}) {
        LayerDrawing d;
        // Two templates match D-STR1: D-STRn and $-STRn; the one matched last decides.
        CZamberAttLayer first = zt::templateLayer("D-STRn", "1", "9", redLast ? &white : &red);
        CZamberAttLayer second = zt::templateLayer("$-STRn", "1", "9", redLast ? &red : &white);
        d.templates({first, second});
        CZamberElement* e = d.element(0, d.layer("D-STR1"), d.color("赤", 255, 0, 0));
        EXPECT_EQ(d.item->Check(e), redLast) << redLast;
        EXPECT_EQ(d.result().GetResultDependLayer(0)->GetCount(), redLast ? 0 : 1) << redLast;
    }
    // An exact match hides the sequence templates that follow it.
    LayerDrawing exact;
    exact.templates({zt::templateLayer("D-STR1", "-1", "Z", &red), zt::templateLayer("D-STRn", "1", "9", &white)});
    EXPECT_TRUE(exact.item->Check(exact.element(0, exact.layer("D-STR1"), exact.color("赤", 255, 0, 0))));
}
