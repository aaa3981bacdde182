#include "CheckKit.h"
#include "LimitGuard.h"

#include <functional>

namespace {

// A drawing whose frame item is the only check; its paper list has one entry when `listed`.
struct FrameDrawing : zt::Drawing {
    CZamberCheckItemFrame* frame;

    FrameDrawing() {
        quiet();
        frame = check.GetCheckFrame();
        frame->SetCheck(true);
        check.GetZumenObjName()->Add("TTL");
        check.GetZumenObjType()->Add("0");
    }
    void listEntry(uint32_t longSide, uint32_t shortSide, const char* lineType, const char* width, const char* color,
                   DWORD rgb, const char* margin) {
        frame->SetListFlg(true);
        frame->GetPaperAry()->Add("A");
        frame->GetPaperWAry()->Add(longSide);
        frame->GetPaperHAry()->Add(shortSide);
        frame->GetLTAry()->Add(lineType);
        frame->GetLWAry()->Add(width);
        frame->GetColorAry()->Add(color);
        frame->GetRGBAry()->Add(rgb);
        frame->GetYohakAry()->Add(margin);
    }
    // A frame line on the frame layer D-TTL, inside the default margins.
    CZamberElementLines* frameLine(CZamberAttLineType* type, CZamberAttLineWidth* width, CZamberAttColor* color = nullptr) {
        CZamberElementLines e;
        e.SetPage(0);
        e.SetTitleType(-1);
        e.SetRect(25, 25, 800, 560);
        e.SetAttLayer(layer("D-TTL"));
        e.SetAttLineType(type);
        e.SetAttLineWidth(width);
        e.SetAttColor(color);
        return add(e);
    }
};

}  // namespace

TEST(ZamberCheckFrame, PaperSizeClassAndList) {
    FrameDrawing d;
    d.frame->SetLineWidth(0.7, 1.4);
    d.frame->SetMargin(10, 20);
    EXPECT_TRUE(d.frame->IsSizeOver());
    EXPECT_EQ(d.frame->GetLineWidth(), 1.4);
    EXPECT_EQ(d.frame->GetMargin(), 20);
    d.doc.GetPaper()->SetSize(420, 297);
    EXPECT_FALSE(d.frame->IsSizeOver());
    EXPECT_EQ(d.frame->GetLineWidth(), 0.7);
    EXPECT_EQ(d.frame->GetMargin(), 10);

    d.listEntry(297, 210, "-1", "0.5", "-1", 0, "15");
    d.listEntry(140, 100, "-1", "0.5", "-1", 0, "-1");
    zt::LimitGuard ps1(SetLimitPS1, 2.5);
    struct Case {
        uint32_t w, h;
        int entry;
    } cases[] = {{299, 211, 0}, {211, 299, 0}, {300, 210, -1}, {140, 100, 1}, {141, 100, -1}, {841, 594, -1}};
    for (const Case& c : cases) {
        d.doc.GetPaper()->SetSize(c.w, c.h);
        EXPECT_EQ(d.frame->GetPaperFromList(), c.entry) << c.w << "x" << c.h;
    }
    d.doc.GetPaper()->SetSize(297, 210);
    EXPECT_EQ(d.frame->GetMargin(), 15);
    EXPECT_EQ(d.frame->GetLineWidthFromList(), 0.5);
    d.frame->GetYohakAry()->RemoveAt(1);  // lists of unequal length: read to the shortest
    d.doc.GetPaper()->SetSize(140, 100);
    EXPECT_EQ(d.frame->GetPaperFromList(), -1);
    EXPECT_EQ(d.frame->GetMargin(), -1.0);
}

