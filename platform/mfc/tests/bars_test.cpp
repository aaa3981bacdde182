// Control bars: tool bars built from a resource and updated at idle time through the frame's
// routing, a rebar that takes tool bars as bands the way the shell's frame does, and the status
// bar that shows the frame's prompts, the tool bar's tips that the frame gives their texts, and
// the tips a plain window asks for of its own.
// A fly-by bar shows the prompt of the button under the mouse until the mouse leaves it.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <win32/input.h>
#include <win32/resource.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

RZ_TOOLBAR(3101, 16, 15, 0x6001, 0x6002, RZ_TOOLBAR_SEPARATOR, 0x6003, 0x6004);
RZ_STRING_TABLE({3201, "CAP"}, {0x6001, "媒体を読み込みます\n媒体読込"}, {0x6003, "三行の文字列\n二行目\n三行目"});

namespace {

std::vector<std::string> g_log;
int g_barsDeleted = 0;

class BarFrame : public CFrameWnd {
public:
    CReBar m_band;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        return m_band.Create(this, RBS_BANDBORDERS,
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP, AFX_IDW_REBAR)
                   ? 0
                   : -1;
    }
    // The shell frame's request 1: a tool bar goes in front of the last band.
    afx_msg LRESULT OnRequest(WPARAM wParam, LPARAM lParam) {
        if (wParam != 1) return 0;
        auto* bar = reinterpret_cast<CWnd*>(lParam);
        CReBarCtrl& ctrl = m_band.GetReBarCtrl();
        REBARBANDINFO info{};
        info.cbSize = 80;  // the Windows record's size: not checked here
        info.fMask = RBBIM_STYLE | RBBIM_CHILD;
        info.fStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP;
        info.hwndChild = bar ? bar->m_hWnd : nullptr;
        ctrl.InsertBand(ctrl.GetBandCount() - 1, &info);
        if (auto* toolBar = dynamic_cast<CToolBar*>(bar)) {
            RECT r;
            toolBar->GetItemRect(0, &r);
            REBARBANDINFO size{};
            size.cbSize = 80;
            size.fMask = RBBIM_CHILDSIZE;
            size.cxMinChild = static_cast<UINT>(r.right - r.left);
            size.cyMinChild = static_cast<UINT>(r.bottom - r.top);
            ctrl.SetBandInfo(0, &size);
        }
        ctrl.MaximizeBand(0);
        DrawMenuBar();
        return 0;
    }
    afx_msg void OnDestroy() {
        CReBarCtrl& ctrl = m_band.GetReBarCtrl();
        while (ctrl.GetBandCount() > 0) {
            REBARBANDINFO info{};
            info.cbSize = 80;
            info.fMask = RBBIM_CHILD;
            ctrl.GetBandInfo(0, &info);
            ctrl.DeleteBand(0);
            if (CWnd* child = CWnd::FromHandlePermanent(info.hwndChild)) {
                child->DestroyWindow();
                delete child;
            }
        }
        CFrameWnd::OnDestroy();
    }
    afx_msg void OnUpdateOff(CCmdUI* ui) { ui->Enable(FALSE); }
    afx_msg void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    afx_msg void OnThree() { g_log.push_back("three"); }
    afx_msg void OnUpdateIndicator(CCmdUI* ui) { ui->Enable(indicatorOn); }

public:
    BOOL indicatorOn = TRUE;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_USER, &BarFrame::OnRequest)
    ON_UPDATE_COMMAND_UI(0x6001, &BarFrame::OnUpdateOff)
    ON_UPDATE_COMMAND_UI(0x6002, &BarFrame::OnUpdateChecked)
    ON_COMMAND(0x6003, &BarFrame::OnThree)
    ON_UPDATE_COMMAND_UI(3201, &BarFrame::OnUpdateIndicator)
END_MESSAGE_MAP()

