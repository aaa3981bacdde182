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
#include <zamber/CZamberTableDocument.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kGolden = std::string(ROROZ_TEST_SOURCE_DIR) + "/fixtures/golden_document.txt";

std::vector<std::string> names(const CZamberTable* table) {
    std::vector<std::string> out;
    for (POSITION pos = table->GetHeadPosition(); pos;)
        out.push_back(static_cast<CZamberAtt*>(table->GetNext(pos))->GetName().str());
    return out;
}

std::vector<uint32_t> kinds(const CZamberTable* table) {
    std::vector<uint32_t> out;
    for (POSITION pos = table->GetHeadPosition(); pos;) out.push_back(table->GetNext(pos)->GetKind());
    return out;
}

template <class T>
T* at(const CZamberDocument& document, uint32_t table, uint32_t id) {
    return dynamic_cast<T*>(document.GetTable(table)->GetAtId(id));
}

// The golden document built in code.
std::unique_ptr<CZamberDocument> buildGolden() {
    auto d = std::make_unique<CZamberDocument>();
    d->SetOrgFilename("平面図.P21");
    d->SetFilename("golden_document.txt");
    d->SetBackColorIdx(2);
    d->SetOverLap("1");
    d->SetShortVector("0");
    d->SetOutofPaper("3");
    d->SetReverseFlg(true);
    d->SetHV_Sw(-1);
    d->GetSxfVer().Add(2);
    d->GetSxfVer().Add(3);
    d->SetUseSheetPL(0, true);
    d->SetUseSheetPL(2, true);

    CZamberAttColor white, red("  1 (赤)", 255, 0, 0), red2("赤", 255, 0, 0), any("任意", 0, 0, 0);
    CZamberAttColor* c[5] = {nullptr, d->AddAttColor(&white), d->AddAttColor(&red), d->AddAttColor(&red2),
                             d->AddAttColor(&any)};
    CZamberAttLineType solid, dotted("点線", "点線", "dotted");
    CZamberAttLineType* t[3] = {nullptr, d->AddAttLineType(&solid), d->AddAttLineType(&dotted)};
    CZamberAttLineWidth thin, thick("", 0.35);
    CZamberAttLineWidth* w[3] = {nullptr, d->AddAttLineWidth(&thin), d->AddAttLineWidth(&thick)};

    CZamberAttLayer title("0-TTL", "表題", nullptr, t[1], w[1]);
    CZamberAttLayer background("$-BGD", "背景", c[1], t[1], w[1]);
    CZamberAttLayer structure("D-STRn", "構造物", c[2], t[2], w[2]);
    structure.SetJyogai(true);
    CZamberAttLayer benchmark("D-BMKn", "基準", c[4], t[1], w[2]);
    benchmark.SetnStart("1");
    benchmark.SetnEnd("3");
    benchmark.SetSize(true);
    CZamberAttLayer* l[5] = {nullptr, d->AddAttLayer(&title), d->AddAttLayer(&background), d->AddAttLayer(&structure),
                             d->AddAttLayer(&benchmark)};
    CZamberAttFont gothic("ＭＳ ゴシック", "ＭＳ ゴシック"), mincho("ＭＳ 明朝");
    CZamberAttFont* f[3] = {nullptr, d->AddAttFont(&gothic), d->AddAttFont(&mincho)};
    CZamberAttStringSize small, large("", 5);
    CZamberAttStringSize* s[3] = {nullptr, d->AddAttStringSize(&small), d->AddAttStringSize(&large)};

    auto base = [&](CZamberElement& e, int32_t page, uint32_t ori, int layer, int color, int type, int width) {
        e.SetPage(page);
        e.SetOriPtr(ori);
        e.SetAttLayer(layer ? l[layer] : nullptr);
        e.SetAttColor(color ? c[color] : nullptr);
        e.SetAttLineType(type ? t[type] : nullptr);
        e.SetAttLineWidth(width ? w[width] : nullptr);
        e.SetOutofPaperElem(0);
        e.SetOverLapElem(0);
        e.SetShortVectorElem(0);
    };
    CZamberElementNormal normal;
    base(normal, 0, 100, 2, 1, 1, 1);
    normal.SetBasPtr(4294967295u);
    normal.SetTopPtr(7);
    d->AddElement(&normal);

    CZamberElementStrings text;
    base(text, 0, 101, 3, 2, 1, 2);
    text.SetOverLapElem(1);
    text.SetTitleType(1);
    text.SetAttFont(f[1]);
    text.SetAttStringSize(s[2]);
    text.SetString("一行目\n二行目");
    text.SetSize(true);
    text.SetID("11");
    d->AddElement(&text);

    CZamberElementLines line;
    base(line, 1, 102, 4, 3, 2, 1);
    line.SetShortVectorElem(2);
    line.SetRect(10.5, -20.25, 1000, 0.125);
    d->AddElement(&line);

    CZamberElementHatch hatch;
    base(hatch, 1, 103, 2, 1, 1, 1);
    hatch.SetTopPtr(9);
    hatch.SetHatchElem(1);
    CZamberElementNormal outer, line1, line2;
    base(outer, 1, 103, 2, 1, 1, 1);
    base(line1, 1, 103, 2, 0, 2, 2);
    base(line2, 1, 103, 2, 3, 1, 1);
    hatch.GetTable(ZAMBER_HATCH_OUTFRAME)->Add(&outer, d.get());
    hatch.GetTable(ZAMBER_HATCH_LINES)->Add(&line1, d.get());
    hatch.GetTable(ZAMBER_HATCH_LINES)->Add(&line2, d.get());
    // The hatch's line-width check is on in the file: reach it through a load of one line.
    CString items[2] = {"43", "1"};
    hatch.Load(items, 2);
    d->AddElement(&hatch);

    CZamberElementRaster raster;
    base(raster, 2, 104, 2, 0, 0, 0);
    raster.SetOutofPaperElem(1);
    raster.SetRect(0, 0, 100, 0, 100, 50, 0, 50);
    raster.SetPath("画像\\写真1.tif");
    d->AddElement(&raster);

    CZamberElementRefer refer;
    refer.SetPage(2);
    refer.SetOriPtr(105);
    refer.SetJyogaiType(2);
    refer.SetSXF_IsUsedLayer(false);
    d->AddElement(&refer);

    CZamberElementMark mark;
    base(mark, 0, 106, 3, 4, 2, 2);
    d->AddElement(&mark);

    CZamberElementGroup group;
    base(group, 0, 107, 1, 1, 1, 1);
    group.SetTitleType(2);
    group.SetSXF_IsUsedLayer(false);
    d->AddElement(&group);

    CZamberElementPaper paper;
    paper.SetSize(1189, 841);
    paper.SetTopPtr(12345);
    paper.SetJyogaiType(1);
    d->SetPaper(paper);
    CZamberElementFrame frame;
    frame.SetAttLayer(l[1]);
    frame.SetDrawSw(false);
    frame.SetMargin(25, 20, 20, 15);
    d->SetFrame(frame);
    return d;
}

}  // namespace

