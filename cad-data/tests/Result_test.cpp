#include "ZamberTestKit.h"

#include <zamber/CZamberDocument.h>
#include <zamber/CZamberElementNormal.h>
#include <zamber/CZamberElementStrings.h>
#include <zamber/CZamberResult.h>
#include <zamber/CZamberResultItemColor.h>
#include <zamber/CZamberResultItemDependLayer.h>
#include <zamber/CZamberResultItemFrame.h>
#include <zamber/CZamberResultItemLayer.h>
#include <zamber/CZamberResultItemLineType.h>
#include <zamber/CZamberResultItemLineWidthCount.h>
#include <zamber/CZamberResultItemLineWidthUse.h>
#include <zamber/CZamberResultItemPaper.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string fixture(const char* name) {
    return rz::test::readFile(std::string(ROROZ_TEST_SOURCE_DIR) + "/fixtures/results/" + name);
}

// Nine elements: 1 on page 2; 2 and 3 on page 1 on layer D-STR (line type 点線, colour 赤);
// 5 and 9 on page 3 on layer D-XXX, 9 with line type 点線; the others on page 0.
struct Drawing {
    CZamberDocument document;
    CZamberAttLayer* standard = nullptr;  // the standard's D-STR: solid, white
    std::vector<CZamberElement*> elements{nullptr};

    Drawing() {
        CZamberAttColor white("白", 255, 255, 255), red("赤", 255, 0, 0);
        CZamberAttLineType solid, dotted("点線", "点線", "dotted");
        CZamberAttLayer str("D-STR"), xxx("D-XXX");
        CZamberAttLayer* strLayer = document.AddAttLayer(&str);
        CZamberAttLayer* xxxLayer = document.AddAttLayer(&xxx);
        CZamberAttColor* redColor = document.AddAttColor(&red);
        CZamberAttLineType* solidType = document.AddAttLineType(&solid);
        CZamberAttLineType* dottedType = document.AddAttLineType(&dotted);
        standardLayer = std::make_unique<CZamberAttLayer>("D-STR", "", &white, &solid);
        standard = standardLayer.get();
        for (int id = 1; id <= 9; ++id) {
            CZamberElementNormal e;
            e.SetPage(id == 1 ? 2 : id == 2 || id == 3 ? 1 : id == 5 || id == 9 ? 3 : 0);
            e.SetAttLayer(id == 2 || id == 3 ? strLayer : id == 5 || id == 9 ? xxxLayer : nullptr);
            e.SetAttLineType(id == 2 || id == 9 ? dottedType : solidType);
            e.SetAttColor(id == 3 ? redColor : nullptr);
            elements.push_back(document.AddElement(&e));
        }
    }

    std::unique_ptr<CZamberAttLayer> standardLayer;
};

std::vector<CZamberObject*> elementsOf(const CZamberResultItem* item) {
    std::vector<CZamberObject*> out;
    for (POSITION pos = item->GetTableElement()->GetHeadPosition(); pos;) out.push_back(item->GetTableElement()->GetNext(pos));
    return out;
}

CZamberResultItem* only(const CZamberTableResult* table) {
    EXPECT_EQ(table->GetCount(), 1);
    return table->IsEmpty() ? nullptr : static_cast<CZamberResultItem*>(table->GetHead());
}

bool load(CZamberResult& result, const std::string& bytes) { return zt::loaded(result, bytes, "drawing.p21.rlt"); }

}  // namespace

TEST(ZamberResult, GoldenFilesFromFindingsBuiltInCode) {
    Drawing d;
    CZamberResult empty;
    EXPECT_EQ(zt::saved(empty), fixture("empty.rlt"));

    CZamberResult layers;
    layers.SetDocument(&d.document);
    CZamberResultItemFrame frame;
    frame.Set(d.elements[1]);
    layers.GetResultFrame(2)->Add(&frame, &d.document);
    CZamberResultItemLayer five, nine;
    five.Set(d.elements[5]);
    nine.Set(d.elements[9]);
    layers.GetResultLayer(3)->Add(&five, &d.document);
    layers.GetResultLayer(3)->Add(&nine, &d.document);  // the same message: merged into the first
    CZamberResultItemLineType type;
    type.Set(d.elements[9], nullptr);
    layers.GetResultLineType(3)->Add(&type, &d.document);
    EXPECT_EQ(zt::saved(layers), fixture("layer_page3.rlt"));

    CZamberResult paper;
    CZamberElementPaper sheet;
    CZamberResultItemPaper size;
    size.Set(&sheet);
    EXPECT_TRUE(elementsOf(&size).empty());
    paper.GetResultPaper()->Add(&size, nullptr);
    EXPECT_EQ(zt::saved(paper), fixture("paper.rlt"));

    CZamberResult depend;
    CZamberResultItemDependLayer group;
    group.SetLineType(d.elements[2], d.standard);
    group.SetColor(d.elements[3], d.standard);
    depend.GetResultDependLayer(1)->Add(&group, &d.document);
    EXPECT_EQ(zt::saved(depend), fixture("depend_layer.rlt"));
}

