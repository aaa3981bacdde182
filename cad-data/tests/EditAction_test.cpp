#include "ZamberTestKit.h"

#include <zamber/CZamberActionEdit.h>
#include <zamber/CZamberDocument.h>
#include <zamber/CZamberEditItemFont.h>
#include <zamber/CZamberEditItemFrame.h>
#include <zamber/CZamberEditItemLayer.h>
#include <zamber/CZamberEditItemSxfOutofPaper.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string info() { return zt::lines({"000|INFORMATION", "10|0", "11|2.00", "12|", "99|", "999|INFORMATION"}); }

std::string empty(const char* section) { return zt::lines({std::string("000|") + section, std::string("999|") + section}); }

std::string value(const char* section, const char* v) {
    return zt::lines({std::string("000|") + section, std::string("11|") + v, std::string("999|") + section});
}

// What a new edit action writes after its information section.
std::string newActionSections() {
    std::string s = empty("TABLE_LAYERTEMPLATE");
    s += zt::lines({"000|TABLE_PAGE", "10|", "11|1", "12|0", "13|0", "99|", "999|TABLE_PAGE"});
    for (const char* t : {"TABLE_PAPER", "TABLE_FRAME", "TABLE_LAYER"}) s += empty(t);
    s += value("TABLE_DEPENDLAYER", "0");
    for (const char* t : {"TABLE_LINETYPE", "TABLE_LINEWIDTH", "TABLE_STRINGSIZE", "TABLE_FONT"}) s += empty(t);
    s += value("TABLE_STRINGSYLLABARY", "0");
    for (const char* t : {"TABLE_STRINGASC", "TABLE_STRINGCODE"}) s += empty(t);
    for (const char* t : {"TABLE_SELECTSTRING", "TABLE_SELECTLAYER", "TABLE_SELECTCOLOR", "TABLE_SELECTLINETYPE",
                          "TABLE_SELECTLAYOUTSTRING"})
        s += value(t, "");
    for (const char* t : {"TABLE_LINECHK", "TABLE_SXFOUTOFPAPER", "TABLE_SXFOVERLAP", "TABLE_SXFSHORTVECTOR",
                          "TABLE_SXFBACKCOLOR", "TABLE_SXFTEXTLAYOUT", "TABLE_SXFCOLOR", "TABLE_MUKI", "TABLE_SXFVER",
                          "TABLE_SXFLINETYPE", "TABLE_ARYSELECTSTRING", "TABLE_ARYSELECTLAYER", "TABLE_ARYSELECTCOLOR",
                          "TABLE_ARYSELECTLINETYPE", "TABLE_ARYSELECTLAYOUTSTRING"})
        s += empty(t);
    return s;
}

std::vector<std::string> list(const CStringArray& a) {
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a[i].str());
    return out;
}

using Strings = std::vector<std::string>;

// Edit actions that remove their folders when the test ends.
struct Edit : CZamberActionEdit {
    ~Edit() override { RemovePath(); }
};

}  // namespace

TEST(ZamberActionEdit, NewActionLines) {
    Edit edit;
    EXPECT_EQ(zt::saved(edit), info() + newActionSections());
    EXPECT_NE(edit.GetFilename().Find("ActEdit.act"), -1);
}