TEST(ZamberDocument, GoldenLoadsWithItsTablesAndIds) {
    CZamberDocument d;
    EXPECT_TRUE(zt::loaded(d, rz::test::readFile(kGolden)));
    EXPECT_EQ(d.GetDOCVersion(), "2.00");
    EXPECT_EQ(d.GetOrgFilename(), "平面図.P21");
    EXPECT_EQ(d.GetFilename(), "golden_document.txt");
    EXPECT_EQ(d.GetBackColorIdx(), 2u);
    EXPECT_TRUE(d.GetReverseFlg());
    EXPECT_EQ(d.GetHV_Sw(), -1);
    ASSERT_EQ(d.GetSxfVer().GetSize(), 2);
    EXPECT_EQ(d.GetSxfVer()[1], 3u);
    EXPECT_TRUE(d.GetUseSheetPL(0));
    EXPECT_FALSE(d.GetUseSheetPL(1));
    EXPECT_TRUE(d.GetUseSheetPL(2));

    using Names = std::vector<std::string>;
    // Two colours alike but for their names are both kept.
    EXPECT_EQ(names(d.GetTable(ZAMBER_TABLE_COLOR)), (Names{"  7 (白)", "  1 (赤)", "赤", "任意"}));
    EXPECT_EQ(names(d.GetTable(ZAMBER_TABLE_LINETYPE)), (Names{"実線", "点線"}));
    EXPECT_EQ(names(d.GetTable(ZAMBER_TABLE_LINEWIDTH)), (Names{"0.1300000", "0.3500000"}));
    EXPECT_EQ(names(d.GetTable(ZAMBER_TABLE_LAYER)), (Names{"0-TTL", "$-BGD", "D-STRn", "D-BMKn"}));
    EXPECT_EQ(names(d.GetTable(ZAMBER_TABLE_FONT)), (Names{"ＭＳ ゴシック", "ＭＳ 明朝"}));
    EXPECT_EQ(names(d.GetTable(ZAMBER_TABLE_STRINGSIZE)), (Names{"2.5000000", "5.0000000"}));

    auto* title = at<CZamberAttLayer>(d, ZAMBER_TABLE_LAYER, 1);
    auto* benchmark = at<CZamberAttLayer>(d, ZAMBER_TABLE_LAYER, 4);
    EXPECT_EQ(title->GetAttColor(), nullptr);  // "unknown"
    EXPECT_EQ(title->GetComment(), "表題");
    EXPECT_EQ(benchmark->GetnStart(), "1");
    EXPECT_EQ(benchmark->GetnEnd(), "3");
    EXPECT_TRUE(benchmark->IsFreeAttColor());
    EXPECT_TRUE(benchmark->IsSizeType());
    EXPECT_EQ(benchmark->GetAttColor()->GetId(), 4u);
    EXPECT_EQ(at<CZamberAttLayer>(d, ZAMBER_TABLE_LAYER, 3)->GetnStart(), "-1");
    auto* layers = static_cast<CZamberTableLayer*>(d.GetTable(ZAMBER_TABLE_LAYER));
    EXPECT_EQ(layers->GetAttLayer("M-BGD"), at<CZamberAttLayer>(d, ZAMBER_TABLE_LAYER, 2));
    EXPECT_EQ(layers->GetAttLayer("D-BMK3"), benchmark);
    EXPECT_EQ(layers->GetAttLayer("D-BMK4"), nullptr);

    const CZamberTable* elements = d.GetTable(ZAMBER_TABLE_ELEMENT);
    EXPECT_EQ(kinds(elements), (std::vector<uint32_t>{ZAMBER_ELEMENT_NORMAL, ZAMBER_ELEMENT_STRINGS, ZAMBER_ELEMENT_LINES,
                                                      ZAMBER_ELEMENT_HATCH, ZAMBER_ELEMENT_RASTER, ZAMBER_ELEMENT_REFER,
                                                      ZAMBER_ELEMENT_MARK, ZAMBER_ELEMENT_GROUP}));
    for (uint32_t id = 1; id <= 8; ++id) EXPECT_EQ(elements->GetAtId(id)->GetId(), id);
    auto* normal = at<CZamberElement>(d, ZAMBER_TABLE_ELEMENT, 1);
    EXPECT_EQ(normal->GetBasPtr(), 4294967295u);
    EXPECT_EQ(normal->GetAttLayer(), at<CZamberAttLayer>(d, ZAMBER_TABLE_LAYER, 2));
    auto* text = at<CZamberElementStrings>(d, ZAMBER_TABLE_ELEMENT, 2);
    EXPECT_EQ(text->GetString(), "一行目\\r二行目");
    EXPECT_EQ(text->GetAttStringSize(), at<CZamberAttStringSize>(d, ZAMBER_TABLE_STRINGSIZE, 2));
    auto* hatch = at<CZamberElementHatch>(d, ZAMBER_TABLE_ELEMENT, 4);
    EXPECT_EQ(hatch->GetTable(ZAMBER_HATCH_OUTFRAME)->GetCount(), 1);
    EXPECT_EQ(hatch->GetTable(ZAMBER_HATCH_INFRAMES)->GetCount(), 0);
    EXPECT_EQ(hatch->GetTable(ZAMBER_HATCH_LINES)->GetCount(), 2);
    EXPECT_TRUE(hatch->IsCheckLineWidth());
    EXPECT_EQ(at<CZamberElementRaster>(d, ZAMBER_TABLE_ELEMENT, 5)->GetPath(), "画像\\写真1.tif");

    uint32_t width = 0, height = 0;
    d.GetPaper()->GetSize(width, height);
    EXPECT_EQ(width, 1189u);
    EXPECT_EQ(height, 841u);
    EXPECT_EQ(d.GetPaper()->GetTopPtr(), 12345u);
    EXPECT_EQ(d.GetPaper()->GetAttLayer(), nullptr);
    EXPECT_FALSE(d.GetFrame()->GetDrawSw());
    EXPECT_EQ(d.GetFrame()->GetAttLayer(), title);
    uint32_t left, top, right, bottom;
    d.GetFrame()->GetMargin(left, top, right, bottom);
    EXPECT_EQ(left + top * 10 + right * 100 + bottom * 1000, 25u + 200 + 2000 + 15000);
}

