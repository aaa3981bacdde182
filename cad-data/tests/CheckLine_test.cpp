#include "CheckKit.h"
#include "LimitGuard.h"

#include <zamber/CZamberResultItemLineWidthCount.h>
#include <zamber/CZamberResultItemLineWidthRate.h>

#include <functional>
#include <string>

TEST(ZamberCheckLine, LineTypeItem) {
    zt::Drawing d;
    d.quiet();
    CZamberCheckItemLineType* item = d.check.GetCheckLineType();
    item->SetCheck(true);
    CZamberAttLineType solid;
    item->GetTable()->Add(&solid, nullptr);
    CZamberAttLineType* dashed = d.lineType("破線");
    CZamberAttLineType* own = d.lineType("実線");
    CZamberAttLayer* sizeLayer = d.layer("D-DIM", true);

    EXPECT_TRUE(item->Check(d.element(0, nullptr, nullptr, own)));
    EXPECT_FALSE(item->Check(d.element(0, nullptr, nullptr, dashed)));
    EXPECT_FALSE(item->Check(d.element(0)));  // no line type at all
    EXPECT_TRUE(item->Check(d.element(0, sizeLayer, nullptr, dashed)));  // left to the line check
    item->SetKobetuCheckLineChk(false);
    EXPECT_FALSE(item->Check(d.element(0, sizeLayer, nullptr, dashed)));
    item->SetKobetuCheckLineChk(true);
    EXPECT_EQ(zt::messages(d.result().GetResultLineType(0)), (zt::Messages{"線種[破線]は基準に適合していません。",
                                                                            "線種[]は基準に適合していません。"}));
    // A hatch with its line-type check off is judged only through its parts.
    CZamberElementHatch hatch;
    hatch.SetPage(1);
    hatch.SetAttLineType(dashed);
    EXPECT_TRUE(item->Check(d.add(hatch)));
    CZamberElementNormal part;
    part.SetAttLineType(dashed);
    hatch.GetTable(ZAMBER_HATCH_LINES)->Add(&part, &d.doc);
    EXPECT_FALSE(item->Check(d.add(hatch)));
    // An empty permitted table: every judged element is a finding.
    item->GetTable()->Free();
    EXPECT_FALSE(item->Check(d.element(2, nullptr, nullptr, own)));
}

