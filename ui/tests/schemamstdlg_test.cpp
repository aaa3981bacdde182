// The management-item settings dialog: the check states written into the item-check master
// (only the groups shown are rewritten, a ticked survey-results version adds the records of the
// survey definition master), a missing master copied from the shipped one first, a click on a
// guideline's box ticking it with its versions, and the layout as the dialog grows.
#include "TarrowFixture.h"
#include "support/ScriptedBoxes.h"

#include "CSchemaMstDlg.h"

#include <tarrow/ResourceHandleGuard.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/MasterCopy.h>
#include <garnox/CommonMasterOperator.h>

#include <mfc/winapp.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/treeview.h>

#include <algorithm>
#include <deque>
#include <list>
#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// The smallest common master used here: one empty example record, then the given records. The text
// is inserted unescaped, so callers pass ready-made elements.
std::string commonLayout(const std::string& records) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
           "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\n<items>\n" +
           records + "</items>\n</CommonData>\n";
}

std::string record(const char* target, const char* condition) {
    return std::string("<masteritem><対象>") + target + "</対象><条件>" + condition +
           "</条件><データ/><表示/></masteritem>\n";
}

// Each test starts with two empty CONF folders, the working one and the shipped one, and writes
// just the masters it needs. Which files are present decides whether a save loads, copies first or
// fails.
class SchemaMstDialog : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        // Kept before the variable is pointed at a temporary folder, so TearDown can restore it
        // for the tests that follow.
        savedApp = rz::applicationFolder();
        ::setenv("ROROZ_APP_DIR", rz::test::makeTempDir("app").c_str(), 1);
        conf = rz::join(CoreMain::getMasterPath(product), "CONF");
        shippedConf = rz::join(MasterCopy(product).getMasterFolder(), "CONF");
        rz::createFolderTree(conf);
        rz::createFolderTree(shippedConf);
        rz::setMessageBoxScript(answeringInTurn(boxes, answers));
        tarrow::ResourceHandleGuard resources;
        // Create returns at once, unlike DoModal, so the tests can call the dialog's members
        // directly without a modal loop.
        ASSERT_TRUE(dialog.Create(CSchemaMstDlg::IDD, nullptr));
    }
    void TearDown() override {
        dialog.DestroyWindow();
        rz::setMessageBoxScript({});
        ::setenv("ROROZ_APP_DIR", savedApp.c_str(), 1);
        TarrowFixture::TearDown();
    }
    // Every record of the item-check master on disk as "対象 条件...".
    std::vector<std::string> stored() {
        // A new master loaded from disk, so the tests compare what was really written and not what
        // the dialog holds in memory.
        IMaster master(MASTER_TYPE{product, MASTER_ITEMCHECK});
        EXPECT_TRUE(master.load(rz::join(conf, "ITEMCHECK.XML"), true));
        CommonMasterOperator op(&master, false);
        EXPECT_TRUE(op.initData());
        std::vector<std::string> result;
        // Records are numbered from 1, so the loop includes getCount() itself.
        for (unsigned int i = 1; i <= op.getCount(); ++i) {
            MasterData r = op.indexOf(i);
            std::list<MasterItem> conditions;
            r.getParam(CommonMasterOperator::DRT_CONDITION, conditions);
            std::string line = r.getParam(CommonMasterOperator::DRT_TARGET).toString();
            for (const MasterItem& c : conditions) line += " " + c.toString();
            result.push_back(line);
        }
        return result;
    }
    // Ticks three of four entries. An empty version stands for the guideline itself, so the save
    // yields 報告書, 報告書/H20_05 and 測量成果管理/H20_05, while the unticked H16_06 yields no record.
    void shownGroup() {
        CSchemaMstDlg::ItemCheckGroup& g = dialog.group("/国/土木/設計");
        g.visited = true;
        g.entries = {
            {"報告書", "", 1}, {"報告書", "H20_05", 1}, {"報告書", "H16_06", 0}, {"測量成果管理", "H20_05", 1}};
    }

    // Declared before the dialog, so it is constructed first and outlives it.
    CWinApp app{"SchemaMstDialog"};
    CSchemaMstDlg dialog;
    std::string savedApp, conf, shippedConf;
    std::vector<std::string> boxes;
    std::deque<int> answers;
};

}  // namespace