TEST(ZamberResult, LoadingResolvesElementsOnlyWithADocument) {
    Drawing d;
    CZamberResult with;
    with.SetDocument(&d.document);
    EXPECT_TRUE(load(with, fixture("layer_page3.rlt")));
    CZamberResultItem* layer = only(with.GetResultLayer(3));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetKind(), 0x200FFFFu);  // read back as a plain finding
    EXPECT_EQ(layer->GetMessage(), "基準外のレイヤ[D-XXX]に要素が含まれています。");
    EXPECT_EQ(elementsOf(layer), (std::vector<CZamberObject*>{d.elements[5], d.elements[9]}));
    EXPECT_EQ(elementsOf(only(with.GetResultFrame(2))), (std::vector<CZamberObject*>{d.elements[1]}));
    EXPECT_TRUE(with.GetResultLayer(2)->IsEmpty());
    EXPECT_EQ(zt::saved(with), fixture("layer_page3.rlt"));

    CZamberResult without;
    EXPECT_TRUE(load(without, fixture("layer_page3.rlt")));
    layer = only(without.GetResultLayer(3));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetMessage(), "基準外のレイヤ[D-XXX]に要素が含まれています。");
    EXPECT_TRUE(elementsOf(layer).empty());

    CZamberResult paper;
    EXPECT_TRUE(load(paper, fixture("paper.rlt")));
    EXPECT_EQ(only(paper.GetResultPaper())->GetMessage(), "図面サイズ[594×841]は基準に適合していません。");
}

TEST(ZamberResult, DependLayerGroupsReadBack) {
    Drawing d;
    CZamberResult result;
    result.SetDocument(&d.document);
    EXPECT_TRUE(load(result, fixture("depend_layer.rlt")));
    auto* group = dynamic_cast<CZamberResultItemDependLayer*>(only(result.GetResultDependLayer(1)));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetMessage(), "D-STR");
    EXPECT_EQ(group->GetTable()->GetCount(), 2);
    EXPECT_EQ(elementsOf(group), (std::vector<CZamberObject*>{d.elements[2], d.elements[3]}));
    EXPECT_EQ(zt::saved(result), fixture("depend_layer.rlt"));
}

TEST(ZamberResult, EqualMessagesMergeAndIdsRenumber) {
    Drawing d;
    std::string header = fixture("empty.rlt");
    std::string bytes = header + zt::lines({"000|RESULT_LAYER", "10|3", "21|A", "1|5", "9|", "99|",  //
                                            "10|3", "21|B", "1|1", "9|", "99|",                    //
                                            "10|7", "21|A", "1|9", "9|", "99|",  // later page lines are ignored
                                            "999|RESULT_LAYER",                   //
                                            "000|RESULT_LAYER", "10|3", "21|B", "1|2", "9|", "1|99", "9|", "99|",
                                            "999|RESULT_LAYER"});
    CZamberResult result;
    result.SetDocument(&d.document);
    EXPECT_TRUE(load(result, bytes));
    const CZamberTableResult* table = result.GetResultLayer(3);
    ASSERT_EQ(table->GetCount(), 2);
    auto* a = static_cast<CZamberResultItem*>(table->GetAtId(1));
    auto* b = static_cast<CZamberResultItem*>(table->GetAtId(2));
    EXPECT_EQ(a->GetId(), 1u);
    EXPECT_EQ(b->GetId(), 2u);
    EXPECT_EQ(elementsOf(a), (std::vector<CZamberObject*>{d.elements[5], d.elements[9]}));
    EXPECT_EQ(elementsOf(b), (std::vector<CZamberObject*>{d.elements[1], d.elements[2]}));  // id 99 names none
}

