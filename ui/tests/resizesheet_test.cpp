// The resize engine (steps of a divided growth, unrecorded flags, a minimised parent) and the
// resizable sheet and pages: the buttons and the tab following the border, the page's own layout,
// the first size as the minimum, the grip, and a sheet shown again at its last place and page.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CDlgCmResizePropSheet.h"
#include "CPageCmResize.h"

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// MapWindowPoints with a null source reads screen coordinates, and the count of 2 converts the
// RECT as its two corner points. The result is relative to the parent's client area, so moving the
// parent itself does not change it.
RECT rectIn(HWND parent, HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

int width(const RECT& r) {
    return r.right - r.left;
}
int height(const RECT& r) {
    return r.bottom - r.top;
}

// Gives each test a parent of 300 by 200 and three statics 50 wide and 20 high, at x 10, 70 and
// 130. The expected rectangles in the tests are built on these numbers.
class ResizeEngine : public ::testing::Test {
protected:
    void SetUp() override {
        // WS_POPUP without a border makes the client area as large as the window, so sizes passed
        // to resizeParent are also the client sizes. ASSERT in SetUp keeps the test body from
        // running without a parent.
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "親", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        for (int i = 0; i < 3; ++i) {
            children[i] = CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE, 10 + 60 * i, 10, 50, 20,
                                         parent.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(100 + i)),
                                         nullptr, nullptr);
        }
    }
    // Destroying the parent destroys the three child windows with it.
    void TearDown() override { parent.DestroyWindow(); }
    void resizeParent(int cx, int cy) { parent.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER); }

    CWnd parent;
    HWND children[3] = {};
};

TEST_F(ResizeEngine, GrowthIsSplitIntoDivisorSteps) {
    PDCResizer resizer;
    // The last two arguments divide the growth across and down: here the width change is divided
    // by 3 and the height change by 1.
    resizer.addControl(0, 0, children[0], SizeX, 3, 1);
    resizer.addControl(0, 1, children[1], SizeX | SizeY, 3, 1);
    resizer.addControl(0, 2, children[2], MoveX | MoveY, 3, 1);
    struct Case {
        const char* name;
        int cx, cy;
        RECT first, second, third;
    };
    // At 310 by 207 the growth is 10 and 7, so a step is 10 / 3 = 3 across and 7 / 1 = 7 down. The
    // third control moves 2 * 3 = 6, from 130 to 136, and 7 down, from 10 to 17. At 290 by 198 the
    // step is -3 and -2, which takes it to 124 and 8.
    const Case cases[] = {
        // +10 by 3: steps of 3, the remainder is lost; the mover after two stretchers moves two steps
        {"grown", 310, 207, {10, 10, 63, 30}, {70, 10, 123, 37}, {136, 17, 186, 37}},
        // shrinking gives negative steps, truncated toward zero
        {"shrunk", 290, 198, {10, 10, 57, 30}, {70, 10, 117, 28}, {124, 8, 174, 28}},
        {"back", 300, 200, {10, 10, 60, 30}, {70, 10, 120, 30}, {130, 10, 180, 30}},
    };
    // The cases run in order on one resizer. Positions must come from the registered size, not the
    // last layout, or the lost remainders would add up and "back" would miss the starting
    // rectangles.
    for (const Case& c : cases) {
        resizeParent(c.cx, c.cy);
        resizer.layoutControls(&parent);
        resizer.layoutControls(&parent);  // laying out again changes nothing
        const RECT* want[] = {&c.first, &c.second, &c.third};
        for (int i = 0; i < 3; ++i) {
            RECT got = rectIn(parent.m_hWnd, children[i]);
            EXPECT_TRUE(EqualRect(&got, want[i])) << c.name << " control " << i << ": " << got.left << "," << got.top
                                                  << "," << got.right << "," << got.bottom;
        }
    }
}

