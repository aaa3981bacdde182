#include "LimitGuard.h"
#include "ZamberTestKit.h"

#include <zamber/CZamberDocument.h>
#include <zamber/CZamberElementGroup.h>
#include <zamber/CZamberElementHatch.h>
#include <zamber/CZamberElementLines.h>
#include <zamber/CZamberElementMark.h>
#include <zamber/CZamberElementNormal.h>
#include <zamber/CZamberElementRaster.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberElementStrings.h>

#include <string>
#include <vector>

namespace {

std::string baseLines(const char* id, const char* kind) {
    return zt::lines({std::string("10|") + id, std::string("11|") + kind, "12|-1", "13|0", "14|unknown", "15|unknown",
                      "16|unknown", "17|unknown", "18|-1", "19|-1", "20|-1", "8|0", "28|0", "27|0", "29|0", "30|0"});
}

}  // namespace

TEST(ZamberElement, DefaultRecords) {
    struct Case {
        const char* name;
        std::unique_ptr<CZamberElement> element;
        std::string ownLines;
    };
    std::vector<Case> cases;
    cases.push_back({"normal", std::make_unique<CZamberElementNormal>(), ""});
    cases.push_back({"text", std::make_unique<CZamberElementStrings>(),
                     zt::lines({"21|unknown", "22|unknown", "23|", "24|0", "25|-1", "26|0"})});
    cases.push_back({"lines", std::make_unique<CZamberElementLines>(),
                     zt::lines({"31|0.00000000000000e+000", "32|0.00000000000000e+000", "33|0.00000000000000e+000",
                                "34|0.00000000000000e+000", "35|2"})});
    cases.push_back({"hatch", std::make_unique<CZamberElementHatch>(),
                     zt::lines({"41|1", "42|0", "43|0", "51|sub att outframe", "59|sub att", "61|sub att inframes",
                                "69|sub att", "71|sub att lines", "79|sub att"})});
    cases.push_back({"refer", std::make_unique<CZamberElementRefer>(), zt::lines({"31|1", "32|1", "33|1"})});
    cases.push_back({"mark", std::make_unique<CZamberElementMark>(), ""});
    cases.push_back({"group", std::make_unique<CZamberElementGroup>(), zt::lines({"32|1"})});
    cases.push_back({"paper", std::make_unique<CZamberElementPaper>(), zt::lines({"32|1", "33|841", "34|594"})});
    cases.push_back({"frame", std::make_unique<CZamberElementFrame>(),
                     zt::lines({"32|1", "33|20", "34|20", "35|20", "36|20"})});
    for (const Case& c : cases) {
        std::string kind = std::to_string(c.element->GetKind());
        EXPECT_EQ(zt::saved(*c.element), baseLines("0", kind.c_str()) + c.ownLines + zt::lines({"99|"})) << c.name;
    }
}

TEST(ZamberElement, TextLineFeedsAreWrittenAsBackslashR) {
    CZamberElementStrings text;
    text.SetString("一行目\n二行目");
    std::string bytes = zt::saved(text);
    EXPECT_NE(bytes.find(zt::lines({"23|一行目\\r二行目"})), std::string::npos);

    CZamberTableElement table;
    EXPECT_TRUE(zt::loaded(table, bytes + zt::lines({"999|TABLE_ELEMENT"})));
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(static_cast<CZamberElementStrings*>(table.GetAtId(1))->GetString(), "一行目\\r二行目");
}

TEST(ZamberElement, NumbersAndHandlesReadBack) {
    CZamberTableElement table;
    std::string record = zt::lines({"11|135424", "12|4294967295", "13|4294967295", "8|2147483648", "28|x", "18|99999999999",
                                    "19| -7", "20|+3", "99|"});
    EXPECT_TRUE(zt::loaded(table, record));
    auto* e = static_cast<CZamberElement*>(table.GetAtId(1));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetPage(), -1);
    EXPECT_EQ(e->GetOriPtr(), 4294967295u);
    EXPECT_EQ(e->GetBasPtr(), 2147483648u);
    EXPECT_EQ(e->GetTopPtr(), 0u);
    EXPECT_EQ(e->GetOutofPaperElem(), 1215752191);  // cut to its low 32 bits
    EXPECT_EQ(e->GetOverLapElem(), -7);
    EXPECT_EQ(e->GetShortVectorElem(), 3);
    e->SetId(0);
    std::string again = zt::saved(*e);
    EXPECT_NE(again.find("13\t4294967295\r\n"), std::string::npos);
    EXPECT_NE(again.find("8\t2147483648\r\n"), std::string::npos);
    EXPECT_NE(again.find("12\t-1\r\n"), std::string::npos);
}

