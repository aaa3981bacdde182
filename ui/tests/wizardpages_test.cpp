// The wizard's page windows by themselves in the wizard sheet: the options page enables its
// detail button from its check box, the guideline list keeps one tick and Space ticks nothing,
// a click on a document line's text toggles its tick while a move by the keys does not, and the
// viewer page offers no Next.
#include "support/TestEdition.h"

#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"

#include <tarrow/ResourceHandleGuard.h>

#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/input.h>
#include <win32/listbox.h>

#include <functional>
#include <vector>

namespace ui = rz::test::ui;

namespace {

class WizardPages : public ::testing::Test {
protected:
    void TearDown() override { rz::setModalHook(nullptr); }
    // Runs the sheet with the pages; each step is followed by a wake-up of the loop.
    void run(std::vector<std::function<void(HWND)>> steps) {
        for (auto& step : steps) {
            step = [step](HWND d) {
                step(d);
                PostMessage(d, WM_NULL, 0, 0);
            };
        }
        steps.push_back([](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); });
        ui::driveModal(std::move(steps));
        tarrow::ResourceHandleGuard resources;
        sheet.DoModal();
    }
    static std::vector<int> ticks(CCheckListBox& list) {
        std::vector<int> out;
        for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetCheck(i));
        return out;
    }
    CMediaReadSheet sheet;
};

TEST_F(WizardPages, OptionsDetailFollowsTheDataCheck) {
    CMediaReadOptionPage options;
    sheet.AddPage(&options);
    bool afterUntick = true, afterTick = false;
    std::string next;
    run({[&](HWND d) {
        HWND page = options.GetSafeHwnd();
        char text[32] = {};
        GetDlgItemText(d, ID_WIZNEXT, text, sizeof text);
        next = text;
        CheckDlgButton(page, 1025, BST_UNCHECKED);
        SendMessage(page, WM_COMMAND, MAKEWPARAM(1025, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, 1025)));
        afterUntick = IsWindowEnabled(GetDlgItem(page, 1027));
        CheckDlgButton(page, 1025, BST_CHECKED);
        SendMessage(page, WM_COMMAND, MAKEWPARAM(1025, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, 1025)));
        afterTick = IsWindowEnabled(GetDlgItem(page, 1027));
    }});
    EXPECT_FALSE(afterUntick);
    EXPECT_TRUE(afterTick);
    EXPECT_EQ(next, "開始 >");
    EXPECT_EQ(sheet.getHeaderTitle(), "読込時に設定するオプションを選択してください。");
}

TEST_F(WizardPages, TheGuidelineListKeepsOneTickAndSpaceTicksNothing) {
    CMediaReadYSelectPage guidelines;
    sheet.AddPage(&guidelines);
    std::vector<int> afterFirst, afterSecond, afterSpace;
    run({[&](HWND) {
             for (const char* name : {"土木設計業務等", "地質・土質調査", "工事完成図書"}) guidelines.m_list.AddString(name);
             guidelines.m_list.SetCurSel(0);
             SendMessage(guidelines.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(1032, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(guidelines.m_list.GetSafeHwnd()));
             afterFirst = ticks(guidelines.m_list);
             guidelines.m_list.SetCurSel(2);
             SendMessage(guidelines.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(1032, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(guidelines.m_list.GetSafeHwnd()));
             afterSecond = ticks(guidelines.m_list);
             guidelines.m_list.SetFocus();
             ui::key(VK_SPACE, U' ');
         },
         [&](HWND) { afterSpace = ticks(guidelines.m_list); }});
    EXPECT_EQ(afterFirst, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(afterSecond, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(afterSpace, (std::vector<int>{0, 0, 1}));
}

TEST_F(WizardPages, AClickOnAGuidelineTicksItWhereverOnItsLine) {
    CMediaReadYSelectPage guidelines;
    sheet.AddPage(&guidelines);
    std::vector<int> onBox, onText;
    run({[&](HWND) {
             for (const char* name : {"土木設計業務等", "地質・土質調査", "工事完成図書"}) guidelines.m_list.AddString(name);
             RECT line{};
             guidelines.m_list.SendMessage(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&line));
             // the first line, on its check box
             ui::click(guidelines.m_list.GetSafeHwnd(), POINT{line.left + 5, (line.top + line.bottom) / 2});
         },
         [&](HWND) {
             onBox = ticks(guidelines.m_list);
             RECT line{};
             guidelines.m_list.SendMessage(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&line));
             ui::click(guidelines.m_list.GetSafeHwnd(), POINT{line.left + 60, (line.top + line.bottom) / 2});
         },
         [&](HWND) { onText = ticks(guidelines.m_list); }});
    EXPECT_EQ(onBox, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(onText, (std::vector<int>{0, 1, 0}));
}

TEST_F(WizardPages, AClickOnALinesTextTogglesItsTickAndKeysDoNot) {
    CMediaSelectSpecPage documents;
    sheet.AddPage(&documents);
    std::vector<int> afterClick, afterKeys;
    run({[&](HWND) {
             for (const char* name : {"写真(PHOTO)", "地質情報(BORING)", "図面(DRAWING)"}) documents.m_list.AddString(name);
             RECT line{};
             documents.m_list.SendMessage(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&line));
             ui::click(documents.m_list.GetSafeHwnd(), POINT{line.left + 60, (line.top + line.bottom) / 2});
         },
         [&](HWND) {
             afterClick = ticks(documents.m_list);
             documents.m_list.SetFocus();
             ui::key(VK_DOWN);
         },
         [&](HWND) { afterKeys = ticks(documents.m_list); }});
    EXPECT_EQ(afterClick, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(afterKeys, (std::vector<int>{0, 1, 0}));
}

TEST_F(WizardPages, TheViewerPageHasNoNext) {
    CMediaSelectViewerPage viewers;
    sheet.AddPage(&viewers);
    bool next = true, back = false;
    run({[&](HWND d) {
        next = IsWindowVisible(GetDlgItem(d, ID_WIZNEXT));
        back = IsWindowVisible(GetDlgItem(d, ID_WIZBACK));
    }});
    EXPECT_FALSE(next);
    EXPECT_TRUE(back);
}

}  // namespace

namespace {

TEST_F(WizardPages, ThePdfSizeEditFollowsItsRadioButtons) {
    SKIP_IN_CLIENT_EDITION("its PDF page in the reading wizard");
    CMediaReadOptionPage before;
    CMediaReadSetPDF pdf;
    sheet.AddPage(&before);
    sheet.AddPage(&pdf);
    bool onActivation = true, afterSizeCheck = false;
    run({[&](HWND) {
             sheet.SetActivePage(1);
             CheckDlgButton(pdf.GetSafeHwnd(), 1043, BST_UNCHECKED);
             CheckDlgButton(pdf.GetSafeHwnd(), 1044, BST_CHECKED);
             sheet.SetActivePage(0);
             sheet.SetActivePage(1);
             onActivation = IsWindowEnabled(GetDlgItem(pdf.GetSafeHwnd(), 1045));
             SendMessage(pdf.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(1043, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(pdf.GetSafeHwnd(), 1043)));
             afterSizeCheck = IsWindowEnabled(GetDlgItem(pdf.GetSafeHwnd(), 1045));
         }});
    EXPECT_FALSE(onActivation);
    EXPECT_TRUE(afterSizeCheck);
    EXPECT_EQ(sheet.getHeaderTitle(), "報告書PDFファイルに対するチェック設定を行います。");
}

}  // namespace
