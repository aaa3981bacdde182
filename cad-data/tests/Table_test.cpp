#include "ZamberTestKit.h"

#include <zamber/CZamberDocument.h>

#include <win32/path.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> names(const CZamberTable& table) {
    std::vector<std::string> out;
    for (POSITION pos = table.GetHeadPosition(); pos;)
        out.push_back(static_cast<CZamberAtt*>(table.GetNext(pos))->GetName().str());
    return out;
}

std::vector<uint32_t> ids(const CZamberTable& table) {
    std::vector<uint32_t> out;
    for (POSITION pos = table.GetHeadPosition(); pos;) out.push_back(table.GetNext(pos)->GetId());
    return out;
}

using Names = std::vector<std::string>;
using Ids = std::vector<uint32_t>;

}  // namespace

TEST(ZamberTable, AddKeepsOneEntryPerEqualObject) {
    CZamberDocument document;
    CZamberAttColor red("赤", 255, 0, 0);
    CZamberAttColor* first = document.AddAttColor(&red);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, &red);  // the table keeps a copy; the caller keeps its own object
    EXPECT_EQ(document.AddAttColor(&red), first);
    EXPECT_EQ(first->GetId(), 1u);
    EXPECT_EQ(first->GetDocument(), &document);
    CZamberAttColor blue("青", 0, 0, 255);
    EXPECT_EQ(document.AddAttColor(&blue)->GetId(), 2u);

    CZamberTable* colors = document.GetTable(ZAMBER_TABLE_COLOR);
    EXPECT_EQ(colors->GetCount(), 2);
    EXPECT_EQ(colors->GetAtId(1), first);
    EXPECT_EQ(colors->GetAtId(0), nullptr);
    EXPECT_EQ(colors->GetAtId(3), nullptr);
    EXPECT_EQ(colors->Search(&red), first);

    // Another kind, or nothing, is refused.
    CZamberAttFont font;
    EXPECT_EQ(colors->Add(&font, &document), nullptr);
    EXPECT_EQ(colors->Add(nullptr, &document), nullptr);
    EXPECT_EQ(colors->Search(&font), nullptr);
    EXPECT_EQ(colors->GetCount(), 2);
    EXPECT_EQ(document.GetTable(0x100007), nullptr);
}