TEST(ZamberCheckLine, LineCheckItem) {
    CZamberAttLineType typeOk("実線", "実線", "continuous");
    CZamberAttLineType wrongSxf("実線", "実線", "dashed");
    struct Case {
        const char* name;
        std::function<CZamberElement*(zt::Drawing&)> element;
        zt::Messages findings;
    } cases[] = {
        {"a text with ID -1 is never judged",
         [](zt::Drawing& d) {
             CZamberElementStrings t;
             t.SetPage(0);
             t.SetSize(true);
             t.SetID("-1");
             return d.add(t);
         },
         {}},
        {"a dimension text (15) on any layer",
         [](zt::Drawing& d) {
             CZamberElementStrings t;
             t.SetPage(0);
             t.SetSize(true);
             t.SetID("15");
             t.SetAttLineType(d.lineType("破線"));
             return d.add(t);
         },
         {"寸法線要素もしくは寸法線レイヤに指定されたレイヤ上の要素の線種の設定が基準に適合していません。"}},
        {"a leader text (21)",
         [](zt::Drawing& d) {
             CZamberElementStrings t;
             t.SetPage(0);
             t.SetSize(true);
             t.SetID("21");
             t.SetAttLineType(d.lineType("破線"));
             return d.add(t);
         },
         {"引出線要素もしくは引出線レイヤに指定されたレイヤ上の要素の線種の設定が基準に適合していません。"}},
        {"a text of another ID is not judged",
         [](zt::Drawing& d) {
             CZamberElementStrings t;
             t.SetPage(0);
             t.SetSize(true);
             t.SetID("40");
             t.SetAttLineType(d.lineType("破線"));
             return d.add(t);
         },
         {}},
        {"a line off size-type layers is not judged",
         [](zt::Drawing& d) { return d.element(0, d.layer("D-STR"), nullptr, d.lineType("破線")); }, {}},
        {"a line on a size-type layer",
         [](zt::Drawing& d) { return d.element(0, d.layer("D-DIM", true), nullptr, d.lineType("破線")); },
         {"引出線要素もしくは引出線レイヤに指定されたレイヤ上の要素の線種の設定が基準に適合していません。"}},
    };
    for (const Case& c : cases) {
        zt::Drawing d;
        d.quiet();
        CZamberCheckItemLineChk* item = d.check.GetCheckLineChk();
        item->SetCheck(true);
        item->SetCheckType(true);
        item->SetChkType("実線");
        CZamberElement* e = c.element(d);
        EXPECT_EQ(item->Check(e), c.findings.empty()) << c.name;
        EXPECT_EQ(zt::messages(d.result().GetResultLineChk(0)), c.findings) << c.name;
    }

    // Only the SXF type flag: the right name but another SXF name is one finding with code 3.
    zt::Drawing d;
    d.quiet();
    CZamberCheckItemLineChk* item = d.check.GetCheckLineChk();
    item->SetCheck(true);
    item->SetCheckSXFType(true);
    item->SetChkSXFType("continuous");
    CZamberAttLayer* dim = d.layer("D-DIM", true);
    EXPECT_TRUE(item->Check(d.element(0, dim, nullptr, d.doc.AddAttLineType(&typeOk))));
    CZamberElementStrings t;
    t.SetPage(0);
    t.SetSize(true);
    t.SetID("12");
    t.SetAttLineType(d.doc.AddAttLineType(&wrongSxf));
    EXPECT_FALSE(item->Check(d.add(t)));
    EXPECT_EQ(zt::messages(d.result().GetResultLineChk(0)),
              (zt::Messages{"寸法線要素もしくは寸法線レイヤに指定されたレイヤ上の要素の線種の設定が基準に適合していません。"}));

    // The width to check with its allowance, both ends included.
    zt::LimitGuard lineWidth(SetLimitLineWidth, 0.25);
    zt::LimitGuard lw(SetLimitLW, 0.0);
    zt::Drawing w;
    w.quiet();
    item = w.check.GetCheckLineChk();
    item->SetCheck(true);
    item->SetCheckWidth(true);
    item->SetChkWidth("0.25");
    CZamberAttLayer* dimension = w.layer("D-DIM", true);
    for (double width : {0.0, 0.25, 0.5}) EXPECT_TRUE(item->Check(w.element(0, dimension, nullptr, nullptr, w.width(width)))) << width;
    EXPECT_FALSE(item->Check(w.element(0, dimension, nullptr, nullptr, w.width(0.51))));
    EXPECT_EQ(zt::messages(w.result().GetResultLineChk(0)),
              (zt::Messages{"引出線要素もしくは引出線レイヤに指定されたレイヤ上の要素の線幅の設定が基準に適合していません。"}));
}

namespace {

struct WidthDrawing : zt::Drawing {
    CZamberCheckItemLineWidth* item;
    explicit WidthDrawing(std::initializer_list<double> standards) {
        quiet();
        item = check.GetCheckLineWidth();
        item->SetCheckWidth(true);
        for (double s : standards) {
            CZamberAttLineWidth w("", s);
            item->GetTable()->Add(&w, nullptr);
        }
    }
    void pair(double a, double b) { item->GetRate2Array().emplace_back(CZamberAttLineWidth("", a), CZamberAttLineWidth("", b)); }
};

}  // namespace

