#include "ZamberTestKit.h"

#include <zamber/CZamberDocument.h>
#include <zamber/CZamberElementNormal.h>
#include <zamber/CZamberElementRaster.h>
#include <zamber/CZamberElementStrings.h>
#include <zamber/CZamberResultItemColor.h>
#include <zamber/CZamberResultItemFont.h>
#include <zamber/CZamberResultItemFrame.h>
#include <zamber/CZamberResultItemLayer.h>
#include <zamber/CZamberResultItemLineChk.h>
#include <zamber/CZamberResultItemLineType.h>
#include <zamber/CZamberResultItemLineWidth.h>
#include <zamber/CZamberResultItemLineWidthRate.h>
#include <zamber/CZamberResultItemLineWidthUse.h>
#include <zamber/CZamberResultItemMuki.h>
#include <zamber/CZamberResultItemOrderLayer.h>
#include <zamber/CZamberResultItemPaper.h>
#include <zamber/CZamberResultItemRaster.h>
#include <zamber/CZamberResultItemSXFLineType.h>
#include <zamber/CZamberResultItemSXFVer.h>
#include <zamber/CZamberResultItemStringAsc.h>
#include <zamber/CZamberResultItemStringCode.h>
#include <zamber/CZamberResultItemStringSize.h>
#include <zamber/CZamberResultItemStringSyllabary.h>
#include <zamber/CZamberResultItemSxfBackColor.h>
#include <zamber/CZamberResultItemSxfColor.h>
#include <zamber/CZamberResultItemSxfLayerName.h>
#include <zamber/CZamberResultItemSxfOutofPaper.h>
#include <zamber/CZamberResultItemSxfTextLayout.h>
#include <zamber/CZamberResultItemUseSheet.h>

#include <mfc/winapp.h>

#include <functional>
#include <memory>

namespace {

// A document with one element of each kind the setters read, all fully attributed.
struct Drawing {
    CZamberDocument document;
    CZamberElementNormal* element = nullptr;
    CZamberElementStrings* text = nullptr;
    CZamberElementRaster* raster = nullptr;
    CZamberAttLayer* layer = nullptr;

    explicit Drawing(const char* colorName = "  1 (赤)", BYTE r = 255, BYTE g = 0, BYTE b = 0) {
        CZamberAttColor color(colorName, r, g, b);
        CZamberAttLineType type("破線", "破線", "dashed");
        CZamberAttLineWidth width("", 0.35);
        CZamberAttLayer l("D-STR");
        CZamberAttFont font("ＭＳ 明朝", "ＭＳ ゴシック");
        CZamberAttStringSize size("", 3.5);
        CZamberElementNormal e;
        e.SetAttLayer(document.AddAttLayer(&l));
        e.SetAttColor(document.AddAttColor(&color));
        e.SetAttLineType(document.AddAttLineType(&type));
        e.SetAttLineWidth(document.AddAttLineWidth(&width));
        element = static_cast<CZamberElementNormal*>(document.AddElement(&e));
        CZamberElementStrings s;
        static_cast<CZamberElement&>(s) = e;
        s.SetString("ＡＢＣ図面");
        s.SetAttFont(document.AddAttFont(&font));
        s.SetAttStringSize(document.AddAttStringSize(&size));
        text = static_cast<CZamberElementStrings*>(document.AddElement(&s));
        CZamberElementRaster r2;
        r2.SetPath("画像\\写真1.tif");
        raster = static_cast<CZamberElementRaster*>(document.AddElement(&r2));
        layer = element->GetAttLayer();
    }
};

}  // namespace

