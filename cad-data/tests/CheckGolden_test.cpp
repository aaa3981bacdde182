#include "CheckKit.h"

#include <string>

namespace {

std::string fixture(const char* name) { return std::string(ROROZ_TEST_SOURCE_DIR) + "/fixtures/check/" + name; }

bool loadDocument(CZamberDocument& document, const std::string& path) {
    CStdioFile file;
    if (!file.Open(path.c_str(), CFile::modeRead)) return false;
    return document.Load(&file);
}

}  // namespace

// A whole run over a small drawing with a finding of most kinds, written as the checker writes
// its result file.
TEST(ZamberCheckGolden, WholeRunResultFile) {
    CZamberDocument drawing, tmpl;
    ASSERT_TRUE(loadDocument(drawing, fixture("drawing.txt")));
    ASSERT_TRUE(loadDocument(tmpl, fixture("template.txt")));

    CZamberCheck check;
    check.SetCheckDataFolder(rz::test::makeTempDir("checker").c_str());
    check.GetCheckLayerTmeplate()->Add(&tmpl, nullptr);
    for (const char* name : {"TTL", "STR", "BMK"}) check.GetZumenObjName()->Add(name);
    for (const char* type : {"0", "1", "1"}) check.GetZumenObjType()->Add(type);
    CZamberElementPaper a1;
    check.GetCheckPaper()->GetTable()->Add(&a1, nullptr);
    check.GetCheckLayer()->SetCheckOrderLayer(false);
    check.GetCheckLayer()->SetCheckUserLayerFlg(false);
    CZamberAttLineType solid("実線", "実線", "continuous");
    check.GetCheckLineType()->GetTable()->Add(&solid, nullptr);
    check.GetCheckSXFLineType()->GetTable()->Add(&solid, nullptr);
    CZamberCheckItemLineWidth* widths = check.GetCheckLineWidth();
    widths->SetCheckWidth(true);
    for (double w : {0.35, 1.4}) {
        CZamberAttLineWidth standard("", w);
        widths->GetTable()->Add(&standard, nullptr);
    }
    CZamberCheckItemString* strings = check.GetCheckString();
    strings->SetCheckStringSize(true);
    strings->SetCheckStringCode(true);
    strings->SetCheckFont(true);
    CZamberAttStringSize size("", 3.5);
    strings->GetTableStringSize()->Add(&size, nullptr);
    strings->GetTableStringCodeORG()->Add("8140-81FF");
    CZamberAttFont gothic("ＭＳ ゴシック");
    strings->GetTableFont()->Add(&gothic, nullptr);
    check.GetCheckRaster()->SetCheckRaster(true);
    check.GetCheckLineChk()->SetCheck(false);
    check.GetCheckSxfColor()->GetSxfCheck().m_CheckColor.AddColor(1, 0xFFFFFF, "白");
    check.GetCheckUseSheet()->AddKeyword("plan", 1);
    check.SetDocument(&drawing);

    EXPECT_FALSE(check.Check());
    std::string expected = rz::test::readFile(fixture("result.rlt"));
    EXPECT_EQ(zt::saved(*check.GetResult(), "drawing.p21.rlt"), expected);

    // The file-kind checker reads it back without the drawing: the messages, no elements.
    CZamberResult read;
    EXPECT_TRUE(zt::loaded(read, expected));
    EXPECT_EQ(zt::messages(read.GetResultLayer(0)), (zt::Messages{"基準外のレイヤ[D-XYZ]に要素が含まれています。"}));
    EXPECT_TRUE(zt::elementsOf(read.GetResultLayer(0)->GetHead()).empty());
}