TEST(ZamberCheckLine, LineWidthItem) {
    WidthDrawing d({0.25, 0.5});
    CZamberCheckItemLineWidth* item = d.item;
    EXPECT_TRUE(item->Check(d.element(0, nullptr, nullptr, nullptr, d.width(0.27))));
    EXPECT_FALSE(item->Check(d.element(0, nullptr, nullptr, nullptr, d.width(0.28))));
    EXPECT_FALSE(item->Check(d.element(0)));  // no width at all
    EXPECT_EQ(zt::messages(d.result().GetResultLineWidth(0)),
              (zt::Messages{"線幅[0.28]mmは基準に適合していません。", "線幅[]mmは基準に適合していません。"}));
    // Never width-checked: rasters, marks, groups, texts without their size flag, references that
    // do not use their own attributes, elements on size-type layers with the individual check on.
    CZamberAttLineWidth* off = d.width(0.7);
    CZamberElementRaster raster;
    CZamberElementMark mark;
    CZamberElementGroup group;
    CZamberElementStrings text;
    CZamberElementRefer refer;
    refer.SetUseReferAttribute(false);
    for (CZamberElement* e : std::vector<CZamberElement*>{&raster, &mark, &group, &text, &refer}) {
        e->SetAttLineWidth(off);
        EXPECT_TRUE(item->Check(e)) << e->GetKind();
    }
    EXPECT_TRUE(item->Check(d.element(1, d.layer("D-DIM", true), nullptr, nullptr, off)));
    item->SetKobetuCheckLineChk(false);
    EXPECT_FALSE(item->Check(d.element(1, d.layer("D-DIM", true), nullptr, nullptr, off)));
    item->SetCheckWidth(false);
    EXPECT_TRUE(item->Check(d.element(1, nullptr, nullptr, nullptr, off)));
    EXPECT_TRUE(item->CheckCount(1));
}

TEST(ZamberCheckLine, WidthCountsAndRates) {
    struct Case {
        const char* name;
        std::vector<double> widths;  // of the page's elements
        bool count, rate;
        zt::Messages counts;
        zt::Messages rates;
    } cases[] = {
        {"four widths", {0.13, 0.25, 0.5, 1.0}, true, false, {"線幅が４種類以上使用されています。"}, {}},
        {"three widths", {0.13, 0.25, 0.5}, true, false, {"線幅個数は適合です。"}, {}},
        {"a permitted pair", {0.25, 0.5, 0.25}, false, true, {}, {"線幅比率は適合です。"}},
        {"the pair the other way round", {0.5, 0.25}, false, true, {}, {"線幅比率は適合です。"}},
        {"a pair not permitted", {0.25, 1.0}, false, true, {}, {"線幅の比が１：２もしくは１：４ではありません。"}},
        {"a single width", {0.25, 0.25}, false, true, {}, {"線幅比率は適合です。"}},
        {"four widths try no pair", {0.13, 0.25, 0.5, 1.0}, false, true, {}, {"線幅の比が１：２：４ではありません。"}},
    };
    for (const Case& c : cases) {
        WidthDrawing d({0.13, 0.25, 0.5, 1.0});
        d.pair(0.25, 0.5);
        d.item->SetCheckCount(c.count);
        d.item->SetCheckRate(c.rate);
        for (double w : c.widths) d.element(0, nullptr, nullptr, nullptr, d.width(w));
        EXPECT_EQ(d.item->CheckCount(0), c.counts.empty() && c.rates.empty()) << c.name;
        EXPECT_EQ(zt::messages(d.result().GetResultLineWidthCount(0)), c.counts) << c.name;
        EXPECT_EQ(zt::messages(d.result().GetResultLineWidthRate(0)), c.rates) << c.name;
    }
    // A page without counted elements: true and no finding.
    WidthDrawing empty({0.25});
    empty.item->SetCheckCount(true);
    empty.element(1, nullptr, nullptr, nullptr, empty.width(0.25));
    EXPECT_TRUE(empty.item->CheckCount(0));
    EXPECT_TRUE(empty.result().GetResultLineWidthCount(0)->IsEmpty());
}