TEST(ZamberElement, EqualityOfTheBase) {
    CZamberElementNormal a, b;
    a.SetOriPtr(1);
    b.SetOriPtr(2);
    b.SetBasPtr(3);
    EXPECT_TRUE(a == b);  // handles take no part
    b.SetId(5);
    EXPECT_FALSE(a == b);  // the left one checks ids
    EXPECT_TRUE(a != b);
    a.SetIdCheck(false);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(b == a);
    b.SetId(0);
    b.SetPage(3);
    EXPECT_FALSE(a == b);

    CZamberElementMark mark;
    EXPECT_FALSE(mark == CZamberElementNormal());
    CZamberElementLines l1, l2;
    l1.SetRect(0, 0, 10, 10);
    l2.SetRect(0.000009, 0, 10, 10);
    EXPECT_TRUE(l1 == l2);
    l2.SetRect(0.00002, 0, 10, 10);
    EXPECT_FALSE(l1 == l2);
    CZamberElementStrings s1, s2;
    CZamberAttFont f1("ＭＳ 明朝"), f2("ＭＳ 明朝");
    s1.SetAttFont(&f1);
    EXPECT_FALSE(s1 == s2);  // a font against none
    s2.SetAttFont(&f2);
    EXPECT_TRUE(s1 == s2);  // fonts compare by their own rule
    s2.SetID("11");
    EXPECT_FALSE(s1 == s2);
}

TEST(ZamberElement, PaperSizesCompareByTheirSides) {
    struct Case {
        const char* name;
        uint32_t width, height, otherWidth, otherHeight;
        bool equal;
    } cases[] = {
        {"portrait against landscape", 594, 841, 841, 594, true},
        {"a short side of 100 matches exactly", 841, 100, 841, 101, false},
        {"a short side of 150 still exactly", 841, 150, 841, 151, false},
        {"a side of 200 within PS1", 200, 100, 202, 100, true},
        {"a side of 200 beyond PS1", 200, 100, 203, 100, false},
        {"a side of 600 within PS1", 600, 100, 598, 100, true},
        {"a side of 800 within PS2", 800, 100, 803, 100, true},
        {"a side of 800 beyond PS2", 800, 100, 804, 100, false},
        {"the other paper is not turned", 841, 594, 594, 841, false},
    };
    for (const Case& c : cases) {
        CZamberElementPaper paper, other;
        paper.SetSize(c.width, c.height);
        other.SetSize(c.otherWidth, c.otherHeight);
        EXPECT_EQ(paper == other, c.equal) << c.name;
        EXPECT_EQ(paper != other, !c.equal) << c.name;
    }
    // Unless it compares size only, the base and the draw switch must agree first.
    CZamberElementPaper paper, other;
    other.SetPage(2);
    EXPECT_TRUE(paper == other);
    paper.SetSizeChekOnly(false);
    EXPECT_FALSE(paper == other);
    other.SetPage(-1);
    other.SetDrawSw(false);
    EXPECT_FALSE(paper == other);
}