TEST(ZamberDocument, GoldenSavesByteForByte) {
    std::string golden = rz::test::readFile(kGolden);
    bool ok = false;
    EXPECT_EQ(zt::saved(*buildGolden(), "built.txt", &ok), golden);
    EXPECT_TRUE(ok);
    CZamberDocument loaded;
    ASSERT_TRUE(zt::loaded(loaded, golden));
    EXPECT_EQ(zt::saved(loaded), golden);
}

TEST(ZamberDocument, NewDocumentNamesTheFileItIsWrittenTo) {
    CZamberDocument d;
    std::string bytes = zt::saved(d, "図面.txt");
    std::string header = zt::lines({"000|INFORMATION", "10|Zamber_DOCUMENT", "11|2.00", "12|CTDBase", "13|図面.txt", "14|0",
                                    "15|", "18|", "16|", "17|0", "19|0", "20|0", "21|", "44|0", "45|0", "99|",
                                    "999|INFORMATION", "000|TABLE_COLOR", "999|TABLE_COLOR"});
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    CZamberDocument read;
    EXPECT_TRUE(zt::loaded(read, bytes));
    EXPECT_EQ(read.GetDOCVersion(), "2.00");
    EXPECT_EQ(read.GetFilename(), "図面.txt");
    EXPECT_EQ(read.GetTable(ZAMBER_TABLE_ELEMENT)->GetCount(), 0);
}