TEST_F(SchemaMstDialog, SavingRewritesTheShownGroupsAndAddsTheSurveyRecords) {
    rz::test::writeFile(rz::join(conf, "ITEMCHECK.XML"),
                        commonLayout(record("/国/土木/設計", "古い") + record("/国/土木/工事", "工事の要領")));
    // Both definitions belong to the shown class, but only the first names the ticked
    // 測量成果管理/H20_05. Its two conditions become two records, SURV01 and SURV02; 他 hangs on the
    // unticked H16_06 and must not appear.
    rz::test::writeFile(rz::join(conf, "SURVEY_S_DEFINITION.XML"),
                        commonLayout("<masteritem><対象>/国/土木/設計</対象><条件>SURV01</条件><条件>SURV02</条件>"
                                     "<データ>測量成果管理/H20_05</データ><表示/></masteritem>\n"
                                     "<masteritem><対象>/国/土木/設計</対象><条件>他</条件>"
                                     "<データ>測量成果管理/H16_06</データ><表示/></masteritem>\n"));
    shownGroup();
    // a group never shown keeps its records
    dialog.group("/国/土木/工事").entries = {{"別", "", 1}};
    EXPECT_TRUE(dialog.saveCheckState());
    EXPECT_TRUE(boxes.empty());
    // The order is part of the check: untouched records first, then the shown group in the order
    // of its entries, then the survey records. 古い is gone because its group was rewritten.
    EXPECT_EQ(stored(), (std::vector<std::string>{"/国/土木/工事 工事の要領", "/国/土木/設計 報告書",
                                                  "/国/土木/設計 報告書/H20_05", "/国/土木/設計 測量成果管理/H20_05",
                                                  "/国/土木/設計 SURV01", "/国/土木/設計 SURV02"}));
}

TEST_F(SchemaMstDialog, AMissingMasterIsCopiedFromTheShippedOneFirst) {
    rz::test::writeFile(rz::join(shippedConf, "ITEMCHECK.XML"), commonLayout(record("/国/土木/工事", "工事の要領")));
    // An empty definition master, so the ticked survey version adds no records here.
    rz::test::writeFile(rz::join(shippedConf, "SURVEY_S_DEFINITION.XML"), commonLayout(""));
    shownGroup();
    EXPECT_TRUE(dialog.saveCheckState());
    // The 工事 record exists in the shipped file alone; finding it beside the new ones shows that
    // the copy came before the rewrite.
    EXPECT_EQ(stored(), (std::vector<std::string>{"/国/土木/工事 工事の要領", "/国/土木/設計 報告書",
                                                  "/国/土木/設計 報告書/H20_05", "/国/土木/設計 測量成果管理/H20_05"}));
    EXPECT_TRUE(rz::fileExists(rz::join(conf, "SURVEY_S_DEFINITION.XML")));
}

// The tables grow as they need: five thousand classes of one guideline each, and one class of
// five thousand guidelines, are all written.
TEST_F(SchemaMstDialog, FiveThousandClassesOrGuidelinesAreAllWritten) {
    rz::test::writeFile(rz::join(conf, "ITEMCHECK.XML"), commonLayout(""));
    rz::test::writeFile(rz::join(conf, "SURVEY_S_DEFINITION.XML"), commonLayout(""));
    const int many = 5000;
    for (int i = 0; i < many; ++i) {
        CSchemaMstDlg::ItemCheckGroup& g = dialog.group("/国/分類" + std::to_string(i) + "/設計");
        g.visited = true;
        g.entries = {{"要領", "", 1}};
    }
    CSchemaMstDlg::ItemCheckGroup& wide = dialog.group("/国/土木/設計");
    wide.visited = true;
    for (int i = 0; i < many; ++i) wide.entries.push_back({"要領" + std::to_string(i), "", 1});
    EXPECT_TRUE(dialog.saveCheckState());
    EXPECT_TRUE(boxes.empty());
    const std::vector<std::string> records = stored();
    // 5000 classes with one record each plus 5000 records of one class make 10000. The last of
    // each half is then looked up by name.
    ASSERT_EQ(records.size(), static_cast<size_t>(2 * many));
    EXPECT_NE(std::find(records.begin(), records.end(), "/国/分類4999/設計 要領"), records.end());
    EXPECT_NE(std::find(records.begin(), records.end(), "/国/土木/設計 要領4999"), records.end());
}

TEST_F(SchemaMstDialog, WithoutAMasterToCopyTheSaveSaysSo) {
    shownGroup();
    EXPECT_FALSE(dialog.saveCheckState());
    // Neither folder has a master, so the failed load is reported first and the failed save after
    // it.
    EXPECT_EQ(boxes, (std::vector<std::string>{"マスタファイルのロードに失敗しました。",
                                               "チェック状態の保存に失敗しました。"}));
    EXPECT_FALSE(rz::fileExists(rz::join(conf, "ITEMCHECK.XML")));
}

