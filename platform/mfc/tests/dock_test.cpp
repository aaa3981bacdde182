// Docking: a frame's dock bars take their room after its other bars (tool bar, status bar), in
// the order top, bottom, left, right; docked bars stack inside them; a side the bar does not
// allow changes nothing; bars and dock bars may go in either order without dangling.
#include <mfc/afx.h>
#include <testkit/testkit.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_commands;

// A bar of a fixed thickness for either side.
class FixedBar : public CControlBar {
public:
    FixedBar(int width, int height) : m_width(width), m_height(height) {}
    BOOL create(CWnd* parent, DWORD dock) {
        if (!CreateBar(AfxRegisterWndClass(0), WS_CHILD | WS_VISIBLE, 0, parent, 0)) return FALSE;
        EnableDocking(dock);
        return button.CreateEx(0, "BUTTON", "ok", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), this, 0x7101);
    }
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override {
        if (bHorz) return CSize(bStretch ? 32767 : m_width, m_height);
        return CSize(m_width, bStretch ? 32767 : m_height);
    }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    CWnd button;

private:
    int m_width, m_height;
};

class DockFrame : public CFrameWnd {
public:
    CStatusBar status;
    CWnd pane;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        // docking made before the status bar: the layout still puts the status bar first
        EnableDocking(CBRS_ALIGN_ANY);
        static const UINT indicators[] = {ID_SEPARATOR};
        if (!status.Create(this) || !status.SetIndicators(indicators, 1)) return -1;
        return pane.CreateEx(0, nullptr, "pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this, AFX_IDW_PANE_FIRST)
                   ? 0
                   : -1;
    }
    afx_msg void OnOk() { g_commands.push_back("ok"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(DockFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(0x7101, &DockFrame::OnOk)
END_MESSAGE_MAP()

CRect placeIn(CWnd* wnd, CWnd* frame) {
    CRect r;
    wnd->GetWindowRect(&r);
    frame->ScreenToClient(&r);
    return r;
}

class RzMfcDocking : public ::testing::Test {
protected:
    void SetUp() override {
        g_commands.clear();
        frame = new DockFrame;
        ASSERT_TRUE(frame->Create(nullptr, "dock", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        frame->ShowWindow(SW_SHOW);
        frame->GetClientRect(&client);
        statusHeight = placeIn(&frame->status, frame).Height();
    }
    void TearDown() override {
        if (frame) frame->DestroyWindow();
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    DockFrame* frame = nullptr;
    CRect client;
    int statusHeight = 0;
};

TEST_F(RzMfcDocking, DockBarsTakeTheirRoomInsideTheOtherBars) {
    FixedBar work(120, 30), slide(150, 200);
    ASSERT_TRUE(work.create(frame, CBRS_ALIGN_TOP));
    ASSERT_TRUE(slide.create(frame, CBRS_ALIGN_ANY));
    frame->DockControlBar(&work, AFX_IDW_DOCKBAR_TOP);
    frame->DockControlBar(&slide, AFX_IDW_DOCKBAR_LEFT);

    EXPECT_EQ(work.GetParent()->GetDlgCtrlID(), int(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(slide.GetParent()->GetDlgCtrlID(), int(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_EQ(work.m_pDockSite, frame);
    EXPECT_EQ(slide.GetBarStyle() & CBRS_ALIGN_ANY, DWORD(CBRS_ALIGN_LEFT));
    int bottom = client.bottom - statusHeight;
    EXPECT_EQ(placeIn(&frame->status, frame), CRect(0, bottom, client.right, client.bottom));
    EXPECT_EQ(placeIn(&work, frame), CRect(0, 0, client.right, 30));
    EXPECT_EQ(placeIn(&slide, frame), CRect(0, 30, 150, bottom));
    EXPECT_EQ(placeIn(&frame->pane, frame), CRect(150, 30, client.right, bottom));

    // a hidden bar takes no room
    frame->ShowControlBar(&work, FALSE, FALSE);
    EXPECT_EQ(placeIn(&slide, frame), CRect(0, 0, 150, bottom));
    EXPECT_EQ(placeIn(&frame->pane, frame), CRect(150, 0, client.right, bottom));
    frame->ShowControlBar(&work, TRUE, FALSE);

    // the docked bar's commands still reach the frame, through the dock bar
    work.button.SendMessage(BM_CLICK);
    EXPECT_EQ(g_commands, std::vector<std::string>{"ok"});
    work.DestroyWindow();
    slide.DestroyWindow();
}

TEST_F(RzMfcDocking, SidesTheBarDoesNotAllowChangeNothing) {
    FixedBar work(120, 30), slide(150, 200), two(80, 20);
    ASSERT_TRUE(work.create(frame, CBRS_ALIGN_TOP));
    ASSERT_TRUE(slide.create(frame, CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT));
    ASSERT_TRUE(two.create(frame, CBRS_ALIGN_ANY));
    frame->DockControlBar(&work, AFX_IDW_DOCKBAR_LEFT);  // top only
    EXPECT_EQ(work.GetParent(), frame);
    EXPECT_EQ(work.m_pDockBar, nullptr);
    frame->DockControlBar(&slide);  // the first side it allows, of top, bottom, left, right
    EXPECT_EQ(slide.GetParent()->GetDlgCtrlID(), int(AFX_IDW_DOCKBAR_LEFT));
    frame->DockControlBar(&two);
    EXPECT_EQ(two.GetParent()->GetDlgCtrlID(), int(AFX_IDW_DOCKBAR_TOP));

    // moving a bar: it leaves the first dock bar; two bars at one side stack
    CDockBar* left = slide.m_pDockBar;
    frame->DockControlBar(&slide, AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_EQ(left->GetDockedCount(), 0);
    EXPECT_EQ(slide.GetParent()->GetDlgCtrlID(), int(AFX_IDW_DOCKBAR_RIGHT));
    frame->DockControlBar(&two, AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_EQ(slide.m_pDockBar->GetDockedCount(), 2);
    int bottom = client.bottom - statusHeight;
    EXPECT_EQ(placeIn(&slide, frame), CRect(client.right - 230, 0, client.right - 80, bottom));
    EXPECT_EQ(placeIn(&two, frame), CRect(client.right - 80, 0, client.right, bottom));
    EXPECT_EQ(placeIn(&frame->pane, frame), CRect(0, 0, client.right - 230, bottom));

    // docking twice, enabling twice: nothing doubles
    frame->DockControlBar(&two, AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_EQ(two.m_pDockBar->GetDockedCount(), 2);
    frame->EnableDocking(CBRS_ALIGN_ANY);
    int dockBars = 0;
    for (CWnd* child = frame->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        dockBars += child->GetDlgCtrlID() >= int(AFX_IDW_DOCKBAR_TOP) &&
                    child->GetDlgCtrlID() <= int(AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_EQ(dockBars, 4);
    for (FixedBar* bar : {&work, &slide, &two}) bar->DestroyWindow();
}

TEST_F(RzMfcDocking, BarsAndDockBarsGoInEitherOrder) {
    // the bar's window goes first: it leaves its dock bar
    auto* first = new FixedBar(100, 40);
    ASSERT_TRUE(first->create(frame, CBRS_ALIGN_ANY));
    frame->DockControlBar(first, AFX_IDW_DOCKBAR_BOTTOM);
    CDockBar* bottom = first->m_pDockBar;
    ASSERT_NE(bottom, nullptr);
    first->DestroyWindow();
    EXPECT_EQ(bottom->GetDockedCount(), 0);
    delete first;

    // the bar object goes while its window is docked
    auto* second = new FixedBar(100, 40);
    ASSERT_TRUE(second->create(frame, CBRS_ALIGN_ANY));
    frame->DockControlBar(second, AFX_IDW_DOCKBAR_BOTTOM);
    delete second;
    EXPECT_EQ(bottom->GetDockedCount(), 0);
    frame->RecalcLayout();

    // the frame goes first: the bar outlives its dock bar and knows it
    FixedBar third(100, 40);
    ASSERT_TRUE(third.create(frame, CBRS_ALIGN_ANY));
    frame->DockControlBar(&third, AFX_IDW_DOCKBAR_LEFT);
    frame->DestroyWindow();
    frame = nullptr;
    EXPECT_EQ(third.m_pDockBar, nullptr);
    EXPECT_EQ(third.m_hWnd, nullptr);
}

}  // namespace
