// Property sheets in wizard mode: no tabs, Back and Next move as the page answers, Finish takes
// Next's place when a page asks for it, a Wizard97 sheet keeps its header band over every page
// but one that hides it, and Cancel becomes Close.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "res/RzMfcTestsRes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// Runs property sheets in modal loops and records what the sheet asks of its pages. A test builds
// StepPage objects, gives ui::driveModal its steps and then calls DoModal, so the steps act on the
// open sheet while the test waits. Steps read window state into locals or post button presses, and
// most expectations run once DoModal has returned. The pages append to the shared g_steps as the
// sheet calls them, so its order is the history of page changes; the fixture empties it before
// each test.
std::vector<std::string> g_steps;

// A page whose replies are public fields read at the moment of the call, so a step can change the
// reply just before it presses a button.
class StepPage : public CPropertyPage {
public:
    // In name(name) the outer name is the member and the inner one the parameter; id is the page's
    // dialog template.
    StepPage(UINT id, const char* name) : CPropertyPage(id), name(name) {}
    std::string name;
    // 0 moves on to the next page, -1 stays, and another value is the template id of the page to
    // go to; backAnswer works the same way.
    LRESULT nextAnswer = 0;
    LRESULT backAnswer = 0;
    // Turned round in OnWizardFinish: a nonzero return there lets the sheet end, so TRUE here
    // keeps it open.
    BOOL finishRefused = FALSE;
    DWORD buttons = PSWIZB_BACK | PSWIZB_NEXT;

    BOOL OnSetActive() override {
        g_steps.push_back(name + " set");
        // The buttons belong to the sheet, not the page, so each page states its own set on
        // becoming active, or those of the page before would stay.
        if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(buttons);
        return CPropertyPage::OnSetActive();
    }
    LRESULT OnWizardNext() override {
        // Noted before the answer is given, so a press that is refused still leaves its entry.
        g_steps.push_back(name + " next");
        return nextAnswer;
    }
    LRESULT OnWizardBack() override {
        g_steps.push_back(name + " back");
        return backAnswer;
    }
    BOOL OnWizardFinish() override {
        g_steps.push_back(name + " finish");
        return !finishRefused;
    }
};

class RzMfcWizard : public ::testing::Test {
protected:
    void SetUp() override { g_steps.clear(); }
    // Leaves no modal hook set for the next test.
    void TearDown() override { rz::setModalHook(nullptr); }
    // Posted, not sent: the step returns before the sheet handles the press, and the page change
    // shows in the next step.
    static void press(HWND sheet, int id) {
        PostMessage(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(sheet, id)));
    }
    // A button that doesn't exist has a null handle and counts as not shown.
    static bool shown(HWND sheet, int id) { return IsWindowVisible(GetDlgItem(sheet, id)) != FALSE; }
    static bool enabled(HWND sheet, int id) { return IsWindowEnabled(GetDlgItem(sheet, id)) != FALSE; }
    static RECT rectIn(HWND sheet, HWND h) {
        RECT r{};
        GetWindowRect(h, &r);
        // The two corners go from screen to client coordinates of the sheet, so a top of 0 is the
        // upper edge of its client area.
        MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
};

TEST_F(RzMfcWizard, BackAndNextFollowThePagesAndFinishEndsTheSheet) {
    StepPage first(IDD_PAGE_SMALL, "first"), second(IDD_PAGE_LARGE, "second"), third(IDD_PAGE_SMALL, "third");
    first.buttons = PSWIZB_NEXT;
    third.buttons = PSWIZB_BACK | PSWIZB_FINISH;
    CPropertySheet sheet("ウィザード");
    sheet.SetWizardMode();
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);
    // Each start value is the opposite of what is expected or an impossible index, so a step that
    // never ran fails its check.
    bool tabs = true, backOnFirst = true, finishOnSecond = true, nextOnThird = true, finishOnThird = false;
    int afterStay = -1, afterJump = -1, afterBack = -1;
    ui::driveModal({[&](HWND d) {
                        tabs = GetDlgItem(d, AFX_IDC_TAB_CONTROL) != nullptr;
                        backOnFirst = enabled(d, ID_WIZBACK);
                        press(d, ID_WIZNEXT);
                    },
                    [&](HWND d) {
                        finishOnSecond = shown(d, ID_WIZFINISH);
                        second.nextAnswer = -1;  // stays
                        press(d, ID_WIZNEXT);
                    },
                    [&](HWND d) {
                        afterStay = sheet.GetActiveIndex();
                        second.nextAnswer = IDD_PAGE_SMALL;  // the first page of that template
                        press(d, ID_WIZNEXT);
                    },
                    [&](HWND d) {
                        afterJump = sheet.GetActiveIndex();
                        // Goes straight to the third page without asking the current one: the log
                        // gets "third set" with no "next" before it.
                        sheet.SetActivePage(2);
                        press(d, ID_WIZBACK);
                    },
                    [&](HWND d) {
                        afterBack = sheet.GetActiveIndex();
                        sheet.SetActivePage(2);
                        nextOnThird = shown(d, ID_WIZNEXT);
                        finishOnThird = shown(d, ID_WIZFINISH) && enabled(d, ID_WIZFINISH);
                        // The refused Finish leaves the sheet open, which is what gives the last
                        // step a sheet to press Finish on again; hence two "third finish" entries.
                        third.finishRefused = TRUE;
                        press(d, ID_WIZFINISH);
                    },
                    [&](HWND d) {
                        third.finishRefused = FALSE;
                        press(d, ID_WIZFINISH);
                    }});
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_FALSE(tabs);
    EXPECT_FALSE(backOnFirst);
    EXPECT_FALSE(finishOnSecond);
    EXPECT_EQ(afterStay, 1);
    EXPECT_EQ(afterJump, 0);
    EXPECT_EQ(afterBack, 1);
    EXPECT_FALSE(nextOnThird);
    EXPECT_TRUE(finishOnThird);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"first set", "first next", "second set", "second next", "second next",
                                                 "first set", "third set", "third back", "second set", "third set",
                                                 "third finish", "third finish"}));
}