TEST_F(SchemaMstDialog, AClickOnAGuidelinesBoxTicksItWithItsVersionsAndOnItsTextNothing) {
    // The selected branch spells /国/土木/設計, the key of the group filled by shownGroup, which ties a
    // click in the guideline tree to those entries.
    HTREEITEM a = dialog.m_categoryTree.InsertItem("国");
    HTREEITEM b = dialog.m_categoryTree.InsertItem("土木", a);
    HTREEITEM c = dialog.m_categoryTree.InsertItem("設計", b);
    dialog.m_categoryTree.SelectItem(c);
    shownGroup();
    HTREEITEM guideline = dialog.m_specTree.InsertItem("報告書");
    HTREEITEM v1 = dialog.m_specTree.InsertItem("H20_05", guideline);
    HTREEITEM v2 = dialog.m_specTree.InsertItem("H16_06", guideline);
    dialog.m_specTree.Expand(guideline, TVE_EXPAND);
    for (HTREEITEM item : {guideline, v1, v2}) {
        // The tree's check mark and the dialog's own item state are set separately, so both have
        // to start ticked for the click to clear them.
        dialog.m_specTree.SetCheck(item, TRUE);
        dialog.setItemState(item, 1);
    }
    dialog.ShowWindow(SW_SHOW);
    ui::pumpUntilIdle();
    CRect text;
    // TRUE asks for the rectangle of the text alone, so the check box lies to the left of it.
    ASSERT_TRUE(dialog.m_specTree.GetItemRect(guideline, &text, TRUE));
    // on the text: nothing changes
    ui::click(dialog.m_specTree.GetSafeHwnd(), POINT{text.left + 4, text.CenterPoint().y});
    ui::pumpUntilIdle();
    EXPECT_EQ(dialog.getItemState(guideline), 1);
    // on the box: the guideline and both versions are cleared, in the tree and the table
    ui::click(dialog.m_specTree.GetSafeHwnd(), POINT{text.left - text.Height() / 2, text.CenterPoint().y});
    ui::pumpUntilIdle();
    for (HTREEITEM item : {guideline, v1, v2}) {
        EXPECT_EQ(dialog.getItemState(item), 0);
        EXPECT_FALSE(dialog.m_specTree.GetCheck(item));
    }
    const auto& entries = dialog.group("/国/土木/設計").entries;
    EXPECT_EQ(entries[0].state, 0);
    EXPECT_EQ(entries[1].state, 0);
    EXPECT_EQ(entries[2].state, 0);
    EXPECT_EQ(entries[3].state, 1) << "another guideline keeps its tick";
}

TEST_F(SchemaMstDialog, GrowingKeepsTheButtonsInTheCornerAndGivesTheGridTheRoom) {
    CRect window;
    dialog.GetWindowRect(&window);
    // The size the dialog was created with is also its minimum, so the test can only grow it.
    EXPECT_EQ(dialog.getMinWidth(), window.Width());
    dialog.MoveWindow(window.left, window.top, window.Width() + 100, window.Height() + 60);
    // Window rectangles come in screen coordinates; they are converted so they can be compared
    // with the client area.
    auto placed = [this](int id) {
        CRect r;
        dialog.GetDlgItem(id)->GetWindowRect(&r);
        dialog.ScreenToClient(&r);
        return r;
    };
    CRect client;
    dialog.GetClientRect(&client);
    const CRect ok = placed(IDOK), apply = placed(1003), grid = placed(1044), tree = placed(1005), line = placed(1009);
    EXPECT_EQ(apply.right, client.right - 8);
    EXPECT_EQ(apply.bottom, client.bottom - 7);
    // OK is the third button from the right, each taking its width plus 8: with a width of 75 it
    // starts 3 * 83 = 249 left of the client edge.
    EXPECT_EQ(ok.left, client.right - 3 * (ok.Width() + 8));
    EXPECT_EQ(grid.right, client.right - 8);
    // The grid gets what is left above the line and the buttons, less 21 for the gaps. With a
    // client bottom of 400, a line of 2, buttons of 23 and a grid top of 60, that is 294.
    const int height = client.bottom - 21 - line.Height() - ok.Height() - grid.top;
    EXPECT_EQ(grid.Height(), height);
    EXPECT_EQ(tree.Height(), client.bottom - 21 - line.Height() - ok.Height() - tree.top);
    EXPECT_EQ(line.Width(), client.Width() - 16);
}