TEST(ZamberTable, AssignmentCopiesEntriesWithTheirIds) {
    CZamberDocument document;
    CZamberAttFont a("A"), b("B");
    document.AddAttFont(&a);
    document.AddAttFont(&b);
    CZamberTableFont copy;
    copy = *static_cast<CZamberTableFont*>(document.GetTable(ZAMBER_TABLE_FONT));
    EXPECT_EQ(names(copy), (Names{"A", "B"}));
    EXPECT_EQ(ids(copy), (Ids{1, 2}));
    EXPECT_EQ(copy.GetAtId(2)->GetDocument(), nullptr);
    EXPECT_NE(copy.GetAtId(2), document.GetTable(ZAMBER_TABLE_FONT)->GetAtId(2));
    std::unique_ptr<CZamberObject> again(copy.Copy());
    EXPECT_EQ(names(*static_cast<CZamberTable*>(again.get())), (Names{"A", "B"}));
    EXPECT_TRUE(copy == *static_cast<CZamberTable*>(again.get()));  // two tables always compare equal
    copy.Free();
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(ZamberTable, SectionsNumberDistinctRecordsAndInheritOmittedFields) {
    CZamberDocument document;
    std::string colors = zt::lines({"10|7", "11|赤", "12|255", "13|0", "14|0", "99|",  // the file's ids are not kept
                                    "10|8", "11|赤", "99|",                          // equal to the first: dropped
                                    "10|9", "11|青", "14|255", "99|",                // red and green inherited
                                    "999|TABLE_COLOR"});
    EXPECT_TRUE(zt::loaded(*document.GetTable(ZAMBER_TABLE_COLOR), colors));
    const CZamberTable& table = *document.GetTable(ZAMBER_TABLE_COLOR);
    EXPECT_EQ(names(table), (Names{"赤", "青"}));
    EXPECT_EQ(ids(table), (Ids{1, 2}));
    auto* blue = static_cast<CZamberAttColor*>(table.GetAtId(2));
    EXPECT_EQ(blue->GetColorR(), 255);
    EXPECT_EQ(blue->GetColorB(), 255);

    // A layer naming colour 3 finds none there and keeps the colour of the record before.
    std::string layers = zt::lines({"11|A", "13|2", "99|", "11|B", "13|3", "99|", "11|C", "13|unknown", "99|",
                                    "999|TABLE_LAYER", "11|after the section", "99|"});
    EXPECT_TRUE(zt::loaded(*document.GetTable(ZAMBER_TABLE_LAYER), layers));
    const CZamberTable& layerTable = *document.GetTable(ZAMBER_TABLE_LAYER);
    EXPECT_EQ(names(layerTable), (Names{"A", "B", "C"}));
    for (uint32_t id = 1; id <= 3; ++id) {
        auto* layer = static_cast<CZamberAttLayer*>(layerTable.GetAtId(id));
        ASSERT_NE(layer->GetAttColor(), nullptr) << id;
        EXPECT_EQ(layer->GetAttColor()->GetName(), "青") << id;
        EXPECT_EQ(layer->GetAttColor()->GetId(), 2u) << id;
    }
}

TEST(ZamberTable, LayerRecordsResetTheirRangeAndReadFlags) {
    CZamberDocument document;
    CZamberAttColor any("任意", 0, 0, 0);
    document.AddAttColor(&any);
    std::string layers = zt::lines({"11|D-BMKn", "12|基準", "13|1", "22|1", "23|3", "24|1", "25|2", "99|",
                                    "11|D-STRn", "24|0", "99|", "16|ignored", "10|5"});  // ends without "999"
    EXPECT_TRUE(zt::loaded(*document.GetTable(ZAMBER_TABLE_LAYER), layers, "layers.txt"));
    const CZamberTable& table = *document.GetTable(ZAMBER_TABLE_LAYER);
    ASSERT_EQ(table.GetCount(), 2);
    auto* ranged = static_cast<CZamberAttLayer*>(table.GetAtId(1));
    auto* plain = static_cast<CZamberAttLayer*>(table.GetAtId(2));
    EXPECT_EQ(ranged->GetnStart(), "1");
    EXPECT_EQ(ranged->GetnEnd(), "3");
    EXPECT_TRUE(ranged->IsJyogaiType());
    EXPECT_FALSE(ranged->IsSizeType());  // a flag of 2 reads false
    EXPECT_TRUE(ranged->IsFreeAttColor());
    EXPECT_EQ(plain->GetnStart(), "-1");  // the name line resets the range and the free flags
    EXPECT_EQ(plain->GetnEnd(), "Z");
    EXPECT_FALSE(plain->IsFreeAttColor());
    EXPECT_EQ(plain->GetComment(), "基準");  // carried over
    EXPECT_NE(plain->GetAttColor(), nullptr);
    EXPECT_EQ(rz::fileName(plain->GetFilePath().str()), "layers.txt");
    EXPECT_TRUE(rz::isAbsolute(plain->GetFilePath().str()));

    // A layer table of no document resolves no references.
    CZamberTableLayer alone;
    EXPECT_TRUE(zt::loaded(alone, zt::lines({"11|X", "13|1", "99|"})));
    EXPECT_EQ(static_cast<CZamberAttLayer*>(alone.GetAtId(1))->GetAttColor(), nullptr);
}

TEST(ZamberTable, FontSectionFailsOnAnUnknownCode) {
    CZamberDocument document;
    std::string fonts = zt::lines({"10|1", "11|ＭＳ ゴシック", "99|", "11|ＭＳ 明朝", "13|x", "99|", "999|TABLE_FONT"});
    EXPECT_FALSE(zt::loaded(*document.GetTable(ZAMBER_TABLE_FONT), fonts));
    EXPECT_EQ(names(*document.GetTable(ZAMBER_TABLE_FONT)), (Names{"ＭＳ ゴシック"}));
}

TEST(ZamberTable, GetAttLayerMatchesTemplates) {
    struct Layer {
        const char* name;
        const char* start;
        const char* end;
    };
    struct Case {
        const char* name;
        std::vector<Layer> layers;
        std::vector<std::pair<const char*, const char*>> queries;  // name asked, layer expected (null: none)
    } cases[] = {
        {"life-cycle template",
         {{"$-BGD", "-1", "Z"}},
         {{"S-BGD", "$-BGD"}, {"D-BGD", "$-BGD"}, {"C-BGD", "$-BGD"}, {"M-BGD", "$-BGD"}, {"X-BGD", nullptr},
          {"$-BGD", nullptr}}},
        {"suffix without a range: 1..9 then A..Z",
         {{"D-STRn", "-1", "Z"}},
         {{"D-STR1", "D-STRn"}, {"D-STR9", "D-STRn"}, {"D-STRA", "D-STRn"}, {"D-STRZ", "D-STRn"},
          {"D-STR0", nullptr}, {"D-STR10", nullptr}, {"D-STR", nullptr}, {"D-STRa", nullptr}, {"D-STRn", nullptr}}},
        {"numeric range",
         {{"D-STRn", "3", "5"}},
         {{"D-STR3", "D-STRn"}, {"D-STR5", "D-STRn"}, {"D-STR2", nullptr}, {"D-STR6", nullptr}}},
        {"character range",
         {{"D-STRn", "A", "C"}},
         {{"D-STRA", "D-STRn"}, {"D-STRC", "D-STRn"}, {"D-STRD", nullptr}, {"D-STR1", nullptr}}},
        {"numbers stop at 9", {{"D-BMKn", "1", "12"}}, {{"D-BMK9", "D-BMKn"}, {"D-BMK1", "D-BMKn"}, {"D-BMK10", nullptr}}},
        {"a start of 00 is no number: characters 0..Z",
         {{"D-BMKn", "00", "Z"}},
         {{"D-BMK0", "D-BMKn"}, {"D-BMK:", "D-BMKn"}, {"D-BMKZ", "D-BMKn"}, {"D-BMK00", nullptr}}},
        {"start above end", {{"D-BMKn", "5", "3"}}, {{"D-BMK4", nullptr}, {"D-BMK5", nullptr}}},
        {"numeric start, character end", {{"D-BMKn", "7", "B"}}, {{"D-BMK7", "D-BMKn"}, {"D-BMK6", nullptr}, {"D-BMKB", "D-BMKn"}}},
        {"both templates at once", {{"$-STRn", "-1", "Z"}}, {{"C-STR4", "$-STRn"}, {"C-STR", nullptr}}},
        {"an exact layer wins, behind a template",
         {{"D-STRn", "-1", "Z"}, {"D-STR1", "-1", "Z"}},
         {{"D-STR1", "D-STR1"}, {"D-STR2", "D-STRn"}}},
        {"an exact layer wins, before a template", {{"D-STR1", "-1", "Z"}, {"D-STRn", "-1", "Z"}}, {{"D-STR1", "D-STR1"}}},
        {"the last suffix match wins",
         {{"$-STRn", "1", "5"}, {"D-STRn", "3", "9"}},
         {{"D-STR4", "D-STRn"}, {"D-STR1", "$-STRn"}}},
        // 0x836E ("ハ") ends with the byte 'n' as its second byte: no template.
        {"a double-byte character ending in the byte n", {{"D-ハ", "-1", "Z"}}, {{"D-ハ", "D-ハ"}, {"D-\x83" "1", nullptr}}},
    };
    for (const Case& c : cases) {
        CZamberDocument document;
        for (const Layer& l : c.layers) {
            CZamberAttLayer layer(l.name);
            layer.SetnStart(l.start);
            layer.SetnEnd(l.end);
            document.AddAttLayer(&layer);
        }
        auto* table = static_cast<CZamberTableLayer*>(document.GetTable(ZAMBER_TABLE_LAYER));
        for (const auto& [query, expected] : c.queries) {
            CZamberAttLayer* found = table->GetAttLayer(query);
            if (!expected) {
                EXPECT_EQ(found, nullptr) << c.name << ": " << query;
            } else {
                ASSERT_NE(found, nullptr) << c.name << ": " << query;
                EXPECT_EQ(found->GetName(), expected) << c.name << ": " << query;
            }
        }
    }
}