// A tool bar with an update handler of its own, which comes before the frame's routing.
class OwnToolBar : public CToolBar {
public:
    ~OwnToolBar() override { ++g_barsDeleted; }

protected:
    afx_msg void OnUpdateFour(CCmdUI* ui) { ui->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(OwnToolBar, CToolBar)
    ON_UPDATE_COMMAND_UI(0x6004, &OwnToolBar::OnUpdateFour)
END_MESSAGE_MAP()

class RzMfcBars : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_barsDeleted = 0;
    }
    // Destroying the main frame ends the application's loop: the quit it posts to this thread
    // must not end a later test's loop.
    void TearDown() override {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    CToolBar* makeToolBar(CWnd* parent, bool own = false) {
        CToolBar* bar = own ? new OwnToolBar : new CToolBar;
        EXPECT_TRUE(bar->CreateEx(parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP));
        EXPECT_TRUE(bar->LoadToolBar(3101));
        return bar;
    }
};

TEST_F(RzMfcBars, ToolBarFromResourceIsUpdatedAtIdleThroughTheFrame) {
    CWinApp app("Bars");
    auto* frame = new BarFrame;
    ASSERT_TRUE(frame->Create(nullptr, "bars"));
    app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    CToolBar* bar = makeToolBar(frame);
    EXPECT_EQ(bar->GetBarStyle(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_EQ(bar->GetStyle() & TBSTYLE_FLAT, static_cast<DWORD>(TBSTYLE_FLAT));
    EXPECT_EQ(bar->RzGetBitmapID(), 3101u);
    ASSERT_EQ(bar->GetCount(), 5);
    EXPECT_EQ(bar->GetItemID(2), static_cast<UINT>(ID_SEPARATOR));
    EXPECT_EQ(bar->CommandToIndex(0x6003), 3);
    RECT r;
    bar->GetItemRect(0, &r);
    EXPECT_EQ(r.right - r.left, 23);  // a 16 x 15 image plus its border
    EXPECT_EQ(r.bottom - r.top, 22);
    bar->GetItemRect(3, &r);
    EXPECT_EQ(r.left, 23 * 2 + 6);  // a flat bar's separator is 6 wide
    ASSERT_TRUE(bar->SetButtonText(0, "媒体読込"));
    EXPECT_EQ(std::string(bar->GetButtonText(0)), "媒体読込");

    app.OnIdle(0);
    CToolBarCtrl& ctrl = bar->GetToolBarCtrl();
    EXPECT_FALSE(ctrl.IsButtonEnabled(0x6001));  // its update handler
    EXPECT_TRUE(ctrl.IsButtonChecked(0x6002));
    EXPECT_EQ(bar->GetButtonStyle(1) & TBBS_CHECKBOX, static_cast<UINT>(TBBS_CHECKBOX));
    EXPECT_FALSE(ctrl.IsButtonEnabled(0x6002));  // no command handler
    EXPECT_TRUE(ctrl.IsButtonEnabled(0x6003));   // a command handler, no update handler
    EXPECT_FALSE(ctrl.IsButtonEnabled(0x6004));  // nothing at all
    EXPECT_EQ(bar->GetButtonStyle(0) & TBBS_DISABLED, static_cast<UINT>(TBBS_DISABLED));

    // a click reaches the frame as a command from the tool bar
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(0x6003, 0), reinterpret_cast<LPARAM>(bar->m_hWnd));
    EXPECT_EQ(g_log, (std::vector<std::string>{"three"}));

    bar->DestroyWindow();
    delete bar;
    frame->DestroyWindow();
}

// A plain window with tips of its own (EnableToolTips): the tool its hit test names under the
// mouse, with the text it gives; none where it names none; nothing left when the window goes
// while its tip is up.
class TippedWindow : public CWnd {
public:
    INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const override {
        if (point.x >= 100) return -1;
        const int half = point.y < 50 ? 0 : 1;
        if (pTI != nullptr) {
            const char* text = half == 0 ? "上の半分" : "下の半分";
            pTI->hwnd = m_hWnd;
            pTI->uId = static_cast<UINT_PTR>(half + 1);
            pTI->rect = RECT{0, half * 50, 100, half * 50 + 50};
            pTI->lpszText = static_cast<LPSTR>(std::malloc(std::strlen(text) + 1));
            std::strcpy(pTI->lpszText, text);
        }
        return half + 1;
    }
};

TEST_F(RzMfcBars, AWindowsOwnTipsFollowItsHitTestAndGoWithIt) {
    auto* window = new TippedWindow;
    ASSERT_TRUE(
        window->CreateEx(0, AfxRegisterWndClass(0), "tips", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    EXPECT_EQ(window->GetOwnToolTip(), nullptr);
    EXPECT_FALSE(window->EnableToolTips(TRUE));
    struct Case {
        POINT at;
        int tools;
        const char* tip;
    } cases[] = {
        {{10, 10}, 1, "上の半分"},
        {{10, 70}, 1, "下の半分"},
        {{150, 10}, 0, ""},
        {{20, 20}, 1, "上の半分"},
    };
    for (const Case& c : cases) {
        window->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(c.at.x, c.at.y));
        CWnd* tip = window->GetOwnToolTip();
        ASSERT_NE(tip, nullptr);
        auto* tips = static_cast<CToolTipCtrl*>(tip);
        EXPECT_EQ(tips->GetToolCount(), c.tools) << c.tip;
        if (c.tools == 0) continue;
        CString text;
        tips->GetText(text, window, c.at.y < 50 ? 1 : 2);
        EXPECT_EQ(std::string(text), c.tip);
    }
    HWND tipWindow = window->GetOwnToolTip()->GetSafeHwnd();
    ASSERT_TRUE(IsWindow(tipWindow));
    // tips off: the mouse no longer changes the tool
    EXPECT_TRUE(window->EnableToolTips(FALSE));
    window->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 70));
    CString still;
    static_cast<CToolTipCtrl*>(window->GetOwnToolTip())->GetText(still, window, 1);
    EXPECT_EQ(std::string(still), "上の半分");
    window->EnableToolTips(TRUE);
    window->DestroyWindow();
    EXPECT_FALSE(IsWindow(tipWindow));
    delete window;
}

TEST_F(RzMfcBars, ToolBarTipsAreTheSecondLineOfTheCommandsString) {
    auto* frame = new BarFrame;
    ASSERT_TRUE(frame->Create(nullptr, "bars"));
    frame->ShowWindow(SW_SHOW);
    CToolBar* bar = makeToolBar(frame);
    bar->EnableToolTips(TRUE);
    auto hover = [&](int index) {
        RECT r;
        bar->GetItemRect(index, &r);
        bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    };
    struct Case {
        int button;
        int tools;
        const char* tip;
    };
    const Case cases[] = {
        {0, 1, "媒体読込"},
        {3, 1, "二行目"},  // of three lines, the second
        {2, 0, ""},        // a separator is no tool
        {4, 1, ""},        // no string: an empty tip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        hover(c.button);
        CToolTipCtrl* tips = bar->GetToolTips();
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->GetToolCount(), c.tools);
        if (c.tools == 0) continue;
        CString text;
        tips->GetText(text, bar, bar->GetItemID(c.button));
        EXPECT_EQ(std::string(text), c.tip);
    }
    bar->DestroyWindow();
    delete bar;
    frame->DestroyWindow();
}