TEST(ZamberDocument, HeaderLists) {
    CZamberDocument d;
    d.GetSxfVer().Add(1);
    d.GetSxfVer().Add(3);
    EXPECT_NE(zt::saved(d).find("21\t1 3\r\n"), std::string::npos);

    CZamberDocument read;
    std::string header = zt::lines({"000|INFORMATION", "21|1  3 ", "44|1 0 1", "999|INFORMATION"});
    EXPECT_TRUE(zt::loaded(read, header));
    EXPECT_TRUE(zt::loaded(read, header));  // the same header again appends
    const CDWordArray& versions = read.GetSxfVer();
    ASSERT_EQ(versions.GetSize(), 4);
    EXPECT_EQ(std::vector<DWORD>(versions.GetData(), versions.GetData() + 4), (std::vector<DWORD>{1, 3, 1, 3}));
    EXPECT_TRUE(read.GetUseSheetPL(0));
    EXPECT_FALSE(read.GetUseSheetPL(1));
    EXPECT_TRUE(read.GetUseSheetPL(2));
    EXPECT_FALSE(read.GetUseSheetPL(5));
    EXPECT_FALSE(read.GetUseSheetPL(-1));
    read.SetUseSheetPL(5, true);
    EXPECT_TRUE(read.GetUseSheetPL(5));
    EXPECT_FALSE(read.GetUseSheetPL(4));
    EXPECT_NE(zt::saved(read).find("44\t1 0 1 0 0 1\r\n"), std::string::npos);
    EXPECT_FALSE(read.GetUseSheetCS(0));
}

