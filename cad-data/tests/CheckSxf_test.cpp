#include "CheckKit.h"

#include <functional>
#include <string>

TEST(ZamberCheckSxf, CountsOfTheDrawingsReader) {
    struct Case {
        int32_t page, count;
        bool finding;
    } cases[] = {{1, -1, true}, {0, -1, false}, {4, -1, false}, {0, 2, true}, {1, 0, false}};
    for (const Case& c : cases) {
        zt::Drawing d;
        d.quiet();
        d.doc.SetOutofPaper("0100");
        d.check.GetCheckSxfOutofPaper()->SetCheck(true);
        CZamberElementNormal e;
        e.SetPage(c.page);
        e.SetOutofPaperElem(c.count);
        CZamberElement* stored = d.add(e);
        EXPECT_EQ(d.check.GetCheckSxfOutofPaper()->Check(stored), !c.finding) << c.page << "/" << c.count;
        EXPECT_EQ(d.result().GetResultSxfOutofPaper(c.page)->GetCount(), c.finding ? 1 : 0);
        d.doc.SetOutofPaper("");
        EXPECT_TRUE(d.check.GetCheckSxfOutofPaper()->Check(stored));
    }
    zt::Drawing d;
    d.quiet();
    d.check.GetCheckSxfOverLap()->SetCheck(true);
    d.check.GetCheckSxfOverLap()->GetSxfCheck().m_CheckFlag.m_OverLap = 0;  // the item's own switch
    d.doc.SetOverLap("1");
    CZamberElementNormal e;
    e.SetPage(0);
    e.SetOverLapElem(5);
    EXPECT_TRUE(d.check.GetCheckSxfOverLap()->Check(d.add(e)));
}

TEST(ZamberCheckSxf, BackgroundTextLayoutAndColour) {
    zt::Drawing d;
    d.quiet();
    CZamberCheckItemSxfBackColor* back = d.check.GetCheckSxfBackColor();
    back->SetCheck(true);
    d.doc.SetBackColorIdx(d.color("白", 255, 255, 255)->GetId());
    EXPECT_FALSE(back->Check(d.element(0, nullptr, d.color("淡", 251, 255, 252))));
    EXPECT_TRUE(back->Check(d.element(0, nullptr, d.color("灰", 249, 255, 255))));
    CZamberElementHatch hatch;  // a hatch whose own colour is not checked: its parts still are
    hatch.SetPage(0);
    hatch.SetAttColor(d.color("淡", 251, 255, 252));
    CZamberElementNormal part;
    part.SetPage(0);  // as a part read from a file: the hatch's page
    part.SetAttColor(d.color("淡", 251, 255, 252));
    hatch.GetTable(ZAMBER_HATCH_OUTFRAME)->Add(&part, &d.doc);
    CZamberElementHatch* stored = d.add(hatch);
    CString items[2] = {"41", "0"};
    stored->Load(items, 2);
    EXPECT_FALSE(back->Check(stored));
    EXPECT_EQ(zt::elementsOf(d.result().GetResultSxfBackColor(0)->GetHead()).size(), 2u);  // the first element, the part
    d.doc.SetBackColorIdx(99);  // no such colour: nothing to compare with
    EXPECT_TRUE(back->Check(d.element(0, nullptr, d.color("白", 255, 255, 255))));

    CZamberCheckItemSxfTextLayout* layout = d.check.GetCheckSxfTextLayout();
    layout->SetCheck(true);
    EXPECT_FALSE(layout->Check(d.text(1, "縦", d.font("＠ＭＳ 明朝"))));
    EXPECT_FALSE(layout->Check(d.text(1, "縦", d.font("@ＭＳ 明朝"))));
    CZamberElementStrings* vertical = d.text(1, "縦", d.font("@ＭＳ 明朝"));
    vertical->SetLateral(false);
    EXPECT_TRUE(layout->Check(vertical));
    EXPECT_TRUE(layout->Check(d.text(1, "", d.font("@ＭＳ 明朝"))));
    EXPECT_EQ(zt::messages(d.result().GetResultSxfTextLayout(1)), (zt::Messages{"文字列[縦]は縦書きフォントを横書き配置しています。"}));

    // Colours with the reverse flag set and only white permitted: black passes, white does not.
    zt::Drawing r;
    r.quiet();
    CZamberCheckItemSxfColor* color = r.check.GetCheckSxfColor();
    color->SetCheck(true);
    color->GetSxfCheck().m_CheckColor.AddColor(1, 0xFFFFFF, "白");
    r.doc.SetReverseFlg(true);
    EXPECT_TRUE(color->Check(r.element(0, nullptr, r.color("黒", 0, 0, 0))));
    EXPECT_FALSE(color->Check(r.element(0, nullptr, r.color("白", 255, 255, 255))));
    EXPECT_FALSE(color->Check(r.element(0)));  // no colour matches no permitted colour
    r.doc.SetReverseFlg(false);
    EXPECT_TRUE(color->Check(r.element(0, nullptr, r.color("白", 255, 255, 255))));
}