TEST_F(ResizeEngine, FlagsZeroAreNotRecordedAndAMinimisedParentMovesNothing) {
    PDCResizer resizer;
    // Flags of 0 leave the group count at 0 although group 2 was named.
    resizer.addControl(2, 0, children[0], 0, 1, 1);
    EXPECT_EQ(resizer.getGroupCount(), 0);
    resizeParent(350, 250);
    resizer.layoutControls(&parent);  // no reference yet
    EXPECT_EQ(rectIn(parent.m_hWnd, children[0]).right, 60);

    // the reference is the parent's size at the first registration
    resizer.addControl(1, 4, children[0], SizeX, 0, 1);  // divisor 0 counts as 1
    // The count is the highest group number plus one, so group 1 alone gives 2, and starting at
    // slot 4 is accepted.
    EXPECT_EQ(resizer.getGroupCount(), 2);
    parent.ModifyStyle(0, WS_MINIMIZE);
    resizeParent(380, 250);
    resizer.layoutControls(&parent);
    EXPECT_EQ(rectIn(parent.m_hWnd, children[0]).right, 60);
    parent.ModifyStyle(WS_MINIMIZE, 0);
    resizer.layoutControls(&parent);
    // 380 - 350 = 30 with divisor 1 takes the right edge from 60 to 90. Measured from the
    // fixture's 300 it would be 140. The growth skipped while minimised is caught up by this one
    // call.
    EXPECT_EQ(rectIn(parent.m_hWnd, children[0]).right, 90);

    resizer.resetControls();
    EXPECT_EQ(resizer.getGroupCount(), 0);
}

// A page filled by its edit box, registered as the pages of this system do.
class BoxPage : public CPageCmResize {
public:
    BoxPage() : CPageCmResize(900) {}
    // Counts how often the dialog was initialised, which shows whether a second showing builds the
    // page again.
    int inits = 0;
    bool checkInput(std::string& message) override {
        message.clear();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPageCmResize::OnInitDialog();
        ++inits;
        // The group number is read before resetResizer, so the reset cannot affect the value used
        // below.
        int group = getGroupCount();
        resetResizer();
        m_bInitialized = true;
        addControl(group, 0, ::GetDlgItem(m_hWnd, 1001), SizeX | SizeY, 1, 1);
        return TRUE;
    }
};

// A second page with no resizing of its own, there so that the sheet has another page to switch
// to.
class PlainPage : public CPageCmResize {
public:
    PlainPage() : CPageCmResize(901) {}
    bool checkInput(std::string&) override { return true; }
};

class ResizableSheet : public ::testing::Test {
protected:
    void SetUp() override {
        sheet.AddPage(&box);
        sheet.AddPage(&plain);
    }
    void TearDown() override { rz::setModalHook(nullptr); }
    // Posts instead of sending, so the calling step finishes before the sheet handles the button
    // and closes.
    static void press(HWND sheet, int id) {
        PostMessage(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(sheet, id)));
    }
    // Adds to the outer window size. SWP_NOMOVE makes the two zero coordinates ignored.
    static void grow(HWND sheet, int dx, int dy) {
        RECT r{};
        GetWindowRect(sheet, &r);
        SetWindowPos(sheet, nullptr, 0, 0, width(r) + dx, height(r) + dy, SWP_NOMOVE | SWP_NOZORDER);
    }

    // The pages are declared before the sheet, so they are destroyed after it and outlive the
    // pointers given to AddPage.
    BoxPage box;
    PlainPage plain;
    CDlgCmResizePropSheet sheet{"物件情報"};
};