TEST(ZamberElement, SetDocumentBindsAttributesToTheDocument) {
    CZamberDocument document;
    CZamberAttColor red("赤", 255, 0, 0);
    CZamberAttLayer layer("D-BGD");
    CZamberAttFont font("ＭＳ 明朝");
    CZamberElementStrings text;
    text.SetAttColor(&red);
    text.SetAttLayer(&layer);
    text.SetAttFont(&font);
    auto* stored = static_cast<CZamberElementStrings*>(document.AddElement(&text));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetId(), 1u);
    EXPECT_EQ(stored->GetAttColor(), document.GetTable(ZAMBER_TABLE_COLOR)->GetAtId(1));
    EXPECT_EQ(stored->GetAttLayer(), document.GetTable(ZAMBER_TABLE_LAYER)->GetAtId(1));
    EXPECT_EQ(stored->GetAttFont(), document.GetTable(ZAMBER_TABLE_FONT)->GetAtId(1));
    EXPECT_EQ(stored->GetAttLineType(), nullptr);
    EXPECT_EQ(text.GetAttColor(), &red);  // the caller's element is untouched
    // Equal elements are all kept.
    EXPECT_EQ(document.AddElement(&text)->GetId(), 2u);
    // Without a document only the link is cleared.
    stored->SetDocument(nullptr);
    EXPECT_EQ(stored->GetDocument(), nullptr);
    EXPECT_EQ(stored->GetAttColor(), document.GetTable(ZAMBER_TABLE_COLOR)->GetAtId(1));
    EXPECT_EQ(document.GetTable(ZAMBER_TABLE_ELEMENT)->Add(&red, &document), nullptr);
}

TEST(ZamberElement, HatchSubTables) {
    CZamberElementHatch hatch;
    EXPECT_NE(hatch.GetTable(ZAMBER_HATCH_OUTFRAME), nullptr);
    EXPECT_NE(hatch.GetTable(ZAMBER_HATCH_LINES), nullptr);
    EXPECT_EQ(hatch.GetTable(3), nullptr);
    EXPECT_EQ(hatch.GetTable(-1), nullptr);
    CZamberElementNormal sub;
    hatch.GetTable(ZAMBER_HATCH_LINES)->Add(&sub, nullptr);
    CZamberElementHatch copy(hatch);
    EXPECT_EQ(copy.GetTable(ZAMBER_HATCH_LINES)->GetCount(), 1);
    EXPECT_NE(copy.GetTable(ZAMBER_HATCH_LINES)->GetAtId(1), hatch.GetTable(ZAMBER_HATCH_LINES)->GetAtId(1));
    copy.Free();
    EXPECT_TRUE(copy.GetTable(ZAMBER_HATCH_LINES)->IsEmpty());
    EXPECT_EQ(hatch.GetTable(ZAMBER_HATCH_LINES)->GetCount(), 1);
    // A sub-element without colour is written as "unknown".
    EXPECT_NE(zt::saved(hatch).find(zt::lines({"71|sub att lines", "1|1", "2|unknown", "3|unknown", "4|unknown",
                                               "9|end", "79|sub att"})),
              std::string::npos);
}

TEST(ZamberElementTable, ReadsAndWritesItsSection) {
    CZamberDocument document;
    CZamberAttColor red("赤", 255, 0, 0);
    CZamberAttLayer layer("D-BGD");
    document.AddAttColor(&red);
    document.AddAttLayer(&layer);
    CZamberElementLines line;
    line.SetRect(1, 2, 3, 4);
    line.SetAttLayer(document.AddAttLayer(&layer));
    CZamberElementMark mark;
    mark.SetAttColor(document.AddAttColor(&red));
    CZamberElementGroup group;
    group.SetSXF_IsUsedLayer(false);
    document.AddElement(&line);
    document.AddElement(&mark);
    document.AddElement(&group);
    std::string section = zt::saved(*document.GetTable(ZAMBER_TABLE_ELEMENT));

    // Read into another document with the same attributes: the same ids, the same lines.
    CZamberDocument other;
    other.AddAttColor(&red);
    other.AddAttLayer(&layer);
    std::string body = section.substr(section.find("\r\n") + 2);  // the caller has read the "000" line
    EXPECT_TRUE(zt::loaded(*other.GetTable(ZAMBER_TABLE_ELEMENT), body));
    const CZamberTable& read = *other.GetTable(ZAMBER_TABLE_ELEMENT);
    ASSERT_EQ(read.GetCount(), 3);
    EXPECT_EQ(read.GetAtId(1)->GetKind(), static_cast<uint32_t>(ZAMBER_ELEMENT_LINES));
    EXPECT_EQ(static_cast<CZamberElement*>(read.GetAtId(2))->GetAttColor(), other.GetTable(ZAMBER_TABLE_COLOR)->GetAtId(1));
    EXPECT_EQ(zt::saved(read), section);
}

