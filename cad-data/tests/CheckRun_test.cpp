#include "CheckKit.h"

#include <zamber/CZamberResultItemFrame.h>

#include <win32/debug.h>

#include <string>
#include <vector>

namespace {

// Only the layer names are checked: every element on a layer no template permits is a finding.
void countLayerFindings(zt::Drawing& d) {
    d.quiet();
    d.check.GetCheckLayer()->SetCheckName(true);
}

}  // namespace

TEST(ZamberCheckRun, VisitsThePagesAsked) {
    zt::Drawing d;
    countLayerFindings(d);
    CZamberAttLayer* l = d.layer("X-ABC");
    d.element(0, l);
    d.element(2, l);
    d.element(5, l);
    d.check.GetCheckSXFVer()->SetCheck(true);
    d.doc.GetSxfVer().SetSize(6);
    d.doc.GetSxfVer()[1] = 999;  // page 1 has no element: never looked at
    EXPECT_FALSE(d.check.Check());
    const char* layerMessage = "基準外のレイヤ[X-ABC]に要素が含まれています。";
    for (uint32_t page : {0u, 2u, 5u}) EXPECT_EQ(zt::messages(d.result().GetResultLayer(page)), (zt::Messages{layerMessage})) << page;
    EXPECT_TRUE(d.result().GetResultSXFVer(1)->IsEmpty());

    zt::Drawing one;
    countLayerFindings(one);
    CZamberAttLayer* l1 = one.layer("X-ABC");
    one.element(0, l1);
    one.element(5, l1);
    one.check.SetAllPage(false);
    one.check.SetPage(5);
    EXPECT_FALSE(one.check.Check());
    EXPECT_TRUE(one.result().GetResultLayer(0)->IsEmpty());
    EXPECT_EQ(one.result().GetResultLayer(5)->GetCount(), 1);
}

TEST(ZamberCheckRun, MissingFrames) {
    const zt::Messages missingWithMargins = {"外枠の設定が基準に適合していません。", "左側の余白が[20.00]mm以上必要です。",
                                             "上側の余白が[20.00]mm以上必要です。", "右側の余白が[20.00]mm以上必要です。",
                                             "下側の余白が[20.00]mm以上必要です。"};
    {
        zt::Drawing d;
        d.quiet();
        d.check.GetCheckFrame()->SetCheck(true);
        d.check.GetCheckFrame()->SetYohakuCheck(true);
        d.doc.GetFrame()->SetDrawSw(false);
        d.element(0);
        d.element(1);
        d.check.Check();
        EXPECT_EQ(zt::messages(d.result().GetResultFrame(0)), missingWithMargins);
        EXPECT_EQ(zt::messages(d.result().GetResultFrame(1)), missingWithMargins);
        EXPECT_TRUE(d.result().GetResultFrame(2)->IsEmpty());  // no elements, no page
    }
    {
        zt::Drawing d;  // margin check off: the missing frame alone
        d.quiet();
        d.check.GetCheckFrame()->SetCheck(true);
        d.doc.GetFrame()->SetDrawSw(false);
        d.element(0);
        d.check.Check();
        EXPECT_EQ(zt::messages(d.result().GetResultFrame(0)), (zt::Messages{"外枠の設定が基準に適合していません。"}));
    }
    {
        zt::Drawing d;  // the document's frame counts as seen, even when its own check fails
        d.quiet();
        d.check.GetCheckFrame()->SetCheck(true);
        d.element(0);
        EXPECT_FALSE(d.check.Check());
        EXPECT_EQ(zt::messages(d.result().GetResultFrame(0)), (zt::Messages{"外枠のレイヤが基準に適合していません。"}));
    }
    {
        zt::Drawing d;  // a line recognised as frame by its title type
        d.quiet();
        d.check.GetCheckFrame()->SetCheck(true);
        d.doc.GetFrame()->SetDrawSw(false);
        d.check.GetCheckFrame()->SetLineWidth(0.5, 0.5);
        CZamberElementLines frame;
        frame.SetPage(0);
        frame.SetTitleType(1);
        frame.SetRect(20, 20, 821, 20);
        frame.SetAttLineWidth(d.width(0.5));
        frame.SetAttLineType(d.lineType("実線"));
        d.add(frame);
        EXPECT_TRUE(d.check.Check());
        EXPECT_TRUE(d.result().GetResultFrame(0)->IsEmpty());
    }
}

TEST(ZamberCheckRun, ExcludedElementsMeetOnlyTheLayerItems) {
    zt::Drawing d;
    countLayerFindings(d);
    d.check.GetCheckLineType()->SetCheck(true);  // an empty permitted table: every judged element a finding
    d.check.GetCheckOrderLayer()->SetCheck(true);
    d.check.GetCheckSxfLayerName()->SetCheck(true);
    d.check.SetZumenObjFlg(true);  // field 2 is not compared with drawing objects
    CZamberAttLayer* order = d.layer("C-ORD");
    CZamberElementNormal excluded;
    excluded.SetPage(0);
    excluded.SetJyogaiType(1);
    excluded.SetAttLayer(order);
    d.add(excluded);
    EXPECT_FALSE(d.check.Check());
    EXPECT_EQ(d.result().GetResultOrderLayer(0)->GetCount(), 1);
    EXPECT_EQ(d.result().GetResultLayer(0)->GetCount(), 1);
    EXPECT_TRUE(d.result().GetResultLineType(0)->IsEmpty());
    EXPECT_TRUE(d.result().GetResultSxfLayerName(0)->IsEmpty());  // C-ORD is a well-formed SXF name
}