TEST_F(RzMfcBars, RebarTakesToolBarsAsBandsAndPassesTheirCommandsOn) {
    CWinApp app("Bands");
    auto* frame = new BarFrame;
    ASSERT_TRUE(frame->Create(nullptr, "bands"));
    app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    ASSERT_NE(frame->GetDlgItem(AFX_IDW_REBAR), nullptr);
    CReBarCtrl& ctrl = frame->m_band.GetReBarCtrl();
    EXPECT_EQ(ctrl.GetStyle() & RBS_BANDBORDERS, static_cast<DWORD>(RBS_BANDBORDERS));
    EXPECT_EQ(frame->m_band.GetBarStyle(), static_cast<DWORD>(CBRS_TOP));

    CToolBar* first = makeToolBar(frame, true);
    frame->SendMessage(WM_USER, 1, reinterpret_cast<LPARAM>(first));
    ASSERT_EQ(ctrl.GetBandCount(), 1u);
    EXPECT_EQ(first->GetParent(), &frame->m_band);  // a band's child belongs to the rebar

    CToolBar* second = makeToolBar(frame, true);
    second->SetSizes(SIZE{40, 30}, SIZE{33, 23});
    frame->SendMessage(WM_USER, 1, reinterpret_cast<LPARAM>(second));
    ASSERT_EQ(::SendMessage(frame->m_band.m_hWnd, RB_GETBANDCOUNT, 0, 0), 2);
    REBARBANDINFO info{};
    info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE;
    ASSERT_TRUE(ctrl.GetBandInfo(0, &info));
    EXPECT_EQ(info.hwndChild, second->m_hWnd);  // the later bar went in front of the last band
    EXPECT_EQ(info.cxMinChild, 40u);
    EXPECT_EQ(info.cyMinChild, 30u);
    EXPECT_EQ(info.fStyle, static_cast<UINT>(RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP));
    ASSERT_TRUE(ctrl.GetBandInfo(1, &info));
    EXPECT_EQ(info.hwndChild, first->m_hWnd);
    EXPECT_EQ(info.cxMinChild, 23u);

    // the bars inside the band are updated at idle time against the frame, their own handler first
    app.OnIdle(0);
    EXPECT_FALSE(first->GetToolBarCtrl().IsButtonEnabled(0x6001));
    EXPECT_TRUE(first->GetToolBarCtrl().IsButtonEnabled(0x6004));

    // a button's command goes from the tool bar's parent, the rebar, on to the frame
    ::SendMessage(frame->m_band.m_hWnd, WM_COMMAND, MAKEWPARAM(0x6003, 0), reinterpret_cast<LPARAM>(second->m_hWnd));
    EXPECT_EQ(g_log, (std::vector<std::string>{"three"}));

    // AddBar appends
    CToolBar* third = makeToolBar(frame, true);
    ASSERT_TRUE(frame->m_band.AddBar(third, nullptr, nullptr, RBBS_BREAK));
    EXPECT_EQ(ctrl.GetBandCount(), 3u);
    EXPECT_EQ(ctrl.GetRowCount(), 2u);

    // the frame's destruction empties the band and deletes its bars
    frame->DestroyWindow();
    EXPECT_EQ(g_barsDeleted, 3);
}