TEST(ZamberElementTable, OddRecords) {
    CZamberTableElement table;
    std::string bytes = zt::lines({"000|stray", "12|5",                              // before any record: skipped
                                   "11|135424", "12|1", "99|",                       // page 1
                                   "11|999999", "12|7", "31|x", "99|",               // an unknown kind: dropped
                                   "11|137216", "32|0", "31|refused", "14|1", "99|",  // group; no layer without a document
                                   "11|135424", "13|9", "99|"});                     // page 1 again: carried over
    EXPECT_TRUE(zt::loaded(table, bytes));  // the section ends without "999"
    ASSERT_EQ(table.GetCount(), 3);
    auto* first = static_cast<CZamberElement*>(table.GetAtId(1));
    auto* group = static_cast<CZamberElementGroup*>(table.GetAtId(2));
    auto* last = static_cast<CZamberElement*>(table.GetAtId(3));
    EXPECT_EQ(first->GetPage(), 1);
    EXPECT_FALSE(group->IsSXF_IsUsedLayer());
    EXPECT_EQ(group->GetAttLayer(), nullptr);
    EXPECT_EQ(group->GetPage(), -1);
    EXPECT_EQ(last->GetPage(), 1);
    EXPECT_EQ(last->GetOriPtr(), 9u);
}

TEST(ZamberElementTable, EachHatchRecordStartsWithEmptySubTables) {
    CZamberDocument document;
    CZamberAttColor red("赤", 255, 0, 0);
    CZamberAttLayer layer("D-HTC");
    document.AddAttColor(&red);
    document.AddAttLayer(&layer);
    std::string bytes = zt::lines({"11|136192", "12|4", "14|1", "51|sub att outframe", "1|1", "2|1", "3|unknown",
                                   "4|unknown", "9|end", "59|sub att", "2|1", "9|end",  // no sub-table open: dropped
                                   "71|sub att lines", "2|unknown", "9|end", "79|sub att", "99|",
                                   "11|136192", "41|0", "99|", "999|TABLE_ELEMENT"});
    EXPECT_TRUE(zt::loaded(*document.GetTable(ZAMBER_TABLE_ELEMENT), bytes));
    const CZamberTable& table = *document.GetTable(ZAMBER_TABLE_ELEMENT);
    ASSERT_EQ(table.GetCount(), 2);
    auto* first = static_cast<CZamberElementHatch*>(table.GetAtId(1));
    auto* second = static_cast<CZamberElementHatch*>(table.GetAtId(2));
    ASSERT_EQ(first->GetTable(ZAMBER_HATCH_OUTFRAME)->GetCount(), 1);
    EXPECT_EQ(first->GetTable(ZAMBER_HATCH_INFRAMES)->GetCount(), 0);
    ASSERT_EQ(first->GetTable(ZAMBER_HATCH_LINES)->GetCount(), 1);
    auto* sub = static_cast<CZamberElement*>(first->GetTable(ZAMBER_HATCH_OUTFRAME)->GetAtId(1));
    EXPECT_EQ(sub->GetKind(), static_cast<uint32_t>(ZAMBER_ELEMENT_NORMAL));
    EXPECT_EQ(sub->GetPage(), 4);  // taken from the hatch
    EXPECT_EQ(sub->GetAttLayer(), document.GetTable(ZAMBER_TABLE_LAYER)->GetAtId(1));
    EXPECT_EQ(sub->GetAttColor(), document.GetTable(ZAMBER_TABLE_COLOR)->GetAtId(1));
    EXPECT_EQ(static_cast<CZamberElement*>(first->GetTable(ZAMBER_HATCH_LINES)->GetAtId(1))->GetAttColor(), nullptr);
    EXPECT_TRUE(first->IsCheckColor());
    EXPECT_FALSE(second->IsCheckColor());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(second->GetTable(k)->IsEmpty()) << k;
}