TEST(ZamberFinding, MessagesComposed) {
    Drawing d;
    CZamberAttColor white("  7 (白)", 255, 255, 255);
    CZamberAttLineType solid;
    CZamberAttLayer standard("D-STR", "", &white, &solid);
    struct Case {
        const char* name;
        std::function<CString()> compose;
        const char* message;
    } cases[] = {
        {"paper, height first", [] { CZamberElementPaper p; CZamberResultItemPaper f; f.Set(&p); return f.GetMessage(); },
         "図面サイズ[594×841]は基準に適合していません。"},
        {"frame", [&] { CZamberResultItemFrame f; f.Set(d.element); return f.GetMessage(); }, "外枠の設定が基準に適合していません。"},
        {"frame layer", [&] { CZamberResultItemFrame f; f.SetLayer(d.element); return f.GetMessage(); },
         "外枠のレイヤが基準に適合していません。"},
        {"frame colour", [&] { CZamberResultItemFrame f; f.SetColor(d.element); return f.GetMessage(); },
         "外枠の色が基準に適合していません。"},
        {"frame line type", [&] { CZamberResultItemFrame f; f.SetLineType(d.element); return f.GetMessage(); },
         "外枠の線種が基準に適合していません。"},
        {"frame line width", [&] { CZamberResultItemFrame f; f.SetLineWidth(d.element, 0.7); return f.GetMessage(); },
         "外枠の線幅が[0.70]mmではありません。"},
        {"left margin", [&] { CZamberResultItemFrame f; f.SetMarginLeft(d.element, 20); return f.GetMessage(); },
         "左側の余白が[20.00]mm以上必要です。"},
        {"top margin", [&] { CZamberResultItemFrame f; f.SetMarginTop(d.element, 20); return f.GetMessage(); },
         "上側の余白が[20.00]mm以上必要です。"},
        {"right margin", [&] { CZamberResultItemFrame f; f.SetMarginRight(d.element, 12.5); return f.GetMessage(); },
         "右側の余白が[12.50]mm以上必要です。"},
        {"bottom margin", [&] { CZamberResultItemFrame f; f.SetMarginBottom(d.element, 10); return f.GetMessage(); },
         "下側の余白が[10.00]mm以上必要です。"},
        {"colour against the layer's",
         [&] { CZamberResultItemColor f; f.Set(d.element, &standard); return f.GetMessage(); },
         "色[  1 (赤)(R=255,G=0,B=0)]は基準に適合していません。基準上の色は[  7 (白)(R=255,G=255,B=255)]です。"},
        {"line type against the layer's",
         [&] { CZamberResultItemLineType f; f.Set(d.element, &standard); return f.GetMessage(); },
         "線種[破線]は基準に適合していません。基準上の線種は[実線]です。"},
        {"line type alone", [&] { CZamberResultItemLineType f; f.Set(d.element, nullptr); return f.GetMessage(); },
         "線種[破線]は基準に適合していません。"},
        {"line width", [&] { CZamberResultItemLineWidth f; f.Set(d.element); return f.GetMessage(); },
         "線幅[0.35]mmは基準に適合していません。"},
        {"string size", [&] { CZamberResultItemStringSize f; f.Set(d.text); return f.GetMessage(); },
         "文字サイズ[3.50]mmは基準に適合していません。"},
        {"forbidden character", [&] { CZamberResultItemStringCode f; f.Set(d.text, "図"); return f.GetMessage(); },
         "文字列[ＡＢＣ図面]に禁則文字[図]が含まれています。"},
        {"half-width katakana", [&] { CZamberResultItemStringSyllabary f; f.Set(d.text, "ｱ"); return f.GetMessage(); },
         "文字列[ＡＢＣ図面]に禁則文字(半角カタカナ)[ｱ]が含まれています。"},
        {"full-width letters", [&] { CZamberResultItemStringAsc f; f.Set(d.text); return f.GetMessage(); },
         "文字列[ＡＢＣ図面]に全角英数字が含まれています。"},
        {"font without a system type", [&] { CZamberResultItemFont f; f.Set(d.text); return f.GetMessage(); },
         "フォント名[ＭＳ 明朝]は基準に適合していません。"},
        {"font seen in View",
         [&] { CZamberResultItemFont f; f.SetSysType("View"); f.Set(d.text); return f.GetMessage(); },
         "フォント名[ＭＳ 明朝](表示上のフォント:ＭＳ ゴシック)は基準に適合していません。"},
        {"font in another system",
         [&] { CZamberResultItemFont f; f.SetSysType("Check"); f.Set(d.text); return f.GetMessage(); },
         "フォント名[ＭＳ 明朝]は基準に適合していません。"},
        {"line check", [&] { CZamberResultItemLineChk f; f.SetSunpo(d.element); return f.GetMessage(); },
         "寸法線の設定が基準に適合していません。"},
        {"dimension line type (2142 worded as 2135)",
         [&] { CZamberResultItemLineChk f; f.SetSunpo(d.element, 3); return f.GetMessage(); },
         "寸法線要素もしくは寸法線レイヤに指定されたレイヤ上の要素の線種の設定が基準に適合していません。"},
        {"dimension line width", [&] { CZamberResultItemLineChk f; f.SetSunpo(d.element, 2); return f.GetMessage(); },
         "寸法線要素もしくは寸法線レイヤに指定されたレイヤ上の要素の線幅の設定が基準に適合していません。"},
        {"leader, other detail", [&] { CZamberResultItemLineChk f; f.SetHikidashi(d.element, 7); return f.GetMessage(); },
         "引出線の設定が基準に適合していません。"},
        {"leader line type", [&] { CZamberResultItemLineChk f; f.SetHikidashi(d.element, 1); return f.GetMessage(); },
         "引出線要素もしくは引出線レイヤに指定されたレイヤ上の要素の線種の設定が基準に適合していません。"},
        {"SXF layer name", [&] { CZamberResultItemSxfLayerName f; f.Set(d.element); return f.GetMessage(); },
         "レイヤ名[D-STR]は命名規則違反です。"},
        {"out of paper", [&] { CZamberResultItemSxfOutofPaper f; f.Set(d.element); return f.GetMessage(); },
         "用紙外に要素が存在しています。"},
        {"background colour", [&] { CZamberResultItemSxfBackColor f; f.Set(d.element); return f.GetMessage(); },
         "背景同色図形要素が存在しています。"},
        {"text layout", [&] { CZamberResultItemSxfTextLayout f; f.Set(d.text); return f.GetMessage(); },
         "文字列[ＡＢＣ図面]は縦書きフォントを横書き配置しています。"},
        {"SXF colour", [&] { CZamberResultItemSxfColor f; f.Set(d.element); return f.GetMessage(); },
         "色[  1 (赤)(R=255,G=0,B=0)]は規定外色です。"},
        {"orientation", [&] { CZamberResultItemMuki f; f.Set(d.element, "縦"); return f.GetMessage(); },
         "図面の方向[縦]は基準に適合していません。"},
        {"SXF version 310", [&] { CZamberResultItemSXFVer f; f.Set(d.element, 310); return f.GetMessage(); },
         "SXFファイルバージョン[3.1]は基準に適合していません。"},
        {"SXF version 300", [&] { CZamberResultItemSXFVer f; f.Set(d.element, 300); return f.GetMessage(); },
         "SXFファイルバージョン[3.0]は基準に適合していません。"},
        {"SXF line type", [&] { CZamberResultItemSXFLineType f; f.Set(d.element); return f.GetMessage(); },
         "線種[dashed]は基準に適合していません。"},
        {"ordering layer", [&] { CZamberResultItemOrderLayer f; f.Set(d.element); return f.GetMessage(); },
         "レイヤ名[D-STR]は発注用レイヤです。"},
        {"plan sheet", [&] { CZamberResultItemUseSheet f; f.SetPL(d.element); return f.GetMessage(); },
         "平面図の場合、測量座標（平面直角座標系）を使って実寸で作成します。"},
        {"raster", [&] { CZamberResultItemRaster f; f.Set(d.raster); return f.GetMessage(); },
         "図面内に指定しているラスターファイル[画像\\写真1.tif]が存在しません。"},
        {"width in use", [&] { CZamberResultItemLineWidthUse f; f.Set(d.element); return f.GetMessage(); },
         "線幅[0.3500000]mmが使用されています。"},
        {"widths out of ratio", [&] { CZamberResultItemLineWidthRate f; f.SetRate3(d.element); return f.GetMessage(); },
         "線幅の比が１：２：４ではありません。"},
        {"a missing attribute prints empty",
         [] { CZamberElementNormal bare; CZamberResultItemLineWidth f; f.Set(&bare); return f.GetMessage(); },
         "線幅[]mmは基準に適合していません。"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.compose(), c.message) << c.name;
}

TEST(ZamberFinding, ColoursShownAsOnAReversedBackground) {
    struct Case {
        const char* name;
        const char* colorName;
        BYTE r, g, b;
        const char* standardName;
        BYTE sr, sg, sb;
        bool reversed;
        const char* message;
    } cases[] = {
        {"white on a reversed background reads black", "  7 (白)", 255, 255, 255, "白", 255, 255, 255, true,
         "色[  7 (黒)(R=0,G=0,B=0)]は基準に適合していません。基準上の色は[黒(R=0,G=0,B=0)]です。"},
        {"black reads white", "255 (黒)", 0, 0, 0, "黒", 0, 0, 0, true,
         "色[255 (白)(R=255,G=255,B=255)]は基準に適合していません。基準上の色は[白(R=255,G=255,B=255)]です。"},
        {"other colours stay", "  1 (赤)", 255, 0, 0, "白", 255, 255, 255, true,
         "色[  1 (赤)(R=255,G=0,B=0)]は基準に適合していません。基準上の色は[白(R=255,G=255,B=255)]です。"},
        {"without the flag nothing changes", "  7 (白)", 255, 255, 255, "白", 255, 255, 255, false,
         "色[  7 (白)(R=255,G=255,B=255)]は基準に適合していません。基準上の色は[白(R=255,G=255,B=255)]です。"},
    };
    for (const Case& c : cases) {
        Drawing d(c.colorName, c.r, c.g, c.b);
        d.document.SetReverseFlg(c.reversed);
        CZamberAttColor standardColor(c.standardName, c.sr, c.sg, c.sb);
        CZamberAttLayer standard("D-STR", "", &standardColor);
        CZamberResultItemColor f;
        f.Set(d.element, &standard);
        EXPECT_EQ(f.GetMessage(), c.message) << c.name;
    }
}

TEST(ZamberFinding, RecordingCopyingAndEquality) {
    Drawing d;
    CZamberResultItemFrame noElement;
    noElement.Set(nullptr);
    EXPECT_TRUE(noElement.GetTableElement()->IsEmpty());
    EXPECT_EQ(noElement.GetMessage(), "外枠の設定が基準に適合していません。");

    CZamberResultItemFont font;
    font.SetSysType("View");
    font.Set(d.text);
    CZamberResultItemFont copy(font);
    EXPECT_EQ(copy.GetMessage(), font.GetMessage());
    EXPECT_EQ(copy.GetTableElement()->GetHead(), d.text);
    EXPECT_TRUE(copy == font);
    copy.Set(d.text);  // the system type was not copied
    EXPECT_EQ(copy.GetMessage(), "フォント名[ＭＳ 明朝]は基準に適合していません。");
    EXPECT_TRUE(copy != font);
    std::unique_ptr<CZamberObject> again(font.Copy());
    EXPECT_EQ(again->GetKind(), 0x2000005u);

    // Freeing and destroying a finding leaves the document's elements alone.
    { CZamberResultItemFrame scratch(noElement); scratch.Set(d.element); scratch.Free(); }
    EXPECT_EQ(d.document.GetTable(ZAMBER_TABLE_ELEMENT)->GetAtId(1), d.element);
    EXPECT_EQ(d.element->GetAttLayer()->GetName(), "D-STR");

    // Line-width uses are equal only with equal widths.
    CZamberAttLineWidth thin("", 0.13);
    CZamberElementNormal a, b;
    a.SetAttLineWidth(&thin);
    b.SetAttLineWidth(&thin);
    CZamberResultItemLineWidthUse useA, useB;
    useA.Set(&a);
    useB.Set(&b);
    EXPECT_TRUE(useA == useB);
    CZamberTableResult table;
    table.Add(&useA, nullptr);
    EXPECT_EQ(table.Add(&useB, nullptr), table.GetHead());
    EXPECT_EQ(static_cast<CZamberResultItem*>(table.GetHead())->GetTableElement()->GetCount(), 2);
    CZamberAttLineWidth other("", 0.5);
    useB.SetMessage(useA.GetMessage());
    CZamberElementNormal c;
    c.SetAttLineWidth(&other);
    CZamberResultItemLineWidthUse useC;
    useC.Set(&c);
    useC.SetMessage(useA.GetMessage());
    EXPECT_FALSE(useA == useC);
    EXPECT_TRUE(useA != useC);
    CZamberAttColor color;
    EXPECT_EQ(table.Add(&color, nullptr), nullptr);
}

TEST(ZamberFinding, ResourceModuleIsRestored) {
    HINSTANCE before = AfxGetResourceHandle();
    Drawing d;
    CZamberResultItemFrame f;
    f.SetMarginTop(d.element, 20);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    f.SetResource(true);
    EXPECT_NE(AfxGetResourceHandle(), before);
    f.SetResource(false);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    f.SetResource(false);  // nothing kept: nothing changes
    EXPECT_EQ(AfxGetResourceHandle(), before);
}