TEST(ZamberCheckRun, WholeDrawingChecksRunOncePerRun) {
    zt::Drawing d;
    d.quiet();
    d.check.GetCheckPaper()->SetCheck(true);
    d.check.GetCheckMuki()->SetCheck(true);
    d.check.GetCheckMuki()->SetMukiYoko(false);
    d.check.GetCheckMuki()->SetMukiTate(true);
    // No elements: only the paper and orientation items run.
    EXPECT_FALSE(d.check.Check());
    EXPECT_EQ(zt::messages(d.result().GetResultPaper()), (zt::Messages{"図面サイズ[594×841]は基準に適合していません。"}));
    EXPECT_EQ(zt::messages(d.result().GetResultMuki()), (zt::Messages{"図面の方向[横]は基準に適合していません。"}));

    zt::Drawing pages;
    pages.quiet();
    pages.check.GetCheckPaper()->SetCheck(true);
    CZamberElementPaper sheet;
    pages.check.GetCheckPaper()->GetTable()->Add(&sheet, nullptr);
    for (int page = 0; page < 5; ++page) pages.element(page);
    EXPECT_TRUE(pages.check.Check());
    EXPECT_TRUE(pages.result().GetResultPaper()->IsEmpty());
}

TEST(ZamberCheckRun, ElementsOnNoPageAreNotChecked) {
    zt::Drawing d;
    d.quiet();
    d.element(-1);
    d.element(300);
    d.element(0);
    std::vector<std::string> lines;
    rz::setDebugSink([&](const std::string& line) { lines.push_back(line); });
    bool answer = d.check.Check();
    rz::setDebugSink(nullptr);
    EXPECT_FALSE(answer);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("2 elements"), std::string::npos);
}

TEST(ZamberCheckRun, SystemTypeFromCheckData) {
    struct Case {
        const char* name;
        const char* ini;  // null: no file
        const char* font;
    } cases[] = {
        {"no file", nullptr, "フォント名[ＭＳ 明朝](表示上のフォント:明朝)は基準に適合していません。"},
        {"no key", "[Root]\r\nVersion=1\r\n", "フォント名[ＭＳ 明朝](表示上のフォント:明朝)は基準に適合していません。"},
        {"another system", "[Root]\r\nSys=Check\r\n", "フォント名[ＭＳ 明朝]は基準に適合していません。"},
        {"nine bytes of twelve", "[Root]\r\nSys=ViewViewView\r\n", "フォント名[ＭＳ 明朝]は基準に適合していません。"},
    };
    for (const Case& c : cases) {
        zt::Drawing d;
        d.quiet();
        std::string folder = rz::test::makeTempDir("checker");
        if (c.ini) rz::test::writeFile(folder + "/CheckData.ini", c.ini);
        d.check.SetCheckDataFolder(folder.c_str());
        d.check.GetCheckString()->SetCheckFont(true);
        d.text(0, "文字", d.font("ＭＳ 明朝", "明朝"));
        d.check.Check();
        EXPECT_EQ(zt::messages(d.result().GetResultFont(0)), (zt::Messages{c.font})) << c.name;
    }
    zt::Drawing d;
    std::string folder = rz::test::makeTempDir("checker");
    rz::test::writeFile(folder + "/CheckData.ini", "[Root]\r\nSys=ViewViewView\r\n");
    d.check.SetCheckDataFolder(folder.c_str());
    d.check.Check();
    EXPECT_EQ(d.check.GetCheckString()->GetSysType(), "ViewViewV");
}

TEST(ZamberCheckRun, ASecondRunRepeatsNoFinding) {
    zt::Drawing d;
    countLayerFindings(d);
    d.check.GetCheckFrame()->SetCheck(true);
    d.check.GetCheckFrame()->SetYohakuCheck(true);
    d.doc.GetFrame()->SetDrawSw(false);
    CZamberAttLayer* bad = d.layer("X-ABC");
    CZamberElement* first = d.element(0, bad);
    CZamberElement* second = d.element(0, bad);
    d.check.Check();
    d.check.Check();
    const CZamberTableResult* layers = d.result().GetResultLayer(0);
    ASSERT_EQ(layers->GetCount(), 1);
    // The equal finding of the second run joined the first: its elements are listed again.
    EXPECT_EQ(zt::elementsOf(layers->GetHead()),
              (std::vector<const CZamberObject*>{first, second, first, second}));
    EXPECT_EQ(d.result().GetResultFrame(0)->GetCount(), 5);
}