TEST_F(RzMfcBars, StatusBarShowsPromptsAndIndicators) {
    CWinApp app("Status");
    auto* frame = new BarFrame;
    ASSERT_TRUE(frame->Create(nullptr, "status"));
    app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame));
    const UINT indicators[] = {ID_SEPARATOR, 3201};
    ASSERT_TRUE(status.SetIndicators(indicators, 2));
    EXPECT_EQ(frame->GetMessageBar(), &status);
    EXPECT_EQ(std::string(status.GetPaneText(1)), "CAP");
    EXPECT_EQ(status.GetPaneStyle(0) & SBPS_STRETCH, static_cast<UINT>(SBPS_STRETCH));

    // a prompt by id is the first line of the command's string
    frame->SendMessage(WM_SETMESSAGESTRING, 0x6001, 0);
    CString shown;
    status.GetWindowText(shown);
    EXPECT_EQ(std::string(shown), "媒体を読み込みます");
    EXPECT_EQ(std::string(status.GetPaneText(0)), "媒体を読み込みます");
    frame->SetMessageText("明示の文");
    EXPECT_EQ(std::string(status.GetPaneText(0)), "明示の文");
    char buf[64] = {0};
    EXPECT_EQ(LOWORD(::SendMessage(status.m_hWnd, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(buf))),
              std::string("明示の文").size());
    EXPECT_EQ(std::string(buf), "明示の文");

    // a disabled indicator keeps its text but shows nothing
    frame->indicatorOn = FALSE;
    app.OnIdle(0);
    EXPECT_EQ(status.GetPaneStyle(1) & SBPS_DISABLED, SBPS_DISABLED);
    ::SendMessage(status.m_hWnd, SB_GETTEXT, 1, reinterpret_cast<LPARAM>(buf));
    EXPECT_EQ(std::string(buf), "");
    frame->indicatorOn = TRUE;
    app.OnIdle(0);
    ::SendMessage(status.m_hWnd, SB_GETTEXT, 1, reinterpret_cast<LPARAM>(buf));
    EXPECT_EQ(std::string(buf), "CAP");

    const UINT missing[] = {ID_SEPARATOR, 3999};
    EXPECT_FALSE(status.SetIndicators(missing, 2));  // an indicator without its string
    status.DestroyWindow();
    frame->DestroyWindow();
}