TEST(ZamberDocument, BadInput) {
    std::string golden = rz::test::readFile(kGolden);
    auto cut = [&](const std::string& from) { return golden.substr(0, golden.find(from)); };
    std::string header = zt::lines({"000|INFORMATION", "13|a.txt", "999|INFORMATION"});
    std::string colors = zt::lines({"000|TABLE_COLOR", "11|赤", "12|255", "13|0", "14|0", "99|", "999|TABLE_COLOR"});
    std::string layers = zt::lines({"000|TABLE_LAYER", "11|D-BGD", "13|1", "99|", "999|TABLE_LAYER"});
    std::string sizes = zt::lines({"000|TABLE_STRINGSIZE", "12|3.5", "99|", "999|TABLE_STRINGSIZE"});
    std::string elements = zt::lines({"000|TABLE_ELEMENT", "11|135424", "14|1", "99|", "999|TABLE_ELEMENT"});
    struct Case {
        const char* name;
        std::string bytes;
        bool result;
        int colors, layers, sizes, elements;
        const char* filename;
        bool layerHasColor;
    } cases[] = {
        {"an empty file", "", true, 0, 0, 0, 0, "", false},
        {"a table before the header", colors + header, false, 0, 0, 0, 0, "", false},
        {"a header without its end", zt::lines({"000|INFORMATION", "13|a.txt"}) + colors, false, 0, 0, 0, 0, "a.txt", false},
        {"another section as the header", zt::lines({"000|INFORMATIONS", "13|a.txt"}), false, 0, 0, 0, 0, "", false},
        {"a header line without a value", zt::lines({"000", "13|a.txt"}), false, 0, 0, 0, 0, "", false},
        {"the end of the file inside the header", zt::lines({"000|INFORMATION", "13|a.txt"}), true, 0, 0, 0, 0, "a.txt",
         false},
        {"the end of the file inside a table", header + zt::lines({"000|TABLE_COLOR", "11|赤", "99|"}), true, 1, 0, 0, 0,
         "a.txt", false},
        {"layers before colours", header + layers + colors + elements, true, 1, 1, 0, 1, "a.txt", false},
        {"colours before layers", header + colors + layers + elements, true, 1, 1, 0, 1, "a.txt", true},
        {"an unknown section is skipped", header + zt::lines({"000|TABLE_OTHER", "11|x", "99|", "999|TABLE_OTHER"}) + colors,
         true, 1, 0, 0, 0, "a.txt", false},
        {"a failing font section: the others are read",
         header + colors + zt::lines({"000|TABLE_FONT", "11|F", "13|x", "99|", "999|TABLE_FONT"}) + sizes + layers +
             elements,
         false, 1, 1, 1, 1, "a.txt", true},
        {"another section as the configuration",
         header + elements + zt::lines({"000|CONFIG", "11|147712", "33|100", "99|", "999|CONFIG"}), false, 0, 0, 0, 1,
         "a.txt", false},
        {"the golden file cut in its elements", cut("10\t5\r\n11\t136448"), true, 4, 4, 2, 4, "golden_document.txt", false},
        {"the golden file cut in its configuration", cut("10\t0\r\n11\t147968"), true, 4, 4, 2, 8, "golden_document.txt",
         false},
    };
    for (const Case& c : cases) {
        CZamberDocument d;
        EXPECT_EQ(zt::loaded(d, c.bytes), c.result) << c.name;
        EXPECT_EQ(d.GetTable(ZAMBER_TABLE_COLOR)->GetCount(), c.colors) << c.name;
        EXPECT_EQ(d.GetTable(ZAMBER_TABLE_LAYER)->GetCount(), c.layers) << c.name;
        EXPECT_EQ(d.GetTable(ZAMBER_TABLE_STRINGSIZE)->GetCount(), c.sizes) << c.name;
        EXPECT_EQ(d.GetTable(ZAMBER_TABLE_ELEMENT)->GetCount(), c.elements) << c.name;
        EXPECT_EQ(d.GetFilename(), c.filename) << c.name;
        if (c.layers) {
            EXPECT_EQ(at<CZamberAttLayer>(d, ZAMBER_TABLE_LAYER, 1)->GetAttColor() != nullptr, c.layerHasColor) << c.name;
        }
    }
}