TEST(ZamberCheckSxf, LayerNamesLineTypesAndVersions) {
    zt::Drawing d;
    d.quiet();
    CZamberCheckItemSxfLayerName* names = d.check.GetCheckSxfLayerName();
    names->SetCheck(true);
    d.check.GetZumenObjName()->Add("STR");
    d.check.GetZumenObjType()->Add("1");
    EXPECT_TRUE(names->Check(d.element(0, d.layer("D-STR-WAL"))));
    EXPECT_FALSE(names->Check(d.element(0, d.layer("D-XYZ-WAL"))));
    d.check.SetZumenObjFlg(true);  // field 2 is not compared
    EXPECT_TRUE(names->Check(d.element(0, d.layer("D-XYZ-WAL"))));
    EXPECT_FALSE(names->Check(d.element(0, d.layer("C-ORD--abc"))));
    names->SetCheckOrderLayer(true);
    EXPECT_TRUE(names->Check(d.element(0, d.layer("C-ORD--abc"))));
    d.check.SetSubject(0, false);  // the owner's subject letters decide
    EXPECT_FALSE(names->Check(d.element(0, d.layer("S-STR"))));
    EXPECT_EQ(zt::messages(d.result().GetResultSxfLayerName(0)),
              (zt::Messages{"レイヤ名[D-XYZ-WAL]は命名規則違反です。", "レイヤ名[C-ORD--abc]は命名規則違反です。",
                            "レイヤ名[S-STR]は命名規則違反です。"}));

    CZamberCheckItemSXFLineType* types = d.check.GetCheckSXFLineType();
    types->SetCheck(true);
    CZamberAttLineType continuous("実線", "実線", "continuous"), dashed("破線", "破線", "dashed");
    types->GetTable()->Add(&continuous, nullptr);
    types->GetTable()->Add(&dashed, nullptr);
    EXPECT_FALSE(types->Check(d.element(1, nullptr, nullptr, d.lineType("点線", "dotted"))));
    EXPECT_TRUE(types->Check(d.element(1, nullptr, nullptr, d.lineType("破線2", "dashed"))));
    EXPECT_EQ(zt::messages(d.result().GetResultSXFLineType(1)), (zt::Messages{"線種[dotted]は基準に適合していません。"}));

    CZamberCheckItemSXFVer* versions = d.check.GetCheckSXFVer();
    versions->SetCheck(true);
    versions->GetSXFVerAry()->Add("2.0 1");
    versions->GetSXFVerAry()->Add("3.0 0");
    versions->GetSXFVerAry()->Add("3.1");  // no permission number: not permitted
    for (DWORD v : {200u, 300u, 310u, 0u}) d.doc.GetSxfVer().Add(v);
    EXPECT_TRUE(versions->Check(0u));
    EXPECT_FALSE(versions->Check(1u));
    EXPECT_FALSE(versions->Check(2u));
    EXPECT_TRUE(versions->Check(3u));
    EXPECT_TRUE(versions->Check(4u));  // beyond the document's list
    EXPECT_EQ(zt::messages(d.result().GetResultSXFVer(1)), (zt::Messages{"SXFファイルバージョン[3.0]は基準に適合していません。"}));
    EXPECT_EQ(zt::messages(d.result().GetResultSXFVer(2)), (zt::Messages{"SXFファイルバージョン[3.1]は基準に適合していません。"}));
}

