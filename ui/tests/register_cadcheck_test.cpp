// The register's CAD drafting-standard check from its buttons: the drawings checked, the report,
// the output refused before a check, and the check items without the guideline's CAD master.
#include "support/RegisterModel.h"

#include <brume/CoreMain.h>
#include <moldo/DmRuleCheckerImpl.h>

using namespace tarrow_test;

namespace {

// The rule pack's checker, recording the drawings its CAD check is run on.
class CadRecorder : public DmRuleCheckerImpl {
public:
    CadRecorder(IRule* rule, std::vector<IRoroz*>* seen) : DmRuleCheckerImpl(rule), seen(seen) {}
    bool actionCad() override {
        seen->push_back(getIRoroz());
        return true;
    }
    std::vector<IRoroz*>* seen;
};

class RegisterCad : public Register {
protected:
    void TearDown() override {
        rules->rule.checkerRole = nullptr;
        Register::TearDown();
    }
};

TEST_F(RegisterCad, TheCheckRunsOnTheSelectedDrawingsAfterTheQuestion) {
    const std::string conf = rz::join(CoreMain::getMasterPath(product), "CONF");
    ASSERT_TRUE(rz::createFolderTree(conf));
    rz::test::writeFile(rz::join(conf, "HTML_CADCHKRESHINAGATA.html"), "<table>$CHK_HONBUN</table>\r\n");
    const std::string report = CHacchuzuXmlViewDlg::reportPath();
    std::vector<IRoroz*> made;
    for (int i = 1; i <= 3; ++i) made.push_back(drawing("d" + std::to_string(i) + ".p21", {}));
    CHacchuzuXmlViewDlgEx* dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    std::vector<IRoroz*> seen;
    rules->rule.checkerRole = [&seen](IRule* rule) { return new CadRecorder(rule, &seen); };
    auto select = [&](std::initializer_list<long> rows) {
        for (long r = 1; r < dlg->m_grid.GetRows(); ++r) dlg->m_grid.SetIsSelected(r, FALSE);
        for (long r : rows) dlg->m_grid.SetIsSelected(r, TRUE);
    };
    struct Case {
        const char* name;
        std::initializer_list<long> selected;
        int answer;
        std::vector<std::string> boxes;
        size_t checked;
        bool reported;
    };
    // lint-ids: specified data
    const Case cases[] = {
        {"nothing selected", {}, IDYES, {"対象のファイルを選択してください。"}, 0, false},
        {"No", {1, 3}, IDNO, {"データチェックを行います。"}, 0, false},
        {"Yes", {1, 3}, IDYES, {"データチェックを行います。"}, 2, true},
    };
    for (const Case& c : cases) {
        ::DeleteFile(report.c_str());
        seen.clear();
        boxes.clear();
        select(c.selected);
        scriptBoxes({c.answer});
        controller()->onCadStandardCheck();
        EXPECT_EQ(boxes, c.boxes) << c.name;
        EXPECT_EQ(seen.size(), c.checked) << c.name;
        std::string text;
        EXPECT_EQ(rz::readWholeFile(report, text), c.reported) << c.name;
    }
    EXPECT_EQ(seen, (std::vector<IRoroz*>{made[0], made[2]})) << "the selected rows, top first";
}

// The rule pack's checker that cannot run the drafting-standard check (no checker for it).
class CadUnavailable : public DmRuleCheckerImpl {
public:
    using DmRuleCheckerImpl::DmRuleCheckerImpl;
    bool actionCad() override { return false; }
};

// The button pressed as a person does: a drawing whose check could not run is listed and reported
// as such, never as "エラーはありませんでした。"; チェック項目設定 is greyed while the checker has
// no settings of check items to show.
TEST_F(RegisterCad, ACheckThatCouldNotRunIsListedPerDrawing) {
    const std::string conf = rz::join(CoreMain::getMasterPath(product), "CONF");
    ASSERT_TRUE(rz::createFolderTree(conf));
    rz::test::writeFile(rz::join(conf, "HTML_CADCHKRESHINAGATA.html"), "<table>$CHK_HONBUN</table>\r\n");
    drawing("D0PL001Z.P21", {});
    drawing("D0PL002Z.P21", {});
    CHacchuzuXmlViewDlgEx* dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    rules->rule.checkerRole = [](IRule* rule) { return new CadUnavailable(rule); };
    for (long r = 1; r < dlg->m_grid.GetRows(); ++r) dlg->m_grid.SetIsSelected(r, TRUE);
    scriptBoxes({IDYES});
    CWnd* button = dlg->GetDlgItem(1056);
    ASSERT_NE(button, nullptr);
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(1056, BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    EXPECT_EQ(boxes, (std::vector<std::string>{"データチェックを行います。"}));
    CListCtrl& list = dlg->m_checkList;
    std::vector<std::string> listed;
    for (int item = 0; item < list.GetItemCount(); ++item)
        listed.push_back(std::string(list.GetItemText(item, 1)) + " " + std::string(list.GetItemText(item, 2)));
    EXPECT_EQ(listed, (std::vector<std::string>{"D0PL001Z.P21 CAD製図基準適合チェックを実行できませんでした。",
                                                "D0PL002Z.P21 CAD製図基準適合チェックを実行できませんでした。"}));
    std::string report;
    ASSERT_TRUE(rz::readWholeFile(CHacchuzuXmlViewDlg::reportPath(), report));
    EXPECT_EQ(report.find("エラー・注意は検出されませんでした"), std::string::npos) << report;
    EXPECT_NE(report.find("CAD製図基準適合チェックを実行できませんでした。"), std::string::npos) << report;
    CWnd* items = dlg->GetDlgItem(1058);
    // the client edition's register has no such button
    if (items != nullptr) {
        EXPECT_FALSE(items->IsWindowEnabled()) << "the checker stand-in has no settings of check items";
    }
}

TEST_F(RegisterCad, OutputWaitsForACheckAndCheckItemsNeedTheGuidelinesMaster) {
    drawing("d1.p21", {});
    ASSERT_NE(openDialog(), nullptr);
    ::DeleteFile(CHacchuzuXmlViewDlg::reportPath().c_str());
    scriptBoxes({IDOK});
    controller()->onOutputCheckResult();
    EXPECT_EQ(boxes, (std::vector<std::string>{"チェックを行ってから実行してください。"}));

    // no wizard names the guideline's CAD definition master: logged, nothing opened
    records.clear();
    controller()->onCheckItemSetting();
    EXPECT_TRUE(logged("要領マスタが以下のマスタが定義されていない為、マスタの取得に失敗しました。マスタID:113"));
}

}  // namespace

namespace {

TEST_F(RegisterCad, WithoutTheWizardTheStartUpKeepsTheReportAndSavesNothing) {
    const std::string report = CHacchuzuXmlViewDlg::reportPath();
    ASSERT_TRUE(rz::createFolderTree(rz::join(CoreMain::getMasterPath(product), "TEMP")));
    rz::test::writeFile(report, "earlier");
    drawing("d1.p21", {});
    scriptBoxes({});
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_FALSE(controller()->initUpdate()) << "no creation guideline to be found";
    std::string text;
    EXPECT_TRUE(rz::readWholeFile(report, text));
    EXPECT_EQ(text, "earlier");
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "中間ファイルの保存を行います。"), 0);
}

}  // namespace
