// The print dialogs: what the option bits show and hide, the range they give back, the controls of
// their own (preview left of OK, output boxes checked), the layout list with its stored default,
// its rebuild when the paper turns, and the report dialog's refusals.
#include "support/PrintJobs.h"

#include <inkra/PrintDialogs.h>
#if TARROW_CLIENT_EDITION
#include <inkra/PrintDialogsClient.h>
#endif

#include <gtest/gtest.h>

namespace {

using inkra_test::DialogDriver;
using inkra_test::press;

#if TARROW_CLIENT_EDITION
typedef CPrintDialogEx2 ItemDialog;
#else
typedef CPrintDialogEx ItemDialog;
#endif

class PrintDialogs : public inkra_test::PrintJobs {
protected:
    static bool shown(HWND dialog, int id) {
        HWND control = GetDlgItem(dialog, id);
        return control != nullptr && IsWindowVisible(control);
    }
    static RECT rectOf(HWND dialog, int id) {
        RECT r{0, 0, 0, 0};
        GetWindowRect(GetDlgItem(dialog, id), &r);
        return r;
    }
    static std::string selectedRow(HWND dialog) {
        HWND list = GetDlgItem(dialog, 1140);
        char row[64] = {};
        const LRESULT at = SendMessage(list, CB_GETCURSEL, 0, 0);
        if (at < 0) return "";
        SendMessage(list, CB_GETLBTEXT, WPARAM(at), LPARAM(row));
        return row;
    }
};

TEST_F(PrintDialogs, OptionBitsShowAndHideTheStandardControls) {
    struct Case {
        const char* name;
        DWORD options;
        WORD range;
        bool preview, selection, pages;
        UINT allChecked;
        WORD rangeAfter;
    } cases[] = {
        {"options 0: the standard dialog", 0, 1, false, true, true, BST_CHECKED, 1},
        {"selected items", OPTION_NO_PAGES, 2, true, true, false, BST_UNCHECKED, 2},
        {"nothing selected", OPTION_NO_PAGES | OPTION_NO_SELECTION, 1, true, false, false, BST_CHECKED, 1},
        {"one item", OPTION_NO_SELECTION, 1, true, false, true, BST_CHECKED, 1},
    };
    for (const Case& c : cases) {
        ItemDialog dialog(FALSE, nullptr, c.options, c.range, 1);
        bool preview = false, selection = false, pages = false, boxes = true, leftOfOk = false;
        UINT all = 0;
        int height = 0;
        {
            DialogDriver driver([&](HWND d) {
                preview = GetDlgItem(d, 1026) != nullptr;
                selection = shown(d, RZ_PD_SELECTION);
                pages = shown(d, RZ_PD_PAGES) && shown(d, RZ_PD_FROM);
                all = IsDlgButtonChecked(d, RZ_PD_ALL);
                if (preview) {
                    leftOfOk = rectOf(d, 1026).right == rectOf(d, IDOK).left - 5;
                    for (int id : {1040, 1041, 1042}) boxes = boxes && IsDlgButtonChecked(d, id) == BST_CHECKED;
                    RECT whole;
                    GetWindowRect(d, &whole);
                    height = whole.bottom - whole.top;
                }
                press(d, IDOK);
            });
            EXPECT_EQ(dialog.DoModal(), IDOK) << c.name;
        }
        EXPECT_EQ(preview, c.preview) << c.name;
        if (c.options != 0) {
            EXPECT_EQ(selection, c.selection) << c.name;
            EXPECT_EQ(pages, c.pages) << c.name;
            EXPECT_EQ(all, c.allChecked) << c.name;
            EXPECT_TRUE(leftOfOk) << c.name;
            EXPECT_TRUE(boxes) << c.name << ": the output options start checked";
            // no "ntdll.dll" beside this program: the version counts as 0 (the shipped one answers 10: 500)
            EXPECT_EQ(height, 430) << c.name;
            EXPECT_EQ(dialog.m_nRange, c.rangeAfter) << c.name;
            EXPECT_TRUE(dialog.m_bAttrState && dialog.m_bRedState && dialog.m_bFusenState) << c.name;
        }
        EXPECT_EQ(dialog.m_nResult, 1) << c.name;
        if (dialog.m_pd.hDevNames) GlobalFree(dialog.m_pd.hDevNames);
        if (dialog.m_pd.hDevMode) GlobalFree(dialog.m_pd.hDevMode);
    }
}

TEST_F(PrintDialogs, PreviewEndsTheDialogWithOkAndResultTwo) {
    ItemDialog dialog(FALSE, nullptr, OPTION_NO_SELECTION, 1, 1);
    {
        DialogDriver driver([](HWND d) { press(d, 1026); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(dialog.m_nResult, 2);
    if (dialog.m_pd.hDevNames) GlobalFree(dialog.m_pd.hDevNames);
    if (dialog.m_pd.hDevMode) GlobalFree(dialog.m_pd.hDevMode);
}

TEST_F(PrintDialogs, TheLayoutListFollowsThePatternsAndThePaper) {
    CPrintDialogEx dialog(FALSE, nullptr, OPTION_LAYOUT | OPTION_NO_PAGES, 1, 1);
    dialog.m_bShowOutputOption = true;
    std::string start, afterTurn;
    int rows = 0, landscapeRows = 0;
    bool fusenOffForTwoRows = false, fusenBack = false;
    {
        DialogDriver driver([&](HWND d) {
            start = selectedRow(d);
            rows = int(SendMessage(GetDlgItem(d, 1140), CB_GETCOUNT, 0, 0));
            inkra_test::chooseLayout(d, "横1×縦2");
            fusenOffForTwoRows = !IsWindowEnabled(GetDlgItem(d, 1040)) && IsDlgButtonChecked(d, 1040) == BST_UNCHECKED;
            inkra_test::chooseLayout(d, "横2×縦2");
            fusenBack = IsWindowEnabled(GetDlgItem(d, 1040)) && IsDlgButtonChecked(d, 1040) == BST_CHECKED;
            // the paper turned in the printer's properties: the next tick rebuilds the list
            auto* mode = static_cast<DEVMODEA*>(GlobalLock(dialog.m_pd.hDevMode));
            mode->dmOrientation = DMORIENT_LANDSCAPE;
            GlobalUnlock(dialog.m_pd.hDevMode);
            SendMessage(d, WM_COMMAND, 257, 0);
            afterTurn = selectedRow(d);
            landscapeRows = int(SendMessage(GetDlgItem(d, 1140), CB_GETCOUNT, 0, 0));
            press(d, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(start, "横2×縦3");
    EXPECT_EQ(rows, 5);
    EXPECT_TRUE(fusenOffForTwoRows);
    EXPECT_TRUE(fusenBack);
    EXPECT_EQ(afterTurn, "横3×縦2");
    EXPECT_EQ(landscapeRows, 3);
    if (dialog.m_pd.hDevNames) GlobalFree(dialog.m_pd.hDevNames);
    if (dialog.m_pd.hDevMode) GlobalFree(dialog.m_pd.hDevMode);
}

TEST_F(PrintDialogs, APaperWithoutOrientationIsLoggedAndLeavesNoLayout) {
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(app.m_hDevMode));
    mode->dmOrientation = 0;
    GlobalUnlock(app.m_hDevMode);
    CPrintDialogEx dialog(FALSE, nullptr, OPTION_LAYOUT | OPTION_NO_PAGES, 1, 1);
    dialog.m_bShowOutputOption = true;
    BOOL ok = TRUE;
    {
        DialogDriver driver([&](HWND d) {
            ok = IsWindowEnabled(GetDlgItem(d, IDOK));
            press(d, IDCANCEL);
        });
        dialog.DoModal();
    }
    EXPECT_TRUE(logged("用紙方向情報が取得できませんでした｡"));
    EXPECT_FALSE(ok);
    if (dialog.m_pd.hDevNames) GlobalFree(dialog.m_pd.hDevNames);
    if (dialog.m_pd.hDevMode) GlobalFree(dialog.m_pd.hDevMode);
}

#if TARROW_CLIENT_EDITION
TEST_F(PrintDialogs, TheReportDialogTakesA4AndAtLeastOneOutput) {
    struct Case {
        const char* name;
        int paper;
        bool clearBoth;
        const char* message;
        INT_PTR result;
    } cases[] = {
        {"Letter", DMPAPER_LETTER, false, "A4以外の用紙サイズには、対応しておりません。", IDCANCEL},
        {"both off", DMPAPER_A4, true, "出力する情報が選択されていません。ひとつ以上選択してください。", IDCANCEL},
        {"A4", DMPAPER_A4, false, "", IDOK},
    };
    for (const Case& c : cases) {
        usePaper(c.paper, DMORIENT_LANDSCAPE);
        std::vector<std::string> boxes;
        rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            return IDOK;
        });
        CPrintDialogEx3 dialog(FALSE, nullptr, OPTION_NO_SELECTION | OPTION_NO_PAGES, 0, 1);
        {
            DialogDriver driver([&](HWND d) {
                if (c.clearBoth) {
                    CheckDlgButton(d, 1040, BST_UNCHECKED);
                    CheckDlgButton(d, 1041, BST_UNCHECKED);
                }
                press(d, IDOK);
                if (!boxes.empty()) press(d, IDCANCEL);
            });
            EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
        }
        rz::setMessageBoxScript(nullptr);
        if (*c.message != '\0') {
            EXPECT_EQ(boxes, std::vector<std::string>{c.message}) << c.name;
        } else {
            EXPECT_TRUE(boxes.empty()) << c.name;
            EXPECT_EQ(dialog.m_nOrientation, DMORIENT_LANDSCAPE);
            EXPECT_TRUE(dialog.m_bCheckResultState && dialog.m_bMessageListState);
        }
        if (dialog.m_pd.hDevNames) GlobalFree(dialog.m_pd.hDevNames);
        if (dialog.m_pd.hDevMode) GlobalFree(dialog.m_pd.hDevMode);
    }
}
#endif

}  // namespace