TEST(ZamberResult, LineWidthCountsGroupByStandardWidth) {
    CZamberDocument document;
    CZamberAttLineWidth thin("", 0.13), wide("", 0.26), other("", 0.131);
    CZamberAttLineWidth* widths[3] = {document.AddAttLineWidth(&thin), document.AddAttLineWidth(&wide),
                                      document.AddAttLineWidth(&other)};
    std::vector<CZamberElement*> elements;
    for (int i = 0; i < 4; ++i) {
        CZamberElementNormal e;
        e.SetPage(0);
        e.SetAttLineWidth(widths[i == 3 ? 2 : i == 1 ? 1 : 0]);
        elements.push_back(document.AddElement(&e));
    }
    CZamberTableLineWidth standards;
    CZamberAttLineWidth s13("", 0.13), s18("", 0.18), s25("", 0.25);
    standards.Add(&s13, nullptr);
    standards.Add(&s18, nullptr);
    standards.Add(&s25, nullptr);

    CZamberResult result;
    result.SetDocument(&document);
    for (CZamberElement* e : elements) {
        CZamberResultItemLineWidthCount count;
        ASSERT_TRUE(count.Set(e, &standards));
        EXPECT_EQ(count.GetMessage(), "線幅が４種類以上使用されています。");
        result.GetResultLineWidthCount(0)->Add(&count, &document);
    }
    EXPECT_EQ(widths[1]->GetWidth(), 0.25);  // the document's attribute moved to the standard width
    EXPECT_EQ(widths[1]->GetName(), "0.2500000");
    EXPECT_EQ(widths[2]->GetName(), "0.1300000");
    auto* group = dynamic_cast<CZamberResultItemLineWidthCount*>(only(result.GetResultLineWidthCount(0)));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetTable()->GetCount(), 2);
    auto* use13 = static_cast<CZamberResultItemLineWidthUse*>(group->GetTable()->GetAtId(1));
    auto* use25 = static_cast<CZamberResultItemLineWidthUse*>(group->GetTable()->GetAtId(2));
    EXPECT_EQ(use13->GetMessage(), "線幅[0.1300000]mmが使用されています。");
    EXPECT_EQ(elementsOf(use13), (std::vector<CZamberObject*>{elements[0], elements[2], elements[3]}));
    EXPECT_EQ(elementsOf(use25), (std::vector<CZamberObject*>{elements[1]}));

    // Written one section per group; read back into one group again.
    std::string bytes = zt::saved(result);
    EXPECT_NE(bytes.find(zt::lines({"000|RESULT_LINEWIDTHCOUNT", "10|0", "11|線幅が４種類以上使用されています。",
                                    "21|線幅[0.1300000]mmが使用されています。", "1|1", "9|", "1|3", "9|", "1|4", "9|",
                                    "99|"})),
              std::string::npos);
    CZamberResult read;
    read.SetDocument(&document);
    EXPECT_TRUE(load(read, bytes));
    auto* readGroup = dynamic_cast<CZamberResultItemLineWidthCount*>(only(read.GetResultLineWidthCount(0)));
    ASSERT_NE(readGroup, nullptr);
    EXPECT_EQ(readGroup->GetTable()->GetCount(), 2);
    EXPECT_EQ(elementsOf(readGroup).size(), 4u);
    EXPECT_EQ(zt::saved(read), bytes);

    // Nothing within tolerance, or no standard widths: false and nothing recorded.
    CZamberAttLineWidth far("", 0.7);
    CZamberElementNormal lonely;
    lonely.SetAttLineWidth(&far);
    CZamberResultItemLineWidthCount count;
    EXPECT_FALSE(count.Set(&lonely, &standards));
    CZamberTableLineWidth none;
    EXPECT_FALSE(count.Set(elements[0], &none));
    EXPECT_TRUE(elementsOf(&count).empty());
    EXPECT_EQ(count.GetMessage(), "");
}

TEST(ZamberResult, BadInput) {
    std::string header = fixture("empty.rlt");
    std::string layer = zt::lines({"000|RESULT_LAYER", "10|0", "21|L", "99|", "999|RESULT_LAYER"});
    struct Case {
        const char* name;
        std::string bytes;
        bool result;
        int layers;  // findings read into the layer table of page 0
    } cases[] = {
        {"an empty file", "", true, 0},
        {"a file ending in the header", zt::lines({"000|INFORMATION", "10|Zamber_RESULT"}), true, 0},
        {"a header opening another section", zt::lines({"000|RESULT_PAPER", "10|1", "21|P", "99|", "999|RESULT_PAPER"}) + layer,
         false, 0},
        {"a refused code: the rest is read", header + zt::lines({"000|RESULT_LAYER", "10|0", "22|x", "21|L", "99|",
                                                                 "999|RESULT_LAYER"}),
         false, 1},
        {"page 300 is passed over", header + zt::lines({"000|RESULT_LAYER", "10|300", "21|X", "99|", "999|RESULT_LAYER"}) + layer,
         false, 1},
        {"a negative page is passed over", header + zt::lines({"000|RESULT_LAYER", "10|-1", "21|X", "99|", "999|RESULT_LAYER"}) + layer,
         false, 1},
        {"an unknown section is passed over",
         header + zt::lines({"000|RESULT_OTHER", "10|0", "21|X", "99|", "999|RESULT_OTHER"}) + layer, false, 1},
        {"a section without findings", header + zt::lines({"000|RESULT_LAYER", "999|RESULT_LAYER"}) + layer, true, 1},
        {"a file ending in a section", header + zt::lines({"000|RESULT_LAYER", "10|0", "21|L"}), true, 0},
        {"a file ending after a section name", header + zt::lines({"000|RESULT_LAYER"}), true, 0},
    };
    for (const Case& c : cases) {
        CZamberResult result;
        EXPECT_EQ(load(result, c.bytes), c.result) << c.name;
        EXPECT_EQ(result.GetResultLayer(0)->GetCount(), c.layers) << c.name;
    }
    CZamberResult result;
    EXPECT_EQ(result.GetResultLayer(300), nullptr);
    EXPECT_EQ(result.GetResultUseSheet(4294967295u), nullptr);
    EXPECT_NE(result.GetResultUseSheet(299), nullptr);
    EXPECT_EQ(result.GetResultUseSheet(299)->GetKind(), 0x2100017u);
    EXPECT_EQ(result.Copy(), nullptr);
    CStdioFile notOpen;
    EXPECT_FALSE(result.Load(&notOpen));
}