// A frame that records the prompts it is asked to show.
class PromptFrame : public CFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETMESSAGESTRING) prompts.push_back(static_cast<UINT>(wParam));
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> prompts;
};

void pumpFor(int milliseconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
}

TEST_F(RzMfcBars, FlyByBarShowsThePromptOfTheButtonUnderTheMouseUntilItLeaves) {
    CWinApp app("Flyby");
    auto* frame = new PromptFrame;
    ASSERT_TRUE(frame->Create(nullptr, "flyby"));
    app.m_pMainWnd = frame;
    frame->MoveWindow(0, 0, 400, 200);
    frame->ShowWindow(SW_SHOW);
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame));
    const UINT indicators[] = {ID_SEPARATOR};
    ASSERT_TRUE(status.SetIndicators(indicators, 1));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_FLYBY));
    ASSERT_TRUE(bar.LoadToolBar(3101));
    bar.MoveWindow(0, 0, 300, 30);
    pumpFor(0);
    frame->prompts.clear();

    CRect window;
    frame->GetWindowRect(&window);
    // the mouse over button `index` of the bar, `dx` pixels in from its left edge
    auto hover = [&](int index, int dx) {
        CRect r;
        bar.GetItemRect(index, &r);
        CPoint p(r.left + dx, r.top + 3);
        bar.ClientToScreen(&p);
        rz::input::mouseMove(frame->m_hWnd, p.x - window.left, p.y - window.top);
        pumpFor(0);
    };
    const UINT idle = AFX_IDS_IDLEMESSAGE;
    struct Step {
        int button;
        int dx;
        std::vector<UINT> prompts;  // what the frame is asked since the step before
    };
    const Step steps[] = {
        {0, 2, {0x6001}},
        {0, 6, {}},          // the same button again: nothing new
        {2, 2, {idle}},      // a separator is no tool
        {3, 2, {0x6003}},
        {4, 2, {0x6004}},    // straight from one button to the next
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button * 100 + step.dx);
        hover(step.button, step.dx);
        EXPECT_EQ(frame->prompts, step.prompts);
        frame->prompts.clear();
    }
    EXPECT_EQ(bar.m_nStateFlags & CControlBar::statusSet, static_cast<UINT>(CControlBar::statusSet));
    EXPECT_EQ(AfxGetThreadState()->m_pLastStatus, &bar);

    // the mouse leaves the window: the idle text is back
    rz::input::mouseLeft(frame->m_hWnd);
    pumpFor(0);
    EXPECT_EQ(frame->prompts, std::vector<UINT>{idle});
    EXPECT_EQ(bar.m_nStateFlags & CControlBar::statusSet, 0u);
    EXPECT_EQ(AfxGetThreadState()->m_pLastStatus, nullptr);

    // a pointer that is elsewhere without a leave is found by the bar's check timer
    hover(0, 2);
    EXPECT_EQ(std::string(status.GetPaneText(0)), "媒体を読み込みます");
    frame->prompts.clear();
    ASSERT_TRUE(SetCursorPos(window.right + 50, window.bottom + 50));
    pumpFor(400);
    EXPECT_EQ(frame->prompts, std::vector<UINT>{idle});

    // a bar without CBRS_FLYBY prompts nothing
    bar.SetBarStyle(bar.GetBarStyle() & ~CBRS_FLYBY);
    frame->prompts.clear();
    hover(3, 2);
    EXPECT_TRUE(frame->prompts.empty());

    bar.DestroyWindow();
    status.DestroyWindow();
    frame->DestroyWindow();
}

}  // namespace
