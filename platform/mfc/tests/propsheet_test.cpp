// Property sheets: pages made on first activation and sized to the largest template, the order of
// the page notifications through tab clicks, OK, Apply and Cancel, pages that refuse to go, modal
// and modeless sheets, a sheet shown twice.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/tab.h>

#include "res/RzMfcTestsRes.h"

#include <functional>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

std::vector<std::string> g_log;

class LoggingPage : public CPropertyPage {
public:
    LoggingPage(UINT id, const char* name) : CPropertyPage(id), name(name) {}
    std::string name;
    BOOL letGo = TRUE;
    BOOL acceptCancel = TRUE;
    BOOL validOnApply = TRUE;
    int inits = 0;

    BOOL OnInitDialog() override {
        ++inits;
        g_log.push_back(name + " init");
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        g_log.push_back(name + " set");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        g_log.push_back(name + " kill");
        return letGo && CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override {
        g_log.push_back(name + " apply");
        return validOnApply;
    }
    void OnReset() override { g_log.push_back(name + " reset"); }
    BOOL OnQueryCancel() override {
        g_log.push_back(name + " query");
        return acceptCancel;
    }
};

class RzMfcPropertySheet : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override { rz::setModalHook(nullptr); }

    // Clicks the tab of a page as the user would.
    static void clickTab(HWND sheet, int index) {
        HWND tab = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETTABCONTROL, 0, 0));
        RECT r{};
        SendMessage(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        ui::click(tab, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    static void press(HWND sheet, int id) {
        HWND b = GetDlgItem(sheet, id);
        PostMessage(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(b));
    }
    static RECT rectIn(HWND sheet, HWND h) {
        RECT r{};
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
};

TEST_F(RzMfcPropertySheet, PagesAreMadeWhenFirstShownAndOkAppliesThem) {
    LoggingPage basic(IDD_PAGE_SMALL, "basic"), detail(IDD_PAGE_LARGE, "detail");
    CPropertySheet sheet("設定");
    sheet.AddPage(&basic);
    sheet.AddPage(&detail);
    EXPECT_EQ(sheet.GetActivePage(), &basic);
    bool detailMadeAtStart = true;
    RECT basicRect{}, detailRect{}, tabRect{};
    std::string caption;
    int activeAfterClick = -1;
    bool basicHidden = false, focusOnTabs = false;
    ui::driveModal({[&](HWND d) {
                        caption = [&] {
                            char t[64] = {};
                            GetWindowText(d, t, sizeof t);
                            return std::string(t);
                        }();
                        detailMadeAtStart = detail.m_hWnd != nullptr;
                        basicRect = rectIn(d, basic.m_hWnd);
                        tabRect = rectIn(d, GetDlgItem(d, AFX_IDC_TAB_CONTROL));
                        clickTab(d, 1);
                    },
                    [&](HWND d) {
                        activeAfterClick = sheet.GetActiveIndex();
                        focusOnTabs = GetFocus() == GetDlgItem(d, AFX_IDC_TAB_CONTROL);
                        basicHidden = !basic.IsWindowVisible();
                        detailRect = rectIn(d, detail.m_hWnd);
                        press(d, IDOK);
                    }});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(caption, "設定");
    EXPECT_FALSE(detailMadeAtStart);
    EXPECT_EQ(activeAfterClick, 1);
    EXPECT_TRUE(basicHidden);
    EXPECT_TRUE(focusOnTabs);
    // both pages fill one area inside the tab control, as large as the larger template
    EXPECT_EQ(basicRect.left, detailRect.left);
    EXPECT_EQ(basicRect.right, detailRect.right);
    EXPECT_EQ(basicRect.bottom, detailRect.bottom);
    EXPECT_GE(basicRect.right - basicRect.left, 200 * 6 / 4);
    EXPECT_GT(basicRect.top, tabRect.top);
    EXPECT_LE(basicRect.bottom, tabRect.bottom);
    EXPECT_EQ(g_log, (std::vector<std::string>{"basic init", "basic set", "basic kill", "detail init", "detail set",
                                               "detail kill", "basic apply", "detail apply"}));
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(basic.m_hWnd, nullptr);
}

TEST_F(RzMfcPropertySheet, StartPageAloneIsMadeAndCancelResetsOnlyMadePages) {
    LoggingPage basic(IDD_PAGE_SMALL, "basic"), detail(IDD_PAGE_LARGE, "detail");
    CPropertySheet sheet("設定", nullptr, 1);
    sheet.AddPage(&basic);
    sheet.AddPage(&detail);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    detail.acceptCancel = FALSE;
    ui::driveModal({[&](HWND d) {
                        EXPECT_EQ(sheet.GetPageIndex(&detail), 1);
                        EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(d, PSM_GETCURRENTPAGEHWND, 0, 0)), detail.m_hWnd);
                        ui::key(VK_ESCAPE);  // refused by the page
                    },
                    [&](HWND) {
                        detail.acceptCancel = TRUE;
                        ui::key(VK_ESCAPE);
                    }});
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(basic.inits, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"detail init", "detail set", "detail query", "detail query",
                                               "detail reset"}));
}

