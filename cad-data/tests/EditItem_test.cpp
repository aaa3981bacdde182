#include "ZamberTestKit.h"

#include <zamber/CZamberEditItemFont.h>
#include <zamber/CZamberEditItemFrame.h>
#include <zamber/CZamberEditItemLayer.h>
#include <zamber/CZamberEditItemLineChk.h>
#include <zamber/CZamberEditItemLineWidth.h>
#include <zamber/CZamberEditItemPaper.h>
#include <zamber/CZamberEditItemSxfBackColor.h>
#include <zamber/CZamberEditItemSxfColor.h>
#include <zamber/CZamberEditItemSxfOutofPaper.h>
#include <zamber/CZamberEditItemSxfOverLap.h>
#include <zamber/CZamberEditItemSxfShortVector.h>
#include <zamber/CZamberEditItemSxfTextLayout.h>
#include <zamber/CZamberTableEdit.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

bool line(CZamberEditItem& item, const char* code, const char* value) {
    CString items[2] = {code, value};
    return item.Load(items, 2);
}

bool sharedLine(CZamberEditItem& item, const char* code, const char* value) {
    CString items[2] = {code, value};
    return item.CZamberEditItem::Load(items, 2);
}

std::vector<uint32_t> values(const CPtrArray& list) {
    std::vector<uint32_t> out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) out.push_back(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(list[i])));
    return out;
}

template <class T>
T* at(const CZamberTable& table, uint32_t id) {
    return dynamic_cast<T*>(table.GetAtId(id));
}

}  // namespace

TEST(ZamberEditItem, RecordsWritten) {
    CZamberEditItemFont font;
    CZamberEditItemPaper paper;
    paper.Set("A3", "A1");
    paper.SetAfterSize(594, 841);
    paper.GetArrayElementOri()->Add(reinterpret_cast<void*>(uintptr_t{7}));
    paper.GetArrayElementTop()->Add(reinterpret_cast<void*>(uintptr_t{4294967295u}));
    paper.SetId(2);
    CZamberEditItemLayer layer;
    CZamberAttColor red("赤", 255, 0, 0);
    CZamberAttLineWidth wide("", 0.5);
    layer.Set("D-ST", "D-STR", "構造物", &red, nullptr, &wide);
    CZamberEditItemFrame frame;
    frame.SetMarginSw(true);
    frame.SetMargin(20);
    frame.SetYO(true);
    CZamberEditItemSxfBackColor back;
    back.Set(-1, 7);
    back.SetAfterName("白");
    CZamberEditItemSxfTextLayout layout;
    layout.Set(1, 2);
    CZamberEditItemSxfColor color;
    color.Set("赤", "青");
    color.SetAfterColor(4);
    CZamberEditItemSxfShortVector shortVector;
    shortVector.SetElemDelSw(true);
    CZamberEditItemSxfOutofPaper outofPaper;
    outofPaper.SetElemResolveSw(true);
    CZamberEditItemLineWidth lineWidth;
    lineWidth.Set(0.13, 0.25);
    CZamberEditItemLineChk lineChk;
    lineChk.Set("a", "b");
    lineChk.SetType("寸法");
    const std::string layerLines = "21|D-ST,22|D-STR,23|構造物,31|255,32|0,33|0,41|実線,42|実線,51|5.00000000000000e-001";
    auto rows = [](const std::string& csv) {
        std::string out;
        size_t i = 0;
        while (i <= csv.size()) {
            size_t end = csv.find(',', i);
            if (end == std::string::npos) end = csv.size();
            out += zt::lines({csv.substr(i, end - i)});
            i = end + 1;
        }
        return out;
    };
    struct Case {
        const char* name;
        const CZamberEditItem& item;
        std::string bytes;
    } cases[] = {
        {"empty pair", font, rows("10|0,11|67108869,21|,22|,99|")},
        {"paper with element lists", paper, rows("10|2,11|67125504,12|7,14|4294967295,21|A3,22|A1,31|594,32|841,99|")},
        {"layer", layer, rows("10|0,11|67108865," + layerLines + ",99|")},
        {"frame", frame, rows("10|0,11|67125760,21|,22|,23|,31|255,32|255,33|255,41|実線,42|実線,51|1.30000000000000e-001,"
                              "61|0,62|0,63|1,71|20,81|0,82|0,83|0,84|1,99|")},
        {"background colour", back, rows("10|0,11|67108880,21|-1,22|7,23|白,99|")},
        {"text layout", layout, rows("10|0,11|67108881,21|1,22|2,99|")},
        {"SXF colour", color, rows("10|0,11|67108882,21|赤,22|青,23|4,99|")},
        {"short vector", shortVector, rows("10|0,11|67108879,31|1,99|")},
        {"out of paper: its switch is not written", outofPaper, rows("10|0,11|67108877,99|")},
        {"line width", lineWidth, rows("10|0,11|67108868,21|1.30000000000000e-001,22|2.50000000000000e-001,99|")},
        {"line check", lineChk, rows("10|0,11|67108875,21|a,22|b,23|寸法,99|")},
    };
    for (const Case& c : cases) EXPECT_EQ(zt::saved(c.item), c.bytes) << c.name;
}