TEST(ZamberCheckSheet, PaperSizes) {
    struct Case {
        uint32_t w, h;
        bool passes;
    } cases[] = {{841, 594, true}, {1189, 594, false}, {600, 592, true}, {594, 843, true}, {594, 845, false}};
    for (const Case& c : cases) {
        zt::Drawing d;
        d.quiet();
        CZamberCheckItemPaper* paper = d.check.GetCheckPaper();
        paper->SetCheck(true);
        paper->SetLimitFlg(true);
        CZamberElementPaper sheet;
        paper->GetTable()->Add(&sheet, nullptr);
        d.doc.GetPaper()->SetSize(c.w, c.h);
        EXPECT_EQ(paper->Check(), c.passes) << c.w << "x" << c.h;
        EXPECT_EQ(d.result().GetResultPaper()->GetCount(), c.passes ? 0 : 1);
    }
    zt::Drawing none;
    none.quiet();
    none.check.GetCheckPaper()->SetCheck(true);
    EXPECT_FALSE(none.check.GetCheckPaper()->Check());  // no permitted sheets
}

TEST(ZamberCheckSheet, OrientationRasterAndOrderingLayers) {
    struct Case {
        uint32_t w, h;
        const char* finding;
    } cases[] = {{594, 841, "図面の方向[縦]は基準に適合していません。"}, {841, 594, nullptr}, {500, 500, nullptr}};
    for (const Case& c : cases) {
        zt::Drawing d;
        d.quiet();
        d.check.GetCheckMuki()->SetCheck(true);
        d.doc.GetPaper()->SetSize(c.w, c.h);
        EXPECT_EQ(d.check.GetCheckMuki()->Check(), c.finding == nullptr);
        EXPECT_EQ(zt::messages(d.result().GetResultMuki()), c.finding ? zt::Messages{c.finding} : zt::Messages{});
    }

    zt::Drawing d;
    d.quiet();
    std::string dir = rz::test::makeTempDir("raster");
    rz::test::writeFile(dir + "/there.tif", "x");
    CZamberCheckItemRaster* raster = d.check.GetCheckRaster();
    for (const std::string& path : {std::string(), dir + "/there.tif", dir + "/gone.tif"}) {
        CZamberElementRaster r;
        r.SetPage(0);
        r.SetPath(path.c_str());
        EXPECT_EQ(raster->Check(d.add(r)), path.find("gone") == std::string::npos) << path;
    }
    EXPECT_EQ(d.result().GetResultRaster(0)->GetCount(), 1);

    CZamberCheckItemOrderLayer* order = d.check.GetCheckOrderLayer();
    struct Name {
        std::string name;
        bool ordering;
    } names[] = {{"C-ORD", true},  {"C-ORD--", false}, {"C-ORD--A", true},
                 {"C-ORD-A", false}, {"c-ord", false}, {"C-ORD--" + std::string(250, 'A'), false}};
    for (const Name& n : names) EXPECT_EQ(order->Check(CString(n.name)), n.ordering) << n.name;
    order->SetCheck(true);
    EXPECT_FALSE(order->Check(d.element(2, d.layer("C-ORD"))));
    order->SetDispOrderLayer(false);
    EXPECT_TRUE(order->Check(d.element(2, d.layer("C-ORD"))));
    EXPECT_EQ(zt::messages(d.result().GetResultOrderLayer(2)), (zt::Messages{"レイヤ名[C-ORD]は発注用レイヤです。"}));
}

TEST(ZamberCheckSheet, SheetUse) {
    const char* plan = "平面図の場合、測量座標（平面直角座標系）を使って実寸で作成します。";
    struct Case {
        const char* name;
        const char* original;
        const char* templateFile;
        bool planFlag;
        bool keyword;
        const char* finding;
    } cases[] = {
        {"from the file name", "C:\\data\\D01HEIMEN01.SFC", "t.txt", false, true, plan},
        {"the plan flag set", "C:\\data\\D01HEIMEN01.SFC", "t.txt", true, true, nullptr},
        {"from a template's file name", "C:\\data\\D01.SFC", "heimen.txt", false, true, plan},
        {"no keywords", "C:\\data\\D01HEIMEN01.SFC", "t.txt", false, false, nullptr},
    };
    for (const Case& c : cases) {
        zt::Drawing d;
        d.quiet();
        CZamberCheckItemUseSheet* sheet = d.check.GetCheckUseSheet();
        sheet->SetCheck(true);
        if (c.keyword) sheet->AddKeyword("Heimen", 1);
        d.doc.SetOrgFilename(c.original);
        d.doc.SetUseSheetPL(0, c.planFlag);
        d.templates({}, c.templateFile);
        EXPECT_EQ(sheet->Check(0u), c.finding == nullptr) << c.name;
        EXPECT_EQ(zt::messages(d.result().GetResultUseSheet(0)), c.finding ? zt::Messages{c.finding} : zt::Messages{}) << c.name;
    }
}