TEST_F(ResizableSheet, ControlsFollowTheBorderAndTheFirstSizeIsTheMinimum) {
    // The step stores its measurements here because the windows exist only while DoModal runs; the
    // checks follow once it has returned.
    RECT okBefore{}, okAfter{}, cancel{}, tabBefore{}, tabAfter{}, editBefore{}, editAfter{}, windowBefore{};
    MINMAXINFO limits{};
    LRESULT gripHit = 0;
    bool thickFrame = false, gripDrawn = false;
    ui::driveModal({[&](HWND d) {
        thickFrame = (GetWindowLong(d, GWL_STYLE) & WS_THICKFRAME) != 0;
        GetWindowRect(d, &windowBefore);
        okBefore = rectIn(d, GetDlgItem(d, IDOK));
        cancel = rectIn(d, GetDlgItem(d, IDCANCEL));
        tabBefore = rectIn(d, GetDlgItem(d, AFX_IDC_TAB_CONTROL));
        editBefore = rectIn(box.m_hWnd, GetDlgItem(box.m_hWnd, 1001));
        grow(d, 40, 30);
        okAfter = rectIn(d, GetDlgItem(d, IDOK));
        tabAfter = rectIn(d, GetDlgItem(d, AFX_IDC_TAB_CONTROL));
        editAfter = rectIn(box.m_hWnd, GetDlgItem(box.m_hWnd, 1001));
        // Asked after the sheet has grown by 40 and 30, so a minimum taken from the current size
        // would fail the comparison with windowBefore.
        SendMessage(d, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        RECT client{};
        GetClientRect(d, &client);
        // Two pixels inside the client corner, where a plain window would answer HTCLIENT;
        // HTBOTTOMRIGHT therefore has to come from the grip. WM_NCHITTEST takes screen
        // coordinates, hence the conversion.
        POINT corner{client.right - 2, client.bottom - 2};
        ClientToScreen(d, &corner);
        gripHit = SendMessage(d, WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y));
        ui::repaint(d);
        gripDrawn = !ui::paintedOfKind(d, "DrawFrameControl").empty();
        press(d, IDOK);
    }});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(thickFrame);
    // without Apply, Cancel stands left of OK; both leave room for the grip
    EXPECT_LT(cancel.right, okBefore.right);
    EXPECT_LT(cancel.left, okBefore.left);
    EXPECT_EQ(okAfter.left - okBefore.left, 40);
    EXPECT_EQ(okAfter.top - okBefore.top, 30);
    EXPECT_EQ(width(tabAfter) - width(tabBefore), 40);
    EXPECT_EQ(height(tabAfter) - height(tabBefore), 30);
    // the page is fitted to the larger tab area and stretches its box as much
    EXPECT_EQ(width(editAfter) - width(editBefore), 40);
    EXPECT_EQ(height(editAfter) - height(editBefore), 30);
    EXPECT_EQ(limits.ptMinTrackSize.x, width(windowBefore));
    EXPECT_EQ(limits.ptMinTrackSize.y, height(windowBefore));
    EXPECT_EQ(gripHit, HTBOTTOMRIGHT);
    EXPECT_TRUE(gripDrawn);
}

TEST_F(ResizableSheet, MinimisingMovesNothingAndKeepCancelKeepsItsPlace) {
    sheet.m_bKeepCancel = true;
    RECT ok{}, cancel{}, okAfterMinimise{};
    ui::driveModal({[&](HWND d) {
        ok = rectIn(d, GetDlgItem(d, IDOK));
        cancel = rectIn(d, GetDlgItem(d, IDCANCEL));
        // Reports a client size of 0 by 0 without really minimising the window. A layout run on
        // that size would shift OK.
        SendMessage(d, WM_SIZE, SIZE_MINIMIZED, 0);
        okAfterMinimise = rectIn(d, GetDlgItem(d, IDOK));
        press(d, IDCANCEL);
    }});
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_GT(cancel.left, ok.right);
    EXPECT_TRUE(EqualRect(&ok, &okAfterMinimise));
}

TEST_F(ResizableSheet, ReopensAtItsLastPlaceSizeAndPage) {
    RECT closedAt{}, reopenedAt{}, okReopened{}, okExpected{};
    int reopenedPage = -1;
    // One step for each DoModal call below: the first ends with OK, the second with Cancel.
    ui::driveModal({[&](HWND d) {
                        grow(d, 24, 12);
                        SetWindowPos(d, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                        sheet.SetActivePage(1);
                        // Read after growing, moving and switching page, so it is the state the
                        // sheet closes with.
                        GetWindowRect(d, &closedAt);
                        okExpected = rectIn(d, GetDlgItem(d, IDOK));
                        press(d, IDOK);
                    },
                    [&](HWND d) {
                        GetWindowRect(d, &reopenedAt);
                        okReopened = rectIn(d, GetDlgItem(d, IDOK));
                        reopenedPage = sheet.GetActiveIndex();
                        press(d, IDCANCEL);
                    }});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Closing has stored the active page as the start page, which the next DoModal opens with.
    EXPECT_EQ(sheet.m_nStartPage, 1);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_TRUE(EqualRect(&closedAt, &reopenedAt));
    EXPECT_EQ(reopenedPage, 1);
    // the restored size lays the buttons out as the closed sheet had them
    EXPECT_TRUE(EqualRect(&okExpected, &okReopened));
    EXPECT_EQ(box.inits, 2);  // made again on the second showing (start page 0, then page 1)
}

}  // namespace