TEST(ZamberEditItem, LinesRead) {
    CZamberEditItemLayer layer;
    EXPECT_TRUE(line(layer, "31", "300"));  // the low eight bits
    EXPECT_TRUE(line(layer, "51", "0.25"));
    EXPECT_TRUE(line(layer, "41", "点線"));
    EXPECT_FALSE(line(layer, "10", ""));  // the layer item does not take the id line
    EXPECT_FALSE(line(layer, "12", "1"));  // nor the shared part
    EXPECT_EQ(layer.GetAfterColor().GetColorR(), 44);
    EXPECT_EQ(layer.GetAfterLineWidth().GetWidth(), 0.25);
    EXPECT_EQ(layer.GetAfterLineWidth().GetName(), "0.2500000");
    EXPECT_EQ(layer.GetAfterLineType().GetName(), "点線");

    CZamberEditItemFrame frame;
    EXPECT_TRUE(line(frame, "61", "01"));
    EXPECT_TRUE(line(frame, "62", "1"));
    EXPECT_TRUE(line(frame, "23", "comment"));
    EXPECT_FALSE(frame.GetLayerSw());
    EXPECT_TRUE(frame.GetProperSw());

    CZamberEditItemFont font;
    EXPECT_TRUE(line(font, "10", "3"));
    EXPECT_FALSE(line(font, "15", "x"));
    EXPECT_TRUE(sharedLine(font, "12", "5"));
    EXPECT_TRUE(sharedLine(font, "14", "4294967295"));
    EXPECT_FALSE(sharedLine(font, "21", "x"));
    EXPECT_EQ(values(*font.GetArrayElementOri()), (std::vector<uint32_t>{5}));
    EXPECT_EQ(values(*font.GetArrayElementTop()), (std::vector<uint32_t>{4294967295u}));
    EXPECT_TRUE(font.GetArrayElementBas()->IsEmpty());

    CZamberEditItemSxfOverLap overLap;
    EXPECT_TRUE(line(overLap, "77", "anything"));
    CZamberEditItemSxfShortVector shortVector;
    EXPECT_FALSE(line(shortVector, "21", "1"));
    CZamberEditItemPaper paper;
    uint32_t h = 1, w = 1;
    paper.GetAfterSize(h, w);
    EXPECT_EQ(h + w, 0u);
    EXPECT_FALSE(CZamberEditItemSxfOutofPaper().GetElemResolveSw());
}