TEST(ZamberCheckFrame, LineTypesFromTheList) {
    struct Case {
        const char* list;
        const char* answer;
        const char* alias;
    } cases[] = {{"跳び破線", "点線", "点線"},      {"一点鎖線", "一点鎖線", "1点鎖線"}, {"ピッチ6未定義", "二点鎖線", "2点鎖線"},
                 {"三点二短鎖線", "四点鎖線", "4点鎖線"}, {"波線", "-1", ""}};
    for (const Case& c : cases) {
        FrameDrawing d;
        d.listEntry(841, 594, c.list, "-1", "-1", 0, "-1");
        CString alias = "x", listName;
        EXPECT_EQ(d.frame->GetLineTypeFromList(alias, listName), c.answer) << c.list;
        EXPECT_EQ(alias, c.alias) << c.list;
        EXPECT_EQ(listName, c.list) << c.list;
    }
    FrameDrawing off;
    CString alias = "kept", listName;
    EXPECT_EQ(off.frame->GetLineTypeFromList(alias, listName), "-2");
    EXPECT_EQ(alias, "kept");
    DWORD value = 7;
    EXPECT_EQ(off.frame->GetColorFromList(alias, value), -2);

    // "跳び破線": the frame passes only with the original name 点線 and the SXF name 跳び破線.
    FrameDrawing d;
    d.listEntry(841, 594, "跳び破線", "-1", "-1", 0, "-1");
    CZamberAttLineType skip("点線", "点線", "跳び破線"), dotted("点線", "点線", "点線");
    CZamberElementLines* good = d.frameLine(d.doc.AddAttLineType(&skip), nullptr);
    CZamberElementLines* bad = d.frameLine(d.doc.AddAttLineType(&dotted), nullptr);
    EXPECT_TRUE(d.frame->Check(static_cast<const CZamberElement*>(good)));
    EXPECT_FALSE(d.frame->Check(static_cast<const CZamberElement*>(bad)));
    EXPECT_EQ(zt::messages(d.result().GetResultFrame(0)), (zt::Messages{"外枠の線種が基準に適合していません。"}));
}

TEST(ZamberCheckFrame, PaperOutsideTheListNeedsASolidLine) {
    FrameDrawing d;
    d.listEntry(420, 297, "実線", "0.5", "白", 0xFFFFFF, "20");
    CZamberElementLines* dashed = d.frameLine(d.lineType("破線"), d.width(0.1), d.color("赤", 255, 0, 0));
    EXPECT_FALSE(d.frame->Check(static_cast<const CZamberElement*>(dashed)));
    EXPECT_EQ(zt::messages(d.result().GetResultFrame(0)), (zt::Messages{"外枠の線種が基準に適合していません。"}));
}

TEST(ZamberCheckFrame, ColourAndWidthAllowances) {
    zt::LimitGuard lineWidth(SetLimitLineWidth, 0.25);
    zt::LimitGuard flw(SetLimitFLW, 0.0);
    struct Case {
        const char* name;
        double width;
        BYTE r;
        const char* colorName;
        zt::Messages findings;
    } cases[] = {
        {"width within", 1.125, 255, "白", {}},
        {"width at the allowance", 1.25, 255, "白", {"外枠の線幅が[1.00]mmではありません。"}},
        {"a colour near the list's", 1.0, 251, "灰", {}},
        {"a colour beyond", 1.0, 249, "灰", {"外枠の色が基準に適合していません。"}},
    };
    for (const Case& c : cases) {
        FrameDrawing one;
        one.listEntry(841, 594, "実線", "1.0", "白", 0xFFFFFF, "-1");
        CZamberElementLines* e = one.frameLine(one.lineType("実線"), one.width(c.width), one.color(c.colorName, c.r, 255, 255));
        EXPECT_EQ(one.frame->Check(static_cast<const CZamberElement*>(e)), c.findings.empty()) << c.name;
        EXPECT_EQ(zt::messages(one.result().GetResultFrame(0)), c.findings) << c.name;
    }
}