TEST(ZamberDocument, OddFilesGiveAClearResult) {
    // Carriage returns alone: one long line that is no header.
    std::string golden = rz::test::readFile(kGolden);
    std::string crOnly;
    for (char ch : golden)
        if (ch != '\n') crOnly += ch;
    CZamberDocument d;
    EXPECT_FALSE(zt::loaded(d, crOnly));
    // Binary bytes after a header: read to the end without a crash.
    std::string noise;
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919) % 256);
    CZamberDocument binary;
    zt::loaded(binary, zt::lines({"000|INFORMATION", "999|INFORMATION", "000|TABLE_ELEMENT"}) + noise);
    // A file that is not open reads nothing.
    CStdioFile notOpen;
    CZamberDocument none;
    EXPECT_FALSE(none.Load(&notOpen));
    EXPECT_FALSE(none.Load(nullptr));
    // A missing file is the caller's open failing.
    CStdioFile missing;
    CFileException error;
    EXPECT_FALSE(missing.Open((rz::test::makeTempDir() + "/none.txt").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

TEST(ZamberDocument, AssignmentRepointsEveryAttribute) {
    std::unique_ptr<CZamberDocument> source = buildGolden();
    std::string expected = zt::saved(*source);
    CZamberDocument target;
    target = *source;
    auto owns = [&](uint32_t table, const CZamberObject* att) {
        if (!att) return true;
        const CZamberTable* t = target.GetTable(table);
        return att->GetId() >= 1 && t->GetAtId(att->GetId()) == att;
    };
    auto checkElement = [&](const CZamberElement* e) {
        EXPECT_EQ(e->GetDocument(), &target);
        EXPECT_TRUE(owns(ZAMBER_TABLE_LAYER, e->GetAttLayer()));
        EXPECT_TRUE(owns(ZAMBER_TABLE_COLOR, e->GetAttColor()));
        EXPECT_TRUE(owns(ZAMBER_TABLE_LINETYPE, e->GetAttLineType()));
        EXPECT_TRUE(owns(ZAMBER_TABLE_LINEWIDTH, e->GetAttLineWidth()));
    };
    const CZamberTable* elements = target.GetTable(ZAMBER_TABLE_ELEMENT);
    for (POSITION pos = elements->GetHeadPosition(); pos;) {
        auto* e = static_cast<CZamberElement*>(elements->GetNext(pos));
        checkElement(e);
        if (auto* text = dynamic_cast<CZamberElementStrings*>(e)) {
            EXPECT_TRUE(owns(ZAMBER_TABLE_FONT, text->GetAttFont()));
        }
        if (auto* hatch = dynamic_cast<CZamberElementHatch*>(e)) {
            for (int k = 0; k < 3; ++k)
                for (POSITION p = hatch->GetTable(k)->GetHeadPosition(); p;)
                    checkElement(static_cast<CZamberElement*>(hatch->GetTable(k)->GetNext(p)));
        }
    }
    checkElement(target.GetFrame());
    const CZamberTable* layers = target.GetTable(ZAMBER_TABLE_LAYER);
    for (POSITION pos = layers->GetHeadPosition(); pos;) {
        auto* layer = static_cast<CZamberAttLayer*>(layers->GetNext(pos));
        if (!layer->GetAttColor()) continue;
        const CZamberObject* entry = target.GetTable(ZAMBER_TABLE_COLOR)->GetAtId(layer->GetAttColor()->GetId());
        EXPECT_TRUE(entry && *entry == *layer->GetAttColor()) << layer->GetName();
    }
    // Nothing of the target refers into the source any more.
    source.reset();
    EXPECT_EQ(zt::saved(target), expected);
    EXPECT_EQ(target.GetDOCVersion(), "");  // the version is not copied
}

TEST(ZamberDocument, TableOfDocuments) {
    std::unique_ptr<CZamberDocument> first = buildGolden();
    CZamberDocument second;
    second.SetFilename("second.txt");
    CZamberTableDocument table;
    CZamberObject* entry = table.Add(first.get(), nullptr);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(table.Add(first.get(), nullptr), entry);  // same original name and file name
    EXPECT_NE(table.Add(&second, nullptr), nullptr);
    CZamberAttColor color;
    EXPECT_EQ(table.Add(&color, nullptr), nullptr);
    EXPECT_EQ(table.GetCount(), 2);
    std::string bytes = zt::saved(table);
    EXPECT_EQ(bytes, zt::lines({"000|TABLE_LAYER"}) + zt::saved(*first) + zt::saved(second) +
                         zt::lines({"999|TABLE_LAYER"}));
    EXPECT_TRUE(zt::loaded(table, bytes));  // reads nothing
    EXPECT_EQ(table.GetCount(), 2);
}