TEST(ZamberActionEdit, FilledActionRoundTrip) {
    Edit edit;
    edit.GetLayerTemplateArray().Add("土木.ltc");
    edit.GetLayerTemplateArray().Add("建築.ltc");
    edit.SetAllPage(false);
    edit.SetPage(4);
    edit.SetEditTeikei(true);
    edit.SetEditDependLayer(true);
    edit.SetSelectLayer("D-STR");
    edit.SetSelectLayoutString("縦書き");
    edit.GetSelectColorArray()->Add("赤");
    edit.GetSelectColorArray()->Add("青");
    edit.GetSelectLayoutStringArray()->Add("x");
    CZamberEditItemFont font;
    font.Set("ＭＳ 明朝", "ＭＳ ゴシック");
    font.SetId(42);
    edit.GetTableEditFont()->Add(&font, nullptr);
    CZamberEditItemFont other;
    other.Set("a", "b");
    edit.GetTableEditFont()->Add(&other, nullptr);
    CZamberEditItemFrame frame;
    frame.SetLayer("D-TTL", "表題", nullptr, nullptr, nullptr);
    frame.SetCO(true);
    edit.GetTableEditFrame()->Add(&frame, nullptr);
    CZamberEditItemSxfOutofPaper outofPaper;
    outofPaper.SetElemResolveSw(true);
    edit.GetTableEditSxfOutofPaper()->Add(&outofPaper, nullptr);
    std::string bytes = zt::saved(edit);

    Edit read;
    EXPECT_TRUE(zt::loaded(read, bytes));
    EXPECT_EQ(list(read.GetLayerTemplateArray()), (Strings{"土木.ltc", "建築.ltc"}));
    EXPECT_FALSE(read.IsAllPage());
    EXPECT_EQ(read.GetPage(), 4u);
    EXPECT_TRUE(read.IsEditTeikei());
    EXPECT_TRUE(read.IsEditDependLayer());
    EXPECT_FALSE(read.IsEditStringSyllabary());
    EXPECT_EQ(read.GetSelectLayer(), "D-STR");
    EXPECT_EQ(read.GetSelectLayoutString(), "縦書き");
    EXPECT_EQ(list(*read.GetSelectColorArray()), (Strings{"赤", "青"}));
    EXPECT_EQ(list(*read.GetSelectLayoutStringArray()), (Strings{"x"}));
    ASSERT_EQ(read.GetTableEditFont()->GetCount(), 2);
    auto* readFont = static_cast<CZamberEditItemFont*>(read.GetTableEditFont()->GetAtId(1));
    EXPECT_EQ(readFont->GetId(), 1u);
    EXPECT_EQ(readFont->GetAfter(), "ＭＳ ゴシック");
    auto* readFrame = dynamic_cast<CZamberEditItemFrame*>(read.GetTableEditFrame()->GetAtId(1));
    ASSERT_NE(readFrame, nullptr);
    EXPECT_EQ(readFrame->GetAfterComment(), "表題");
    EXPECT_TRUE(readFrame->GetCO());
    auto* readOut = dynamic_cast<CZamberEditItemSxfOutofPaper*>(read.GetTableEditSxfOutofPaper()->GetAtId(1));
    ASSERT_NE(readOut, nullptr);
    EXPECT_FALSE(readOut->GetElemResolveSw());  // kept in memory only
    std::string again = zt::saved(read);
    EXPECT_EQ(again.substr(again.find("000\tTABLE_LAYERTEMPLATE")), bytes.substr(bytes.find("000\tTABLE_LAYERTEMPLATE")));

    // A copy carries the content (and the switch kept in memory).
    std::unique_ptr<CZamberObject> copy(edit.Copy());
    auto* copied = static_cast<CZamberActionEdit*>(copy.get());
    EXPECT_EQ(copied->GetTableEditFont()->GetCount(), 2);
    EXPECT_NE(copied->GetTableEditFont()->GetAtId(1), edit.GetTableEditFont()->GetAtId(1));
    EXPECT_TRUE(static_cast<CZamberEditItemSxfOutofPaper*>(copied->GetTableEditSxfOutofPaper()->GetAtId(1))->GetElemResolveSw());
    EXPECT_EQ(list(*copied->GetSelectColorArray()), (Strings{"赤", "青"}));

    // Loading again empties the tables and lists but keeps the names, which are listed twice.
    EXPECT_TRUE(zt::loaded(read, bytes));
    EXPECT_EQ(read.GetLayerTemplateArray().GetSize(), 4);
    EXPECT_EQ(read.GetTableEditFont()->GetCount(), 2);
    EXPECT_EQ(read.GetSelectColorArray()->GetSize(), 2);
}