TEST_F(RzMfcPropertySheet, PageThatRefusesToGoKeepsTheSheet) {
    LoggingPage basic(IDD_PAGE_SMALL, "basic"), detail(IDD_PAGE_LARGE, "detail");
    CPropertySheet sheet("設定");
    sheet.AddPage(&basic);
    sheet.AddPage(&detail);
    basic.letGo = FALSE;
    BOOL switched = TRUE;
    int activeAfterClick = -1, tabAfterClick = -1;
    ui::driveModal({[&](HWND d) {
                        switched = sheet.SetActivePage(1);
                        clickTab(d, 1);
                    },
                    [&](HWND d) {
                        activeAfterClick = sheet.GetActiveIndex();
                        tabAfterClick = static_cast<int>(SendMessage(GetDlgItem(d, AFX_IDC_TAB_CONTROL), TCM_GETCURSEL, 0, 0));
                        press(d, IDOK);  // refused too
                    },
                    [&](HWND d) {
                        basic.letGo = TRUE;
                        SendMessage(d, PSM_SETCURSEL, 1, 0);
                        detail.validOnApply = FALSE;  // the active page stays
                        press(d, IDOK);
                    },
                    [&](HWND d) {
                        detail.validOnApply = TRUE;
                        press(d, IDOK);
                    }});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_FALSE(switched);
    EXPECT_EQ(activeAfterClick, 0);
    EXPECT_EQ(tabAfterClick, 0);
    EXPECT_EQ(detail.inits, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"basic init", "basic set", "basic kill", "basic kill", "basic kill",
                                               "basic kill", "detail init", "detail set", "detail kill", "basic apply",
                                               "detail apply", "detail kill", "basic apply", "detail apply"}));
}

TEST_F(RzMfcPropertySheet, ApplyFollowsTheModifiedPagesAndARefusalKeepsThePage) {
    LoggingPage basic(IDD_PAGE_SMALL, "basic"), detail(IDD_PAGE_LARGE, "detail");
    CPropertySheet sheet("設定");
    sheet.AddPage(&basic);
    sheet.AddPage(&detail);
    BOOL enabledAtStart = TRUE, enabledAfterChange = FALSE, enabledAfterApply = TRUE;
    int activeAfterInvalid = -1;
    ui::driveModal({[&](HWND d) {
                        HWND apply = GetDlgItem(d, ID_APPLY_NOW);
                        enabledAtStart = IsWindowEnabled(apply);
                        sheet.SetActivePage(1);
                        detail.SetModified();
                        enabledAfterChange = IsWindowEnabled(apply);
                        press(d, ID_APPLY_NOW);
                    },
                    [&](HWND d) {
                        enabledAfterApply = IsWindowEnabled(GetDlgItem(d, ID_APPLY_NOW));
                        // a page that cannot apply keeps the sheet on the active page
                        basic.validOnApply = FALSE;
                        press(d, IDOK);
                    },
                    [&](HWND d) {
                        activeAfterInvalid = sheet.GetActiveIndex();
                        press(d, IDCANCEL);
                    }});
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(enabledAtStart);
    EXPECT_TRUE(enabledAfterChange);
    EXPECT_FALSE(enabledAfterApply);
    EXPECT_EQ(activeAfterInvalid, 1);
}

TEST_F(RzMfcPropertySheet, TabWalksIntoThePageAndEnterPressesOk) {
    LoggingPage basic(IDD_PAGE_SMALL, "basic");
    CPropertySheet sheet("設定");
    sheet.AddPage(&basic);
    HWND afterTabs = nullptr, afterPage = nullptr, backFromOk = nullptr, edit = nullptr, ok = nullptr;
    ui::driveModal({[&](HWND d) {
                        edit = GetDlgItem(basic.m_hWnd, IDC_NAME);
                        ok = GetDlgItem(d, IDOK);
                        SetFocus(GetDlgItem(d, AFX_IDC_TAB_CONTROL));
                        ui::key(VK_TAB);
                    },
                    [&](HWND) {
                        afterTabs = GetFocus();
                        ui::key(VK_TAB);
                    },
                    [&](HWND) {
                        afterPage = GetFocus();
                        ui::withKeys({VK_SHIFT}, [] { ui::key(VK_TAB); });
                    },
                    [&](HWND) {
                        backFromOk = GetFocus();
                        ui::key(VK_RETURN);  // from the page's edit: the sheet's default button
                    }});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(afterTabs, edit);
    EXPECT_EQ(afterPage, ok);
    EXPECT_EQ(backFromOk, edit);
    EXPECT_EQ(g_log.back(), "basic apply");
}

TEST_F(RzMfcPropertySheet, UndrivenSheetCancelsAndCanBeShownAgain) {
    LoggingPage basic(IDD_PAGE_SMALL, "basic");
    CPropertySheet sheet("設定");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&basic);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    bool applyShown = true;
    ui::driveModal({[&](HWND d) {
        applyShown = GetDlgItem(d, ID_APPLY_NOW) != nullptr;
        sheet.PressButton(PSBTN_OK);
    }});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(basic.inits, 2);
    EXPECT_FALSE(applyShown);

    CPropertySheet empty("空");
    EXPECT_EQ(empty.DoModal(), -1);
}

TEST_F(RzMfcPropertySheet, ModelessSheetTakesPagesAndEndsItself) {
    LoggingPage basic(IDD_PAGE_SMALL, "basic"), detail(IDD_PAGE_LARGE, "detail");
    CPropertySheet sheet("一覧");
    sheet.AddPage(&basic);
    ASSERT_TRUE(sheet.Create());
    EXPECT_TRUE(sheet.IsWindowVisible());
    sheet.AddPage(&detail);
    ASSERT_NE(sheet.GetTabControl(), nullptr);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
    EXPECT_TRUE(sheet.SetActivePage(&detail));
    EXPECT_EQ(sheet.GetActivePage(), &detail);
    sheet.RemovePage(&detail);  // the active page goes: the other one takes its place
    EXPECT_EQ(detail.m_hWnd, nullptr);
    EXPECT_EQ(sheet.GetActivePage(), &basic);
    EXPECT_TRUE(basic.IsWindowVisible());
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 1);
    sheet.PressButton(PSBTN_OK);
    ui::pumpUntilIdle();
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(g_log.back(), "basic apply");
}

}  // namespace