// The sheet's buttons in the tab order, left to right as they stand, with and without a Finish
// and a Help button of their own; the sheet's first tab stop (where a reactivated sheet with no
// control to give the focus back to puts it) is Back, or Next while Back is off, never Cancel.
TEST_F(RzMfcWizard, TheButtonsTakeTheTabOrderLeftToRight) {
    struct Case {
        DWORD flags;
        std::vector<int> order;
    } cases[] = {
        {0, {ID_WIZBACK, ID_WIZNEXT, IDCANCEL}},
        {PSH_WIZARDHASFINISH | PSH_HASHELP, {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL, IDHELP}},
    };
    for (const Case& c : cases) {
        StepPage page(IDD_PAGE_SMALL, "page");
        CPropertySheet sheet("ウィザード");
        sheet.SetWizardMode();
        // Added to the header before DoModal, as the sheet is created from these flags.
        sheet.m_psh.dwFlags |= c.flags;
        sheet.AddPage(&page);
        std::vector<int> order;
        std::vector<LONG> lefts;
        int firstWithBack = 0, firstWithoutBack = 0;
        ui::driveModal({[&](HWND d) {
            // On a sheet without its own Finish, PSWIZB_FINISH would put Finish in Next's place
            // and spoil the expected order, so it is passed only with PSH_WIZARDHASFINISH.
            sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT | (c.flags & PSH_WIZARDHASFINISH ? PSWIZB_FINISH : 0));
            // The child windows' Z order is the tab order. The page's dialog is passed over by its
            // class, and unused buttons by being hidden.
            for (HWND h = GetWindow(d, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
                char kind[32] = {};
                GetClassName(h, kind, sizeof kind);
                if (std::string(kind) != "Button" || !IsWindowVisible(h)) continue;
                order.push_back(GetDlgCtrlID(h));
                lefts.push_back(rectIn(d, h).left);
            }
            // With no starting control this gives the first tab stop; disabled controls are
            // skipped, so turning Back off below makes it Next.
            firstWithBack = GetDlgCtrlID(GetNextDlgTabItem(d, nullptr, FALSE));
            sheet.SetWizardButtons(PSWIZB_NEXT);
            firstWithoutBack = GetDlgCtrlID(GetNextDlgTabItem(d, nullptr, FALSE));
            press(d, IDCANCEL);
        }});
        sheet.DoModal();
        EXPECT_EQ(order, c.order) << c.flags;
        EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end())) << c.flags;
        EXPECT_EQ(firstWithBack, ID_WIZBACK) << c.flags;
        EXPECT_EQ(firstWithoutBack, ID_WIZNEXT) << c.flags;
    }
}

TEST_F(RzMfcWizard, AWizard97HeaderBandCoversAllButPagesThatHideIt) {
    StepPage shown97(IDD_PAGE_SMALL, "header"), hidden(IDD_PAGE_SMALL, "full");
    hidden.m_psp.dwFlags |= PSP_HIDEHEADER;
    CPropertySheet sheet("ウィザード");
    // The flag alone makes this sheet a wizard; SetWizardMode isn't called.
    sheet.m_psh.dwFlags |= PSH_WIZARD97;
    sheet.AddPage(&shown97);
    sheet.AddPage(&hidden);
    RECT divider{}, headerPage{}, fullPage{};
    std::string cancelText;
    ui::driveModal({[&](HWND d) {
                        divider = rectIn(d, GetDlgItem(d, ID_WIZTOPDIVIDER));
                        headerPage = rectIn(d, shown97.m_hWnd);
                        press(d, ID_WIZNEXT);
                    },
                    [&](HWND d) {
                        fullPage = rectIn(d, hidden.m_hWnd);
                        hidden.CancelToClose();
                        char text[32] = {};
                        GetDlgItemText(d, IDCANCEL, text, sizeof text);
                        cancelText = text;
                        // The renamed button keeps its id and stays enabled, so pressing it still
                        // ends the sheet with IDCANCEL.
                        EXPECT_TRUE(enabled(d, IDCANCEL));
                        press(d, IDCANCEL);
                    }});
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_GT(divider.top, 0);
    // From the top down: the header band, the divider, then the page. The page that hides the
    // header starts at the corner instead.
    EXPECT_GT(headerPage.top, divider.top);
    EXPECT_EQ(fullPage.top, 0);
    EXPECT_EQ(fullPage.left, 0);
    EXPECT_EQ(cancelText, "閉じる");
}

}  // namespace