TEST(ZamberCheckFrame, Margins) {
    FrameDrawing d;
    d.frame->SetCheck(false);
    d.frame->SetYohakuCheck(true);
    d.doc.GetFrame()->SetMargin(19, 25, 19, 25);
    EXPECT_FALSE(d.frame->Check(0u));
    EXPECT_EQ(zt::messages(d.result().GetResultFrame(0)),
              (zt::Messages{"左側の余白が[20.00]mm以上必要です。", "右側の余白が[20.00]mm以上必要です。"}));

    FrameDrawing lines;
    lines.frame->SetCheck(false);
    lines.frame->SetYohakuCheck(true);
    CZamberElementLines* e = lines.line(0, 10, 30, 831, 580);  // left and top too close on 841 by 594
    EXPECT_FALSE(lines.frame->CheckMargin(e));
    EXPECT_EQ(zt::messages(lines.result().GetResultFrame(0)),
              (zt::Messages{"左側の余白が[20.00]mm以上必要です。", "上側の余白が[20.00]mm以上必要です。",
                            "右側の余白が[20.00]mm以上必要です。"}));
    EXPECT_EQ(zt::elementsOf(lines.result().GetResultFrame(0)->GetHead()), (std::vector<const CZamberObject*>{e}));
    EXPECT_TRUE(lines.frame->CheckMargin(lines.line(0, 19.995, 20, 821.005, 574)));  // within FrameMargin 0.01
}

TEST(ZamberCheckFrame, PaperEdges) {
    FrameDrawing d;
    zt::LimitGuard coordinates(SetLimitCoordinates, 0.5);
    struct Case {
        double x1, y1, x2, y2;
        bool edge;
    } cases[] = {{0, 10, 0, 500, true},     {841, 0, 841.4, 594, true}, {10, 0, 800, 0.2, true},
                 {0, 594, 841, 594, true},  {0, 0, 841, 594, true},     {0, -1, 0, 500, false},
                 {1, 10, 1, 500, false},    {0, 10, 0, 595, false}};
    for (const Case& c : cases)
        EXPECT_EQ(d.frame->IsPaper(d.line(0, c.x1, c.y1, c.x2, c.y2)), c.edge) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    d.frame->SetFrameOnCheck(false);
    EXPECT_FALSE(d.frame->IsPaper(d.line(0, 0, 10, 0, 500)));

    // A paper edge passes after the layer test, whatever its colour.
    FrameDrawing edge;
    edge.listEntry(841, 594, "実線", "0.5", "白", 0xFFFFFF, "-1");
    CZamberElementLines* e = edge.frameLine(edge.lineType("破線"), edge.width(0.1), edge.color("赤", 255, 0, 0));
    e->SetRect(0, 10, 0, 500);
    EXPECT_TRUE(edge.frame->Check(static_cast<const CZamberElement*>(e)));
}

TEST(ZamberCheckFrame, RecognisingFrames) {
    FrameDrawing d;
    struct Case {
        const char* name;
        int32_t titleType;
        const char* layer;
        bool line;
        bool strictFrame, looseFrame;
    } cases[] = {
        {"title type 1 without layer", 1, nullptr, true, true, true},
        {"title type 0 on D-TTL", 0, "D-TTL", true, false, false},
        {"title -1 on D-TTL", -1, "D-TTL", true, true, true},
        {"title -1 on D_TTL", -1, "D_TTL", true, true, true},
        {"title -1 on D-TTL-1", -1, "D-TTL-1", true, false, false},
        {"a text on D-TTL: not strict", -1, "D-TTL", false, false, true},
    };
    for (const Case& c : cases) {
        CZamberElement* e;
        if (c.line) {
            CZamberElementLines l;
            l.SetTitleType(c.titleType);
            l.SetAttLayer(c.layer ? d.layer(c.layer) : nullptr);
            e = d.add(l);
        } else {
            CZamberElementStrings t;
            t.SetTitleType(c.titleType);
            t.SetAttLayer(d.layer(c.layer));
            e = d.add(t);
        }
        EXPECT_EQ(d.frame->IsFrame(e, true), c.strictFrame) << c.name;
        EXPECT_EQ(d.frame->IsFrame(e, false), c.looseFrame) << c.name;
    }
    // The document's own frame is judged by its layer, whatever its title type.
    d.doc.GetFrame()->SetAttLayer(d.layer("S-TTL"));
    EXPECT_TRUE(d.frame->IsFrame(d.doc.GetFrame(), false));
    d.frame->SetLayerHyphenSw(false);
    EXPECT_FALSE(d.frame->IsFrame(d.doc.GetFrame(), false));
}