TEST(ZamberEditItem, EqualityAndFree) {
    struct Case {
        const char* name;
        std::function<bool()> equal;
        bool expected;
    } cases[] = {
        {"fonts by their texts, whatever lists and ids",
         [] {
             CZamberEditItemFont a, b;
             a.Set("x", "y");
             b.Set("x", "y");
             b.SetId(9);
             b.GetArrayElementOri()->Add(nullptr);
             return a == b;
         },
         true},
        {"line checks differing in type",
         [] {
             CZamberEditItemLineChk a, b;
             a.SetType("1");
             return a == b;
         },
         false},
        {"papers differing in after width",
         [] {
             CZamberEditItemPaper a, b;
             a.SetAfterSize(594, 841);
             b.SetAfterSize(594, 840);
             return a == b;
         },
         false},
        {"overlaps always", [] { return CZamberEditItemSxfOverLap() == CZamberEditItemSxfOverLap(); }, true},
        {"short vectors whatever their switches",
         [] {
             CZamberEditItemSxfShortVector a, b;
             a.SetElemDelSw(true);
             return a == b;
         },
         true},
        {"out of paper and short vector never",
         [] { return CZamberEditItemSxfOutofPaper() == CZamberEditItemSxfShortVector(); }, false},
        {"layer items by before and after only",
         [] {
             CZamberEditItemLayer a, b;
             CZamberAttColor red("赤", 255, 0, 0);
             a.Set("L", "M", "one", &red, nullptr, nullptr);
             b.Set("L", "M", "two", nullptr, nullptr, nullptr);
             return a == b;
         },
         true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.equal(), c.expected) << c.name;

    CZamberEditItemFrame frame;
    CZamberAttColor blue("青", 0, 0, 255);
    frame.Set("b", "a", "c", &blue, nullptr, nullptr);
    frame.SetMargin(5);
    frame.SetLT(true);
    frame.GetArrayElementBas()->Add(nullptr);
    frame.Free();
    EXPECT_EQ(frame.GetBefore(), "");
    EXPECT_EQ(frame.GetAfter(), "");
    EXPECT_EQ(frame.GetAfterColor().GetName(), "青");
    EXPECT_EQ(frame.GetMargin(), 5u);
    EXPECT_TRUE(frame.GetLT());
    EXPECT_EQ(frame.GetArrayElementBas()->GetSize(), 1);
    std::unique_ptr<CZamberObject> copy(frame.Copy());
    EXPECT_EQ(static_cast<CZamberEditItemFrame*>(copy.get())->GetArrayElementBas()->GetSize(), 1);
}

TEST(ZamberEditTable, ReadsRecordsByTheirKindLines) {
    std::string section = zt::lines({
        "10|7", "11|67108869", "21|F", "22|G", "12|1", "13|2", "14|3", "99|",    // font
        "10|3", "11|67108869", "21|F", "22|G", "12|9", "99|",                     // equal font: dropped whole
        "10|5", "11|67108865", "21|L", "22|M", "99|",                             // a layer inside any section
        "10|6", "21|L2", "99|",                                                   // no kind line: a layer again
        "11|67125760", "61|1", "21|F1", "99|", "11|67125760", "21|F2", "99|",    // frames: switches carry over
        "11|67108877", "99|", "11|67108879", "99|", "11|67108878", "99|", "11|67108878", "99|",
        "999|TABLE_FONT", "11|67108869", "21|after", "99|"});
    zt::withFile(section, [](CStdioFile* file) {
        CZamberTableEdit table;
        EXPECT_TRUE(table.Load(file));
        EXPECT_EQ(table.GetCount(), 8);
        auto* font = at<CZamberEditItemFont>(table, 1);
        auto* carried = at<CZamberEditItemLayer>(table, 3);
        if (!font || !carried) {
            ADD_FAILURE() << "items of the wrong kind";
            return 0;
        }
        EXPECT_EQ(font->GetId(), 1u);
        EXPECT_EQ(values(*font->GetArrayElementOri()), (std::vector<uint32_t>{1}));
        EXPECT_EQ(values(*font->GetArrayElementBas()), (std::vector<uint32_t>{2}));
        EXPECT_EQ(values(*font->GetArrayElementTop()), (std::vector<uint32_t>{3}));
        EXPECT_EQ(at<CZamberEditItemLayer>(table, 2)->GetAfter(), "M");
        EXPECT_EQ(carried->GetBefore(), "L2");
        EXPECT_EQ(carried->GetAfter(), "");  // cleared by the scratch item's Free
        EXPECT_TRUE(at<CZamberEditItemFrame>(table, 5)->GetLayerSw());
        EXPECT_NE(at<CZamberEditItemSxfOutofPaper>(table, 6), nullptr);
        EXPECT_NE(at<CZamberEditItemSxfShortVector>(table, 7), nullptr);
        EXPECT_NE(at<CZamberEditItemSxfOverLap>(table, 8), nullptr);
        return 0;
    });

    struct Case {
        const char* name;
        std::string bytes;
        bool result;
        int items;
    } cases[] = {
        {"no records", zt::lines({"999|TABLE_FONT"}), true, 0},
        {"a line the item does not take", zt::lines({"11|67108869", "15|x", "21|A", "99|"}), false, 1},
        {"a kind of no edit item: its record is passed over",
         zt::lines({"11|67108869", "21|A", "99|", "11|12345", "21|B", "99|", "11|67108869", "21|C", "99|"}), false, 2},
        {"lines before any kind line", zt::lines({"21|A", "99|", "11|67108869", "21|B", "99|"}), false, 1},
        {"ends without its closing line", zt::lines({"11|67108869", "21|A", "99|", "11|67108869", "21|B"}), true, 1},
    };
    for (const Case& c : cases) {
        CZamberTableEdit table;
        EXPECT_EQ(zt::loaded(table, c.bytes), c.result) << c.name;
        EXPECT_EQ(table.GetCount(), c.items) << c.name;
    }
}