TEST(ZamberActionEdit, SectionsFoundOrLostByTheirOrder) {
    std::string templates = zt::lines({"000|TABLE_LAYERTEMPLATE", "10|0", "11|T", "99|", "999|TABLE_LAYERTEMPLATE"});
    std::string page = zt::lines({"000|TABLE_PAGE", "11|0", "12|9", "999|TABLE_PAGE"});
    std::string font = zt::lines({"000|TABLE_FONT", "11|67108869", "21|A", "22|B", "99|", "999|TABLE_FONT"});
    std::string font2 = zt::lines({"000|TABLE_FONT", "11|67108869", "21|A", "22|B", "99|", "11|67108869", "21|C",
                                   "99|", "999|TABLE_FONT"});
    std::string lists = zt::lines({"000|TABLE_ARYSELECTSTRING", "11|s", "999|TABLE_ARYSELECTSTRING",
                                   "000|TABLE_ARYSELECTCOLOR", "11|c", "999|TABLE_ARYSELECTCOLOR",
                                   "000|TABLE_ARYSELECTLAYER", "11|l", "999|TABLE_ARYSELECTLAYER"});
    struct Case {
        const char* name;
        std::string bytes;
        bool result;
        int templates;
        uint32_t page;
        int fonts;
        bool dependLayer;
        const char* selectLayer;
        int stringList, layerList, colorList;
    } cases[] = {
        {"in order", info() + templates + page + font + value("TABLE_DEPENDLAYER", "1") + value("TABLE_SELECTLAYER", "L") + lists,
         true, 1, 9, 1, true, "L", 1, 1, 0},
        {"tables and values in any order between page and lists",
         info() + templates + page + value("TABLE_SELECTLAYER", "L") + value("TABLE_OTHER", "ignored") + font +
             value("TABLE_DEPENDLAYER", "true") + lists,
         true, 1, 9, 1, false, "L", 1, 1, 0},
        {"a table section twice adds once each", info() + templates + page + font + font2, true, 1, 9, 2, false, "", 0, 0, 0},
        {"no layer templates: nothing after the information", info() + page + font + lists, true, 0, 0, 0, false, "", 0, 0, 0},
        {"the page before the templates is lost, and all after", info() + page + templates + font + lists, true, 1, 0, 0,
         false, "", 0, 0, 0},
        {"templates instead of the information", templates + page + font, false, 0, 0, 0, false, "", 0, 0, 0},
        {"a failing table section", info() + templates + page + zt::lines({"000|TABLE_FONT", "11|67108869", "30|x", "99|",
                                                                            "999|TABLE_FONT"}) + lists,
         false, 1, 9, 1, false, "", 1, 1, 0},
    };
    for (const Case& c : cases) {
        Edit edit;
        edit.SetSelectLayer("");
        EXPECT_EQ(zt::loaded(edit, c.bytes), c.result) << c.name;
        EXPECT_EQ(edit.GetLayerTemplateArray().GetSize(), c.templates) << c.name;
        EXPECT_EQ(edit.GetPage(), c.page) << c.name;
        EXPECT_EQ(edit.GetTableEditFont()->GetCount(), c.fonts) << c.name;
        EXPECT_EQ(edit.IsEditDependLayer(), c.dependLayer) << c.name;
        EXPECT_EQ(edit.GetSelectLayer(), c.selectLayer) << c.name;
        EXPECT_EQ(edit.GetSelectStringArray()->GetSize(), c.stringList) << c.name;
        EXPECT_EQ(edit.GetSelectLayerArray()->GetSize(), c.layerList) << c.name;
        EXPECT_EQ(edit.GetSelectColorArray()->GetSize(), c.colorList) << c.name;  // before the layers: not found
    }
}

TEST(ZamberActionEdit, LayersFromTheTemplateDocuments) {
    Edit edit;
    EXPECT_EQ(edit.GetAttLayer("D-STR1"), nullptr);
    CZamberDocument civil, building;
    civil.SetFilename("civil");
    building.SetFilename("building");
    CZamberAttLayer strTemplate("D-STRn"), bgd("$-BGD");
    civil.AddAttLayer(&strTemplate);
    building.AddAttLayer(&bgd);
    CZamberAttLayer bgdCivil("D-BGD", "土木");
    building.AddAttLayer(&bgdCivil);
    edit.GetCheckLayerTmeplate()->Add(&civil, nullptr);
    edit.GetCheckLayerTmeplate()->Add(&building, nullptr);
    ASSERT_NE(edit.GetAttLayer("D-STR1"), nullptr);
    EXPECT_EQ(edit.GetAttLayer("D-STR1")->GetName(), "D-STRn");
    EXPECT_EQ(edit.GetAttLayer("D-BGD")->GetName(), "$-BGD");  // a "$-" match wins at once
    EXPECT_EQ(edit.GetAttLayer("X-BGD"), nullptr);
    // The documents are neither written nor read, and Free drops them.
    EXPECT_EQ(zt::saved(edit).find("TABLE_LAYER\r\n10"), std::string::npos);
    edit.Free();
    EXPECT_EQ(edit.GetAttLayer("D-STR1"), nullptr);
}
